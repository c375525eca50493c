#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class CompanyScreen : public Screen {
public:
    CompanyScreen() : Screen(BuildingId::OFFICE) {}
};

} // namespace brisfolk
