/*
 * Expresses colour adjustments as one matrix and chains matrices. Hue and saturation act first,
 * then brightness, then contrast.
 */
#include "platform/graphics/ColorAdjust.h"

#include <cmath>
#include <numbers>

namespace brisfolk {
namespace {

constexpr int COLUMNS = 5;
constexpr int OFFSET = 4;
constexpr double MIDDLE_GREY = 127.5;

/// How bright red, green and blue look.
constexpr std::array<double, 3> LUMINANCE{0.213, 0.715, 0.072};
/// A quarter turn of the colours about the axis of the greys.
constexpr std::array<std::array<double, 3>, 3> QUARTER_TURN{
    {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}}};

} // namespace

ColorMatrix ColorAdjust::matrix() const {
    const double angle = hue * std::numbers::pi / 180;
    const double vividness = 1 + saturation / 100;
    const double gain = 1 + contrast / 100;

    ColorMatrix result{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The identity less the luminance leaves what sets a colour apart from its grey. That
            // part is turned by the hue, scaled by the vividness and added to the grey again. At a
            // saturation of -100 it vanishes, and all three rows are the luminance weights.
            const double colored = ((row == column) - LUMINANCE[column]) * std::cos(angle) +
                                   QUARTER_TURN[row][column] * std::sin(angle);
            result[row * COLUMNS + column] =
                static_cast<float>(gain * (LUMINANCE[column] + vividness * colored));
        }
        // Contrast spreads values about the middle grey: contrast 100 and brightness 10 give 2 *
        // (10 - 127.5) + 127.5 = -107.5.
        result[row * COLUMNS + OFFSET] = static_cast<float>(gain * (brightness - MIDDLE_GREY) + MIDDLE_GREY);
    }
    result[3 * COLUMNS + 3] = 1;
    return result;
}

ColorMatrix concat(const ColorMatrix& first, const ColorMatrix& second) {
    ColorMatrix result{};
    for (int row = 0; row < 4; ++row) {
        // The loop adds to this the first matrix's offset, passed through the second's factors.
        result[row * COLUMNS + OFFSET] = second[row * COLUMNS + OFFSET];
        for (int column = 0; column < COLUMNS; ++column)
            for (int channel = 0; channel < 4; ++channel)
                result[row * COLUMNS + column] +=
                    second[row * COLUMNS + channel] * first[channel * COLUMNS + column];
    }
    return result;
}

} // namespace brisfolk
