#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class HOFScreen : public Screen {
public:
    HOFScreen() : Screen(BuildingId::HALL_OF_FAME) {}
};

} // namespace brisfolk
