/*
 * Checks the share prices and the market that sells them. A price depends on the stock and the
 * time alone, so the first tests call the price function with fixed times and compare the results
 * with known sums. The later ones run the market inside a test life, where advance() moves time
 * and heard collects the announced updates, and then look at its clock, chart, limits and
 * purchases.
 */
#include "core/managers/market/StockExchange.h"

#include "core/data/Texts.h"
#include "core/events/MarketEvent.h"
#include "support/life/LifeTest.h"

#include <cmath>

namespace brisfolk {
namespace {

TEST(SharePricesTest, APriceHoldsForItsTenSeconds) {
    const struct {
        int stock;
        double time;
        double price;
    } cases[] = {{0, 0, 1.15}, {0, 250'000'000, 1.11}, {9, 250'000'000, 339.02}, {11, 123'456'780, 2712.58}};
    for (const auto& [stock, time, price] : cases) {
        EXPECT_EQ(SharePrices::getCompanyPrice(stock, time), price);
        // The times are multiples of ten seconds, so 9.999 more stays just inside the same step.
        EXPECT_EQ(SharePrices::getCompanyPrice(stock, time + 9.999), price);
    }
}

// Every player must see the same prices, so a cent's difference anywhere is a fault. The stretch passes every
// anchor of every curve.
TEST(SharePricesTest, TheCurvesAreExactlyTheseOnEveryMachine) {
    constexpr long long SUMS[] = {433931,   1134753,  1728158,   2405646,   4139919,   9741236,
                                  29336313, 60849770, 140137391, 180687584, 483194734, 1098091769};
    for (int stock = 0; stock < SharePrices::STOCKS_NUM; ++stock) {
        // Each price is rounded to whole cents and added as an integer, so the sum has no rounding
        // of its own and one price a cent off changes it.
        long long cents = 0;
        for (int sample = 0; sample < 4000; ++sample)
            cents += std::llround(100 * SharePrices::getCompanyPrice(stock, 250'000'000 + 130 * sample));
        EXPECT_EQ(cents, SUMS[stock]) << stock;
    }
}

TEST(SharePricesTest, ATimeBeforeTheEpochStillHasAPrice) {
    for (int stock = 0; stock < SharePrices::STOCKS_NUM; ++stock) {
        // Runs through -1, -3, -9 and so on down to -1,162,261,467, the last power of three above
        // the limit.
        for (double time = -1; time > -2e9; time *= 3)
            EXPECT_GE(SharePrices::getCompanyPrice(stock, time), 0.01);
    }
}

using StockExchangeTest = LifeTest;

TEST_F(StockExchangeTest, UpdatesKeepToTheGameClockEvenAfterALateOne) {
    // Restarts 3.2 seconds after an update. The 6.8 seconds left count as 7, and the timer waits
    // for those whole seconds.
    advance(game().market().getTimeToNextUpdate(true) + 3200);
    restart();
    hear(game().market(), MarketEvent::UPDATE);
    EXPECT_EQ(game().market().getTimeToNextUpdate(), 7);

    advance(6999);
    EXPECT_TRUE(heard.empty());
    advance(1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(game().market().getTimeToNextUpdate(true), 10'000);

    // The updates due after 10, 20 and 30 seconds are missed and come as a single late one. The
    // next follows 6 seconds later, since 34 + 6 = 40 is back on the ten-second grid.
    time.elapsed += 34'000;
    advance(5999);
    EXPECT_EQ(heard.size(), 2u);
    advance(1);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(StockExchangeTest, TheChartShowsThePricesThatWereOnOffer) {
    std::vector<double> seen;
    // The loop includes its end, so a chart over SHORT_PERIOD steps holds SHORT_PERIOD + 1 prices,
    // oldest first.
    for (int tick = 0; tick <= StockExchange::SHORT_PERIOD; ++tick) {
        advance(10'000);
        seen.push_back(game().market().getCurrentCompanyPrice(7));
    }
    const PriceHistory chart = game().market().getCompanyPriceHistory(7, StockExchange::SHORT_PERIOD);
    const auto [lowest, highest] = std::ranges::minmax(seen);
    EXPECT_EQ(chart.history, seen);
    EXPECT_EQ(chart.top, highest);
    // The margins are a tenth of the lowest price: prices from 90 to 100 give a chart from 81 to
    // 109.
    EXPECT_DOUBLE_EQ(chart.max, highest + lowest / 10);
    EXPECT_DOUBLE_EQ(chart.min, lowest * 0.9);
}

TEST_F(StockExchangeTest, UnlocksCapsAndNames) {
    constexpr double COSTS[] = {100, 400, 1200, 3200, 24'000, 57'600, 134'400, 307'200};
    for (int level = 0; level < 8; ++level)
        EXPECT_EQ(StockExchange::getLevelCost(level), COSTS[level]);

    EXPECT_EQ(StockExchange::getMaxSharesNum(0), 1612);
    EXPECT_EQ(StockExchange::getMaxSharesNum(11), 42);
    EXPECT_EQ(StockExchange::getMaxSharesNumOnLevel(3, 10), 42'471);

    Texts::setLang("pl");
    EXPECT_EQ(StockExchange::getName(5), "Semsung");
    EXPECT_EQ(StockExchange::getName(6), Texts::STOCK_RESOURCE_COAL);
}

// Cash of exactly n shares buys n of them, and the least bit less buys one fewer, though the quotient in
// doubles can come out a hair off n either way.
TEST_F(StockExchangeTest, CashBuysEveryShareThatItPaysFor) {
    for (int stock = 0; stock < SharePrices::STOCKS_NUM; ++stock) {
        const double price = game().market().getCurrentCompanyPrice(stock);
        for (double shares = 1; shares <= 40; ++shares) {
            data().setCash(shares * price);
            EXPECT_EQ(StockExchange::getBuyableSharesNum(stock, price), shares) << stock << " " << price;
            // The largest double below the exact cost. With the price of one share less this hair,
            // the answer must be 0.
            data().setCash(std::nextafter(shares * price, 0));
            EXPECT_EQ(StockExchange::getBuyableSharesNum(stock, price), shares - 1) << stock << " " << price;
        }
    }
}

} // namespace
} // namespace brisfolk
