/*
 * Computes easing curves on shares from 0 to 1, several of them as the mirror image of another.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace brisfolk::Ease {

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}

double quadOut(double t) {
    return 1 - quadIn(1 - t);
}

double cubicOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

double quartOut(double t) {
    return 1 - std::pow(1 - t, 4);
}

double quintOut(double t) {
    return 1 - std::pow(1 - t, 5);
}

double sineIn(double t) {
    return 1 - sineOut(1 - t);
}

double sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2);
}

double sineInOut(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

double expoIn(double t) {
    return 1 - expoOut(1 - t);
}

double expoOut(double t) {
    // Reaches only 1 - 1/1024, about 0.999, when t is 1, so expoIn starts at about 0.001; a caller
    // that needs exact ends must set them itself.
    return 1 - std::exp2(-10 * t);
}

double backIn(double t) {
    constexpr double OVERSHOOT = 1.70158;
    // Dips to about -0.1 near t = 0.42 before it rises, so a tweened value first backs away from
    // its goal.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double bounceOut(double t) {
    // A fall and three bounces, each a parabola about its own middle.
    const double x = t * 2.75;
    // The pieces meet at 1: at x = 2 both 0.5 * 0.5 + 0.75 and 0.25 * 0.25 + 0.9375 give it.
    if (x < 1)
        return x * x;
    if (x < 2)
        return quadIn(x - 1.5) + 0.75;
    if (x < 2.5)
        return quadIn(x - 2.25) + 0.9375;
    return quadIn(x - 2.625) + 0.984375;
}

} // namespace brisfolk::Ease
