#pragma once

#include <array>
#include <string>
#include <vector>

namespace brisfolk {

enum class ChallengeKind {
    EARN_CASH,
    GET_SALARY,
    GET_PRESTIGE,
    HIRE_WORKERS,
    REACH_LEVEL,
    REACH_TOP_POSITION,
    REACH_STOCK_INCOME,
};

enum class ChallengeState { OPEN, REACHED, CLAIMED };

/// By tier, then by challenge of the tier.
using ChallengeStates = std::vector<std::vector<ChallengeState>>;

/// The kinds of challenge with their texts, and the shape in which the record keeps their states.
struct Challenge {
    using enum ChallengeKind;

    static constexpr std::array<std::size_t, 9> TIER_SIZES{5, 5, 7, 5, 6, 7, 7, 7, 7};

    static ChallengeStates allOpen();

    static std::string getChallengeName(ChallengeKind challenge);
    static std::string getChallengeDescription(ChallengeKind challenge, double value);
};

} // namespace brisfolk
