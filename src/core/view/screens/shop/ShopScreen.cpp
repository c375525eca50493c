/*
 * Builds the shop from two sections, with the clothes active at first. The clothes are tiles
 * placed by hand in a grid, while the luxuries are full rows stacked by addRow. The blocks do the
 * selling and follow the player's record themselves, so nothing is refreshed from here.
 */
#include "core/view/screens/shop/ShopScreen.h"

#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/managers/Shop.h"
#include "core/view/screens/shop/LuxuryBlock.h"
#include "core/view/screens/shop/ShopItemBlock.h"

namespace brisfolk {
namespace {

/// A line of tiles for each level, with a column for each slot.
class ShopItemSection : public Section {
public:
    // Tiles of one level share nextRowY, which moves down only after the inner loop. The column
    // comes from the slot's enum value, so the value 2 stands two tile widths from the left.
    explicit ShopItemSection(bool active = false)
        : Section("ShopItemSection", Texts::SHOP_SECTION_OUTFIT, active) {
        for (int level = 1; level <= Shop::CLOTHES_MAX_LEVEL; ++level) {
            for (const ClothingSlot slot : CLOTHING_SLOTS)
                own<ShopItemBlock>(slot, level, container())
                    .setPosition(static_cast<int>(slot) * ShopItemBlock::WIDTH, nextRowY);
            nextRowY += ShopItemBlock::HEIGHT + Style::BLOCK_SEPARATION;
        }
        considerExtender();
    }
};

/// A row for each kind of luxury.
class LuxurySection : public Section {
public:
    // The rows stand in the order of LUXURY_KINDS.
    explicit LuxurySection(bool active = false)
        : Section("LuxurySection", Texts::SHOP_SECTION_LUXURIES, active) {
        for (const LuxuryKind kind : LUXURY_KINDS)
            addRow<LuxuryBlock>(kind);
        considerExtender();
    }
};

} // namespace

ShopScreen::ShopScreen() : Screen(BuildingId::SHOP) {
    addSection<ShopItemSection>(true);
    addSection<LuxurySection>();
}

} // namespace brisfolk
