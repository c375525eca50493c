#pragma once

#include "platform/display/Input.h"

namespace brisfolk {

/// A step of a drag, in device pixels from where the touch began.
struct DragStep {
    Touch touch;
    Point initPoint;
    double deltaX = 0;
    double deltaY = 0;
};

/// The gestures that a `ClickDispatcher` reports on itself.
struct ClickEvent {
    static constexpr EventType<Touch> CLICK{"click"};
    static constexpr EventType<Touch> SINGLE_TOUCH{"singleTouch"};
    static constexpr EventType<Touch> DOUBLE_CLICK{"doubleClick"};
    static constexpr EventType<Touch> LONG_PRESS{"longPress"};
    static constexpr EventType<Touch> RELEASE{"release"};
    static constexpr EventType<DragStep> MOVE{"move"};
    static constexpr EventType<DisplayObject*> ROLL_OVER{"rollOver"};
    static constexpr EventType<DisplayObject*> ROLL_OUT{"rollOut"};
    static constexpr EventType<Touch> NATIVE_CLICK{"nativeClick"};
};

} // namespace brisfolk
