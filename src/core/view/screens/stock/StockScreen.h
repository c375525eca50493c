#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

// TODO: build this view.
class StockScreen : public Screen {
public:
    StockScreen() : Screen(BuildingId::STOCK_EXCHANGE) {}
};

} // namespace brisfolk
