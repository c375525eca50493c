#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class ShopScreen : public Screen {
public:
    ShopScreen() : Screen(BuildingId::SHOPPING_CENTRE) {}
};

} // namespace brisfolk
