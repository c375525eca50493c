/*
 * Fills a page with a run of consecutive share ids, as trading rows or locked ones, and rebuilds
 * it when stockLevel rises far enough to open its first share. The trading rows report when their
 * slider opens or closes. The section answers by closing the other sliders and by switching
 * swiping off and on, in itself and in the screen.
 */
#include "core/view/screens/stock/SharesSection.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/managers/market/StockExchange.h"
#include "core/view/screens/stock/LockedStockBlock.h"
#include "core/view/screens/stock/StockBlock.h"
#include "platform/controls/ScrollContainer.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr int SHARES_ON_PAGE = StockExchange::FIRST_RESOURCE;

// stockLevel counts the open tiers, and tiers start at 0: a level of 2 opens tiers 0 and 1.
bool isUnlocked(int id) {
    return StockExchange::getUnlockTier(id) < player().data().stockLevel;
}

} // namespace

SharesSection::SharesSection(std::string_view analyticsName, std::string title, int firstShare,
                             Screen& screen, bool active)
    : Section(analyticsName, std::move(title), active), firstShare(firstShare), screen(screen) {
    _isLocked = !isUnlocked(firstShare);
    if (!_isLocked)
        build();
    addListener(player().data(), changed(&Data::stockLevel), &SharesSection::onStockLevel);
}

void SharesSection::build() {
    // The sliders are closed while the rows still exist, which also turns swiping back on. The
    // plain pointers are then dropped before clearRows() takes the rows away.
    closeSelectors();
    rows.clear();
    clearRows();
    for (int id = firstShare; id < firstShare + SHARES_ON_PAGE; ++id) {
        if (isUnlocked(id))
            addShareRow(id);
        else
            addRow<LockedStockBlock>(id);
    }
    considerExtender();
}

void SharesSection::addShareRow(int id) {
    auto& row = container().add<StockBlock>(id);
    row.setY(nextRowY);
    nextRowY += StockBlock::DEFAULT_HEIGHT + Style::BLOCK_SEPARATION;
    rows.push_back(&row);
    addListener(row, StockBlock::SELECTOR_OPENED, [this, &row] { focusOnSelector(row); });
    addListener(row, StockBlock::SELECTOR_CLOSED, &SharesSection::onSelectorClosed);
}

// The rebuild runs even if the page was open already, since one of its locked rows may now have to
// become a trading row.
void SharesSection::onStockLevel() {
    if (!isUnlocked(firstShare))
        return;
    build();
    unlock();
}

void SharesSection::hide() {
    closeSelectors();
    Section::hide();
}

void SharesSection::focusOnSelector(const StockBlock& row) {
    // Must come first: a slider that closes here sends SELECTOR_CLOSED, whose handler enables
    // swiping again. Done after the two calls below, it would undo them.
    closeSelectors(&row);
    // Scrolls only if the row's top is above the visible part, and leaves 20 over it. For a row at
    // 10 the target stops at 0.
    if (scroller().scrollPosition() > row.y())
        scroller().scrollToPosition(std::max(0.0, row.y() - 20), 0.2);
    disableSwipe();
    screen.disableHorizontalSwipe();
}

void SharesSection::onSelectorClosed() {
    enableSwipe();
    screen.enableHorizontalSwipe();
}

void SharesSection::closeSelectors(const StockBlock* except) {
    // Rows with no open slider ignore the call, so they need no test here.
    for (StockBlock* row : rows)
        if (row != except)
            row->closeSelector();
}

} // namespace brisfolk
