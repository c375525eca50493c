/*
 * Offers a refill and an advert when energy runs out, and takes the offer away once energy is
 * back. update compares the energy with two thresholds and calls show or hide. Both buttons lead
 * to refill, which warns the gauge and then writes the new energy and its cost to the player's
 * data. A change in the number of free refills returns through a listener and updates the badge.
 */
#include "core/view/ui/bottombar/RefillOptions.h"

#include "core/Player.h"
#include "core/data/PremiumGoodsPrice.h"
#include "core/data/Texts.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/ui/Payment.h"
#include "core/view/ui/RewardedAd.h"
#include "core/view/ui/bottombar/ButtonBadge.h"
#include "core/view/ui/bottombar/EnergyGauge.h"
#include "core/view/ui/bottombar/RoundButton.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

constexpr Point OFFSET{58, -110};
constexpr double POP_SECONDS = 0.3;
/// With more energy than this, a free refill would be mostly wasted.
constexpr double CONFIRM_ABOVE_ENERGY = 20;

// The gauge may be gone by the time a popup or an advert answers. The energy is still given then,
// just without the flourish. The gauge has to be told before the data changes, so that the reading
// that follows is taken as a refill.
void refill(const Ref<EnergyGauge>& gauge, double shareOfMaximum, const std::vector<Addition>& cost = {}) {
    if (gauge)
        gauge->expectRefill();
    player().setAndChange({set(&Data::energy, shareOfMaximum * player().getMaxEnergy())}, cost);
}

} // namespace

RefillOptions::RefillOptions(EnergyGauge& gauge)
    : gauge(gauge), adBtn(&add<RoundButton>(Point{-OFFSET.x, OFFSET.y}, "round_button_ad")),
      refillBtn(&add<RoundButton>(OFFSET)), badge(&add<ButtonBadge>(*refillBtn, PremiumGoodsPrice::REFILL)) {
    refillBtn->addEmblem<ExtImage>(Textures::ICON_ENERGY_BIG);
    addListener(*refillBtn, Button::TRIGGERED, &RefillOptions::onRefillBtn);
    addListener(*adBtn, Button::TRIGGERED, &RefillOptions::onWatchAdBtn);
    addListener(player().data(), changed(&Data::refills), &RefillOptions::onRefillsChange);
}

void RefillOptions::start() {
    badge->setCount(player().data().refills);
    update(false);
    // The advert networks are set up after the first life has started.
    setTimeout(*this, 0, [this] { adBtn->setIsEnabled(adsAvailable()); });
}

void RefillOptions::update(bool animated) {
    const double seconds = animated ? POP_SECONDS : 0;
    const double energy = player().data().energy();
    // The badge tells whether the offer stands, because hide removes it at once while the buttons
    // are still shrinking. Energy that drops below 1 during that time can so bring the buttons
    // back.
    if (energy < 1 && !badge->visible())
        show(seconds);
    else if (visible() && energy > energyOnShowRefillOptions + player().getRegenerationPerSecond())
        hide(seconds);
}

void RefillOptions::show(double seconds) {
    energyOnShowRefillOptions = player().data().energy();
    energyButtonsHiding = false;
    setVisible(true);
    adBtn->setTouchable(true);
    adBtn->setIsEnabled(adsAvailable());
    for (RoundButton* button : {adBtn, refillBtn}) {
        // A shrinking tween left alive would fight the growth, and its end would hide the buttons
        // just shown. Its callback no longer runs, which is why the hiding flag is reset above.
        killTweensOf(*button);
        button->setScale(0);
        tween(*button, seconds, {.scale = 1}, {.ease = Ease::backOut});
    }
    badge->stretchIn(seconds);
}

void RefillOptions::hide(double seconds) {
    badge->setVisible(false);
    // update can ask again while the buttons shrink, since they stay visible until the end. The
    // flag keeps the tweens from starting over.
    if (std::exchange(energyButtonsHiding, true))
        return;
    // An advert's reward would take a full gauge down again.
    adBtn->setTouchable(false);
    tween(*adBtn, seconds, {.scale = 0}, {.ease = Ease::backIn});
    tween(*refillBtn, seconds, {.scale = 0}, {.ease = Ease::backIn, .onComplete = [this] {
                                                  setVisible(false);
                                                  energyButtonsHiding = false;
                                              }});
}

void RefillOptions::onRefillsChange() {
    // Out of sight there is nothing to animate, so the badge takes the number directly.
    if (visible())
        badge->animateTo(player().data().refills);
    else
        badge->setCount(player().data().refills);
}

void RefillOptions::onRefillBtn() {
    const Data& data = player().data();
    const bool hasEnergy = data.energy() > CONFIRM_ABOVE_ENERGY;
    if (data.refills > 0) {
        // Holds a Ref to the gauge and not this object, as the confirmation may be answered much
        // later.
        const auto takeFree = [gauge = Ref(gauge)] { refill(gauge, 1, {brisfolk::add(&Data::refills, -1)}); };
        if (hasEnergy)
            GenericPopup::confirm(Texts::POPUP_CONFIRM_REFILL, Texts::BUTTON_YES, takeFree);
        else
            takeFree();
        return;
    }

    // The button is still shrinking away after a refill, and a second tap must not pay for another.
    constexpr int PRICE = PremiumGoodsPrice::REFILL;
    if ((energyButtonsHiding && hasEnergy) || !requireGems(PRICE, Analytics::REFILL))
        return;
    refill(gauge, 1, {brisfolk::add(&Data::credits, -PRICE)});
    analytics().trackPremiumItem(Analytics::REFILL, PRICE);
}

void RefillOptions::onWatchAdBtn() {
    // The reward sets the energy to a share of the maximum and does not add to it: a random 0.6
    // gives 0.25 * 1.6 = 0.4 of a full gauge.
    watchRewardedAd(*adBtn, Analytics::REFILL,
                    [gauge = Ref(gauge)] { refill(gauge, 0.25 * (1 + randomUnit())); });
}

} // namespace brisfolk
