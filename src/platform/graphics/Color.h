#pragma once

#include <array>
#include <cstdint>

namespace brisfolk {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
using ColorMatrix = std::array<float, 20>;

} // namespace brisfolk
