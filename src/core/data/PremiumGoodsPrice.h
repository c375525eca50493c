#pragma once

namespace brisfolk {

/// What gems buy, and what it costs to shorten a wait. Every time is in seconds.
struct PremiumGoodsPrice {
    static constexpr int REFILL = 40;
    static constexpr int LOTTERY = 80;
    static constexpr int EXTRA_CASH = 60;

    /// The least that an advert takes off a wait, and the time left above which one is offered.
    static constexpr int MIN_AD_TIME = 300;
    static constexpr int MAX_AD_TIME = 3600;
    /// Up to this time left, finishing at once costs cash instead of gems.
    static constexpr int MAX_CASH_TIME = 600;

    /// Gems, a multiple of 5.
    static int getTimeShortCost(double time);
    /// Dollars, a multiple of 5.
    static int getTimeShortCashCost(double time);
    /// What a watched advert takes off a wait with `time` left.
    static int getAdTimeCut(double time);
};

} // namespace brisfolk
