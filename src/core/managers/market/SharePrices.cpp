/*
 * Computes a share price from the stock's index and the game time alone, with no stored state.
 * Time is cut into ticks, and a tick falls into a segment between two neighbouring anchors of the
 * stock's table. The price is the base price plus a straight trend between those anchors, a slow
 * wave and a noise. Wave and noise take their seeds from the tick and the segment, so the same
 * moment gives the same price again. Changing a table, a constant or the arithmetic therefore also
 * changes the past that charts show.
 */
#include "core/managers/market/SharePrices.h"

#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>

namespace brisfolk {

namespace {

// The anchors, in cents above the base price. A curve moves from each to the next and then starts again.
constexpr int MCDOLANDS[] = {39, 40, 50, 40, 35, 50, 30, 40, 32, 50, 40, 30, 50, 40, 47, 57, 38, 50, 62};
constexpr int WALMARK[] = {200, 245, 230, 240, 210, 230, 195, 210, 180, 215, 160,
                           170, 140, 132, 148, 138, 128, 122, 140, 160, 180};
constexpr int AMAZEN[] = {190, 240, 180, 190, 210, 230, 242, 258, 270, 240, 270, 320, 350, 280, 220,
                          240, 190, 220, 260, 270, 290, 310, 320, 270, 345, 290, 210, 220, 250};
constexpr int GOGGLE[] = {120, 194, 295, 320, 280, 360, 520, 310, 350, 290, 160, 135,
                          200, 80,  175, 180, 100, 125, 140, 90,  25,  12,  16,  40,
                          80,  190, 160, 135, 200, 80,  175, 180, 100, 125, 140};
constexpr int FEBEX[] = {400, 550, 300, 400, 520, 350, 400, 650, 500, 400, 720, 830, 950, 702, 814, 712, 600,
                         450, 700, 500, 980, 500, 620, 760, 550, 640, 720, 900, 800, 850, 700, 870, 740};
constexpr int SEMSUNG[] = {900,  1100, 1600, 1800, 2500, 2700, 2950, 2300, 1450, 1600, 2500, 2900, 2920,
                           2670, 1800, 1600, 1290, 1000, 1420, 1600, 2200, 2600, 3000, 2500, 1700, 2200,
                           1800, 1650, 1450, 1700, 1900, 1100, 1600, 2000, 2820, 2600, 2200, 2600, 2800,
                           3700, 2920, 2650, 2400, 2650, 2820, 2900, 3100, 2600, 2400, 2000, 1700, 1500};
constexpr int COAL[] = {100,  390,  740,  1300, 840,  780,  880,  900,  1000, 1720, 1900, 2100,
                        2250, 1800, 2650, 2800, 1450, 2560, 2200, 3200, 3900, 4000, 4100, 4000,
                        3900, 4500, 4800, 4500, 5600, 6200, 6800, 7250, 8000, 8200, 7800, 8200,
                        6500, 7100, 8000, 5000, 4500, 3400, 2100, 1800, 1400, 1250, 1100, 950,
                        800,  920,  990,  1200, 1100, 800,  560,  320,  200};
constexpr int PETROL[] = {
    9000,  9200,  10000, 8000,  9500,  8800,  7900,  6500,  5600,  7100,  7200,  7200,  7400,  7900,  8500,
    7800,  6500,  4500,  3500,  2500,  2800,  3000,  3200,  2800,  2400,  1800,  2100,  1900,  1750,  2000,
    2300,  3200,  1950,  1700,  1500,  1200,  2000,  3200,  3500,  4100,  3900,  3700,  3400,  4100,  4400,
    4600,  4400,  5600,  6200,  7200,  8300,  8800,  9000,  9200,  9800,  11500, 12000, 12500, 14400, 16800,
    18200, 17800, 18600, 12000, 19000, 20000, 19200, 16800, 14400, 16500, 14800, 13200, 10800, 12800};
constexpr int STEEL[] = {36000, 32000, 28000, 25000, 24000, 27600, 24000, 21000, 19000, 18000, 16400, 9800,
                         10800, 7200,  6500,  8000,  9000,  10000, 12000, 16000, 18000, 22000, 26000, 29000,
                         25000, 23000, 31000, 32000, 35000, 37000, 29000, 21000, 22000, 23000, 22000, 25000,
                         24000, 19000, 21000, 23000, 27000, 37000, 34500, 41000, 42000, 44000, 46000, 47000,
                         49000, 45000, 39000, 48000, 49000, 45000, 42000, 38000};
constexpr int COPPER[] = {20000, 23000, 22000, 27000, 21000, 27000, 26000, 28000, 29000, 27000, 26000, 24500,
                          25000, 22400, 24000, 19000, 17000, 18000, 21000, 23000, 19000, 17000, 16500, 23000,
                          28000, 30000, 32000, 36000, 40000, 48000, 60000, 72000, 58000, 64000, 87000, 60000,
                          65000, 68000, 75000, 52000, 50000, 40000, 64000, 45000, 50000, 51000, 52000, 45000,
                          35000, 32000, 28000, 26000, 28000, 24000, 26000, 27000, 34000, 29000, 39000, 42999,
                          38999, 32000, 28000, 20000, 18000, 16000, 21000};
constexpr int GOLD[] = {1000,   2000,   4000,  8000,   16000,  32000,  64000,  128000, 92000,
                        172000, 144000, 96000, 88400,  56600,  32600,  24400,  18800,  32000,
                        48000,  72000,  96000, 112000, 100000, 110000, 100000, 120000, 110000,
                        100000, 66000,  33000, 16600,  8800,   4400,   2200};
constexpr int DIAMONDS[] = {100000, 105000, 115000, 120000, 115000, 105000, 115000, 95000, 105000,
                            115000, 134000, 105000, 115000, 100000, 105000, 115000, 112000};

// The order is that of BASE_PRICE and of the market's names, companies first. Each stock needs an
// entry: a missing one would be an empty span, and anchor would then divide by a size of 0.
constexpr std::array<std::span<const int>, SharePrices::STOCKS_NUM> PRICE_MODIFIERS = {
    MCDOLANDS, WALMARK, AMAZEN, GOGGLE, FEBEX, SEMSUNG, COAL, PETROL, STEEL, COPPER, GOLD, DIAMONDS};

/// In cents.
constexpr std::array<int, SharePrices::STOCKS_NUM> BASE_PRICE = {80,   130,  220,  500,   500,   420,
                                                                 5000, 7000, 9000, 16000, 80000, 200000};

/// The stretch of a curve between two anchors, and how far a tick has come along it.
struct Segment {
    // Counted from time zero and not wrapped at the end of the table, so the wave differs when the
    // anchors repeat.
    int number;
    // From 0 to just under 1, for ticks from zero on.
    double phase;
    // The anchors at both ends, in cents above the base price.
    int from;
    int to;
};

/// Numbers that look random but follow from the tick.
struct Seeds {
    int fast;    ///< changes with every tick
    int slow;    ///< holds for a few ticks
    double wave; ///< holds for the whole segment
};

int anchor(int stock, int position) {
    const auto anchors = PRICE_MODIFIERS[stock];
    // The first stock has 19 anchors, so position 19 is the first again and 20 the second. The
    // remainder of a negative position can be negative, which must not index the table; such a
    // position counts as 0 cents.
    const int index = position % static_cast<int>(anchors.size());
    return index < 0 ? 0 : anchors[index];
}

Segment segmentAt(int stock, int tick) {
    // The length in ticks: 100 for stock 0 and 760 for stock 11. For stock 1 it is 160, so tick
    // 400 lies in segment 2 at phase 0.5, between the anchors 230 and 240.
    const double length = 100 + 60 * stock;
    const int number = toInt32(std::floor(tick / length));
    return {number, std::fmod(tick, length) / length, anchor(stock, number), anchor(stock, number + 1)};
}

// The products outgrow the digits of a double and their roots outgrow 32 bits. Both the rounding and the wrap
// are part of the curve, so nothing here may be reordered or widened.
Seeds seedsAt(int stock, int tick, const Segment& segment) {
    // The slow tick moves on every 1.5 to 4.5 ticks, depending on the starting anchor. From 230
    // the remainder is 6 and the step 4.5 ticks, so tick 400 gives 88.
    const int slowTick = toInt32(std::floor(10.0 * tick / (5 * (segment.from % 7 + 3))));
    double fast = segment.from % 3 + 1;
    double slow = segment.to % 5 + 1;
    double wave = segment.from % 7 + 1;
    // Starting values and factors are at least 1, even for negative ticks, so the products stay
    // positive and have a real root. A higher stock index adds factors: 9 for stock 0 and 20 for
    // stock 11.
    for (int k = 2; k < 11 + stock; ++k) {
        fast *= tick % k + k;
        slow *= slowTick % k + k;
        wave *= segment.number % k + k;
    }
    return {toInt32(std::sqrt(fast)), toInt32(std::sqrt(slow)), wave};
}

int waveCents(const Segment& segment, int trend, double seed) {
    constexpr double PI = std::numbers::pi;
    // On a falling segment the height grows with the distance from the first anchor, up to two
    // thirds of the drop: from 240 to 180 it is 30 halfway and at most 40. On a rising one the
    // second argument is negative and so the smaller: from 190 to 240 it is about -33 throughout,
    // which turns the wave over.
    const double height = std::fmin(std::abs(trend - segment.from), (segment.from - segment.to) * 2.0 / 3);
    // The seed is fixed within a segment, so the angle moves evenly with the phase, from an eighth
    // of a turn to less than seven eighths.
    return toInt32(std::sin(PI / 4 + segment.phase * std::fmod(seed, 3 * PI / 2)) * height);
}

int noiseCents(int stock, const Segment& segment, const Seeds& seeds) {
    // Neighbouring anchors can be equal, as 7200 and 7200 are in one table. The minimum of 2 then
    // keeps the divisor of fmod above zero.
    const int amplitude = std::max(2, std::abs(segment.to - segment.from));
    const double unit = BASE_PRICE[stock] / 90.0;
    // Never positive, so noise only lowers a price: the remainder stays below the span or the
    // amplitude, and what is taken away is at least as large as the smaller of them. With a base
    // price of 9000 the unit is 100; at an amplitude of 4000, seed 1234 with span 6 and offset 10
    // gives 34 - 1000 = -966.
    const auto jitter = [&](int seed, int span, int offset) {
        return toInt32(std::fmod(seed, std::fmin(span * unit, amplitude)) -
                       std::fmin(offset * unit, 2 * amplitude - 2));
    };
    // A seed divisible by 21 leaves the fast noise out, which lets the price jump up for that
    // tick.
    const int fast = seeds.fast % 21 == 0 ? 0 : jitter(seeds.fast, 6, 10);
    // This special case is a drop in plain cents, whatever the base price: a slow seed of 26 gives
    // 2 - 22 = -20.
    const int slow =
        seeds.slow % 13 == 0 && amplitude > 20 ? seeds.slow % 12 - 22 : jitter(seeds.slow, 8, 14);
    return fast + slow;
}

} // namespace

// The index is not checked and must be from 0 to STOCKS_NUM - 1.
double SharePrices::getCompanyPrice(int companyIndex, double gameTime) {
    const int tick = toInt32(std::floor(gameTime / UPDATE_INTERVAL));
    const Segment segment = segmentAt(companyIndex, tick);
    const Seeds seeds = seedsAt(companyIndex, tick, segment);
    // At phase 0.5 between 230 and 240 the trend is 235. With stock 1's base price of 130 that
    // makes 365 cents before wave and noise.
    const int trend = toInt32(segment.from * (1 - segment.phase) + segment.to * segment.phase);
    const int cents = BASE_PRICE[companyIndex] + trend + waveCents(segment, trend, seeds.wave) +
                      noiseCents(companyIndex, segment, seeds);
    // Wave and noise can outweigh a low base price, so the sum is held at one cent or more. Buyers
    // divide by the price.
    return std::max(1, cents) / 100.0;
}

} // namespace brisfolk
