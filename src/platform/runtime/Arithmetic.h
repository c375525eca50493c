#pragma once

#include <cmath>
#include <cstdint>

// The roundings that the rules are written in. They give the same digits on every device.
namespace brisfolk {

/// To the nearest whole number, halves toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value) {
    // Not floor(value + 0.5): that sum may itself round up, as it does for the double just below 0.5 and for
    // odd numbers from 2^52 on.
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

inline double roundToCents(double value) {
    return roundHalfUp(value * 100) / 100;
}

/// Drops the fraction and wraps to 32 bits; what is not finite gives 0. A plain cast is undefined out of
/// range.
inline std::int32_t toInt32(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double RANGE = 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, RANGE)));
}

} // namespace brisfolk
