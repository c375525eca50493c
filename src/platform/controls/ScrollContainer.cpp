/*
 * Turns touches and wheel turns into one clamped scroll position and moves the content by it. A
 * touch is sampled from its start, becomes a drag once it clearly follows the axis, and on release
 * is thrown, snapped to a page or simply ended. Throws, page turns, wheel steps and scripted
 * scrolls share a single tweened value, which a drag or a directly set position kills first.
 * Positions pass through moveTo, which keeps them in range and reports changes.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/display/Stage.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

/// Logical units to the inch on a typical phone.
constexpr double INCH = 190;
// Comes to 7.6 units.
constexpr double DRAG_THRESHOLD = 0.04 * INCH;
// Comes to 95 units a second.
constexpr double MIN_THROW_VELOCITY = 0.5 * INCH;
constexpr double VELOCITY_WINDOW_MILLISECONDS = 100;
/// A throw covers the way that its first speed would in this time.
constexpr double THROW_REACH_SECONDS = 0.4;
constexpr double PAGE_SECONDS = 0.4;
constexpr double WHEEL_STEP = 90;
constexpr double WHEEL_SECONDS = 0.25;
/// A finger that lands on a throw with more than this still to go only stops it, and taps nothing.
constexpr double CATCH_DISTANCE = 20;

} // namespace

ScrollContainer::ScrollContainer(Axis axis, double width, double height)
    : axis(axis), viewport{0, 0, width, height}, _content(&add<Sprite>()) {
    setMask<Quad>(width, height);
    addListener(*this, InputEvent::TOUCH, &ScrollContainer::onTouch);
    addListener(*this, InputEvent::WHEEL, &ScrollContainer::onWheel);
}

void ScrollContainer::setBackground(Color color) {
    addChildAt(std::make_unique<Quad>(viewport.width, viewport.height, color), 0);
}

void ScrollContainer::setPolicy(ScrollPolicy next) {
    policy = next;
    // A drag that the new policy forbids ends here without a throw.
    if (dragging && !takesDrags())
        release(0);
}

void ScrollContainer::setScrollPosition(double position) {
    // A glide still running would overwrite the new position at its next update.
    killTweensOf(glide);
    measureContent();
    moveTo(position);
}

void ScrollContainer::scrollToPosition(double position, double seconds) {
    measureContent();
    glideTo(position, seconds);
}

void ScrollContainer::measureContent() {
    const Rect extent = _content->localBounds();
    // Content of 1000 in a viewport of 400 scrolls up to 600; content that fits gives 0, not a
    // negative range.
    _maxScrollPosition = std::max(0.0, along({extent.right(), extent.bottom()}) - viewportLength());
    moveTo(_scrollPosition);
}

int ScrollContainer::pageIndex() const {
    // The nearest page: with pages of 400, position 500 is page 1 and 600 already page 2.
    return static_cast<int>(std::lround(_scrollPosition / viewportLength()));
}

void ScrollContainer::scrollToPageIndex(int page) {
    scrollToPosition(page * viewportLength(), PAGE_SECONDS);
}

DisplayObject* ScrollContainer::hitTestLocal(Point local) {
    DisplayObject* hit = Sprite::hitTestLocal(local);
    // Empty spots count as the container itself, so a drag can begin between the children.
    return hit ? hit : this;
}

void ScrollContainer::onTouch(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::BEGAN: return onTouchBegan(touch);
    case TouchPhase::MOVED: return onTouchMoved(touch);
    case TouchPhase::ENDED:
    case TouchPhase::CANCELLED:
        if (dragging)
            release(touch.phase == TouchPhase::ENDED ? dragVelocity() : 0);
        return;
    case TouchPhase::HOVER: return;
    }
}

void ScrollContainer::onTouchBegan(const Touch& touch) {
    measureContent();
    // Taken in the container's own units, because the content moves along under the finger.
    samples = {{runTimer(), along(touch.locationIn(*this))}};
    if (!snapToPages && takesDrags() && isTweening(glide) && std::abs(glideTarget - glide) > CATCH_DISTANCE)
        startDrag(touch);
}

void ScrollContainer::onTouchMoved(const Touch& touch) {
    const Point finger = touch.locationIn(*this);
    const double now = runTimer();
    samples.push_back({now, along(finger)});
    // Old samples go so that only the last stretch of the movement sets the speed, but two always
    // stay to measure between.
    while (samples.size() > 2 && now - samples.front().time > VELOCITY_WINDOW_MILLISECONDS)
        samples.pop_front();

    if (!dragging && !touch.captured && takesDrags()) {
        const Point way = finger - globalToLocal(touch.origin);
        const double forward = std::abs(along(way));
        // Swapping the coordinates gives the movement across the axis. For a vertical container a
        // way of (5, 10) starts a drag, while (12, 10) does not and leaves the touch to others.
        if (forward >= DRAG_THRESHOLD && forward >= std::abs(along({way.y, way.x})))
            startDrag(touch);
    }
    if (dragging)
        moveTo(dragAnchor - along(finger));
}

void ScrollContainer::startDrag(const Touch& touch) {
    killTweensOf(glide);
    dragging = true;
    // The content follows from where the finger passed the threshold, so that it does not jump.
    const double origin = along(globalToLocal(touch.origin));
    const double way = along(touch.locationIn(*this)) - origin;
    // Say the position is 100 and the finger went from 300 to 290. The way is cut to -7.6, the
    // anchor becomes 392.4 and the position 102.4, so only the 2.4 beyond the threshold scroll.
    dragAnchor = _scrollPosition + origin + std::clamp(way, -DRAG_THRESHOLD, DRAG_THRESHOLD);
    if (Stage* stage = Stage::of(*this))
        stage->captureTouch(*this);
}

double ScrollContainer::dragVelocity() const {
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    // A finger that rested before lifting throws nothing, and samples of the same instant would
    // divide by zero.
    if (runTimer() - last.time > VELOCITY_WINDOW_MILLISECONDS || last.time <= first.time)
        return 0;
    // First minus last, as the content scrolls forward when the finger moves back. From 300 to 270
    // in 60 milliseconds is 500 units a second.
    return (first.finger - last.finger) / (last.time - first.time) * 1000;
}

void ScrollContainer::release(double velocity) {
    dragging = false;
    const bool thrown = std::abs(velocity) > MIN_THROW_VELOCITY;
    if (snapToPages) {
        const double page = _scrollPosition / viewportLength();
        // A throw goes on to the next page in its direction, a slow release to the nearest: from
        // 1.2 that is 2 forwards, 1 backwards and 1 when slow.
        const double next = !thrown ? std::round(page) : velocity > 0 ? std::ceil(page) : std::floor(page);
        glideTo(next * viewportLength(), PAGE_SECONDS);
    } else if (thrown) {
        // A cubic ease-out starts at three times its mean speed, which must be the finger's.
        const double end =
            std::clamp(_scrollPosition + velocity * THROW_REACH_SECONDS, 0.0, _maxScrollPosition);
        // At 500 units a second a throw covers 200 in 1.2 seconds; if the edge is only 50 away it
        // takes 0.3, with the same speed at the start.
        glideTo(end, 3 * std::abs((end - _scrollPosition) / velocity));
    } else {
        // No glide follows here that would report the end.
        dispatchEvent(SCROLL_COMPLETE);
    }
}

void ScrollContainer::onWheel(const WheelTurn& turn) {
    measureContent();
    // Returns before the turn is marked as handled when this container has no use for it.
    if (axis != Axis::VERTICAL || dragging || !takesDrags())
        return;
    turn.handled = true;
    // Quick turns add up because each starts from the running glide's target: two notches in a row
    // aim 180 on, not 90 from wherever the first has got to.
    glideTo((isTweening(glide) ? glideTarget : _scrollPosition) + turn.notches * WHEEL_STEP, WHEEL_SECONDS);
}

void ScrollContainer::glideTo(double position, double seconds) {
    glide = _scrollPosition;
    glideTarget = std::clamp(position, 0.0, _maxScrollPosition);
    // With nowhere to go the time is 0, so completion is not held up by a glide that moves
    // nothing.
    tweenValue(*this, glide, glideTarget == glide ? 0 : seconds, glideTarget,
               {.ease = Ease::cubicOut,
                .onUpdate = [this] { moveTo(glide); },
                .onComplete = [this] { dispatchEvent(SCROLL_COMPLETE); }});
}

void ScrollContainer::moveTo(double position) {
    position = std::clamp(position, 0.0, _maxScrollPosition);
    // SCROLL goes out only for a real change, so pushing against an edge stays silent.
    if (position == _scrollPosition)
        return;
    _scrollPosition = position;
    _content->setPosition(axis == Axis::HORIZONTAL ? Point{-position, 0} : Point{0, -position});
    dispatchEvent(SCROLL);
}

bool ScrollContainer::takesDrags() const {
    // ON takes the touch even when the content fits, though the position then stays at 0.
    return policy == ScrollPolicy::ON || (policy == ScrollPolicy::AUTO && _maxScrollPosition > 0);
}

} // namespace brisfolk
