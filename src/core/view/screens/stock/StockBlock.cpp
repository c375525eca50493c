/*
 * Runs the trading row of one share: a quote on top, controls beneath and a bar for the holding.
 * Buy and Sell either trade at once, if Max is ticked, or open a slider, after which the same
 * button confirms the amount and Cancel takes the other place. The selector pointer tells the two
 * states apart, and is null while no slider is open. Market and player events refresh the buttons,
 * and changes on the player's side the bar as well.
 */
#include "core/view/screens/stock/StockBlock.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/data/Textures.h"
#include "core/events/MarketEvent.h"
#include "core/view/Shell.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/screens/stock/ShareQuote.h"
#include "core/view/ui/Payment.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double WIDTH = GameContext::WIDTH;
constexpr double CONTROLS_Y = 186;
constexpr double CONTROLS_MIDDLE = CONTROLS_Y + 21;
constexpr double MAX_BOX_X = 190;

/// The two places of the buttons.
double rightPlace(const Button& button) {
    return WIDTH - Style::CONTENT_MARGIN - button.width();
}
// One button and one margin further left, which supposes that both buttons are equally wide: with
// a width of 100 and a margin of 10 they begin 220 and 110 from the right edge.
double leftPlace(const Button& button) {
    return rightPlace(button) - Style::CONTENT_MARGIN - button.width();
}

} // namespace

StockBlock::StockBlock(int id) : id(id) {
    add<Quad>(WIDTH, DEFAULT_HEIGHT, Style::COLOR_BLOCK);
    addChartControls();
    holdingBar = &add<Quad>(WIDTH, Style::PROGRESSBAR_HEIGHT, Style::COLOR_PROGRESSBAR_ACTIVE);
    holdingBar->setY(DEFAULT_HEIGHT - Style::PROGRESSBAR_HEIGHT);
    addTradeButtons();
    updateButtons();
    // Zero seconds, so that the bar does not grow into view when the row is built.
    updateHoldingBar(0);

    addListener(game().market(), MarketEvent::UPDATE, &StockBlock::onMarketUpdate);
    addListener(player().data(), changed(&Data::securities), &StockBlock::onHoldingChanged);
    addListener(player().data(), Data::LEVEL, &StockBlock::onHoldingChanged);
}

void StockBlock::addChartControls() {
    auto& quote = add<ShareQuote>(id);
    auto& calendar = add<ExtButton>("calendar");
    calendar.setScale(0.7);
    calendar.setPosition(10, CONTROLS_MIDDLE + 2 - calendar.height() / 2);
    addListener(calendar, Button::TRIGGERED, [&quote] { quote.nextPeriod(); });

    // The setting is looked up by share, so ticking Max for one leaves the others alone.
    maxBox = &own<Checkbox>("Max", LocalSettings::stockMax(id), true, *this);
    maxBox->setPosition(MAX_BOX_X, CONTROLS_MIDDLE - maxBox->btn().height() / 2);
}

void StockBlock::addTradeButtons() {
    buttons = &add<Sprite>();
    buttons->setY(CONTROLS_Y);
    // Buttons start in the left place. Cancel and Sell share it, so one of them has to be hidden,
    // and Buy is moved to the right afterwards.
    const auto addButton = [this](const std::string& label, const Requirements* needs, auto onTap) {
        auto& button = buttons->add<ExtButton>(needs, Textures::BUTTON_REGULAR, "button_pressed",
                                               Textures::BUTTON_DISABLED);
        button.setText(label);
        button.setX(leftPlace(button));
        addListener(button, Button::TRIGGERED, onTap);
        return &button;
    };
    cancelBtn = addButton(Texts::BUTTON_CANCEL, nullptr, &StockBlock::closeSelector);
    cancelBtn->setVisible(false);
    sellBtn = addButton(Texts::BUTTON_SELL, nullptr, &StockBlock::onSell);
    // The button is given a pointer to the block's own requirements. updateButtons() changes the
    // price in there and then has to announce it with requirementsUpdated().
    buyBtn = addButton(Texts::BUTTON_BUY, &requirements, &StockBlock::onBuy);
    buyBtn->setX(rightPlace(*buyBtn));

    helpIcon = &buttons->add<ExtImage>("help_icon", true, true);
    helpIcon->setPosition(buyBtn->bounds().right() - 5, 5);
}

double StockBlock::holding() const {
    return player().data().securities[id];
}

bool StockBlock::limitReached() const {
    return holding() >= StockExchange::getMaxSharesNum(id);
}

