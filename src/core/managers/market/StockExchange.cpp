/*
 * Puts names, charts, unlocks and purchase limits on top of the price curve, and announces when
 * prices move. Prices are worked out from the game clock on request, so an update carries no data
 * and listeners ask again. The one running process is a chain of single timers, begun by the
 * constructor and renewed at each update.
 */
#include "core/managers/market/StockExchange.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/events/MarketEvent.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>

namespace brisfolk {

namespace {

// Held as pointers, so getName reads the text as it stands at the call. The order must follow the
// price tables from FIRST_RESOURCE on.
constexpr const std::string* RESOURCE_NAMES[] = {
    &Texts::STOCK_RESOURCE_COAL,   &Texts::STOCK_RESOURCE_PETROL, &Texts::STOCK_RESOURCE_STEEL,
    &Texts::STOCK_RESOURCE_COPPER, &Texts::STOCK_RESOURCE_GOLD,   &Texts::STOCK_RESOURCE_DIAMONDS,
};

} // namespace

StockExchange::StockExchange() {
    awaitUpdate();
}

std::string StockExchange::getName(int companyIndex) {
    return companyIndex < FIRST_RESOURCE ? std::string(COMPANY_NAMES[companyIndex])
                                         : *RESOURCE_NAMES[companyIndex - FIRST_RESOURCE];
}

double StockExchange::getCurrentCompanyPrice(int companyIndex) {
    return SharePrices::getCompanyPrice(companyIndex, game().clock().getCurrentTime());
}

PriceHistory StockExchange::getCompanyPriceHistory(int companyIndex, int periodLength) {
    const double now = game().clock().getCurrentTime();
    std::vector<double> prices;
    // Counts down to 0, so a period of 50 gives 51 prices.
    for (int ago = periodLength; ago >= 0; --ago)
        prices.push_back(SharePrices::getCompanyPrice(companyIndex, now - ago * UPDATE_INTERVAL));

    const auto [lowest, highest] = std::ranges::minmax(prices);
    // Lows of 2.00 and highs of 3.00 give an axis from 1.80 to 3.20.
    const double margin = lowest * 0.1;
    return {.history = std::move(prices), .max = highest + margin, .min = lowest - margin, .top = highest};
}

double StockExchange::getLevelCost(int level) {
    // Whole division, so the last factor steps up at each fourth level: level 0 costs 100, level 3
    // costs 3200 and level 4 costs 24000.
    const int wholeQuarters = level / 4;
    return std::pow(2, level) * 100 * (level + 1) * (2 * wholeQuarters + 1);
}

int StockExchange::getUnlockTier(int id) {
    // Companies 0 to 5 get tiers -2 to 3, so the first two are open at once. Resources 6 and 7
    // share tier 3, and 8 to 11 get 4 to 7.
    constexpr int LAST_COMPANY_TIER = FIRST_RESOURCE - 1 - INITIAL_COMPANIES;
    return id < FIRST_RESOURCE ? id - INITIAL_COMPANIES
                               : std::max(LAST_COMPANY_TIER, id - 2 * INITIAL_COMPANIES);
}

double StockExchange::getMaxSharesNum(int id) {
    return getMaxSharesNumOnLevel(id, player().getLevel());
}

double StockExchange::getMaxSharesNumOnLevel(int id, int level) {
    // Starting from 16.0 keeps the product in doubles. Stock 0 allows 384 at level 0 and 1612 at
    // level 1, rounded down from 1612.8.
    return std::floor((16.0 - id) * (12 - id) * 2 * (1 + level) * (1 + level) * (20 + level) / 20);
}

double StockExchange::getBuyableSharesNum(int id, double price) {
    const Data& data = player().data();
    const double cash = data.cash();
    // The quotient can come out a hair off a count that the cash pays for exactly, either way, so the count
    // is judged by what the purchase will charge.
    double affordable = std::floor(cash / price);
    if (affordable * price > cash)
        --affordable;
    else if ((affordable + 1) * price <= cash)
        ++affordable;
    // A holding already above the limit gives a negative rest, which becomes 0.
    return std::max(0.0, std::floor(std::min(affordable, getMaxSharesNum(id) - data.securities[id])));
}

int StockExchange::getTimeToNextUpdate(bool miliseconds) {
    const double interval = UPDATE_INTERVAL * (miliseconds ? 1000 : 1);
    // At second 1234 this gives 6, and at 1230 it gives 10. It is never 0, so the timer cannot
    // fire again at once.
    return toInt32(std::ceil(interval - std::fmod(game().clock().getCurrentTime(miliseconds), interval)));
}

void StockExchange::update() {
    dispatchEvent(MarketEvent::UPDATE);
}

// Each wait is measured anew, so that the updates keep to the game clock however late one of them comes.
void StockExchange::awaitUpdate() {
    timer.once(getTimeToNextUpdate(true), [this] {
        // The next wait is set before the listeners run, so it does not depend on their work being
        // finished.
        awaitUpdate();
        update();
    });
}

} // namespace brisfolk
