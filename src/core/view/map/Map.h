#pragma once

#include "core/data/BuildingId.h"
#include "core/utils/GameSprite.h"

#include <array>

namespace brisfolk {

class Building;
class ExtImage;
class Luxuries;
class NotificationStack;
class ScrollContainer;
class TownCounters;
struct Task;

/// The home view: the town with its buildings and their counters, the suburbs with what the player owns, and
/// the open tasks, of which the top one lights up the building that it leads to. It asks for screens by
/// raising `NavEvent::SCREEN_OPEN`.
class Map : public GameSprite {
public:
    enum class District { CITY = 101, SUBURBS = 102 };

    Map();

    /// Begins to follow the record and the tasks. Called once, when the player has an avatar.
    void start();
    /// A screen has closed. Whoever moves the screen away makes the map touchable again.
    void activate();
    /// A screen opens.
    void deactivate();
    /// Refreshes the counters.
    void tick();

    void switchLocation();
    District district() const { return _district; }

private:
    void addTown();
    /// Null for a place that is no building of the town.
    Building* buildingAt(BuildingId id) const;
    void enter(Building& building, int section);

    void onTaskAdded(const Task& task);
    void onTaskTapped(const Task& task);
    void onStackChanged();

    /// Dims everything but that building, or without one the whole map.
    void highlightBuilding(Building* building);
    void removeHighlight();
    void fadeTo(double intensity, double seconds);
    void applyTint();

    ScrollContainer* scroller;
    ExtImage* picture = nullptr;
    std::array<Building*, 7> buildings{};
    TownCounters* counters = nullptr;
    Luxuries* luxuries = nullptr;
    NotificationStack* notifications = nullptr;

    District _district = District::CITY;
    bool isActive = true;
    /// The building that was entered from here, until the map is shown again.
    std::optional<BuildingId> currentLocation;
    Building* selectedBuilding = nullptr;
    double colorIntensity = 1;
};

} // namespace brisfolk
