/*
 * Runs the bar where the player works for cash, buys extra cash and reaches the lottery. The
 * constructor builds all the parts, hides the buttons, badges and gauge, and subscribes to the
 * player's data; `start` then fills them in from the loaded record. From there changes in the data
 * drive the display: progress decides which parts are in view, while the other fields refresh the
 * counts, the gauge and the cash label. Taps go the other way, through the player, and come back
 * as such changes.
 */
#include "core/view/ui/BottomBar.h"

#include "core/Player.h"
#include "core/data/PremiumGoodsPrice.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/NumParser.h"
#include "core/utils/analytics/Analytics.h"
#include "core/view/Shell.h"
#include "core/view/popups/LotteryPopup.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/Payment.h"
#include "core/view/ui/bottombar/ButtonBadge.h"
#include "core/view/ui/bottombar/EnergyGauge.h"
#include "core/view/ui/bottombar/Particle.h"
#include "core/view/ui/bottombar/RefillOptions.h"
#include "core/view/ui/bottombar/RoundButton.h"
#include "core/view/ui/bottombar/WorkButton.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/tween/Tween.h"

namespace brisfolk {
namespace {

constexpr Point WORK_CENTER{GameContext::WIDTH / 2.0, 0};
/// From the work button's centre to that of either neighbour.
constexpr Point SPACING{128, 0};

// Brings a button and its badge into view once. A button already visible is left alone, so
// `onProgress` may call this at every step. When not animated, `pace` turns all durations and
// delays to zero; otherwise the button waits 0.7 s and grows for 0.3 s.
void popIn(RoundButton& button, ButtonBadge& badge, bool animated) {
    if (button.visible())
        return;
    const double pace = animated ? 1 : 0;
    button.setVisible(true);
    button.setScale(0);
    tween(button, 0.3 * pace, {.scale = 1}, {.ease = Ease::backOut, .delay = 0.7 * pace});
    badge.stretchIn(0.3 * pace, 1 * pace);
}

} // namespace

// The gauge needs the work button to exist, yet must be drawn beneath it, so it is inserted at the
// button's own child index. The members are initialised in the order the header declares them, and
// each badge, the gauge and the refill options rely on a part declared earlier.
BottomBar::BottomBar()
    : background(&add<ExtImage>("bottom_menu_gradient")), workBtn(&add<WorkButton>()),
      gauge(&addChildAt(std::make_unique<EnergyGauge>(*workBtn), getChildIndex(*workBtn))),
      lotteryBtn(&add<RoundButton>(WORK_CENTER - SPACING)),
      lotteryBadge(&add<ButtonBadge>(*lotteryBtn, PremiumGoodsPrice::LOTTERY)),
      timejumpBtn(&add<RoundButton>(WORK_CENTER + SPACING)),
      timejumpBadge(&add<ButtonBadge>(*timejumpBtn, PremiumGoodsPrice::EXTRA_CASH)),
      timejumpTF(&timejumpBtn->addEmblem<ExtTextField>("BBDC")), refillOptions(&add<RefillOptions>(*gauge)) {
    // The shade reaches past both sides, so that its soft edges stay out of sight.
    background->setWidth(2 * GameContext::WIDTH);
    background->setPosition(-GameContext::WIDTH / 2.0, -100);

    workBtn->centerPivot();
    workBtn->setPosition(WORK_CENTER);
    gauge->setPosition(WORK_CENTER);
    refillOptions->setPosition(WORK_CENTER);
    lotteryBtn->addEmblem<ExtImage>(Textures::ICON_LOTTERY);
    timejumpTF->fitWidth(66);

    // `popIn` takes a visible button for one already introduced, so these must start hidden for it
    // to work.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{workBtn, gauge, lotteryBtn, lotteryBadge,
                                                                     timejumpBtn, timejumpBadge})
        part->setVisible(false);
    listen();
}

void BottomBar::listen() {
    addListener(*workBtn, ExtButton::HOLD, &BottomBar::onWorkBtn);
    addListener(*lotteryBtn, Button::TRIGGERED, [] { LotteryPopup::offerCard(); });
    addListener(*timejumpBtn, Button::TRIGGERED, &BottomBar::onTimejumpBtn);

    Data& data = player().data();
    addListener(data, changed(&Data::progress), [this] { onProgress(true); });
    addListener(data, changed(&Data::lotteries), [this, &data] { lotteryBadge->animateTo(data.lotteries); });
    addListener(data, changed(&Data::energy), [this] {
        gauge->update();
        refillOptions->update(true);
    });
    // A larger residence holds more energy: the ring shows the new share at once, not at the next whole unit.
    addListener(data, changed(&Data::residence), [this] { gauge->update(); });
    // The label shows `getTimejumpValue`, and is worked out again when any of these fields
    // changes.
    for (const Data::Field field : std::initializer_list<Data::Field>{
             &Data::salary, &Data::salaryExtra, &Data::salaryMultiplier, &Data::investments, &Data::cash})
        addListener(data, changed(field), &BottomBar::updateTimejumpLabel);
}

