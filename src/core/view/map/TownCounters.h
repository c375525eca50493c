#pragma once

#include "core/view/map/BuildingCounter.h"
#include "core/view/map/TownLayout.h"

namespace brisfolk {

/// The five badges over the town, in map units, and the rules of what each shows and when.
class TownCounters : public Sprite {
public:
    TownCounters();

    void start();
    void update();

private:
    BuildingCounter& addCounter(townLayout::Spot spot,
                                BuildingCounter::Type type = BuildingCounter::Type::TIME);
    void updateOffice();
    void updateSchool();
    void updateBank();
    void updateRanking();

    BuildingCounter& officeCounter;
    BuildingCounter& schoolCounter;
    BuildingCounter& candidatesCounter;
    BuildingCounter& bankCounter;
    BuildingCounter& rankingCounter;
    /// The first ranking that is shown is made afresh.
    bool hasRanked = false;
};

} // namespace brisfolk
