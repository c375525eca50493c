#pragma once

#include "platform/display/Input.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <deque>

namespace brisfolk {

enum class Axis { HORIZONTAL, VERTICAL };

/// AUTO takes drags only while the content is larger than the viewport.
enum class ScrollPolicy { OFF, AUTO, ON };

/// A viewport over larger content that a finger drags and throws along one axis, with hard edges and no
/// scroll bar. Containers nest: the first whose axis a drag follows takes the touch, and so cancels the tap
/// of whatever the drag began on.
class ScrollContainer : public Sprite {
public:
    /// Every change of the position, and the end of a drag, throw or animated scroll.
    static constexpr EventType<> SCROLL{"scroll"};
    static constexpr EventType<> SCROLL_COMPLETE{"scrollComplete"};

    ScrollContainer(Axis axis, double width, double height);

    /// Holds what scrolls.
    Sprite& content() const { return *_content; }
    void setBackground(Color color);
    void setPolicy(ScrollPolicy policy);
    /// A page is as large as the viewport.
    void setSnapToPages(bool snap) { snapToPages = snap; }

    double scrollPosition() const { return _scrollPosition; }
    /// As of the last `measureContent`, which every gesture begins with.
    double maxScrollPosition() const { return _maxScrollPosition; }
    void setScrollPosition(double position);
    /// Animated, whatever the policy; a finger can still take over.
    void scrollToPosition(double position, double seconds);
    /// Call after the content has shrunk, to bring the position back within it.
    void measureContent();

    int pageIndex() const;
    void setPageIndex(int page) { setScrollPosition(page * viewportLength()); }
    void scrollToPageIndex(int page);

    Rect localBounds() const override { return viewport; }

protected:
    DisplayObject* hitTestLocal(Point local) override;

private:
    struct Sample {
        double time;
        double finger;
    };

    void onTouch(const Touch& touch);
    void onWheel(const WheelTurn& turn);
    void onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void startDrag(const Touch& touch);
    void release(double velocity);
    void glideTo(double position, double seconds);
    void moveTo(double position);

    bool takesDrags() const;
    double along(Point point) const { return axis == Axis::HORIZONTAL ? point.x : point.y; }
    double viewportLength() const { return along({viewport.width, viewport.height}); }
    /// Of the scroll position, in units a second.
    double dragVelocity() const;

    Axis axis;
    Rect viewport;
    Sprite* _content;
    ScrollPolicy policy = ScrollPolicy::AUTO;
    bool snapToPages = false;

    double _scrollPosition = 0;
    double _maxScrollPosition = 0;
    /// The tweened position of a throw, and where it is going.
    double glide = 0;
    double glideTarget = 0;

    bool dragging = false;
    /// Scroll position plus finger position, which a drag keeps constant.
    double dragAnchor = 0;
    std::deque<Sample> samples;
};

} // namespace brisfolk
