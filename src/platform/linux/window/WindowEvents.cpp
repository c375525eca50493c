/*
 * Carries SDL's events to the stage and the frame loop. `wait` sleeps until something arrives or
 * the time is up but takes nothing from the queue; `dispatchWaiting` then empties it. Pointer
 * positions are turned into stage coordinates on the way. A quit signal arrives on another thread
 * and so goes through the same queue, as SDL_QUIT.
 */
#include "platform/linux/window/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

// In milliseconds, one hour. It stands in for a missing limit and keeps the conversion to int in
// range.
constexpr double LONGEST_WAIT = 3'600'000;

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    // A key held down counts once.
    if (event.repeat)
        return std::nullopt;
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::BACK;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::MENU;
    default: return std::nullopt;
    }
}

/// Safe on any thread, and wakes the one that waits for events.
void postQuit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

} // namespace

WindowEvents::WindowEvents(const Window& window, Stage& stage, FrameLoop& loop)
    : window(window), stage(stage), loop(loop), signals([this] {
          // The event is queued before the promise is kept, so an offscreen `wait` that wakes
          // finds it there. A promise can be kept only once, which holds because `QuitSignals`
          // calls this for the first signal alone.
          postQuit();
          signalPromise.set_value();
      }) {}

void WindowEvents::wait(std::optional<double> milliseconds) {
    // Rounded up, since 0.4 ms cut down to 0 would not sleep at all and the caller would spin. A
    // negative time becomes 0.
    const int timeout =
        static_cast<int>(std::clamp(std::ceil(milliseconds.value_or(LONGEST_WAIT)), 0.0, LONGEST_WAIT));
    // Without a display to block on, SDL would look for events a thousand times a second.
    if (window.offscreen())
        signalled.wait_for(std::chrono::milliseconds(timeout));
    else if (timeout > 0)
        SDL_WaitEventTimeout(nullptr, timeout);
}

void WindowEvents::dispatchWaiting() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        dispatch(event);
}

void WindowEvents::dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT: dispatch(event.window); break;
    case SDL_MOUSEMOTION: stage.touchMoved(movePointer(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.touchBegan(movePointer(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.touchEnded(movePointer(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        // A wheel event is passed on at the last known pointer position, with SDL's sign reversed.
        // Purely sideways turns have a `preciseY` of 0 and are dropped.
        if (event.wheel.preciseY != 0)
            stage.turnWheel(pointer, -event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        if (const auto key = keyOf(event.key))
            stage.pressKey(*key);
        break;
    default: break;
    }
}

void WindowEvents::dispatch(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: loop.deactivate(); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: loop.activate(); break;
    // The window's picture may be lost or no longer fit, even if the game itself has changed
    // nothing.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: loop.requestRedraw(); break;
    default: break;
    }
}

// Also remembers the position, which the wheel case in `dispatch` uses.
Point WindowEvents::movePointer(int x, int y) {
    pointer = window.toStage({static_cast<double>(x), static_cast<double>(y)});
    return pointer;
}

} // namespace brisfolk
