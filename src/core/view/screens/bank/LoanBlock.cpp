/*
 * Shows one loan offer, or the running loan whose id matches the row's. The button takes or repays
 * according to that lookup, and either action writes the loans and the cash in one call. The
 * listener on the loans then brings the row up to date.
 */
#include "core/view/screens/bank/LoanBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/Payment.h"

#include <algorithm>

namespace brisfolk {
namespace {

std::string titleOf(const Loan& loan) {
    return "$" + NumParser::parse(loan.value, true);
}

std::string descriptionOf(const Loan& loan) {
    return "-$" + NumParser::parse(loan.loss) + "/s";
}

} // namespace

LoanBlock::LoanBlock(int id, const LoanOffer& offer, Sprite& container)
    : Block(container), id(id), offer(offer) {
    requirements.cash = offer.cost;
    preprepareView({.title = titleOf(offered()),
                    .description = descriptionOf(offered()),
                    .btnLabel = Texts::BUTTON_GET});
    update();
    addListener(player().data(), changed(&Data::loans), &LoanBlock::update);
}

void LoanBlock::setOffer(const LoanOffer& newOffer) {
    // New terms touch the offer alone; a running loan is still shown with the terms stored in the
    // player's data.
    offer = newOffer;
    update();
}

std::optional<Loan> LoanBlock::running() const {
    const std::vector<Loan>& loans = player().data().loans;
    const auto found = std::ranges::find(loans, id, &Loan::id);
    // The loan is returned as a copy, so it stays valid when the list of loans is replaced.
    return found == loans.end() ? std::nullopt : std::optional(*found);
}

void LoanBlock::update() {
    const std::optional<Loan> loan = running();
    titleTF->setText(titleOf(loan.value_or(offered())));
    descriptionTF->setText(descriptionOf(loan.value_or(offered())));
    // Getting a loan asks for its fee, returning it asks for the full value.
    updateRequirements(loan ? loan->value : offer.cost);

    // The row is usable if its own loan runs or if none does; another row's loan disables it.
    const bool available = loan || player().data().loans.empty();
    proceedBtn->setText(loan ? Texts::BUTTON_RETURN : Texts::BUTTON_GET);
    proceedBtn->setIsEnabled(available);
    if (available)
        enableRequirements();
    else
        disableRequirements();
}

void LoanBlock::onProceedBtn() {
    if (const std::optional<Loan> loan = running())
        repay(*loan);
    else
        take();
}

void LoanBlock::take() {
    if (!requireCash(offer.cost))
        return;
    std::vector<Loan> loans = player().data().loans;
    loans.push_back(offered());
    // The fee is held back from the payout: a value of 1000 at a cost of 50 adds 950, while
    // repaying later takes the full 1000.
    player().setAndChange({set(&Data::loans, loans)}, {brisfolk::add(&Data::cash, offer.value - offer.cost)});
    // "Get" and "Return" share the button, and a double tap would give the loan back at the cost of its fee.
    proceedBtn->ignoreRepeatTaps();
}

void LoanBlock::repay(const Loan& loan) {
    if (!requireCash(loan.value))
        return;
    std::vector<Loan> loans = player().data().loans;
    // The loan must be in the list, since erase cannot take the end iterator; running() has just
    // found it there.
    loans.erase(std::ranges::find(loans, loan));
    player().setAndChange({set(&Data::loans, loans)}, {brisfolk::add(&Data::cash, -loan.value)});
    proceedBtn->ignoreRepeatTaps();
}

} // namespace brisfolk
