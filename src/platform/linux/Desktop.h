#pragma once

#include "platform/display/Renderer.h"
#include "platform/linux/Options.h"
#include "platform/linux/storage/DataFolder.h"
#include "platform/linux/system/MachineClock.h"
#include "platform/linux/window/WindowEvents.h"

namespace brisfolk {

/// A Linux desktop as the game's device: the one place where the real devices are installed, and the driver
/// of the frame loop. The process lasts as long as this object.
class Desktop {
public:
    /// Throws `StartupError`.
    explicit Desktop(const Options& options);
    ~Desktop();

    Stage& stage() { return _stage; }

    /// Plays until the window is closed or a signal comes, and then leaves the game in the background with
    /// everything saved.
    void run();

private:
    void installDevices(const Options& options);
    void draw(bool redrawRequested);
    void passMachineSleep();

    // The devices need the folder's lock and the GL context until they have gone.
    DataFolder dataFolder;
    Window window;
    ProcessGuard processGuard;
    MachineClock& clock = installDevice<TimeSource, MachineClock>();
    Stage _stage{window.stageSize().width, window.stageSize().height};
    Renderer renderer;
    FrameLoop loop{_stage, [this](bool redrawRequested) { draw(redrawRequested); }};
    WindowEvents events{window, _stage, loop};
};

} // namespace brisfolk
