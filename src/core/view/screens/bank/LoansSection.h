#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

class LoanBlock;

/// The bank's loan offers, which grow with the income of the investments. The tutorial unlocks the page.
class LoansSection : public Section {
public:
    explicit LoansSection(bool active = false);

private:
    void onProgress();
    void onInvestments();

    std::vector<LoanBlock*> rows;
};

} // namespace brisfolk
