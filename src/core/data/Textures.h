/*
 * Links the use of a picture to the name it is looked up by, so that code can ask for the use and
 * the picture can be exchanged here. Different uses may share one name. The views point at string
 * literals, which last as long as the program.
 */
#pragma once

#include <string_view>

// Names of pictures that are known by their use. Any other goes by the name of its file in assets/art/.
namespace brisfolk::Textures {

inline constexpr std::string_view MENU_BOOKMARK = "menu_bookmark";
inline constexpr std::string_view ICON_STOCK = "icon_stock";
inline constexpr std::string_view ICON_CASH = "icon_cash";
inline constexpr std::string_view ICON_DIAMONDS = "icon_diamond";
inline constexpr std::string_view ICON_ENERGY = "icon_energy";
// `Lottery` writes this name out as a literal for its refills, so a rename has to be made there
// too.
inline constexpr std::string_view ICON_ENERGY_BIG = "icon_energy_big";
// The same picture as `ICON_ENERGY`. To give the outline a look of its own, change only this name.
inline constexpr std::string_view ICON_ENERGY_OUTLINE = "icon_energy";
inline constexpr std::string_view ICON_PRESTIGE = "icon_prestige";
inline constexpr std::string_view ICON_PRESTIGE_OUTLINE = "icon_prestige";
// `Lottery` also spells this one out, for its tickets.
inline constexpr std::string_view ICON_LOTTERY = "icon_lottery";
inline constexpr std::string_view ICON_SUITCASE = "suitcase";
inline constexpr std::string_view ITEM_COUNTER = "item_counter";
inline constexpr std::string_view PADLOCK = "padlock";
inline constexpr std::string_view LEVEL_COUNTER = "level_counter";

inline constexpr std::string_view WORK_BUTTON_FILL = "work_btn_outline_fill";
inline constexpr std::string_view WORK_BUTTON_OUTLINE = "work_btn_outline";
inline constexpr std::string_view BUTTON_ROUND = "round_button";
inline constexpr std::string_view BUTTON_WORK = "work_button";
inline constexpr std::string_view BUTTON_REGULAR = "button";
inline constexpr std::string_view BUTTON_LARGE = "large_button";
inline constexpr std::string_view BUTTON_ENERGETIC = "ebutton";
inline constexpr std::string_view BUTTON_DISABLED = "dbutton";
inline constexpr std::string_view BUTTON_CLOSE = "close_button";
inline constexpr std::string_view CHECKBOX = "checkbox";
inline constexpr std::string_view CHECKBOX_CHECKED = "checkbox_checked";

inline constexpr std::string_view STOCK_MARKER_POSITIVE = "marker_positive";
inline constexpr std::string_view STOCK_MARKER_NEGATIVE = "marker_negative";
inline constexpr std::string_view STOCK_PROGRESSBAR = "stock_progressbar";
// Frame and background are one picture under two names, so replacing the file changes both.
inline constexpr std::string_view AVATAR_FRAME = "avatar_bg";
inline constexpr std::string_view AVATAR_BG = "avatar_bg";

} // namespace brisfolk::Textures