void BottomBar::start() {
    lotteryBadge->setCount(player().data().lotteries);
    timejumpBadge->setCount(0);
    updateTimejumpLabel();
    // Comes after the counts and the label are filled in, so what it reveals already shows the
    // right figures.
    onProgress(false);
    gauge->update();
    refillOptions->start();
    workBtn->update();
}

void BottomBar::updateTimejumpLabel() {
    timejumpTF->setText("$" + NumParser::parse(player().getTimejumpValue(), true));
    // The width changes with the amount, so the pivot is set again after each new text to keep the
    // label centred.
    timejumpTF->centerPivot();
}

void BottomBar::onWorkBtn() {
    const double energy = player().data().energy();
    if (energy < 1)
        return;
    // One tap spends at most the whole units of energy at hand. With 2.7 energy and a click
    // multiplier of 5 this gives 2. The check above rules out a tap with less than one unit.
    const int multiplier = static_cast<int>(std::min<double>(energy, player().getClickMultiplier()));
    add<Particle>("+ $" + NumParser::parse(player().getTotalIncomePerClick() * multiplier),
                  WORK_CENTER + Point{5, -15});
    player().work(multiplier);
}

void BottomBar::onTimejumpBtn() {
    constexpr int PRICE = PremiumGoodsPrice::EXTRA_CASH;
    // When this fails, the gem shop has already been opened, so there is nothing more to do.
    if (!requireGems(PRICE, Analytics::CASH))
        return;
    // Both changes go in one call, and the cash value is worked out before either is applied. The
    // namespace is spelled out because the inherited `add`, which creates children, would hide the
    // free function.
    player().setAndChange(
        {}, {brisfolk::add(&Data::credits, -PRICE), brisfolk::add(&Data::cash, player().getTimejumpValue())});
    analytics().trackPremiumItem(Analytics::CASH, PRICE);
    // Gems are spent once for a double tap; a second purchase takes a tap of its own.
    timejumpBtn->ignoreRepeatTaps();
}

// Maps the tutorial step to the parts in view, both at the start and on each later change.
// `animated` governs only the two side buttons; the introductions of the work button and the gauge
// play whenever their step is current, even when called from `start`.
void BottomBar::onProgress(bool animated) {
    const int step = player().data().progress;
    if (step == Progress::TAP_WORK) {
        introduceWorkButton();
    } else if (step > Progress::TAP_WORK) {
        workBtn->setVisible(true);
        if (step == Progress::EARN_20_DOLLARS)
            introduceGauge();
        gauge->setVisible(true);
    }

    if (step == Progress::BUY_PRESTIGE_ITEM)
        awaitShop(animated);
    else if (step > Progress::BUY_PRESTIGE_ITEM)
        popIn(*timejumpBtn, *timejumpBadge, false);

    if (step >= Progress::END)
        popIn(*lotteryBtn, *lotteryBadge, animated && step == Progress::END);
}

void BottomBar::introduceWorkButton() {
    workBtn->setVisible(true);
    workBtn->setScale(0);
    // Grows to 1.2 after half a second, then swings between 1.2 and 1 without end, until
    // `introduceGauge` stops it.
    tween(*workBtn, 0.3, {.scale = 1.2},
          {.delay = 0.5,
           .onComplete = [this] { tween(*workBtn, 0.3, {.scale = 1}, {.repeat = FOREVER, .yoyo = true}); }});
    background->setAlpha(0);
    tween(*background, 0.3, {.alpha = 1}, {.delay = 0.3});
}

void BottomBar::introduceGauge() {
    // The endless pulse has to go first, or it would keep changing the scale against the tween to
    // 1.
    killTweensOf(*workBtn);
    tween(*workBtn, 0.1, {.scale = 1});
    gauge->growIn();
}

// Holds the extra cash button back until the player opens the shop. Other screens leave the
// subscription in place; the shop's opening reveals the button and cancels it, so this happens
// once.
void BottomBar::awaitShop(bool animated) {
    shopVisit = addListener(shell().mapEvents(), NavEvent::SCREEN_OPEN, [this, animated] {
        const Screen* screen = shell().currentScreen();
        if (!screen || screen->building() != BuildingId::SHOP)
            return;
        popIn(*timejumpBtn, *timejumpBadge, animated);
        shopVisit.cancel();
    });
}

} // namespace brisfolk
