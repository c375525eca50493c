/*
 * Builds the scrolled town and links its buildings to the open tasks. Tasks arrive from the
 * progress manager and go to the notification stack, whose CHANGED event comes back here to light
 * the building of the top task and dim the rest. A tap on a building or a notification ends in
 * enter(), which raises the screen event unless the building is locked. start() connects the tasks
 * and the player's data, and activate() and deactivate() then bracket each visit to the map; while
 * it is inactive, stack changes and ticks leave the view alone.
 */
#include "core/view/map/Map.h"

#include "core/data/Texts.h"
#include "core/events/NavEvent.h"
#include "core/events/TaskEvent.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/GameContext.h"
#include "core/view/Shell.h"
#include "core/view/map/Building.h"
#include "core/view/map/Luxuries.h"
#include "core/view/map/NotificationStack.h"
#include "core/view/map/TownCounters.h"
#include "core/view/map/TownLayout.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/popups/LotteryPopup.h"
#include "core/view/ui/TopBar.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace brisfolk {
namespace {

// Scroll positions.
constexpr double OPENING_VIEW = 20;
constexpr double CITY_VIEW = 50;
constexpr double SUBURBS_VIEW = 600;

constexpr double DIMMED = 0.5;

} // namespace

Map::Map()
    : scroller(&add<ScrollContainer>(Axis::VERTICAL, GameContext::WIDTH, GameContext::VIEWPORT_HEIGHT())) {
    addTown();
    scroller->setPolicy(ScrollPolicy::OFF);
    scroller->setScrollPosition(OPENING_VIEW);
    scroller->scrollToPosition(CITY_VIEW, 1);

    auto& vignette = add<ExtImage>("vignette");
    vignette.setPosition(-5, -5);
    vignette.setWidth(GameContext::WIDTH + 10);
    vignette.setHeight(GameContext::VIEWPORT_HEIGHT() + 10);

    notifications = &add<NotificationStack>();
    addListener(*notifications, NotificationStack::TAPPED, &Map::onTaskTapped);
    addListener(*notifications, NotificationStack::CHANGED, &Map::onStackChanged);
}

void Map::addTown() {
    auto& town = scroller->content().add<Sprite>();
    picture = &town.add<ExtImage>("map");
    // The town comes out 20 units taller than two viewports: a viewport of 800 gives 1620 / 1600 =
    // 1.0125.
    town.setScale((2.0 * GameContext::VIEWPORT_HEIGHT() + 20) / townLayout::mapHeight);
    town.setX((GameContext::WIDTH - town.width()) / 2);

    // Children are added from far to near so that nearer pictures cover farther ones, while the
    // array stays indexed by id. The order names each id from 0 to 6 once, so no slot stays null,
    // which buildingAt() and applyTint() rely on.
    for (const int id : townLayout::paintingOrder) {
        auto& building = town.add<Building>(static_cast<BuildingId>(id));
        addListener(building, Building::TRIGGERED, [this, &building] { enter(building, 0); });
        buildings[id] = &building;
    }
    counters = &town.add<TownCounters>();

    // They keep their own size, whatever the scale of the town.
    luxuries = &scroller->content().add<Luxuries>();
    // The town's scale and x must be final by now, because its transform turns the street point
    // into content coordinates just this once.
    luxuries->setPosition(
        town.transform().apply(Point{townLayout::streetPoint.x, townLayout::streetPoint.y}));
}

void Map::start() {
    addListener(game().progress(), TaskEvent::ADDED, &Map::onTaskAdded);
    addListener(game().progress(), TaskEvent::REMOVED,
                [this](const Task& task) { notifications->removeTask(task); });
    for (Building* building : buildings)
        building->checkState();
    counters->start();
    luxuries->start();
}

void Map::activate() {
    isActive = true;
    // This has to follow the flag, as tick() does nothing on an inactive map.
    tick();
    currentLocation.reset();
    if (Building* building = buildingAt(notifications->topLocation().value_or(BuildingId::NONE)))
        highlightBuilding(building);
    else
        removeHighlight();
    notifications->setVisible(true);
}

void Map::deactivate() {
    setTouchable(false);
    isActive = false;
    selectedBuilding = nullptr;
    notifications->setVisible(false);
}

void Map::tick() {
    if (isActive)
        counters->update();
}

void Map::switchLocation() {
    _district = _district == District::CITY ? District::SUBURBS : District::CITY;
    scroller->scrollToPosition(_district == District::CITY ? CITY_VIEW : SUBURBS_VIEW, 0.7);
}

Building* Map::buildingAt(BuildingId id) const {
    // The projection calls id() through each pointer, so this works only once addTown() has filled
    // the array.
    const auto found = std::ranges::find(buildings, id, &Building::id);
    return found == buildings.end() ? nullptr : *found;
}

void Map::enter(Building& building, int section) {
    const BuildingId id = building.id();
    if (building.isLocked())
        return GenericPopup::explain(Texts::getBuildingName(id), Texts::getBuildingUnlockInstruction(id));

    // From here until activate(), new tasks for this building are dropped in onTaskAdded() instead
    // of being stacked.
    currentLocation = id;
    // tasks() returns a copy, so the loop stays valid when a removal comes back through the
    // REMOVED listener and shortens the stack.
    for (const Task& task : notifications->tasks()) {
        if (task.location == id && task.closeOnEnterLocation)
            game().progress().removeTask(task);
    }
    dispatchEvent(NavEvent::SCREEN_OPEN, {.building = id, .section = section});
}

void Map::onTaskAdded(const Task& task) {
    // While no building has been entered the optional is empty and equals no location, so the task
    // is stacked.
    if (task.location == currentLocation)
        game().progress().removeTask(task);
    else
        notifications->addTask(task);
}

void Map::onTaskTapped(const Task& task) {
    if (task.location == BuildingId::SETTINGS)
        shell().topBar().tryExpand();
    else if (Building* building = buildingAt(task.location))
        enter(*building, task.section);
    else if (task.type == Task::FREE_LOTTERY)
        shell().showPopup<LotteryPopup>();
}

void Map::onStackChanged() {
    if (!isActive)
        return;
    if (const auto location = notifications->topLocation())
        highlightBuilding(buildingAt(*location));
    else
        removeHighlight();
}

void Map::highlightBuilding(Building* building) {
    selectedBuilding = building;
    fadeTo(DIMMED, 0.2);
}

void Map::removeHighlight() {
    selectedBuilding = nullptr;
    fadeTo(1, 0.1);
}

void Map::fadeTo(double intensity, double seconds) {
    // The shade and the dimming alternate: a target of 1 asks for the shade, and a target of
    // DIMMED takes it away.
    notifications->setShaded(intensity > DIMMED);
    tweenValue(*this, colorIntensity, seconds, intensity, {.onUpdate = [this] { applyTint(); }});
}

void Map::applyTint() {
    // The factor copies one byte into red, green and blue: an intensity of 0.8 gives 204, hence
    // 0xCCCCCC, and 1 gives plain white.
    const Color grey = 0x010101 * toInt32(colorIntensity * 255);
    picture->setColor(grey);
    luxuries->setTint(grey);
    for (Building* building : buildings)
        building->setTint(building == selectedBuilding ? WHITE : grey);
}

} // namespace brisfolk
