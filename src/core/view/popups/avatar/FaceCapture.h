#pragma once

#include "core/utils/LocalStorage.h"
#include "core/view/ui/components/Avatar.h"
#include "platform/camera/SelfieCamera.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

/// The player's face as the camera sees it, cut to the outline of a head and adjusted so that it blends into
/// a figure's skin. It is live until it is frozen. Removing it gives up the camera and the pictures.
class FaceCapture : public Sprite {
public:
    static constexpr CameraMode MODE{.width = 800, .height = 480, .framesPerSecond = 10};

    /// The capture sits on `figure`, which outlives it, and takes the size of a photo on it.
    FaceCapture(std::unique_ptr<SelfieCamera> camera, const Avatar& figure, Sex sex, int threshold);

    /// Changes the outline from the next frame on. A face already shown keeps its size.
    void setSex(Sex sex);
    /// The brightness, from 0 to 100.
    void setThreshold(int threshold);

    bool hasPicture() const { return face != nullptr; }
    /// Keeps the last frame, with soft edges, and gives up the camera.
    void freeze();
    /// The face as it is shown.
    FacePhoto photo() const;

private:
    void dispose() override { camera.reset(); }
    void grab();
    void show();
    void addGuides();

    std::unique_ptr<SelfieCamera> camera;
    const Avatar& figure;
    Sex sex;
    /// Set with the outline.
    double faceHeight = 0;
    int threshold;
    Timer grabTimer{*this};
    std::optional<Bitmap> outline;
    Bitmap grabbed;
    Bitmap adjusted;
    PhotoFace* face = nullptr;
    Sprite* guides = nullptr;
};

} // namespace brisfolk
