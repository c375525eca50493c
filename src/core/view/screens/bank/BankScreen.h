#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class BankScreen : public Screen {
public:
    BankScreen() : Screen(BuildingId::BANK) {}
};

} // namespace brisfolk
