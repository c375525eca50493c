#pragma once

#include "core/data/Sex.h"
#include "core/view/popups/Popup.h"

namespace brisfolk {

class Avatar;
class ExtImage;
class FaceCapture;
class SelfieCamera;
class Slider;

/// The start of every life: the player picks a sex and a skin tone, and may take a photo for the face. It can
/// only be left by saving, which writes the look into the record and opens the life's entry in the store of
/// lives; nothing is written before.
class AvatarCreationPopup : public Popup {
public:
    /// The callback runs after saving.
    explicit AvatarCreationPopup(Callback callback);

private:
    /// The last three are the steps of taking a photo.
    enum class Stage { NORMAL, RECORDING, PREVIEW, FINAL };

    double addPreview();
    ExtImage& addCornerButton(std::string_view icon, bool right, void (AvatarCreationPopup::*onTap)());

    void onModeBtn();
    void onCamera(std::unique_ptr<SelfieCamera> camera);
    void onSexBtn();
    void onSlider(int value);
    void onProceedBtn() override;

    void enter(Stage next);
    bool adjustsPhoto() const { return stage == Stage::RECORDING || stage == Stage::PREVIEW; }
    void save();
    /// Answers the face of the record.
    std::string openLifeRecord();

    Stage stage = Stage::NORMAL;
    Sex sex = Sex::MALE;
    int skinTone = 30;
    int threshold = 20;

    Avatar* avatar = nullptr;
    Ref<FaceCapture> capture;
    ExtImage* modeIcon = nullptr;
    ExtImage* sexIcon = nullptr;
    Slider* slider = nullptr;
};

} // namespace brisfolk
