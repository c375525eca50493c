/*
 * Runs one frame at a time on a steady beat: due timers, then tweens, then drawing if something
 * changed. `nextFrameDue` tells the driver how long to wait, using the same beat and the same test
 * for pending drawing as `runFrame`.
 */
#include "platform/display/FrameLoop.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace brisfolk {
namespace {

double framePeriod() {
    return 1000.0 / application().frameRate;
}

// A missing time loses to a present one; two missing ones give none.
std::optional<double> earlier(std::optional<double> one, std::optional<double> other) {
    return one && (!other || *one < *other) ? one : other;
}

} // namespace

void FrameLoop::runFrame() {
    // A frame that is a little late keeps the beat, or sleeping in whole milliseconds would lower the rate.
    const double lateness = runTimer() - nextBeat();
    // With a period of 20 and a next beat at 120, a frame at 125 counts as 120, while one at 131
    // starts a new beat there.
    beat = lateness >= 0 && lateness < framePeriod() / 2 ? nextBeat() : runTimer();

    runDueTimers();
    advanceTweens();
    if (needsDrawing()) {
        // Taken before drawing, so a change made while drawing still counts for the next frame.
        stage.takeChange();
        draw(std::exchange(redrawRequested, false));
    }
    destroyRetired();
}

std::optional<double> FrameLoop::nextFrameDue() const {
    const auto work = needsDrawing() ? runTimer() : earlier(nextTimerDue(), nextTweenDue());
    return work ? std::optional(std::max(*work, nextBeat())) : std::nullopt;
}

void FrameLoop::deactivate() {
    if (!std::exchange(_active, false))
        return;
    stage.cancelTouch();
    application().dispatchEvent(Application::DEACTIVATE);
    device<Storage>().flush();
}

void FrameLoop::activate() {
    if (std::exchange(_active, true))
        return;
    requestRedraw();
    application().dispatchEvent(Application::ACTIVATE);
}

bool FrameLoop::needsDrawing() const {
    return application().rendering && (redrawRequested || stage.hasChanged());
}

double FrameLoop::nextBeat() const {
    return beat ? *beat + framePeriod() : 0;
}

} // namespace brisfolk
