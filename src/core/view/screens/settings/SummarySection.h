#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

/// The player's economy in seven tables, as it stood when the page was built.
class SummarySection : public Section {
public:
    explicit SummarySection(bool active = false);
};

} // namespace brisfolk
