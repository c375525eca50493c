/*
 * Names the clothing slots and luxury kinds; a new one must also join its array, or loops such as
 * getTotalPrestige's pass it over.
 */
#pragma once

#include <array>

namespace brisfolk {

enum class ClothingSlot { TOP, MID, BOT };
enum class LuxuryKind { VEHICLE, RESIDENCE, LEISURE };

inline constexpr std::array CLOTHING_SLOTS{ClothingSlot::TOP, ClothingSlot::MID, ClothingSlot::BOT};
inline constexpr std::array LUXURY_KINDS{LuxuryKind::VEHICLE, LuxuryKind::RESIDENCE, LuxuryKind::LEISURE};

} // namespace brisfolk
