/*
 * Computes every amount from its arguments and the constants of the class, and keeps no state.
 * Capacities and prices grow as powers of the level. Investment income is built up from one level
 * to one kind to all kinds, rounded to cents at each stage.
 */
#include "core/managers/Bank.h"

#include "platform/runtime/Arithmetic.h"

namespace brisfolk {

double Bank::getAccountCapacity(int level) {
    // Doubles with each level from 250 at level 0: level 3 holds 2,000, and the upgrade from there
    // costs 2.2 times that, 4,400.
    return BASIC_OFFLINE_INCOME_CAPACITY * std::pow(OFFLINE_INCOME_CAPACITY_MULTIPLIER, level);
}

double Bank::getAccountCapacityUpgradeCost(int level) {
    return getAccountCapacity(level) * OFFLINE_INCOME_CAPACITY_UPGRADE_COST;
}

std::array<LoanOffer, Bank::LOANS_TYPE_NUM> Bank::getLoans(double passiveIncome) {
    const double income = std::fmax(passiveIncome, BASIC_LOAN_LOSS_PER_SECOND);
    // The offers are one to six of these units. At no income the floor of 0.02 gives a unit of
    // 0.01, so the first offer lends 400, loses 0.05 a second and costs 20.
    const double unit = roundToCents(income / SAFE_LOANS_NUM);

    std::array<LoanOffer, LOANS_TYPE_NUM> offers;
    for (int i = 0; i < LOANS_TYPE_NUM; ++i) {
        const double share = (i + 1) * unit;
        const double value = roundHalfUp(share / BASIC_LOAN_LOSS_PER_SECOND * BASIC_LOAN_VALUE);
        offers[i] = {.value = value, .loss = share * 5, .cost = roundHalfUp(value * BASIC_LOAN_COST_PERC)};
    }
    return offers;
}

double Bank::getInvestmentPrice(int type, int level) {
    const double typeFactor = std::pow(INVESTMENT_PRICE_INCREASE_PER_TYPE_MULTIPLIER, type);
    // The first level has exponent 0 and so costs the plain price of its type. Type 2 at level 3
    // costs 80 * 2.25 * 4 = 720.
    const double levelFactor = std::pow(INVESTMENT_PRICE_INCREASE_PER_LEVEL_MULTIPLIER, level - 1);
    return roundHalfUp(BASIC_INVESTEMENT_PRICE * typeFactor * levelFactor);
}

double Bank::getInvestmentIncome(int type, int level) {
    if (level == 0)
        return 0;
    // The integer division makes the bonus jump at every fifth level, for all levels held: type 0
    // earns 4 * 0.01 at level 4, but 5 * 0.02 at level 5.
    const double bonus = std::pow(BONUS_INVESTMENT_MULTIPLIER, level / LEVELS_PER_MULTIPLIER_BONUS);
    return roundToCents((type + 1) * BASIC_INVESTMENT_INCOME_PER_SECOND * bonus);
}

double Bank::getInvestmentIncomeSum(int type, int level) {
    return roundToCents(level * getInvestmentIncome(type, level));
}

double Bank::getInvestmentsIncome(std::span<const int> investments) {
    double income = 0;
    int type = 0;
    for (const int level : investments)
        income += getInvestmentIncomeSum(type++, level);
    return roundToCents(income);
}

} // namespace brisfolk
