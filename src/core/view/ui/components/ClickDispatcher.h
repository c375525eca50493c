#pragma once

#include "core/events/ClickEvent.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

/// A sprite that turns the touches on it into gestures (`ClickEvent`). Each kind is switched on separately.
class ClickDispatcher : public Sprite {
public:
    void handleClick() { enable(click); }

protected:
    void handleSingleTouch() { enable(singleTouch); }
    void handleLongPress() { enable(longPress); }
    void handleRelease() { enable(release); }
    void handleNativeClick() { enable(nativeClick); }
    void handleRollOver() { enable(rollOver); }
    void handleRollOut() { enable(rollOut); }

    void startDrag() { enable(draging); }
    void stopDrag() { draging = false; }
    bool isDraging() const { return draging; }

private:
    void enable(bool& kind);
    void onTouch(const Touch& touch);
    void onBegan(const Touch& touch);
    void onMoved(const Touch& touch);
    void onEnded(const Touch& touch);
    void onHover(const Touch& touch);

    bool click = false;
    bool singleTouch = false;
    bool longPress = false;
    bool release = false;
    bool rollOver = false;
    bool rollOut = false;
    bool nativeClick = false;
    bool draging = false;

    /// The touch that began last.
    Touch began;
    Ref<DisplayObject> hoveredObj;
    Timer longPressTimeout{*this};
    /// A long press has used the touch up.
    bool skipTouchEnded = false;
    double prevTouchTime = -1;
    TouchPhase prevTouchPhase = TouchPhase::HOVER;
};

} // namespace brisfolk
