/*
 * Builds the opening state of the challenges, and words their names and descriptions by switching
 * on the kind. A name is a single text, while a description puts the goal's number between two
 * halves, except for the ranking.
 */
#include "core/data/Challenge.h"

#include "core/data/Texts.h"
#include "core/utils/NumParser.h"

namespace brisfolk {

ChallengeStates Challenge::allOpen() {
    ChallengeStates states;
    // One row per tier, as long as TIER_SIZES says: 5 open states, 5 again, then 7, and so on.
    for (const std::size_t size : TIER_SIZES)
        states.emplace_back(size, ChallengeState::OPEN);
    return states;
}

std::string Challenge::getChallengeName(ChallengeKind challenge) {
    switch (challenge) {
    case EARN_CASH: return Texts::CHALLENGE_CASH;
    case GET_SALARY: return Texts::CHALLENGE_SALARY;
    case GET_PRESTIGE: return Texts::CHALLENGE_PRESTIGE;
    case HIRE_WORKERS: return Texts::CHALLENGE_EMPLOYEES;
    case REACH_LEVEL: return Texts::CHALLENGE_LEVEL;
    case REACH_TOP_POSITION: return Texts::CHALLENGE_RANKING;
    case REACH_STOCK_INCOME: return Texts::CHALLENGE_STOCK;
    }
    // Reached only by a value outside the enumeration, which gets an empty name.
    return {};
}

std::string Challenge::getChallengeDescription(ChallengeKind challenge, double value) {
    const std::string plain = NumParser::plain(value);
    switch (challenge) {
    case EARN_CASH:
        return Texts::CHALLENGE_CASH_DESC_1 + NumParser::parse(value, true) + Texts::CHALLENGE_CASH_DESC_2;
    case GET_SALARY:
        return Texts::CHALLENGE_SALARY_DESC_1 + NumParser::parse(value) + Texts::CHALLENGE_SALARY_DESC_2;
    case GET_PRESTIGE: return Texts::CHALLENGE_PRESTIGE_DESC_1 + plain + Texts::CHALLENGE_PRESTIGE_DESC_2;
    case HIRE_WORKERS: return Texts::CHALLENGE_EMPLOYEES_DESC_1 + plain + Texts::CHALLENGE_EMPLOYEES_DESC_2;
    case REACH_LEVEL: return Texts::CHALLENGE_LEVEL_DESC_1 + plain + Texts::CHALLENGE_LEVEL_DESC_2;
    // The one description without a number, so value is ignored.
    case REACH_TOP_POSITION: return Texts::CHALLENGE_RANKING_DESC;
    case REACH_STOCK_INCOME: return Texts::CHALLENGE_STOCK_DESC_1 + plain + Texts::CHALLENGE_STOCK_DESC_2;
    }
    return {};
}

} // namespace brisfolk
