/*
 * Prices the shortening of a wait in gems or cash, in multiples of 5, and limits what an advert
 * cuts.
 */
#include "core/data/PremiumGoodsPrice.h"

#include "platform/runtime/Arithmetic.h"

#include <algorithm>

namespace brisfolk {

int PremiumGoodsPrice::getTimeShortCost(double time) {
    const double secondsPerGem = roundHalfUp(std::pow(time, 0.3) * 10);
    // Avoids dividing by zero when no time is left. For 3600 seconds the divisor is 117, which
    // gives 31 gems, rounded to 30.
    if (!(secondsPerGem > 0))
        return 0;
    return toInt32(roundHalfUp(roundHalfUp(time / secondsPerGem) / 5) * 5);
}

int PremiumGoodsPrice::getTimeShortCashCost(double time) {
    return toInt32(std::ceil(std::ceil(time / 2) / 5) * 5);
}

int PremiumGoodsPrice::getAdTimeCut(double time) {
    return toInt32(std::clamp<double>(time / 10, MIN_AD_TIME, MAX_AD_TIME));
}

} // namespace brisfolk
