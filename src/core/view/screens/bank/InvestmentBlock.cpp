/*
 * Sells one kind of investment a level at a time and moves its bar towards the next doubling. A
 * purchase only writes to the player's data; the listener on the investments then reloads the
 * level and the price and starts the animation, so a level gained in another way takes the same
 * path.
 */
#include "core/view/screens/bank/InvestmentBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/Bank.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/Shell.h"
#include "core/view/ui/Payment.h"
#include "core/view/ui/TopBar.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double ROW_WIDTH = GameContext::WIDTH;
constexpr double BAR_SECONDS = 0.3;

} // namespace

InvestmentBlock::InvestmentBlock(int type, Sprite& container) : Block(container), type(type) {
    load();
    preprepareView({.title = title(),
                    .description = description(),
                    .btnLabel = Texts::BUTTON_BUY,
                    .hasProgressbar = true});
    setProgress(wayToDoubling());
    addListener(player().data(), changed(&Data::investments), &InvestmentBlock::onInvestments);
}

void InvestmentBlock::load() {
    level = player().data().investments[type];
    requirements.cash = Bank::getInvestmentPrice(type, level + 1);
    // Prestige grows with both the type and the next level: type 0 at level 0 needs 1 * 1 - 1 = 0,
    // type 2 at level 3 needs 3 * 4 - 1 = 11.
    requirements.prestige = (type + 1) * (level + 1) - 1;
}

std::string InvestmentBlock::title() const {
    return Texts::INVESTMENTS[type] + (level > 0 ? ":   " + std::to_string(level) : "");
}

std::string InvestmentBlock::description() const {
    // An investment not yet bought shows the income its first level would bring.
    return "$" + NumParser::parse(Bank::getInvestmentIncome(type, std::max(level, 1))) + "/s";
}

double InvestmentBlock::wayToDoubling() const {
    // The cast comes before the division, as whole numbers would always give 0 here. A level that
    // is a multiple of the constant gives 0 too.
    return static_cast<double>(level % Bank::LEVELS_PER_MULTIPLIER_BONUS) / Bank::LEVELS_PER_MULTIPLIER_BONUS;
}

void InvestmentBlock::onProceedBtn() {
    const double price = *requirements.cash;
    if (!requireCash(price))
        return;
    if (requirements.lacksPrestige())
        return shell().topBar().flashPrestige();
    // The copy is raised and set whole, in the same call as the payment.
    Data::Investments investments = player().data().investments;
    ++investments[type];
    player().setAndChange({set(&Data::investments, investments)}, {brisfolk::add(&Data::cash, -price)});
}

void InvestmentBlock::onInvestments() {
    // Each row hears of a change to any type, and only the one whose level differs goes on.
    if (level == player().data().investments[type])
        return;
    load();
    titleTF->setText(title());
    checkRequirements();
    updateSpans();

    // A level won in the lottery may come in the middle of a doubling.
    killTweensOf(*progressbar);
    // A doubling cut short may have left the bar shifted to the right.
    progressbar->setX(0);
    if (wayToDoubling() == 0)
        showDoubling();
    else
        showStep();
}

void InvestmentBlock::showStep() {
    // Needed when this step interrupts a doubling, which had disabled the button.
    proceedBtn->setIsEnabled(true);
    descriptionTF->setText(description());
    tween(*progressbar, BAR_SECONDS, {.width = ROW_WIDTH * wayToDoubling()});
}

void InvestmentBlock::showDoubling() {
    proceedBtn->setIsEnabled(false);
    const auto slideOut = [this] {
        tween(*progressbar, BAR_SECONDS, {.x = ROW_WIDTH, .width = 0},
              {.delay = 0.4, .onComplete = [this] { endDoubling(); }});
    };
    tween(*progressbar, BAR_SECONDS, {.width = ROW_WIDTH}, {.onComplete = slideOut});
}

void InvestmentBlock::endDoubling() {
    proceedBtn->setIsEnabled(true);
    progressbar->setX(0);
    descriptionTF->setText(description());
    descriptionTF->setAlpha(0);
    tween(*descriptionTF, 0.5, {.alpha = 1});
}

} // namespace brisfolk
