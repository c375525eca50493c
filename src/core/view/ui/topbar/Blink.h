#pragma once

#include "core/managers/Sounds.h"
#include "platform/tween/Tween.h"

namespace brisfolk {

/// Blinks a number that is too low for what the player tried, with the sound of a refusal.
inline void blinkDenied(DisplayObject& number, std::function<void()> onComplete = {}) {
    killTweensOf(number);
    number.setAlpha(1);
    tween(number, 0.2, {.alpha = 0.3}, {.repeat = 3, .yoyo = true, .onComplete = std::move(onComplete)});
    Sounds::playJingle(Sounds::DANIED);
}

} // namespace brisfolk
