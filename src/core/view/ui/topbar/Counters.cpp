/*
 * Keeps the cash, the shares and the gems of the top bar in step with the player. Each counter
 * needs start, which listens to the data and shows the first values. A data event leads to
 * countTo, or for passive income to rollIncome, and both tween the numbers in amount, with draw
 * called on each update to write the text. Cash is shown in two parts, a base and a gain that
 * rolls on top of it, so that spending during a roll does not stop it.
 */
#include "core/view/ui/topbar/Counters.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/data/Textures.h"
#include "core/events/MarketEvent.h"
#include "core/managers/market/StockExchange.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/Shell.h"
#include "core/view/popups/PurchasePremiumCurrencyPopup.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtImage.h"
#include "core/view/ui/topbar/Badges.h"
#include "core/view/ui/topbar/Blink.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr Point ICON{7, 10};
constexpr double TEXT_RIGHT = 115;
constexpr double COUNTER_MIDDLE = 22;
constexpr double COUNTER_WIDTH = 80;
constexpr double LINE_MIDDLE = 54;
constexpr double LINE_WIDTH = 100;
constexpr double ZERO_ALPHA = 0.3;

constexpr double UPDATE_BAR_WIDTH = 22;
constexpr double UPDATE_SECONDS = StockExchange::UPDATE_INTERVAL;

void alignRight(ExtTextField& field, double middle) {
    // Keeps the right edge at 115, so a text 40 wide begins at 75. The place depends on the width,
    // so it has to be set again after each change of text.
    field.setPosition(TEXT_RIGHT - field.width(), middle - field.height() / 2);
}

std::string signOf(double value) {
    return value > 0 ? "+" : value < 0 ? "-" : "";
}

bool countsAsZero(double dollars) {
    // Judged by the text and not by the number, so that a debt too small to show is written
    // without a minus.
    return NumParser::parse(std::abs(dollars)) == "0.00";
}

bool isDebt(double dollars) {
    return dollars < 0 && !countsAsZero(dollars);
}

std::string cashText(double dollars) {
    return (isDebt(dollars) ? "-$" : "$") + NumParser::parse(std::abs(dollars));
}

std::unique_ptr<DisplayObject> plainPanel() {
    return std::make_unique<ExtImage>(Textures::MENU_BOOKMARK);
}

std::unique_ptr<DisplayObject> buttonPanel() {
    auto button = std::make_unique<ExtButton>(Textures::MENU_BOOKMARK);
    // The icon and the texts are siblings of the button and not its children, so they would stay
    // full size if it shrank under a tap.
    button->setScaleWhenDown(1);
    return button;
}

} // namespace

Counter::Counter(std::unique_ptr<DisplayObject> panel, std::string_view icon)
    : background(&addChild(std::move(panel))), counter(&add<ExtTextField>("BBBR")),
      line(&add<ExtTextField>("BMVR")) {
    background->setAlpha(0.6);
    auto& image = add<ExtImage>(icon);
    image.setScale(0.8);
    image.setPosition(ICON);
    counter->fitWidth(COUNTER_WIDTH);
    line->fitWidth(LINE_WIDTH);
}

void Counter::countTo(double value, double seconds, Easing ease) {
    killTweensOf(amount.resourceAmount);
    // The first call raises the flag and gets a length of 0, as does a value already reached.
    const bool animated = std::exchange(amount.resourceSet, true) && value != amount.resourceAmount;
    tweenValue(*this, amount.resourceAmount, animated ? seconds : 0, value,
               {.ease = ease, .onUpdate = [this] { draw(); }});
}

void Counter::setCounterText(const std::string& text) {
    counter->setText(text);
    alignRight(*counter, COUNTER_MIDDLE);
}

void Counter::setLineText(const std::string& text, bool negative) {
    line->setText(text);
    line->setColor(negative ? Style::COLOR_TEXT_NEGATIVE : Style::COLOR_TEXT_VIVID);
    alignRight(*line, LINE_MIDDLE);
}

CashCounter::CashCounter() : Counter(plainPanel(), Textures::ICON_CASH) {}

void CashCounter::start() {
    Data& data = player().data();
    addListener(data, changed(&Data::cash), &CashCounter::onCash);
    addListener(data, Data::LEVEL, &CashCounter::showIncome);
    // The income line is not polled, so a field that feeds the income needs a listener here for
    // the line to follow it.
    for (const Data::Field field : std::initializer_list<Data::Field>{&Data::investments, &Data::loans,
                                                                      &Data::workers, &Data::managers})
        addListener(data, changed(field), &CashCounter::showIncome);
    // The cost of living grows with the prestige.
    for (const Data::Field field : PrestigeBadge::SOURCES)
        addListener(data, changed(field), &CashCounter::showIncome);
    onCash();
    showIncome();
}

void CashCounter::onCash() {
    const Data& data = player().data();
    if (data.cashIdleIncome)
        return rollIncome();
    // The roll goes on, and adds its gain to this.
    countTo(data.cash() - amount.resourceGain, 0.3, Ease::linear);
}

