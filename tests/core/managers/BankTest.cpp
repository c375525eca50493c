/*
 * Checks the bank's formulas for the account, the loans and the investments. They depend on their
 * arguments alone, so no life is needed.
 */
#include "core/managers/Bank.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brisfolk {
namespace {

TEST(BankTest, TheAccountDoublesWithoutLimit) {
    EXPECT_EQ(Bank::getAccountCapacity(0), 250);
    // 250 doubled forty times, far beyond a 32-bit integer.
    EXPECT_EQ(Bank::getAccountCapacity(40), 250 * 1'099'511'627'776.0);
    EXPECT_DOUBLE_EQ(Bank::getAccountCapacityUpgradeCost(2), 2200);
}

TEST(BankTest, LoansGrowWithTheIncomeFromAFloor) {
    const struct {
        double income;
        double smallest;
    } cases[] = {{0, 400}, {-3, 400}, {NAN, 400}, {0.02, 400}, {0.03, 800}, {1, 20'000}};
    // An income that is zero, negative or not a number gets the smallest loans.
    for (const auto& [income, smallest] : cases) {
        int times = 0;
        for (const LoanOffer& offer : Bank::getLoans(income)) {
            // The offers are once, twice, three times the smallest and so on. A loan of 400 costs
            // 20 and 0.05 of income.
            EXPECT_EQ(offer.value, smallest * ++times) << income;
            EXPECT_EQ(offer.cost, offer.value / 20) << income;
            EXPECT_DOUBLE_EQ(offer.loss, offer.value / 8000) << income;
        }
    }
}

TEST(BankTest, InvestmentsDoubleInPriceEachLevelAndInYieldEveryFifth) {
    const struct {
        int type;
        int level;
        double price;
        double income;
    } cases[] = {
        {0, 1, 80, 0.01},      {0, 4, 640, 0.04},      {0, 5, 1280, 0.10}, {0, 9, 20'480, 0.18},
        {0, 10, 40'960, 0.40}, {5, 1, 608, 0.06},      {5, 2, 1215, 0.12}, {7, 1, 1367, 0.08},
        {7, 3, 5468, 0.24},    {7, 10, 699'840, 3.20},
    };
    for (const auto& [type, level, price, income] : cases) {
        // The rows fit 80 * 1.5^type * 2^(level - 1), rounded last: 607.5 shows as 608, but its
        // double is 1215.
        EXPECT_EQ(Bank::getInvestmentPrice(type, level), price) << type << " at " << level;
        // Type 0 yields 0.01 a level, doubled at 5 and again at 10: 10 * 0.01 * 4 = 0.40.
        EXPECT_EQ(Bank::getInvestmentIncomeSum(type, level), income) << type << " at " << level;
    }
    EXPECT_EQ(Bank::getInvestmentIncome(3, 0), 0);
    // 0.10 from type 0, 0.03 from type 2 and 9 * 0.08 * 2 = 1.44 from type 7.
    EXPECT_EQ(Bank::getInvestmentsIncome(std::array{5, 0, 1, 0, 0, 0, 0, 9}), 1.57);
}

} // namespace
} // namespace brisfolk
