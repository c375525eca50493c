/*
 * Floats a text upwards with overlapping tweens and takes it out of its parent after 0.7 seconds.
 */
#include "core/view/ui/bottombar/Particle.h"

#include "core/view/Shell.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

namespace brisfolk {

Particle::Particle(const std::string& text, Point start)
    : ExtTextField(shell().currentScreen() ? "BBDC" : "BBBC") {
    setText(text);
    centerPivot();
    setPosition(start);
    setAlpha(0);

    // The drift in x is relative to the start, but y ends near -120 in the parent's coordinates
    // wherever it began.
    tween(*this, 0.6, {.x = start.x + 40 * randomUnit() - 20, .y = -120 - 10 * randomUnit()},
          {.ease = Ease::sineOut});
    tween(*this, 0.3, {.alpha = 1}, {.ease = Ease::sineOut, .delay = 0.08});
    // Starts after the fade-in has ended at 0.38 seconds, so the two do not compete for alpha.
    tween(*this, 0.2, {.alpha = 0},
          {.ease = Ease::sineIn, .delay = 0.5, .onComplete = [this] { removeFromParent(); }});
}

} // namespace brisfolk
