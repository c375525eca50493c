/*
 * Prices, ends and shortens a wait through pointers to members of the record, so the same methods
 * serve the course and the research.
 */
#include "core/managers/Wait.h"

#include "core/Player.h"
#include "core/data/PremiumGoodsPrice.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/analytics/Analytics.h"

namespace brisfolk {

// A course ends when its active flag turns false, research when its finished flag turns true.
const Wait Wait::COURSE{&Data::eduReadyTime, &Data::eduActive, false, Analytics::EDUCATION};
const Wait Wait::RESEARCH{&Data::researchReadyTime, &Data::researchFinished, true, Analytics::RESEARCH};

double Wait::secondsLeft() const {
    return player().data().*readyTime - game().clock().getCurrentTime();
}

Wait::Price Wait::priceToFinish() const {
    const double left = secondsLeft();
    // A wait of exactly `MAX_CASH_TIME` is still priced in cash.
    if (left <= PremiumGoodsPrice::MAX_CASH_TIME)
        return {.cash = PremiumGoodsPrice::getTimeShortCashCost(left)};
    return {.credits = PremiumGoodsPrice::getTimeShortCost(left)};
}

void Wait::finish() const {
    player().setAndChange({set(endField, endValue)});
}

// One of the two amounts must be set. It goes in as a negative addition, 5 gems as -5, in the same
// change that ends the wait.
void Wait::finishFor(const Price& price) const {
    const Addition payment =
        price.credits ? add(&Data::credits, -*price.credits) : add(&Data::cash, -*price.cash);
    player().setAndChange({set(endField, endValue)}, {payment});
    if (price.credits)
        analytics().trackPremiumItem(tag, -*price.credits);
}

// Moves the ready time earlier but leaves `endField` alone, even if no time remains.
void Wait::shorten() const {
    player().setAndChange({}, {add(readyTime, -PremiumGoodsPrice::getAdTimeCut(secondsLeft()))});
}

} // namespace brisfolk
