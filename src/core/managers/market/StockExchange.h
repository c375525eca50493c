#pragma once

#include "core/managers/market/SharePrices.h"
#include "platform/runtime/Timer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brisfolk {

/// What a share's chart draws, in dollars.
struct PriceHistory {
    std::vector<double> history; ///< oldest first; the last is the current price
    double max = 0;              ///< the bounds of the value axis
    double min = 0;
    double top = 0; ///< the highest price of the period
};

/// The market of one life: six companies and then six resources, addressed by index. It raises
/// `MarketEvent::UPDATE` whenever the prices move on. What the player holds is in the record, not here.
class StockExchange : public Scope, public EventDispatcher {
public:
    /// The companies that need no unlock.
    static constexpr int INITIAL_COMPANIES = 2;

    /// The periods of a chart, in updates.
    static constexpr int SHORT_PERIOD = 50;
    static constexpr int MEDIUM_PERIOD = 100;
    static constexpr int LONG_PERIOD = 200;
    static constexpr int UPDATE_INTERVAL = SharePrices::UPDATE_INTERVAL;

    static constexpr std::array<std::string_view, 6> COMPANY_NAMES = {"McDoland's", "Walmark", "Amazen",
                                                                      "Goggle",     "FebEx",   "Semsung"};
    static constexpr int FIRST_RESOURCE = COMPANY_NAMES.size();

    StockExchange();

    /// Of a company or a resource.
    static std::string getName(int companyIndex);
    static double getCurrentCompanyPrice(int companyIndex);
    /// The current price and the `periodLength` before it.
    static PriceHistory getCompanyPriceHistory(int companyIndex, int periodLength);

    /// The price of the next unlock when `level` have been bought.
    static double getLevelCost(int level);
    /// A share can be traded once more unlocks than this have been bought. The last company brings the first
    /// resources with it.
    static int getUnlockTier(int id);
    /// The most shares of one stock that a player may hold; always whole.
    static double getMaxSharesNum(int id);
    static double getMaxSharesNumOnLevel(int id, int level);
    /// The most that both the player's cash and their limit allow them to buy at that price; never negative.
    static double getBuyableSharesNum(int id, double price);

    /// Rounded up, and a whole interval at the very moment of an update.
    static int getTimeToNextUpdate(bool miliseconds = false);
    void update();

private:
    void awaitUpdate();

    Timer timer{*this};
};

} // namespace brisfolk
