/*
 * Shows one clothing level of a slot and lets the player buy it or wear it. What the button offers
 * depends on the highest level bought in the slot and on the one being worn, so update() listens
 * to both fields. A tap writes to the player's record, and the tile is redrawn from there.
 */
#include "core/view/screens/shop/ShopItemBlock.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/Payment.h"
#include "core/view/ui/components/ExtImage.h"

namespace brisfolk {
namespace {

constexpr int MARGIN = 8;
constexpr Rect PICTURE{20, 40, 120, 78};

} // namespace

// Levels count from 1 and the shop's list from 0. The lookup uses type and level, which must
// therefore stay declared before item.
ShopItemBlock::ShopItemBlock(ClothingSlot type, int level, Sprite& container)
    : Block(container), type(type), level(level), item(Shop::getItem(type, level - 1)) {
    requirements.cash = item.price;
    preprepareView({.btnLabel = Texts::BUTTON_BUY});
    arrange();
    update();
    addListener(player().data(), changed(Data::ownedField(type)), &ShopItemBlock::update);
    addListener(player().data(), changed(Data::wornField(type)), &ShopItemBlock::update);
}

void ShopItemBlock::arrange() {
    // The last column fills its full width; the others give up a strip that shows as the gap
    // between tiles.
    bg->setWidth(type == CLOTHING_SLOTS.back() ? WIDTH : WIDTH - Style::BLOCK_SEPARATION);
    bg->setHeight(HEIGHT);
    cashSpan->setPosition(MARGIN, MARGIN);
    setChildPosition(*proceedBtn, (WIDTH - proceedBtn->width()) / 2, HEIGHT - MARGIN - proceedBtn->height());

    auto& picture = add<ExtImage>(Shop::getItemTexture(player().data().sex, type, level), true, true);
    picture.shrinkToFit(PICTURE.width, PICTURE.height);
    setChildPosition(picture, PICTURE.center().x, PICTURE.center().y);

    prestigeCounter = &addGroup<PrestigeCounter>();
    prestigeCounter->setPosition(WIDTH - MARGIN - prestigeCounter->width(),
                                 PICTURE.bottom() + 4 - prestigeCounter->height());
}

// With level 2 bought, tiles 1 and 2 say Select, and the worn one is disabled; tile 3 can be
// bought, and tile 4 must wait.
void ShopItemBlock::update() {
    const int bought = player().getItemLevel(type);
    const bool owned = level <= bought;
    proceedBtn->setText(owned ? Texts::BUTTON_SELECT : Texts::BUTTON_BUY);
    proceedBtn->setIsEnabled(owned ? level != player().getCurrentItem(type) : level == bought + 1);
    // Wearing an owned piece costs nothing, so the price must no longer hold the button back.
    if (owned)
        proceedBtn->disableRequirements();

    // The gain is measured against the highest level bought, whatever is worn: 12 against 8 reads
    // +4. A gain of zero or less hides the badge.
    const int gain = item.prestige - (bought > 0 ? Shop::getItem(type, bought - 1).prestige : 0);
    prestigeCounter->setVisible(gain > 0);
    if (gain > 0)
        prestigeCounter->setText("+" + std::to_string(gain));
}

void ShopItemBlock::onProceedBtn() {
    // Both branches use this, so a new piece is put on as it is bought. Writing level into the
    // owned field, instead of adding one, relies on update() enabling a purchase only for the next
    // level.
    const Assignment wear = set(Data::wornField(type), level);
    if (level <= player().getItemLevel(type))
        player().setAndChange({wear});
    else if (requireCash(item.price))
        player().setAndChange({set(Data::ownedField(type), level), wear},
                              {brisfolk::add(&Data::cash, -item.price)});
}

} // namespace brisfolk
