#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class SchoolScreen : public Screen {
public:
    SchoolScreen() : Screen(BuildingId::UNIVERSITY) {}
};

} // namespace brisfolk
