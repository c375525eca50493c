#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class JobsScreen : public Screen {
public:
    JobsScreen() : Screen(BuildingId::EMPLOYMENT_AGENCY) {}
};

} // namespace brisfolk
