#pragma once

#include "platform/display/Stage.h"

#include <functional>
#include <optional>

namespace brisfolk {

/// The one frame loop, for the player's window and for the tests alike. Whoever drives it hands input to the
/// stage, sleeps until `nextFrameDue`, and calls `runFrame`. A frame without a change is not drawn, and with
/// nothing to wait for no frame is due at all.
class FrameLoop {
public:
    /// Is told whether the window needs its picture even if that turns out to be the same.
    using Draw = std::function<void(bool redrawRequested)>;

    FrameLoop(Stage& stage, Draw draw) : stage(stage), draw(std::move(draw)) {}

    void runFrame();
    /// The run timer's value at which there is work again; nothing while only input can bring any.
    std::optional<double> nextFrameDue() const;
    /// The window has lost its picture.
    void requestRedraw() { redrawRequested = true; }

    /// The application goes to the background, which also commits the storage, and comes back. A call that
    /// changes nothing is passed over.
    void deactivate();
    void activate();
    bool active() const { return _active; }

private:
    bool needsDrawing() const;
    double nextBeat() const;

    Stage& stage;
    Draw draw;
    /// When the last frame was meant to begin.
    std::optional<double> beat;
    bool redrawRequested = false;
    bool _active = true;
};

} // namespace brisfolk
