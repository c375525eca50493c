#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

/// A row for each kind of investment.
class InvestmentsSection : public Section {
public:
    explicit InvestmentsSection(bool active = false);
};

} // namespace brisfolk
