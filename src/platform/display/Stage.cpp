/*
 * Turns pointer positions into events for the objects under them. `chainAt` lists the hit object
 * and its ancestors, and `deliver` sends them a touch step from the innermost outwards. A touch
 * keeps the chain it began with until it ends, is cancelled, or a container captures it.
 */
#include "platform/display/Stage.h"

#include "platform/runtime/System.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double MULTI_TAP_MILLISECONDS = 300;
constexpr double MULTI_TAP_PIXELS = 25;

} // namespace

Stage::Chain Stage::chainAt(Point global) {
    DisplayObject* hit = hitTestLocal(global);
    Chain chain;
    // With no hit, the chain begins at the stage, so it is never empty.
    for (DisplayObject* object = hit ? hit : this; object; object = object->parent())
        chain.emplace_back(*object);
    return chain;
}

void Stage::deliver(TouchPhase phase, const Chain& receivers) {
    // A handler may change the chain that is being delivered.
    const Chain copy = receivers; // NOLINT(performance-unnecessary-copy-initialization)
    for (const Ref<DisplayObject>& receiver : copy) {
        // An earlier handler may have ended this receiver.
        if (!receiver)
            continue;
        Touch step = touch;
        step.phase = phase;
        step.target = copy.front().get();
        receiver->dispatchEvent(InputEvent::TOUCH, step);
    }
}

void Stage::touchBegan(Point global) {
    cancelTouch();
    // `touch.origin` still belongs to the previous touch, so this must come before `touch` is
    // replaced. A second touch 200 ms later and 10 pixels away counts 2; one after 400 ms counts
    // 1.
    const bool again = runTimer() - lastTapTime <= MULTI_TAP_MILLISECONDS &&
                       (global - touch.origin).length() <= MULTI_TAP_PIXELS;
    lastTapTime = runTimer();
    touch = {.global = global, .origin = global, .tapCount = again ? touch.tapCount + 1 : 1};
    touchChain = chainAt(global);
    deliver(TouchPhase::BEGAN, touchChain);
}

void Stage::touchMoved(Point global) {
    touch.global = global;
    if (touchChain.empty())
        deliver(TouchPhase::HOVER, chainAt(global));
    else
        deliver(TouchPhase::MOVED, touchChain);
}

void Stage::touchEnded(Point global) {
    touch.global = global;
    // The chain is emptied before the handlers run, so a `cancelTouch` from one of them finds
    // nothing left to cancel.
    deliver(TouchPhase::ENDED, std::exchange(touchChain, {}));
}

void Stage::cancelTouch() {
    deliver(TouchPhase::CANCELLED, std::exchange(touchChain, {}));
}

void Stage::captureTouch(DisplayObject& container) {
    const auto place = std::ranges::find(touchChain, &container, &Ref<DisplayObject>::get);
    if (place == touchChain.end())
        return;
    // For row, page, stage with the page capturing, the row gets CANCELLED, and page and stage
    // receive the remaining steps with the page as target.
    const Chain inside(touchChain.begin(), place);
    touchChain.erase(touchChain.begin(), place);
    touch.captured = true;
    deliver(TouchPhase::CANCELLED, inside);
}

void Stage::turnWheel(Point global, double notches) {
    const WheelTurn turn{notches};
    // Goes outwards until a handler marks the turn as handled.
    for (const Ref<DisplayObject>& receiver : chainAt(global))
        if (receiver && !turn.handled)
            receiver->dispatchEvent(InputEvent::WHEEL, turn);
}

} // namespace brisfolk
