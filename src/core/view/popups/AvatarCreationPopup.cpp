/*
 * Lets the player choose a sex and a skin tone, and optionally put a photo on the figure, before
 * the record is saved. The popup is a small state machine driven by enter(): NORMAL leads straight
 * to saving, while a granted camera leads through RECORDING, PREVIEW and FINAL. The mode button
 * asks for the camera in NORMAL and goes back there from the other stages. One slider and one
 * proceed button serve all the stages, so enter() resets their labels and the slider's value at
 * each step.
 */
#include "core/view/popups/AvatarCreationPopup.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/managers/history/History.h"
#include "core/utils/FixedSizeSprite.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/popups/avatar/FaceCapture.h"
#include "core/view/ui/components/Slider.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/System.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

/// The figure's scale in a preview that is a full square.
constexpr double FIGURE_SCALE = 2.5;
constexpr double CORNER_MARGIN = 12;
/// What the canvas must keep free of the preview, for the controls and the margins.
constexpr int CONTROLS_ROOM = 300;

} // namespace

AvatarCreationPopup::AvatarCreationPopup(Callback callback) : Popup(std::move(callback)) {
    const double previewBottom = addPreview();
    modeIcon = &addCornerButton("camera_icon", false, &AvatarCreationPopup::onModeBtn);
    sexIcon = &addCornerButton("male_icon", true, &AvatarCreationPopup::onSexBtn);

    slider = &container().add<Slider>();
    slider->setY(previewBottom + 20);
    addListener(*slider, Slider::UPDATE, &AvatarCreationPopup::onSlider);
    addProceedButton("", slider->y() + 100);

    // The avatar, both icons, the slider and the button must exist by now, because enter() writes
    // to most of them.
    enter(Stage::NORMAL);
    // This replaces the save label that enter() has just set, until the next change of stage.
    proceedBtn->setText(Texts::BUTTON_CONTINUE);
    centerContent();
}

double AvatarCreationPopup::addPreview() {
    // A low canvas gets a lower preview, so that the button never has to be scrolled to.
    const int height = std::min(WIDTH, GameContext::HEIGHT - CONTROLS_ROOM);
    auto& preview = container().add<FixedSizeSprite>(WIDTH, height);
    preview.add<Quad>(WIDTH, height, Style::COLOR_ACTIVE);
    preview.setMask<Quad>(WIDTH, height);
    avatar = &preview.add<Avatar>(sex, "", skinTone);
    // The multiplication by a floating-point scale comes first, so the division by the width keeps
    // its fraction. A preview at half the full height gives 1.25.
    avatar->setScale(FIGURE_SCALE * height / WIDTH);
    // The figure's origin lies 10 units below the preview's edge, and the mask cuts off what hangs
    // over.
    avatar->setPosition(WIDTH / 2.0, height + 10);
    return height;
}

ExtImage& AvatarCreationPopup::addCornerButton(std::string_view icon, bool right,
                                               void (AvatarCreationPopup::*onTap)()) {
    auto& button = container().add<ExtButton>("avatar_button");
    button.setPosition(right ? WIDTH - CORNER_MARGIN - button.width() : CORNER_MARGIN, CORNER_MARGIN);
    addListener(button, Button::TRIGGERED, onTap);
    auto& image = button.face().add<ExtImage>(icon, true, true);
    image.setPosition(button.localBounds().center());
    // The icon is returned instead of the button, because its texture is what changes later.
    return image;
}

void AvatarCreationPopup::enter(Stage next) {
    stage = next;
    const bool normal = stage == Stage::NORMAL;
    modeIcon->changeTexture(normal ? "camera_icon" : "back_icon");
    avatar->showDrawnFace(normal);
    // The top item is hidden during recording alone and comes back for the preview.
    avatar->showTopItem(stage != Stage::RECORDING);
    slider->titleTF().setText(adjustsPhoto() ? Texts::UTIL_TRESHOLD : Texts::UTIL_SKIN_TONE);
    // Threshold and skin tone are kept in separate fields, so each comes back as it was left when
    // the slider changes its role.
    slider->setValue(adjustsPhoto() ? threshold : skinTone);
    proceedBtn->setText(adjustsPhoto() ? Texts::BUTTON_CONTINUE : Texts::BUTTON_SAVE);
}

