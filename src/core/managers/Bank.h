#pragma once

#include <array>
#include <span>

namespace brisfolk {

struct LoanOffer {
    double value = 0; ///< dollars lent
    double loss = 0;  ///< dollars a second while the loan runs
    double cost = 0;  ///< dollars charged when it is taken

    bool operator==(const LoanOffer&) const = default;
};

/// The formulas of the bank: the offline account, the loan offers and the investments. Amounts are dollars,
/// incomes dollars a second.
class Bank {
public:
    static constexpr double BASIC_OFFLINE_INCOME_CAPACITY = 250;
    static constexpr double OFFLINE_INCOME_CAPACITY_MULTIPLIER = 2;
    static constexpr double OFFLINE_INCOME_CAPACITY_UPGRADE_COST = 2.2;

    static constexpr int SAFE_LOANS_NUM = 2;
    static constexpr int LOANS_TYPE_NUM = 6;
    static constexpr double BASIC_LOAN_VALUE = 800;
    static constexpr double BASIC_LOAN_COST_PERC = 0.05;
    static constexpr double BASIC_LOAN_LOSS_PER_SECOND = 0.02;

    static constexpr int INVESTMENT_TYPE_NUM = 8;
    static constexpr int LEVELS_PER_MULTIPLIER_BONUS = 5;

    Bank() = delete;

    static double getAccountCapacity(int level);
    /// The price of going from `level` to the next.
    static double getAccountCapacityUpgradeCost(int level);

    /// Offers exist at any income: one that is too small counts as the smallest that the bank knows.
    static std::array<LoanOffer, LOANS_TYPE_NUM> getLoans(double passiveIncome);

    /// The price of buying `level`, counted from 1.
    static double getInvestmentPrice(int type, int level);
    /// What each level earns while `level` of them are held.
    static double getInvestmentIncome(int type, int level);
    static double getInvestmentIncomeSum(int type, int level);
    /// `investments` holds the level of each kind.
    static double getInvestmentsIncome(std::span<const int> investments);

private:
    static constexpr double BASIC_INVESTEMENT_PRICE = 80;
    static constexpr double BASIC_INVESTMENT_INCOME_PER_SECOND = 0.01;
    static constexpr double INVESTMENT_PRICE_INCREASE_PER_TYPE_MULTIPLIER = 1.5;
    static constexpr double INVESTMENT_PRICE_INCREASE_PER_LEVEL_MULTIPLIER = 2;
    static constexpr double BONUS_INVESTMENT_MULTIPLIER = 2;
};

} // namespace brisfolk
