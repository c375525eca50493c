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

double quadInOut(double t) {
    return t < 0.5 ? quadIn(2 * t) / 2 : 0.5 + quadOut(2 * t - 1) / 2;
}

double cubicOut(double t) {
    return 1 - std::pow(1 - t, 3);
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

double expoOut(double t) {
    return 1 - std::exp2(-10 * t);
}

double backIn(double t) {
    constexpr double OVERSHOOT = 1.70158;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

} // namespace brisfolk::Ease
