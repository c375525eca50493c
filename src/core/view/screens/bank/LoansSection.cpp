/*
 * Makes one row for each loan offer and keeps pointers to them, so that new investment income can
 * renew the offers in place.
 */
#include "core/view/screens/bank/LoansSection.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/progress/Progress.h"
#include "core/view/screens/bank/LoanBlock.h"

namespace brisfolk {
namespace {

bool loansDiscovered() {
    // Later stages count as well, so the page stays open once discovered.
    return player().data().progress >= Progress::DISCOVER_LOANS;
}

} // namespace

LoansSection::LoansSection(bool active) : Section("LoansSection", Texts::BANK_SECTION_LOANS, active) {
    _isLocked = !loansDiscovered();
    // A row's index is also its loan id: 0, 1, 2 and so on.
    for (const LoanOffer& offer : Bank::getLoans(player().getInvestmentsIncome()))
        rows.push_back(&addRow<LoanBlock>(static_cast<int>(rows.size()), offer));
    considerExtender();
    addListener(player().data(), changed(&Data::progress), &LoansSection::onProgress);
    addListener(player().data(), changed(&Data::investments), &LoansSection::onInvestments);
}

void LoansSection::onProgress() {
    if (loansDiscovered())
        unlock();
}

void LoansSection::onInvestments() {
    // Relies on getLoans returning the offers in the same order and no more of them than there are
    // rows.
    const auto offers = Bank::getLoans(player().getInvestmentsIncome());
    for (std::size_t id = 0; id < offers.size(); ++id)
        rows[id]->setOffer(offers[id]);
}

} // namespace brisfolk
