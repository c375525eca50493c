#pragma once

#include "BuildSettings.h"
#include "core/data/Challenge.h"

#include <span>
#include <string>
#include <string_view>

namespace brisfolk {

/// One challenge: a target to reach in time.
struct ChallengeRow {
    ChallengeKind type;
    double value;
    int reward;                   ///< gems
    std::string_view achievement; ///< its name among the game services' identifiers; may be empty
};

/// The challenges that share a deadline.
struct ChallengeGroup {
    int time; ///< avatar minutes
    std::span<const ChallengeRow> list;
};

/// The table of challenges, and what the game services know them by. The record keeps their states, by the
/// same group and index.
class Challenges {
public:
    static constexpr std::string_view LEAD_YOUNG_MILLIONAIRE = "LEAD_YOUNG_MILLIONAIRE";
    static constexpr std::string_view LEAD_LEVEL = "LEAD_LEVEL";
    static constexpr std::string_view LEAD_PRESTIGE = "LEAD_PRESTIGE";

    Challenges() = delete;

    /// In rising order of deadline.
    static std::span<const ChallengeGroup> getChallenges();
    /// The identifier of a challenge's achievement; empty when it has none, or there is no such challenge.
    static std::string getChallengeId(int group, int index);
    /// The identifier that the build gives to an achievement's or a leaderboard's name, or else the name.
    static std::string getServiceId(std::string_view name,
                                    std::string_view settings = BuildSettings::GAME_SERVICE_IDS);
};

} // namespace brisfolk
