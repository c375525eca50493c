/*
 * Holds the fixed table of challenges, grouped by deadline, and translates a place in it into the
 * identifier that a game service expects. A group and index found here also address the player's
 * saved state of that challenge, so position in the table carries meaning. For an identifier, the
 * row's achievement name is looked up among the build's settings, and the name itself serves when
 * they have no entry for it.
 */
#include "core/managers/progress/Challenges.h"

#include <sstream>

namespace brisfolk {

namespace {

using enum ChallengeKind;

// The states are paired with these rows by index, so a row inserted or moved would hand the states
// of the rows after it to other challenges.
constexpr ChallengeRow ONE_HOUR[] = {
    {EARN_CASH, 1'000, 5, "ACH_GET_1000_IN_1_HOUR"},
    {GET_PRESTIGE, 1, 5, "ACH_GAIN_PRESTIGE_1_IN_1_HOUR"},
    {GET_SALARY, 0.7, 10, "ACH_EARN_070CLICK_IN_1_HOUR"},
    {REACH_LEVEL, 3, 10, "ACH_REACH_LEVEL_3_IN_1_HOUR"},
    {REACH_STOCK_INCOME, 5, 15, "ACH_GET_5_STOCK_INCOME_IN_1_HOUR"},
};
constexpr ChallengeRow TWO_HOURS[] = {
    {EARN_CASH, 5'000, 10, "ACH_GET_5K_IN_2_HOURS"},
    {GET_PRESTIGE, 5, 10, "ACH_GAIN_PRESTIGE_5_IN_2_HOURS"},
    {GET_SALARY, 1, 10, "ACH_EARN_100CLICK_IN_2_HOURS"},
    {REACH_LEVEL, 4, 15, "ACH_REACH_LEVEL_4_IN_2_HOURS"},
    {REACH_STOCK_INCOME, 10, 20, "ACH_GET_10_STOCK_INCOME_IN_2_HOURS"},
};
// The watcher tests for first place itself and doesn't read the value of the REACH_TOP_POSITION
// row, so raising that 1 would not make the challenge easier.
constexpr ChallengeRow SIX_HOURS[] = {
    {EARN_CASH, 10'000, 10, "ACH_GET_10K_IN_6_HOURS"},
    {GET_PRESTIGE, 10, 10, "ACH_GAIN_PRESTIGE_10_IN_6_HOURS"},
    {GET_SALARY, 1.5, 10, "ACH_EARN_150CLICK_IN_6_HOURS"},
    {REACH_LEVEL, 5, 15, "ACH_REACH_LEVEL_5_IN_6_HOURS"},
    {REACH_TOP_POSITION, 1, 20, ""},
    {REACH_STOCK_INCOME, 15, 20, "ACH_GET_15_STOCK_INCOME_IN_6_HOURS"},
};
constexpr ChallengeRow ONE_DAY[] = {
    {EARN_CASH, 20'000, 10, "ACH_GET_20K_IN_1_DAY"},
    {GET_PRESTIGE, 15, 10, "ACH_GAIN_PRESTIGE_15_IN_1_DAY"},
    {GET_SALARY, 3, 10, "ACH_EARN_300CLICK_IN_1_DAY"},
    {REACH_LEVEL, 6, 15, "ACH_REACH_LEVEL_6_IN_1_DAY"},
    {REACH_STOCK_INCOME, 20, 20, "ACH_GET_20_STOCK_INCOME_IN_1_DAY"},
};
constexpr ChallengeRow TWO_DAYS[] = {
    {EARN_CASH, 50'000, 10, "ACH_GET_50K_IN_2_DAYS"},
    {GET_PRESTIGE, 20, 10, "ACH_GAIN_PRESTIGE_20_IN_2_DAYS"},
    {GET_SALARY, 5, 10, "ACH_EARN_500CLICK_IN_2_DAYS"},
    {REACH_LEVEL, 7, 15, "ACH_REACH_LEVEL_7_IN_2_DAYS"},
    {HIRE_WORKERS, 1, 15, "ACH_HIRE_1_EMPLOYEE_IN_2_DAYS"},
    {REACH_STOCK_INCOME, 30, 20, "ACH_GET_30_STOCK_INCOME_IN_2_DAYS"},
};
constexpr ChallengeRow FIVE_DAYS[] = {
    {EARN_CASH, 250'000, 10, "ACH_GET_250K_IN_5_DAYS"},
    {GET_PRESTIGE, 30, 10, "ACH_GAIN_PRESTIGE_30_IN_5_DAYS"},
    {GET_SALARY, 10, 10, "ACH_EARN_1000CLICK_IN_5_DAYS"},
    {REACH_LEVEL, 8, 15, "ACH_REACH_LEVEL_8_IN_5_DAYS"},
    {HIRE_WORKERS, 2, 15, "ACH_HIRE_2_EMPLOYEES_IN_5_DAYS"},
    {REACH_STOCK_INCOME, 50, 20, "ACH_GET_50_STOCK_INCOME_IN_5_DAYS"},
};
// The watcher submits the young millionaire's age when an EARN_CASH row of exactly 1'000'000 is
// reached. This is the one such row, so another amount here would end those submissions.
constexpr ChallengeRow TEN_DAYS[] = {
    {EARN_CASH, 1'000'000, 10, "ACH_GET_1M_IN_10_DAYS"},
    {GET_PRESTIGE, 40, 10, "ACH_GAIN_PRESTIGE_40_IN_10_DAYS"},
    {GET_SALARY, 20, 10, "ACH_EARN_2000CLICK_IN_10_DAYS"},
    {REACH_LEVEL, 10, 15, "ACH_REACH_LEVEL_10_IN_10_DAYS"},
    {HIRE_WORKERS, 3, 15, "ACH_HIRE_3_EMPLOYEE_IN_10_DAYS"},
    {REACH_STOCK_INCOME, 100, 20, "ACH_GET_100_STOCK_INCOME_IN_10_DAYS"},
};
constexpr ChallengeRow FIFTEEN_DAYS[] = {
    {EARN_CASH, 5'000'000, 10, "ACH_GET_5M_IN_15_DAYS"},
    {GET_PRESTIGE, 50, 10, "ACH_GAIN_PRESTIGE_50_IN_15_DAYS"},
    {GET_SALARY, 30, 10, "ACH_EARN_3000CLICK_IN_15_DAYS"},
    {REACH_LEVEL, 12, 15, "ACH_REACH_LEVEL_12_IN_15_DAYS"},
    {HIRE_WORKERS, 5, 15, "ACH_HIRE_5_EMPLOYEE_IN_15_DAYS"},
    {REACH_STOCK_INCOME, 200, 20, "ACH_GET_200_STOCK_INCOME_IN_15_DAYS"},
};
constexpr ChallengeRow TWENTY_DAYS[] = {
    {EARN_CASH, 20'000'000, 10, "ACH_GET_20M_IN_20_DAYS"},
    {GET_PRESTIGE, 70, 10, "ACH_GAIN_PRESTIGE_70_IN_20_DAYS"},
    {GET_SALARY, 40, 10, "ACH_EARN_4000CLICK_IN_20_DAYS"},
    {REACH_LEVEL, 14, 15, "ACH_REACH_LEVEL_14_IN_20_DAYS"},
    {HIRE_WORKERS, 10, 15, "ACH_HIRE_10_EMPLOYEE_IN_20_DAYS"},
    {REACH_STOCK_INCOME, 300, 20, "ACH_GET_300_STOCK_INCOME_IN_20_DAYS"},
};

// One day is 24 * 60 = 1440 minutes, and twenty days are 28800. The watcher skips a group once its
// time is less than or equal to the age, so at minute 60 the first group is already closed.
constexpr ChallengeGroup GROUPS[] = {
    {60, ONE_HOUR},    {120, TWO_HOURS},  {360, SIX_HOURS},      {1440, ONE_DAY},      {2880, TWO_DAYS},
    {7200, FIVE_DAYS}, {14400, TEN_DAYS}, {21600, FIFTEEN_DAYS}, {28800, TWENTY_DAYS},
};

} // namespace

std::span<const ChallengeGroup> Challenges::getChallenges() {
    return GROUPS;
}

std::string Challenges::getChallengeId(int group, int index) {
    // The group is tested before it is used to reach the list. The first group has five rows, so
    // index 4 is its last and index 5 gives an empty string.
    if (group < 0 || group >= std::ssize(GROUPS) || index < 0 || index >= std::ssize(GROUPS[group].list))
        return {};
    return getServiceId(GROUPS[group].list[index].achievement);
}

// The settings are pairs of the form name=value, parted by white space, so a value can't contain a
// space. From "A=1 B=2", the name B gives "2" and C gives "C".
std::string Challenges::getServiceId(std::string_view name, std::string_view settings) {
    // The equals sign belongs to the prefix, so that LEAD_LEVEL doesn't match a longer name that
    // begins the same way.
    const std::string prefix = std::string(name) + "=";
    std::istringstream pairs{std::string(settings)};
    for (std::string pair; pairs >> pair;) {
        if (pair.starts_with(prefix))
            return pair.substr(prefix.size());
    }
    return std::string(name);
}

} // namespace brisfolk
