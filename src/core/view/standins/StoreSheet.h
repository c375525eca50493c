#pragma once

#include "core/view/standins/StandInWindow.h"

namespace brisfolk {

/// The test store's sheet, at the bottom of the screen: one product, and the choice to buy it for nothing.
class StoreSheet : public StandInWindow {
public:
    StoreSheet(Stage& stage, const StoreOffer& offer, StandInScreens::Answer bought);

private:
    void addOffer(const StoreOffer& offer);
};

} // namespace brisfolk
