#pragma once

#include "platform/camera/Cameras.h"
#include "platform/runtime/Timer.h"

#include <filesystem>
#include <future>

namespace brisfolk {

/// The machine's camera, as a list of at most one. A desktop has no permission to ask for: the question is
/// whether a device opens and records. That can take a while, so it is tried on a thread each time the camera
/// is wanted, and the outcome is the answer to `requestPermission`.
class LinuxCameras : public Cameras {
public:
    /// A video device or a PNG file; empty for the first device that works.
    explicit LinuxCameras(std::filesystem::path chosen) : chosen(std::move(chosen)) {}

    std::vector<Position> list() override;
    bool permitted() const override { return false; }
    /// A second request takes the answer over.
    void requestPermission(std::function<void(bool granted)> answer) override;
    std::unique_ptr<Camera> open(std::size_t) override { return std::move(found); }

private:
    std::vector<std::filesystem::path> candidates() const;

    std::filesystem::path chosen;
    std::future<std::unique_ptr<Camera>> search;
    std::unique_ptr<Camera> found;
    Timer poll;
};

} // namespace brisfolk
