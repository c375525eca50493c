#pragma once

namespace brisfolk {

/// The curve that every share price follows. A price depends on nothing but the stock and the game time, so
/// all players see the same one and a chart can look back as far as it likes.
class SharePrices {
public:
    static constexpr int STOCKS_NUM = 12;
    /// The seconds for which a price holds.
    static constexpr int UPDATE_INTERVAL = 10;

    SharePrices() = delete;

    /// In dollars: whole cents, and at least one. `gameTime` is in seconds.
    static double getCompanyPrice(int companyIndex, double gameTime);
};

} // namespace brisfolk