void CashCounter::rollIncome() {
    const double cash = player().data().cash();
    // Both parts start over: at 1005 in cash and an income of 5, the base is put at 1000 and the
    // second part rises from 0 to 5.
    killTweensOf(amount.resourceAmount);
    killTweensOf(amount.tweeningValue);
    amount.resourceGain = player().getPassiveIncome();
    amount.resourceAmount = cash - amount.resourceGain;
    amount.tweeningValue = 0;
    // A roll that would change no digit is not worth a second of frames.
    const bool shows = cashText(amount.resourceAmount) != cashText(cash);
    tweenValue(*this, amount.tweeningValue, shows ? 1 : 0, amount.resourceGain,
               {.ease = Ease::linear, .onUpdate = [this] { draw(); }});
}

void CashCounter::draw() {
    const double dollars = amount.shown();
    setCounterText(cashText(dollars));
    // A blink is tweening the alpha of the number. The text may change meanwhile, but colour and
    // alpha wait for the draw that flash asks for at the end.
    if (isTweening(*counter))
        return;
    counter->setColor(isDebt(dollars) ? Style::COLOR_TEXT_NEGATIVE : Style::COLOR_TEXT_BRIGHT);
    counter->setAlpha(countsAsZero(dollars) ? ZERO_ALPHA : 1);
}

void CashCounter::showIncome() {
    const double income = player().getPassiveIncome();
    // An income of 0 is still written when the investments earn something, since then gains and
    // costs cancel out.
    if (income == 0 && player().getInvestmentsIncome() == 0)
        return setLineText("");
    setLineText(signOf(income) + "$" + NumParser::parse(std::abs(income)) + "/s", income < 0);
}

void CashCounter::flash() {
    blinkDenied(*counter, [this] { draw(); });
}

ShareCounter::ShareCounter()
    : Counter(plainPanel(), Textures::ICON_STOCK), updateBar(&add<ExtImage>(Textures::STOCK_PROGRESSBAR)) {
    updateBar->setPosition(ICON.x, ICON.y + 24);
    updateBar->setWidth(0);
}

void ShareCounter::start() {
    addListener(player().data(), changed(&Data::securities), &ShareCounter::refresh);
    addListener(game().market(), MarketEvent::UPDATE, &ShareCounter::restartUpdateBar);
    addListener(game().market(), MarketEvent::UPDATE, &ShareCounter::refresh);
    refresh();
}

void ShareCounter::refresh() {
    const double value = player().getSecuritiesValue();
    countTo(value, 0.3, Ease::quadOut);

    const double cost = player().getSecuritiesPurchaseCost();
    // A value of 120 on a cost of 100 gives 0.2, shown as a plus of 20 percent. A cost of 0 gives
    // no finite number, which empties the line below.
    const double change = (value - cost) / cost;
    if (!std::isfinite(change))
        return setLineText("");
    setLineText(signOf(change) + NumParser::parse(100 * std::abs(change)) + "%", change < 0);
    line->setAlpha(0);
    tween(*line, 0.3, {.alpha = 1});
}

void ShareCounter::restartUpdateBar() {
    updateBar->setWidth(UPDATE_BAR_WIDTH);
    // It runs for as long as the game does, so it wakes once a pixel instead of once a frame.
    const double pixels = UPDATE_BAR_WIDTH * GameContext::SCALE;
    const double end = game().clock().getCurrentTime() + UPDATE_SECONDS;
    // An interval of 11 seconds over 44 pixels would mean a wake every 250 milliseconds. The width
    // comes from the end time and not from a count of wakes, so late wakes do not add up to an
    // error.
    updateBarTimer.repeat(1000 * UPDATE_SECONDS / pixels, [this, end] {
        const double left = std::max(0.0, end - game().clock().getCurrentTime());
        updateBar->setWidth(UPDATE_BAR_WIDTH * left / UPDATE_SECONDS);
        if (left == 0)
            updateBarTimer.stop();
    });
}

void ShareCounter::draw() {
    setCounterText("$" + NumParser::parse(amount.shown()));
    counter->setAlpha(amount.shown() == 0 ? ZERO_ALPHA : 1);
    // Checked at each draw, as no listener here follows the progress.
    updateBar->setVisible(player().data().progress > Progress::DISCOVER_LOANS);
}

GemCounter::GemCounter() : Counter(buttonPanel(), Textures::ICON_DIAMONDS) {
    setLineText(Texts::GET_MORE);
    addListener(*background, Button::TRIGGERED,
                [] { shell().showPopup<PurchasePremiumCurrencyPopup>("header"); });
}

void GemCounter::start() {
    addListener(player().data(), changed(&Data::credits), &GemCounter::refresh);
    refresh();
}

void GemCounter::refresh() {
    countTo(player().data().credits, 0.4, Ease::linear);
}

void GemCounter::draw() {
    // The count passes through fractions on its way, and 11.5 is shown as 12 gems.
    setCounterText(NumParser::parse(roundHalfUp(amount.shown()), true));
    counter->setColor(amount.shown() == 0 ? Style::COLOR_TEXT_MEDIUM : Style::COLOR_TEXT_BRIGHT);
}

} // namespace brisfolk
