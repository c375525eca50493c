/*
 * Fills the stock exchange screen with two share sections and picks the one that starts active.
 * The choice is made once, at construction, from the shares the player already holds, and exactly
 * one section gets `active` as true.
 */
#include "core/view/screens/stock/StockScreen.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/market/StockExchange.h"
#include "core/view/screens/stock/SharesSection.h"

#include <algorithm>

namespace brisfolk {
namespace {

class StockSection : public SharesSection {
public:
    StockSection(Screen& screen, bool active)
        : SharesSection("StockSection", Texts::STOCK_SECTION_STOCK, 0, screen, active) {}
};

class ResourcesSection : public SharesSection {
public:
    ResourcesSection(Screen& screen, bool active)
        : SharesSection("ResourcesSection", Texts::STOCK_SECTION_RESOURCES, StockExchange::FIRST_RESOURCE,
                        screen, active) {}

    std::string lockExplanation() const override { return Texts::INSTRUCTION_UNLOCK_RESOURCES; }
};

bool holdsOnlyResources() {
    const Data::PerStock& held = player().data().securities;
    // Index of the lowest security held. If it is `FIRST_RESOURCE` or above, no company share is
    // held. With nothing held the search reaches the end and the answer is false, so the company
    // section starts active.
    const auto first = std::ranges::find_if(held, [](double shares) { return shares > 0; });
    return first != held.end() && first - held.begin() >= StockExchange::FIRST_RESOURCE;
}

} // namespace

StockScreen::StockScreen() : Screen(BuildingId::STOCK) {
    const bool onResources = holdsOnlyResources();
    addSection<StockSection>(*this, !onResources);
    addSection<ResourcesSection>(*this, onResources);
}

} // namespace brisfolk
