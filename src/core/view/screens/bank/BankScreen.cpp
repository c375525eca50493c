/*
 * Builds the bank's three pages and opens exactly one: the account if offline income waits,
 * otherwise the loans if one runs or the progress stands at their discovery, and the investments
 * in all other cases.
 */
#include "core/view/screens/bank/BankScreen.h"

#include "core/Player.h"
#include "core/managers/progress/Progress.h"
#include "core/view/screens/bank/AccountSection.h"
#include "core/view/screens/bank/InvestmentsSection.h"
#include "core/view/screens/bank/LoansSection.h"

namespace brisfolk {

BankScreen::BankScreen() : Screen(BuildingId::BANK) {
    const Data& data = player().data();
    const bool onAccount = data.offlineIncome > 0;
    const bool onLoans = !onAccount && (!data.loans.empty() || data.progress == Progress::DISCOVER_LOANS);
    addSection<AccountSection>(onAccount);
    addSection<InvestmentsSection>(!onAccount && !onLoans);
    addSection<LoansSection>(onLoans);
}

} // namespace brisfolk
