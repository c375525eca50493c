/*
 * Turns touches into click events for the kinds that have been switched on. Enabling a kind sets
 * its flag and listens for touches; onTouch drops repeated calls and hands each phase to its own
 * handler. A long press comes from a timer that starts with the touch and is stopped by straying
 * or lifting; once it fires, the touch can no longer become a click.
 */
#include "core/view/ui/components/ClickDispatcher.h"

#include "platform/runtime/System.h"

#include <cmath>

namespace brisfolk {
namespace {

constexpr double TAP_TOLERANCE_PIXELS = 10;
constexpr double LONG_PRESS_MILLISECONDS = 500;

// The straight distance from where the touch began, not the length of its path.
double travelled(const Touch& touch) {
    return (touch.global - touch.origin).length();
}

} // namespace

void ClickDispatcher::enable(bool& kind) {
    kind = true;
    addListener(*this, InputEvent::TOUCH, &ClickDispatcher::onTouch);
}

void ClickDispatcher::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::HOVER)
        return onHover(touch);
    // The same phase at the same time is handled once, even if the listener is called again for
    // it. Hovering has already returned above.
    if (runTimer() == prevTouchTime && touch.phase == prevTouchPhase)
        return;
    prevTouchTime = runTimer();
    prevTouchPhase = touch.phase;

    // Releases and drags do not get past this line on their own: a subclass needs one of these
    // four kinds as well, as KnobSlider has with the single touch.
    if (!click && !singleTouch && !longPress && !nativeClick)
        return;
    if (touch.phase == TouchPhase::BEGAN)
        onBegan(touch);
    else if (touch.phase == TouchPhase::MOVED)
        onMoved(touch);
    else
        onEnded(touch);
}

void ClickDispatcher::onBegan(const Touch& touch) {
    // The target may be gone by the time this is reported.
    began = touch;
    began.target = this;
    skipTouchEnded = false;
    if (singleTouch)
        dispatchEvent(ClickEvent::SINGLE_TOUCH, touch);
    if (longPress)
        longPressTimeout.once(LONG_PRESS_MILLISECONDS, [this] {
            // Makes onEnded withhold the click when the finger is lifted.
            skipTouchEnded = true;
            dispatchEvent(ClickEvent::LONG_PRESS, began);
        });
}

void ClickDispatcher::onMoved(const Touch& touch) {
    const DisplayObject& touched = touch.target ? *touch.target : *this;
    // The limit is a quarter of width plus height, cut to a whole number: for a target of 100 by
    // 50 it is 37.
    const bool strayed = travelled(touch) > std::trunc((touched.width() + touched.height()) / 4);
    if (strayed)
        longPressTimeout.stop();
    const Point way = touch.global - touch.origin;
    // Without a drag, each move beyond the limit reports a release, so a listener may get several
    // for one touch.
    if (draging)
        dispatchEvent(ClickEvent::MOVE, {touch, touch.origin, way.x, way.y});
    else if (release && strayed)
        dispatchEvent(ClickEvent::RELEASE, touch);
}

void ClickDispatcher::onEnded(const Touch& touch) {
    longPressTimeout.stop();
    const bool lifted = touch.phase == TouchPhase::ENDED;
    // Settled before the release goes out, because a release listener may stop the drag, as
    // KnobSlider's does, and the end of a drag would then pass for a tap.
    const bool tapped = lifted && !draging && !skipTouchEnded && travelled(touch) <= TAP_TOLERANCE_PIXELS;
    if (nativeClick && lifted)
        dispatchEvent(ClickEvent::NATIVE_CLICK, began);
    if (draging || release)
        dispatchEvent(ClickEvent::RELEASE, touch);
    if (tapped && click)
        dispatchEvent(ClickEvent::CLICK, touch);
    else if (tapped && touch.tapCount > 2)
        dispatchEvent(ClickEvent::DOUBLE_CLICK, touch);
}

void ClickDispatcher::onHover(const Touch& touch) {
    if (!touch.target || touch.target == hoveredObj.get())
        return;
    // hoveredObj is set only while rollOver is on, so roll-outs need that kind too.
    if (rollOut && hoveredObj)
        dispatchEvent(ClickEvent::ROLL_OUT, hoveredObj.get());
    if (rollOver) {
        hoveredObj = *touch.target;
        dispatchEvent(ClickEvent::ROLL_OVER, touch.target);
    }
}

} // namespace brisfolk
