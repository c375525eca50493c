/*
 * Fills the page with one row for each investment type, in the order of their numbers, then calls
 * considerExtender once they all stand.
 */
#include "core/view/screens/bank/InvestmentsSection.h"

#include "core/data/Texts.h"
#include "core/managers/Bank.h"
#include "core/view/screens/bank/InvestmentBlock.h"

namespace brisfolk {

InvestmentsSection::InvestmentsSection(bool active)
    : Section("InvestmentsSection", Texts::BANK_SECTION_INVESTMENTS, active) {
    for (int type = 0; type < Bank::INVESTMENT_TYPE_NUM; ++type)
        addRow<InvestmentBlock>(type);
    considerExtender();
}

} // namespace brisfolk
