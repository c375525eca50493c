#pragma once

#include "core/data/Sex.h"
#include "core/managers/history/LifeHistory.h"

#include <cstdint>
#include <limits>

namespace brisfolk {

/// One life in a ranking: the current one, an earlier one or a computer opponent's.
struct RankingEntry {
    std::string name;        ///< earlier lives have none
    std::uint32_t color = 0; ///< earlier lives have none
    Sex sex = Sex::MALE;
    std::string face = "default";
    int skin = 0;
    LifeHistory history; ///< its assets end at the ranking's `maxTime`

    bool player = false; ///< the current life
    double value = 0;    ///< the assets at the ranking's `maxTime`
    int generation = 0;  ///< the place before sorting, counted from the oldest
    int storeIndex = 0;  ///< the place before sorting, counted from the newest: where its photo is kept
};

/// A snapshot of lives compared at the same age.
struct RankingData {
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    std::vector<RankingEntry> data; ///< highest value first
    double minValue = 0;
    double maxValue = 0;
    int maxTime = 30;            ///< the age of the comparison, in avatar minutes
    double creationTime = UNSET; ///< game seconds

    // Against the computer opponents only.
    int playerPosition = 0;          ///< from 1
    double assetsDifference = UNSET; ///< the lead over the second, or the (negative) gap to the place above
};

} // namespace brisfolk
