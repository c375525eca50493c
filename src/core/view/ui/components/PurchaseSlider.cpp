/*
 * Turns the place of a knob into a number of shares, and trades that number when asked. A knob
 * move or a price change runs recompute, which stores the price and the amount together and writes
 * the total into the label. proceed then trades with the stored pair, so the deal matches the
 * figures on show.
 */
#include "core/view/ui/components/PurchaseSlider.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/market/StockExchange.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/Payment.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double MARGIN = 50;
constexpr double GUIDE_LENGTH = GameContext::WIDTH - 2 * MARGIN;
constexpr double DEFAULT_POSITION = 0.5;

} // namespace

PurchaseSlider::PurchaseSlider(int id, TransactionType transactionType, ExtButton& proceedBtn,
                               double rowHeight)
    : KnobSlider({MARGIN, rowHeight / 2}, GUIDE_LENGTH), id(id), transactionType(transactionType),
      proceedBtn(proceedBtn), label(&add<ExtTextField>("BMDC", GUIDE_LENGTH)) {
    addChildAt(std::make_unique<Quad>(GameContext::WIDTH, rowHeight), 0).setAlpha(0.7);
    label->setPosition(MARGIN, MARGIN);
    setKnobPosition(DEFAULT_POSITION);
    recompute();
}

double PurchaseSlider::maximum() const {
    return buying() ? StockExchange::getBuyableSharesNum(id, price) : player().data().securities[id];
}

void PurchaseSlider::recompute() {
    // Must come before maximum, which works out the buyable shares from the stored price.
    price = StockExchange::getCurrentCompanyPrice(id);
    const double most = maximum();
    // At most 7 shares with the knob at 0.5 give 3.5, rounded up to 4. A knob at the very start
    // still gives 1 while anything can be traded.
    fixedAmount = most > 0 ? std::max(1.0, roundHalfUp(most * knobPosition())) : 0;
    proceedBtn.setIsEnabled(fixedAmount > 0);
    label->setText((buying() ? Texts::BUTTON_BUY : Texts::BUTTON_SELL) + "   " +
                   NumParser::parse(fixedAmount, true) + "   " + Texts::UTIL_FOR + "   $" +
                   NumParser::parse(fixedAmount * price));
}

bool PurchaseSlider::proceed() {
    if (!buying()) {
        player().sellSecurities(id, fixedAmount, price);
        return true;
    }
    // The cash may have changed since the last recompute, as neither the knob nor the price
    // follows it.
    if (!requireCash(fixedAmount * price)) {
        recompute();
        return false;
    }
    player().buySecurities(id, fixedAmount, price);
    return true;
}

} // namespace brisfolk
