#pragma once

#include "platform/display/FrameLoop.h"
#include "platform/linux/system/QuitSignals.h"
#include "platform/linux/window/Window.h"

#include <future>

union SDL_Event;
struct SDL_WindowEvent;

namespace brisfolk {

/// Sleeps until the desktop has something to say, and passes that on to the stage and the frame loop. The
/// left button is the finger; SDL makes the same events of the first real finger.
class WindowEvents {
public:
    WindowEvents(const Window& window, Stage& stage, FrameLoop& loop);

    /// Returns when an event waits, or after so many milliseconds if they are given.
    void wait(std::optional<double> milliseconds);
    void dispatchWaiting();
    /// The window has been closed, or a signal has come.
    bool quitRequested() const { return quit; }

private:
    void dispatch(const SDL_Event& event);
    void dispatch(const SDL_WindowEvent& event);
    Point movePointer(int x, int y);

    const Window& window;
    Stage& stage;
    FrameLoop& loop;
    Point pointer;
    bool quit = false;
    std::promise<void> signalPromise;
    std::future<void> signalled = signalPromise.get_future();
    QuitSignals signals;
};

} // namespace brisfolk
