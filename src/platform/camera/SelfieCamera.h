#pragma once

#include "platform/camera/Cameras.h"

namespace brisfolk {

/// The camera that faces the player, recording, with its picture turned upright and mirrored. Destroying it
/// gives the camera up.
class SelfieCamera {
public:
    /// Gets null when there is no camera or the permission is refused.
    using Answer = std::function<void(std::unique_ptr<SelfieCamera>)>;

    /// Asks for the permission if need be, so the answer comes at once or later: a view passes it through
    /// `guard`. `landscape` is turned on its side for a camera whose picture is upright.
    static void obtain(CameraMode landscape, Answer answer);

    explicit SelfieCamera(std::unique_ptr<Camera> camera) : camera(std::move(camera)) {}

    /// The newest picture; nothing before the first. Its size is the camera's choice.
    std::optional<Bitmap> grab();

private:
    std::unique_ptr<Camera> camera;
};

} // namespace brisfolk
