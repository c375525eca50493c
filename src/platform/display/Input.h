#pragma once

#include "platform/display/DisplayObject.h"

namespace brisfolk {

/// A touch that began ends with ENDED when the finger lifts, or with CANCELLED when a scroll takes it over or
/// the application leaves the front.
enum class TouchPhase { HOVER, BEGAN, MOVED, ENDED, CANCELLED };

/// One step of the one finger. Positions are in device pixels.
struct Touch {
    TouchPhase phase = TouchPhase::HOVER;
    Point global;
    /// Where the touch began.
    Point origin;
    /// 2 for the second of two quick taps on one spot, and so on.
    int tapCount = 0;
    /// What the touch began on, or the scroll container that took it over; null once that has been removed.
    DisplayObject* target = nullptr;
    bool captured = false;

    Point locationIn(const DisplayObject& space) const { return space.globalToLocal(global); }
};

struct WheelTurn {
    /// Positive moves a page's content up.
    double notches = 0;
    mutable bool handled = false;
};

enum class Key { BACK, MENU };

/// The first two bubble from the object under the pointer up to the stage; keys come on the stage alone.
namespace InputEvent {
inline constexpr EventType<Touch> TOUCH{"touch"};
inline constexpr EventType<WheelTurn> WHEEL{"wheel"};
inline constexpr EventType<Key> KEY_DOWN{"keyDown"};
} // namespace InputEvent

} // namespace brisfolk
