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

/// Puts a record on the disk, as the game would have saved it.
void store(Storage& storage, const Json& record);

/// A life for the store of lives. Its assets grow with a ripple, and its level and its goods evenly.
struct StoredLife {
    /// Its length, and how many points its assets have after the first.
    int minutes = 600;
    int points = 60;
    /// What it ends with. `goods` is the level of every piece of clothing and every luxury.
    double assets = 10'000;
    int level = 5;
    int prestige = 10;
    int goods = 2;
    const char* sex = "m";
    /// Any other key than the drawn face's stands for a photo, which has been lost unless `hasPhoto`.
    std::string face = "default";
    bool hasPhoto = true;
};

/// Fills the store of lives, oldest first; the last is the current life's own. Call it from `beforeBoot`.
void storeLives(const std::vector<StoredLife>& lives);

} // namespace brisfolk::Saves
