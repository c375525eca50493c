/*
 * Sells the levels of one luxury through a single block that moves on as they are bought. A
 * purchase changes the player's record; the listener on that field then brings onLuxury, which
 * refreshes the level, the texts, the bar and, if the offer has moved on, the picture. The display
 * thus follows the record and not the tap.
 */
#include "core/view/screens/shop/LuxuryBlock.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/utils/GameContext.h"
#include "core/view/ui/Payment.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr int HEIGHT = 160;
/// Between the price tag and the bar.
constexpr Rect PICTURE{10, 38, 140, 112};
constexpr int TAG_MARGIN = 8;
constexpr int TEXT_X = 160;
constexpr int TITLE_Y = 22;
constexpr int BADGE_Y = 108;

} // namespace

// ownedLevel() reads type, so type must stay declared before level in the class.
LuxuryBlock::LuxuryBlock(LuxuryKind type, Sprite& container)
    : Block(container), type(type), level(ownedLevel()) {
    requirements.cash = offer().price;
    preprepareView({.title = offer().name,
                    .description = Shop::getDescription(type),
                    .btnLabel = Texts::BUTTON_BUY,
                    .hasProgressbar = true});
    arrange();
    addPicture();
    showOffer();
    setProgress(shareOwned());
    addListener(player().data(), changed(Data::luxuryField(type)), &LuxuryBlock::onLuxury);
}

// The cap matters to ownsAll(), which tests for equality, and keeps shareOwned() from passing 1.
int LuxuryBlock::ownedLevel() const {
    return std::min(player().getLuxuryLevel(type), Shop::LUXURY_MAX_LEVEL);
}

// Owning 2 levels offers the 3rd. At the maximum it stays on the last, so the index that offer()
// derives from it remains in the shop's range.
int LuxuryBlock::offeredLevel() const {
    return std::min(level + 1, Shop::LUXURY_MAX_LEVEL);
}

void LuxuryBlock::arrange() {
    bg->setHeight(HEIGHT);
    setChildPosition(*progressbar, 0, HEIGHT - Style::PROGRESSBAR_HEIGHT);
    setChildPosition(*proceedBtn, getLocalX(*proceedBtn), (HEIGHT - proceedBtn->height()) / 2);
    cashSpan->setPosition(TAG_MARGIN, TAG_MARGIN);

    titleTF->fitWidth(GameContext::WIDTH - Style::CONTENT_MARGIN - TEXT_X);
    setChildPosition(*titleTF, TEXT_X, TITLE_Y);
    descriptionTF->setWidth(getLocalX(*proceedBtn) - TAG_MARGIN - TEXT_X);
    setChildPosition(*descriptionTF, TEXT_X, TITLE_Y + titleTF->height() + 2);

    // The badge drops below its usual place when a long description reaches further down, so the
    // description must have its width and position by now.
    prestigeCounter = &addGroup<PrestigeCounter>();
    prestigeCounter->setPosition(TEXT_X, std::max<double>(BADGE_Y, descriptionTF->bottomY() + 4));
}

void LuxuryBlock::addPicture() {
    picture = &add<ExtImage>(Shop::getLuxuryTexture(type, offeredLevel()), true, true);
    picture->shrinkToFit(PICTURE.width, PICTURE.height);
    setChildPosition(*picture, PICTURE.center().x, PICTURE.center().y);
}

// The old picture is held by reference, because addPicture() points the member at the new one
// while the old is still fading. Its entrance tween may still be running after a quick purchase
// and would pull against the exit, so it is stopped first.
void LuxuryBlock::swapPicture() {
    DisplayObject& old = *picture;
    killTweensOf(old);
    tween(old, 0.3, {.y = old.y() - 20, .scale = old.scaleX() / 2, .alpha = 0},
          {.onComplete = [this, &old] { removeChild(old); }});

    addPicture();
    // The resting values are taken before the picture is shifted, enlarged and made transparent,
    // so that the tween ends exactly where addPicture() put it.
    const TweenProps atRest{.y = picture->y(), .scale = picture->scaleX(), .alpha = 1};
    picture->setY(picture->y() + 10);
    picture->setScale(picture->scaleX() * 1.1);
    picture->setAlpha(0);
    tween(*picture, 0.3, atRest, {.ease = Ease::sineOut, .delay = 0.1});
}

void LuxuryBlock::showOffer() {
    const ShopItem next = offer();
    titleTF->setText(next.name);
    updateRequirements(next.price);
    proceedBtn->setIsEnabled(!ownsAll());

    // The badge shows what the step adds, not the item's whole prestige: 30 offered over 20 owned
    // reads +10. With nothing owned the whole amount counts.
    const int ownedPrestige = level > 0 ? Shop::getLuxury(type, level - 1).prestige : 0;
    prestigeCounter->setText("+" + std::to_string(next.prestige - ownedPrestige));
    prestigeCounter->setVisible(!ownsAll());
}

void LuxuryBlock::onLuxury() {
    // Read before level changes, for comparison. Buying the last level leaves the offer where it
    // was, and the picture then stays.
    const int offeredBefore = offeredLevel();
    level = ownedLevel();
    showOffer();
    tween(*progressbar, 0.5, {.width = GameContext::WIDTH * shareOwned()});
    if (offeredLevel() != offeredBefore)
        swapPicture();
}

void LuxuryBlock::onProceedBtn() {
    const double price = offer().price;
    if (!requireCash(price))
        return;
    // The level and its price change in one call, so that neither is recorded without the other.
    player().setAndChange({},
                          {brisfolk::add(Data::luxuryField(type), 1), brisfolk::add(&Data::cash, -price)});
    // The button now offers the next level: a double tap must not buy that too.
    proceedBtn->ignoreRepeatTaps();
}

} // namespace brisfolk
