#pragma once

#include "core/DataChange.h"

#include <functional>
#include <string>
#include <vector>

namespace brisfolk {

enum class PrizeKind {
    CASH,
    CLOTHES,
    LUXURIES,
    REFILLS,
    LOTTERIES,
    INVESTMENTS,
    WORKER_SLOT,
    MANAGER_SLOT,
    PREMIUM_CURRENCY
};

/// What one field of a scratch card hides.
struct Prize {
    PrizeKind type = PrizeKind::CASH;
    /// The amount won or, for goods, the number of the clothing slot, the luxury or the investment.
    int value = 0;
    std::string img;
    double q = 0;     ///< its worth as a rank: higher is better
    std::string desc; ///< completes "You won"
    double cost = 0;  ///< what the goods won would have cost; 0 for anything else
};

/// Draws the prizes of a scratch card to suit the current life.
class Lottery {
public:
    using enum PrizeKind;

    static constexpr std::size_t PRIZES_NUM = 3;

    Lottery() = delete;

    /// Of different kinds, in the order drawn. A beginner's first prize is small cash, the lowest in worth.
    static std::vector<Prize> getPrizeSet();
    /// Books a prize in the record together with what paid for the card, in one change, so that no close or
    /// crash can keep the one without the other. Goods count as spending, so that they show in the life's
    /// assets. The change is announced only when the returned step runs.
    static std::function<void()> award(const Prize& prize, std::vector<Addition> payment = {});
};

} // namespace brisfolk
