#pragma once

#include "core/view/screens/Section.h"

namespace brisfolk {

/// The account that the passive income fills while the game is closed: one row collects it, one enlarges it.
class AccountSection : public Section {
public:
    explicit AccountSection(bool active = false);
};

} // namespace brisfolk
