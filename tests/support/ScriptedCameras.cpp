/*
 * Opens cameras that refer back to the script, so a picture set later reaches a camera already
 * open; the script must outlive them.
 */
#include "support/ScriptedCameras.h"

#include <utility>

namespace brisfolk {
namespace {

class ScriptedCamera : public Camera {
public:
    ScriptedCamera(ScriptedCameras& script, std::shared_ptr<int> use) : script(script), use(std::move(use)) {}

    bool isLandscape() const override { return script.landscape; }
    void start(CameraMode mode) override { script.mode = mode; }
    std::optional<Bitmap> picture() override { return script.picture; }

private:
    ScriptedCameras& script;
    // This copy lifts the count above the script's own one, and inUse sees it until the camera is
    // destroyed.
    std::shared_ptr<int> use;
};

} // namespace

std::unique_ptr<Camera> ScriptedCameras::open(std::size_t index) {
    opened = index;
    return std::make_unique<ScriptedCamera>(*this, use);
}

void ScriptedCameras::answerPermission(bool grant) {
    granted = grant;
    // Emptied before the call, so the answer may put a new request without losing it.
    std::exchange(question, nullptr)(grant);
}

} // namespace brisfolk
