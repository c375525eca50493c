#pragma once

#include "platform/camera/Cameras.h"

namespace brisfolk {

/// Cameras that show whatever the test puts into `picture`.
class ScriptedCameras : public Cameras {
public:
    std::vector<Position> list() override { return positions; }
    bool permitted() const override { return granted; }
    void requestPermission(std::function<void(bool)> answer) override { question = std::move(answer); }
    std::unique_ptr<Camera> open(std::size_t index) override;

    /// Answers the pending request for the permission.
    void answerPermission(bool grant);
    /// Whether somebody holds a camera.
    bool inUse() const { return use.use_count() > 1; }

    std::vector<Position> positions{Position::FRONT};
    bool granted = true;
    bool landscape = true;
    std::optional<Bitmap> picture;

    std::optional<std::size_t> opened;
    CameraMode mode;

private:
    std::function<void(bool)> question;
    std::shared_ptr<int> use = std::make_shared<int>();
};

} // namespace brisfolk
