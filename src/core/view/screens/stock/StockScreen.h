#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// The stock exchange: a page of companies and, once they are all unlocked, a page of resources.
class StockScreen : public Screen {
public:
    StockScreen();
};

} // namespace brisfolk
