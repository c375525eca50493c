/*
 * Offers to unlock a share for the cost of its tier. A purchase raises stockLevel, the number that
 * the tiers are compared with; SharesSection listens to it and rebuilds its rows, so this block
 * does not update itself.
 */
#include "core/view/screens/stock/LockedStockBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/market/StockExchange.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/Payment.h"

namespace brisfolk {

LockedStockBlock::LockedStockBlock(int id, Sprite& container) : Block(container) {
    const int tier = StockExchange::getUnlockTier(id);
    // The company's whole worth at the price of this moment: 1000 shares at $5 make $5000.
    const double worth = StockExchange::getMaxSharesNum(id) * StockExchange::getCurrentCompanyPrice(id);
    requirements.cash = StockExchange::getLevelCost(tier);
    preprepareView({.title = StockExchange::getName(id),
                    .description = Texts::STOCK_VALUE + NumParser::parse(worth),
                    .btnLabel = Texts::BUTTON_UNLOCK});
    // Tiers below stockLevel are already open, so the equal one is next: at stockLevel 3, tiers 0
    // to 2 are open and tier 3 is for sale.
    proceedBtn->setIsEnabled(tier == player().data().stockLevel);
}

void LockedStockBlock::onProceedBtn() {
    const double price = *requirements.cash;
    if (requireCash(price))
        player().setAndChange({}, {brisfolk::add(&Data::stockLevel, 1), brisfolk::add(&Data::cash, -price)});
}

} // namespace brisfolk
