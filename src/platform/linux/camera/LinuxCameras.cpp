/*
 * Looks for a working camera on a thread and polls for the outcome with a timer. The camera waits
 * in `found` only while the answer is being given, so the receiver has to call `open` from within
 * it.
 */
#include "platform/linux/camera/LinuxCameras.h"

#include "platform/linux/camera/StillCamera.h"
#include "platform/linux/camera/VideoCamera.h"
#include "platform/linux/system/Futures.h"

#include <algorithm>

namespace brisfolk {
namespace {

namespace fs = std::filesystem;

constexpr double POLL_PERIOD = 10;

std::unique_ptr<Camera> openFirst(const std::vector<fs::path>& paths) {
    for (const fs::path& path : paths) {
        std::error_code ignored;
        // With the error code, a missing path does not throw; it counts as no regular file and is
        // tried as a video device.
        if (auto camera = fs::is_regular_file(path, ignored) ? openStillCamera(path) : openVideoCamera(path))
            return camera;
    }
    return nullptr;
}

} // namespace

std::vector<Cameras::Position> LinuxCameras::list() {
    return std::vector(candidates().empty() ? 0 : 1, Position::FRONT);
}

void LinuxCameras::requestPermission(std::function<void(bool)> answer) {
    // While a search runs, a second request starts no other and only replaces the callback.
    if (!search.valid())
        search = std::async(std::launch::async, openFirst, candidates());
    poll.repeat(POLL_PERIOD, [this, answer = std::move(answer)] {
        if (!isReady(search))
            return;
        poll.stop();
        // `get` leaves the future invalid, so the next request searches afresh.
        found = search.get();
        answer(found != nullptr);
        found.reset();
    });
}

std::vector<fs::path> LinuxCameras::candidates() const {
    if (!chosen.empty())
        return {chosen};
    std::vector<fs::path> devices;
    std::error_code ignored;
    for (const fs::path& entry : fs::directory_iterator("/dev", ignored))
        if (entry.filename().native().starts_with("video"))
            devices.push_back(entry);
    // Shorter names come first, which puts video2 before video10.
    std::ranges::sort(devices, {},
                      [](const fs::path& path) { return std::pair(path.native().size(), path); });
    return devices;
}

} // namespace brisfolk
