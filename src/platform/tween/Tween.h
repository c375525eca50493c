#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>

// Tweens run on the run timer and end with their target. When one starts, after its delay, it takes its
// properties over from the tweens that are running; a tween left with none is dropped and never completes.
// One with neither duration nor delay is carried out at once, callbacks included.
namespace brisfolk {

inline constexpr int FOREVER = -1;

/// The end values of a display object's properties.
struct TweenProps {
    std::optional<double> x, y, width, height, scale, scaleX, scaleY, rotation, alpha;
    /// Alpha that also hides the object at 0 and shows it above.
    std::optional<double> autoAlpha;
};

struct TweenOptions {
    Easing ease = Ease::quadOut;
    /// Seconds.
    double delay = 0;
    /// Runs after the first, or FOREVER.
    int repeat = 0;
    /// Every second run goes backwards.
    bool yoyo = false;
    std::function<void()> onStart, onUpdate, onComplete;
};

///     tween(popup, 0.5, {.y = 400}, {.ease = Ease::backOut, .delay = 0.1});
void tween(DisplayObject& target, double seconds, const TweenProps& props, TweenOptions options = {});

/// Tweens a number that is a member of `owner`.
void tweenValue(const Scope& owner, double& value, double seconds, double to, TweenOptions options = {});

/// These also see tweens that still wait for their delay. The numbers of an object are not the object.
void killTweensOf(const DisplayObject& target);
void killTweensOf(const double& value);
bool isTweening(const DisplayObject& target);
bool isTweening(const double& value);
void killAllTweens();

/// Brings every tween up to the run timer. The frame loop calls this once a frame.
void advanceTweens();

/// The run timer's value from which a tween needs frames; in the past while one is running.
std::optional<double> nextTweenDue();

} // namespace brisfolk
