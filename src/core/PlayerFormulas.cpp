/*
 * Works out levels, incomes, losses, energy, debt and stages from the player's record. The results
 * build on each other: experience gives the level, the level and the prestige of owned goods give
 * the living cost, and getPassiveIncome nets that with loans, staff and investments. Investments,
 * pay per click and energy lead to getTimejumpValue, and from there to getMaxDebt. Many of these
 * steps round to cents, so regrouping a formula can shift a cent.
 */
#include "core/Player.h"
#include "core/managers/Bank.h"
#include "core/managers/Shop.h"
#include "core/managers/career/Courses.h"
#include "core/managers/company/Researches.h"
#include "core/managers/market/SharePrices.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <numeric>

namespace brisfolk {

namespace {

/// Dollars a second, by level from 1; every level beyond the table adds a step.
constexpr std::array<double, 12> LIFE_COSTS{0, 0.01, 0.03, 0.09, 0.3, 0.6, 1, 1.5, 2.25, 3.25, 4.5, 6};
constexpr double LIFE_COST_STEP = 2;

constexpr int BASE_ENERGY = 180;
constexpr double BASE_REGENERATION = 0.05;

/// The extra cash is worth so much investment income and so many full bars of tapping, within limits.
constexpr double TIMEJUMP_SECONDS = 14400;
constexpr double TIMEJUMP_ENERGY_BARS = 5;
constexpr double MIN_TIMEJUMP_VALUE = 500;
constexpr double MAX_TIMEJUMP_VALUE = 99000;

/// Adds from the left, starting at `total`: the order decides the last digit.
template <class List, class Term>
double sum(const List& list, Term term, double total = 0) {
    for (const auto& entry : list)
        total += std::invoke(term, entry);
    return total;
}

/// The product of the managers' percentages of a skill, each taken as a rise (+1) or a cut (-1).
double percentFactor(const std::vector<Manager>& managers, ManagerSkill skill, int sign) {
    // Percentages multiply instead of adding up: cuts of 10 and 20 give 0.9 * 0.8 = 0.72, not 0.7.
    // With no managers the factor stays 1.
    double factor = 1;
    for (const Manager& manager : managers)
        factor *= (100 + sign * manager.paramOf(skill)) / 100.0;
    return factor;
}

double currentPrice(int stock) {
    return SharePrices::getCompanyPrice(stock, game().clock().getCurrentTime());
}

// Left unrounded so that the energy bonus is applied before rounding: 0.124 doubled gives 0.25,
// while rounding first would give 0.24.
double unroundedIncomePerClick(const Data& data) {
    return (data.salary + data.salaryExtra) * (data.salaryMultiplier + 1);
}

constexpr auto isPositive = [](double value) { return value > 0; };

} // namespace

LevelData Player::getLevelData(double xp) {
    // The loop below enters level 2 at once, so level 1 has to be settled here.
    if (xp < INITIAL_XP)
        return {0, INITIAL_XP, 1};
    LevelData data{0, INITIAL_XP, 1};
    do {
        // The level goes up first because the new width uses it: level 2 spans 320 to 959, level 3
        // spans 959 to 1918. An experience of 959 is still level 2, and 960 is level 3.
        ++data.level;
        data.minXP = data.maxXP;
        data.maxXP += INITIAL_XP * data.level - 1;
    } while (xp > data.maxXP);
    return data;
}

int Player::getTotalPrestige() const {
    int total = 0;
    // Owned levels count from 1 and 0 means nothing owned, hence the shop's index is one less.
    for (const ClothingSlot slot : CLOTHING_SLOTS)
        if (const int owned = getItemLevel(slot); owned > 0)
            total += Shop::getItem(slot, owned - 1).prestige;
    for (const LuxuryKind kind : LUXURY_KINDS)
        if (const int owned = getLuxuryLevel(kind); owned > 0)
            total += Shop::getLuxury(kind, owned - 1).prestige;
    return total;
}

double Player::getLifeCostLoss() const {
    const int reached = getLevel();
    // Level 12 reads the last entry, 6; level 14 also reads 6 and adds two steps of 2, giving 10.
    const int listed = std::min<int>(reached, LIFE_COSTS.size());
    return roundToCents(LIFE_COSTS[listed - 1] + (reached - listed) * LIFE_COST_STEP);
}

double Player::getPrestigeLoss() const {
    return getTotalPrestige() / 100.0;
}

double Player::getTotalLifeCostLoss() const {
    return roundToCents(getLifeCostLoss() + getPrestigeLoss());
}

double Player::getInvestmentsIncome() const {
    return roundToCents(Bank::getInvestmentsIncome(_data.investments));
}

double Player::getLoanLoss() const {
    return roundToCents(sum(_data.loans, &Loan::loss));
}

double Player::getEmplyeesLoss() const {
    // The workers' sum is the start of the managers' sum, so the managers' cut lowers their own
    // cost too.
    const double loss = sum(_data.managers, &Manager::loss, sum(_data.workers, &Worker::loss));
    return roundToCents(loss * getWorkersLossMultiplier());
}

double Player::getPassiveIncome() const {
    // Living cost counts only in survival. The result may be negative, and setOfflineIncome then
    // takes it from cash.
    const double lifeCost = GameContext::SURVIVAL ? getTotalLifeCostLoss() : 0;
    return roundToCents(getInvestmentsIncome() - getLoanLoss() - getEmplyeesLoss() - lifeCost);
}

double Player::getWorkersIncomeMultiplier() const {
    return percentFactor(_data.managers, ManagerSkills::INCREASE_INCOME, +1);
}

double Player::getWorkersLossMultiplier() const {
    return percentFactor(_data.managers, ManagerSkills::DECREASE_WORKERS_LOSS, -1);
}

int Player::sumOfSkill(ManagerSkill skill) const {
    return toInt32(sum(_data.managers, [skill](const Manager& manager) { return manager.paramOf(skill); }));
}

int Player::getWorkersWorkMultiplication() const {
    return 1 + sumOfSkill(ManagerSkills::MULTIPLY_WORK);
}

int Player::getExtraSlots() const {
    return sumOfSkill(ManagerSkills::EXTRA_WORKER_SLOTS);
}

int Player::getTotalSlots() const {
    return _data.workerSlot + getExtraSlots();
}

double Player::getWorkersIncome() const {
    // A job's time is in minutes: 30 dollars for 5 minutes is 30 / 300 = 0.1 a second.
    const auto perSecond = [](const Worker& worker) { return worker.income / (worker.time * 60); };
    return sum(_data.workers, perSecond) * getWorkersIncomeMultiplier();
}

double Player::getCompanyGrossIncome() const {
    return roundToCents(getWorkersIncome());
}

double Player::getCompanyNetIncome() const {
    return roundToCents(getWorkersIncome() - getEmplyeesLoss());
}

int Player::getMaxEnergy() const {
    return BASE_ENERGY + Shop::getEnergyCapacityBonus(_data.residence);
}

double Player::getRegenerationPerSecond() const {
    return roundToCents(BASE_REGENERATION + Shop::getRegenerationBonus(_data.leisure));
}

double Player::getTimeToFullyRegenerate() const {
    // From empty and with no bonuses, 180 / 0.05 = 3600 seconds.
    return (getMaxEnergy() - _data.energy()) / getRegenerationPerSecond();
}

int Player::getClickMultiplier() const {
    return std::max(Shop::getClickMultiplier(_data.vehicle), 1);
}

double Player::getIncomePerClick() const {
    return roundToCents(unroundedIncomePerClick(_data));
}

double Player::getTotalIncomePerClick() const {
    return roundToCents(unroundedIncomePerClick(_data) * (1 + _data.energy() / getMaxEnergy()));
}

double Player::getTimejumpValue(bool extend) const {
    const double worth = getInvestmentsIncome() * TIMEJUMP_SECONDS +
                         getIncomePerClick() * getMaxEnergy() * TIMEJUMP_ENERGY_BARS;
    // Investment income of 0.1 a second gives 1440, and 1 dollar a click at 180 energy gives 900;
    // the sum of 2340 rounds to 2000.
    const double value = std::clamp(roundHalfUp(worth / 1000) * 1000, MIN_TIMEJUMP_VALUE, MAX_TIMEJUMP_VALUE);
    // Applied after the limits, so a debt of 120000 is covered in full, above the maximum.
    return extend ? std::max(value, -_data.cash()) : value;
}

double Player::getMaxDebt() const {
    // A value of 2000 allows a debt of 800. It is asked for without extend, since otherwise a debt
    // would raise its own limit.
    return roundHalfUp(-(getTimejumpValue(false) * 2 / 5));
}

double Player::getAssetsValue() const {
    return _data.cash() + getSecuritiesValue();
}

double Player::getSecuritiesValue() const {
    double value = 0;
    for (int stock = 0; stock < SharePrices::STOCKS_NUM; ++stock)
        if (_data.securities[stock] != 0)
            value += _data.securities[stock] * currentPrice(stock);
    return value;
}

double Player::getSecuritiesPurchaseCost() const {
    // Covers the shares counted in secBuyAmount, which is kept apart from the shares held.
    return std::inner_product(_data.secBuyAmount.begin(), _data.secBuyAmount.end(), _data.secBuyPrice.begin(),
                              0.0);
}

double Player::getHighestStockIncome() const {
    double highest = 0;
    for (int stock = 0; stock < SharePrices::STOCKS_NUM; ++stock)
        if (const double paid = _data.secBuyPrice[stock]; _data.securities[stock] > 0)
            highest = std::max(highest, (currentPrice(stock) - paid) / paid * 100);
    return highest;
}

double Player::getOfflineAccountFreeSpace() const {
    return Bank::getAccountCapacity(_data.accountCapacityLevel) - _data.offlineIncome;
}

EducationStage Player::getEducationStage() const {
    using enum EducationStage;
    if (_data.eduType != EducationType::BASIC)
        return _data.eduLevel == 1 && _data.eduActive ? HIGHER_INITED : HIGHER;
    // The level can equal the number of courses while one still runs, so eduActive has to be
    // checked as well.
    return _data.eduLevel == Courses::getCoursesNum(_data.eduType) && !_data.eduActive ? BASIC_COMPLETE
                                                                                       : BASIC;
}

CompanyStage Player::getCompanyStage() const {
    using enum CompanyStage;
    // Has no say for BASIC, and comes before complete for SOLO and TEAM. The last three branches
    // have no complete stage.
    const bool justChosen = _data.companyLevel == 0;
    const bool complete = _data.companyLevel == Researches::getResearchNum(_data.companyType);
    switch (_data.companyType) {
    case CompanyType::BASIC: return complete ? BASIC_COMPLETE : BASIC;
    case CompanyType::SOLO:
    case CompanyType::TEAM: return justChosen ? HIGHER_INITED : complete ? HIGHER_COMPLETE : HIGHER;
    default: return justChosen ? HIGHEST_INITED : HIGHEST;
    }
}

bool Player::hasInvestments() const {
    return std::ranges::any_of(_data.investments, isPositive);
}

bool Player::hasSecurities() const {
    return std::ranges::any_of(_data.securities, isPositive);
}

bool Player::hasChallengeToClaim() const {
    return std::ranges::any_of(_data.challenges, [](const std::vector<ChallengeState>& tier) {
        // A claimed challenge no longer counts.
        return std::ranges::count(tier, ChallengeState::REACHED) > 0;
    });
}

bool Player::isBeginner() const {
    // One of the three tests is enough, but the last needs both halves: with 5000 spent, having
    // only 100 in cash no longer makes a beginner.
    return _data.progress < Progress::END || getPassiveIncome() < 0.03 ||
           (_data.expances < 2000 && _data.cash() < 1000);
}

} // namespace brisfolk
