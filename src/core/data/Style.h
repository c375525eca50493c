/*
 * Compile-time colours and measures with no code behind them. The colours read as 0xRRGGBB:
 * `COLOR_TEXT_NEGATIVE`, 0xFF4A3C, has red as its strongest part. `TextFormats` hands out four of
 * the text colours for its colour letters, so a change to one of those recolours the texts that
 * use the letter.
 */
#pragma once

#include "platform/graphics/Color.h"

// The palette and the measures that the whole interface shares.
namespace brisfolk::Style {

inline constexpr Color COLOR_ACTIVE = 0x92C4A9;
inline constexpr Color COLOR_ACTIVE_DARK = 0x688C79;
inline constexpr Color COLOR_ACTIVE_DARK_INTENSE = 0x0F9D58;
inline constexpr Color COLOR_ACTIVE_INTENSE = 0x44C47F;

inline constexpr Color COLOR_TEXT_DARK = 0x444444;
inline constexpr Color COLOR_TEXT_BRIGHT = 0xFFFFFF;
inline constexpr Color COLOR_TEXT_MEDIUM = 0x666666;
inline constexpr Color COLOR_TEXT_VIVID = 0xBEE8E4;
inline constexpr Color COLOR_TEXT_NEGATIVE = 0xFF4A3C;

inline constexpr Color COLOR_BG_DARK = 0x3D3938;
inline constexpr Color COLOR_BG_MEDIUM = 0x515151;
inline constexpr Color COLOR_BG_BRIGHT = 0xDEDEDE;
inline constexpr Color COLOR_BLOCK = 0xFFFFFF;
inline constexpr Color COLOR_ENERGY = 0xFEEA5B;

inline constexpr Color COLOR_PROGRESSBAR_BACKGROUND = 0xCCCCCC;
// The same value as `COLOR_ACTIVE`, but a literal of its own: a change to one has to be repeated
// in the other if they are to stay alike.
inline constexpr Color COLOR_PROGRESSBAR_ACTIVE = 0x92C4A9;
inline constexpr Color COLOR_PROGRESSBAR_INACTIVE = 0xD0D0D0;

inline constexpr int PROGRESSBAR_HEIGHT = 6;
inline constexpr int CONTENT_MARGIN = 18;
inline constexpr int CONTENT_MARGIN_TOP = 10;
inline constexpr int CONTENT_MARGIN_TOP_SMALL = 5;
inline constexpr int BLOCK_SMALL = 80;
inline constexpr int BLOCK_MEDIUM = 90;
inline constexpr int BLOCK_SEPARATION = 1;
inline constexpr int BLOCK_MARGIN = 0;
inline constexpr int BLOCK_MARGIN_TOP = 6;

inline constexpr double DISABLED_BUTTON_ALPHA = 0.6;

} // namespace brisfolk::Style