// At the limit Buy is made inactive but not disabled, as onBuy() has a popup to explain that case.
// The help icon is not a child of the button, so it must be hidden along with it.
void StockBlock::updateButtons() {
    requirements.cash = StockExchange::getCurrentCompanyPrice(id);
    buyBtn->requirementsUpdated();
    buyBtn->setIsActive(!limitReached());
    helpIcon->setVisible(limitReached() && buyBtn->visible());
    sellBtn->setIsEnabled(holding() > 0);
}

void StockBlock::updateHoldingBar(double seconds) {
    // A holding of 300 out of 1200 fills a quarter of the row. The lower bound keeps a tiny
    // holding visible as a line, and the upper one keeps the bar inside the row.
    const double width = std::clamp(WIDTH * holding() / StockExchange::getMaxSharesNum(id), 1.0, WIDTH);
    holdingBar->setVisible(holding() > 0);
    // When nothing is held the bar is hidden, so its width is set without animation.
    tween(*holdingBar, holding() > 0 ? seconds : 0, {.width = width}, {.ease = Ease::sineOut});
}

void StockBlock::onMarketUpdate() {
    // An open slider has to hear of the new price too, since its amount is still to be confirmed.
    if (selector)
        selector->onPriceChanged();
    updateButtons();
}

void StockBlock::onHoldingChanged() {
    updateButtons();
    updateHoldingBar(0.5);
}

// Cash for a single share is checked first, then the limit, and only then does Max decide between
// the slider and an immediate purchase. With Max ticked, a count of zero buys nothing.
void StockBlock::onBuy() {
    if (selector)
        return confirmAmount();
    const double price = StockExchange::getCurrentCompanyPrice(id);
    if (!requireCash(price))
        return;
    if (limitReached())
        shell().showPopup<GenericPopup>(Texts::POPUP_TITLE_DISAPOINTED, Texts::POPUP_MAX_SHARES,
                                        Texts::BUTTON_OK);
    else if (!maxBox->checked())
        openAmountSelector(TransactionType::BUY);
    else if (const double count = StockExchange::getBuyableSharesNum(id, price); count > 0)
        player().buySecurities(id, count, price);
}

// With Max ticked the whole holding is sold at the current price. No limit or cash has to be
// checked, and updateButtons() disables Sell when nothing is held.
void StockBlock::onSell() {
    if (selector)
        confirmAmount();
    else if (maxBox->checked())
        player().sellSecurities(id, holding(), StockExchange::getCurrentCompanyPrice(id));
    else
        openAmountSelector(TransactionType::SELL);
}

void StockBlock::openAmountSelector(TransactionType type) {
    const bool buying = type == TransactionType::BUY;
    ExtButton& proceedBtn = buying ? *buyBtn : *sellBtn;
    // It now confirms the slider's amount, which a double tap must not do unseen.
    proceedBtn.ignoreRepeatTaps();
    (buying ? sellBtn : buyBtn)->setVisible(false);
    // The confirming button goes to the right, since Cancel is about to appear on the left. For
    // Buy this changes nothing.
    proceedBtn.setX(rightPlace(proceedBtn));
    cancelBtn->setVisible(true);
    // Comes after the change of visibility, because the help icon depends on whether Buy is
    // visible.
    updateButtons();

    selector = &add<PurchaseSlider>(id, type, proceedBtn, DEFAULT_HEIGHT);
    // The slider was added last and would otherwise lie over the buttons that confirm or cancel
    // it.
    bringToFront(*buttons);
    // Sent once the slider is in place. SharesSection then closes any other and stops swiping.
    dispatchEvent(SELECTOR_OPENED);
}

void StockBlock::confirmAmount() {
    // If proceed() returns false, the slider stays open with its amount.
    if (selector->proceed())
        closeSelector();
}

void StockBlock::closeSelector() {
    // Callers may close a row without asking whether it is open, and no SELECTOR_CLOSED goes out
    // for a slider that was not there.
    if (!selector)
        return;
    // The pointer is cleared before the child is removed, so that nothing called meanwhile can
    // reach the slider through it.
    removeChild(*std::exchange(selector, nullptr));
    cancelBtn->setVisible(false);
    sellBtn->setVisible(true);
    sellBtn->setX(leftPlace(*sellBtn));
    buyBtn->setVisible(true);
    // Buy was handed to the slider and may come back disabled. updateButtons() sets only its
    // active state, so it has to be enabled here.
    buyBtn->setIsEnabled(true);
    updateButtons();
    dispatchEvent(SELECTOR_CLOSED);
}

} // namespace brisfolk
