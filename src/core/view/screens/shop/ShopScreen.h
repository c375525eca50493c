#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// The shopping centre, where cash buys prestige: a grid of clothes and a page of luxuries.
class ShopScreen : public Screen {
public:
    ShopScreen();
};

} // namespace brisfolk
