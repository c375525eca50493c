#pragma once

// The order, lowest first, in which the members of all groups lie in the container that they share.
namespace brisfolk::StackingRank {

/// Takes no part in the order.
inline constexpr int SPACER = -1;
inline constexpr int UNRANKED = 0;
inline constexpr int QUAD = 1;
inline constexpr int SPRITE = 2;
inline constexpr int EXT_IMAGE = 3;
inline constexpr int IMAGE = 4;
inline constexpr int TOP_QUAD = 5;
inline constexpr int TOP_SPRITE = 6;
inline constexpr int BUTTON = 7;
inline constexpr int TEXT = 8;
inline constexpr int TOP_EXT_IMAGE = 9;
inline constexpr int AVATAR = 10;

} // namespace brisfolk::StackingRank