void AvatarCreationPopup::onModeBtn() {
    if (stage == Stage::NORMAL)
        return SelfieCamera::obtain(FaceCapture::MODE, guard([this](std::unique_ptr<SelfieCamera> camera) {
                                        onCamera(std::move(camera));
                                    }));
    // In the other stages the button is a way back: the capture leaves the face and enter() brings
    // back the drawn one.
    capture->removeFromParent();
    enter(Stage::NORMAL);
}

void AvatarCreationPopup::onCamera(std::unique_ptr<SelfieCamera> camera) {
    // The player may have saved, or asked a second time, while the permission was pending.
    if (isClosing() || stage != Stage::NORMAL)
        return;
    if (!camera)
        return GenericPopup::refuse(Texts::POPUP_NO_CAMERA);
    // The capture hangs inside the avatar's face container and starts with the current sex and
    // threshold. Later changes have to be passed on, as onSexBtn() and onSlider() do.
    capture = avatar->customFaceContainer().add<FaceCapture>(std::move(camera), *avatar, sex, threshold);
    enter(Stage::RECORDING);
}

void AvatarCreationPopup::onSexBtn() {
    sex = sex == Sex::MALE ? Sex::FEMALE : Sex::MALE;
    sexIcon->changeTexture(sex == Sex::MALE ? "male_icon" : "female_icon");
    avatar->setSex(sex);
    // Each slot goes back to item 0 for the new sex, and the chosen skin tone is then applied
    // again.
    for (const ClothingSlot slot : CLOTHING_SLOTS)
        avatar->setItem(slot, 0, true);
    avatar->setSkinTone(skinTone, true);
    if (capture)
        capture->setSex(sex);
}

void AvatarCreationPopup::onSlider(int value) {
    if (adjustsPhoto()) {
        threshold = value;
        capture->setThreshold(threshold);
    } else {
        skinTone = value;
        avatar->setSkinTone(skinTone);
    }
}

void AvatarCreationPopup::onProceedBtn() {
    switch (stage) {
    case Stage::RECORDING:
        // Until the capture has a picture a tap does nothing, so there is something to freeze when
        // the preview begins.
        if (!capture->hasPicture())
            return;
        capture->freeze();
        return enter(Stage::PREVIEW);
    // The preview needs a second confirmation before FINAL, where the next tap saves.
    case Stage::PREVIEW: return enter(Stage::FINAL);
    case Stage::NORMAL:
    case Stage::FINAL: return save();
    }
}

void AvatarCreationPopup::save() {
    // The photo is stored first: the top bar looks for it as soon as it hears of the change.
    const std::string face = openLifeRecord();
    // The three fields are set in one call, and the face is the key under which openLifeRecord()
    // stored the photo, or the marker of a drawn face.
    player().setAndChange({set(&Data::sex, sex), set(&Data::skin, skinTone), set(&Data::face, face)});
    player().save();

    History::describeAvatar();
    // The base class's handler comes last, when the record and the history entry have been
    // written.
    Popup::onProceedBtn();
}

std::string AvatarCreationPopup::openLifeRecord() {
    if (!capture) {
        LocalStorage::setproperty("_", true, true);
        return std::string(Data::DRAWN_FACE);
    }
    // The clock's value is divided by 1000 and rounded to a whole number: 1500400 gives the key
    // "1500". The same string goes into the player's data, which ties the record to its photo.
    std::string key = std::to_string(std::llround(device<TimeSource>().wallClock() / 1000));
    LocalStorage::openRecordWithPhoto(key, capture->photo());
    return key;
}

} // namespace brisfolk
