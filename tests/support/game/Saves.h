#pragma once

#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

// Small saved records to start a game from. `changes` replaces or adds members:
//
//     Saves::settled({{"cash", 500}, {"eduLevel", 4}})
namespace brisfolk::Saves {

/// The game time at which a harness starts, unless it continues an earlier one.
inline constexpr double NOW = 251'024'400;

/// An avatar that was made a minute ago, and nothing else.
Json newcomer(const Json& changes = Json::object());
/// An hour old, with the tutorial behind it: level 3, secondary school, a job, an investment and $1000.
Json settled(const Json& changes = Json::object());
/// Three weeks old and rich: a degree, a staffed company, shares, a loan and most of the shop.
Json late(const Json& changes = Json::object());

} // namespace brisfolk::Saves
