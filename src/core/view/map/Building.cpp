/*
 * Shows one building of the town as a button, with a blurred picture and a padlock while it is
 * closed to the player. Changes in the player's progress or education lead to checkState, which
 * rebuilds the picture only when the lock flips. A tap on the picture is passed on as the
 * building's own event.
 */
#include "core/view/map/Building.h"

#include "core/Player.h"
#include "core/data/Textures.h"
#include "core/managers/company/Company.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/GameContext.h"
#include "core/view/map/TownLayout.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtImage.h"

namespace brisfolk {
namespace {

// Indexed by the value of BuildingId, so the order must follow that enum.
constexpr std::array<std::string_view, 7> TEXTURES{
    "stock", "office", "university", "hall_of_fame", "shop", "employment_agency", "bank"};

template <class Table>
const auto& entryOf(const Table& table, BuildingId id) {
    return table.at(static_cast<std::size_t>(id));
}

Rect toRect(const townLayout::Area& area) {
    return {area.x, area.y, area.width, area.height};
}

bool isClosedToPlayer(BuildingId id) {
    const int progress = player().data().progress;
    switch (id) {
    case BuildingId::STOCK: return progress < Progress::BUY_SECURITIES;
    case BuildingId::OFFICE: return Company::isLocked();
    case BuildingId::UNIVERSITY: return progress < Progress::FINISH_PRIMARY_SCHOOL;
    case BuildingId::HOF: return progress < Progress::DISCOVER_HOF;
    case BuildingId::SHOP: return progress < Progress::ENTER_SHOP;
    case BuildingId::BANK: return progress < Progress::BUY_INVESTMENT;
    // A building without a rule is open from the start.
    default: return false;
    }
}

} // namespace

Building::Building(BuildingId id) : _id(id) {
    setPosition(toRect(entryOf(townLayout::buildings, id)).center());
    showPicture();
    for (const EventType<> type : {changed(&Data::progress), changed(&Data::eduType),
                                   changed(&Data::eduLevel), changed(&Data::eduActive)})
        addListener(player().data(), type, &Building::checkState);
}

void Building::checkState() {
    const bool locked = isClosedToPlayer(_id);
    // exchange stores the new state and returns the old one, so the two are compared after the
    // update.
    if (std::exchange(_isLocked, locked) != locked)
        showPicture();
}

void Building::setTint(Color color) {
    // Kept as well as applied, because each rebuild makes a new picture that has to be tinted
    // again.
    tint = color;
    img->setColor(color);
}

DisplayObject* Building::hitTestLocal(Point local) {
    // The tap areas are in the map's coordinates, while the point is relative to the building, so
    // its position is added. The hit goes to the button even where the area reaches beyond the
    // picture.
    return toRect(entryOf(townLayout::tapAreas, _id)).contains(position() + local) ? img : nullptr;
}

void Building::showPicture() {
    // The old button goes with its listener, so `img`, the tint and the listener are all set again
    // below.
    removeChildren();
    // The blurred twin is larger by an even margin, so the two line up at their centres.
    img = &add<ExtButton>(std::string(entryOf(TEXTURES, _id)) + (_isLocked ? "_blured" : ""));
    img->centerPivot();
    img->setColor(tint);
    addListener(*img, Button::TRIGGERED, [this] { dispatchEvent(TRIGGERED); });
    if (_isLocked) {
        // At seven tenths of the building's width and half its height.
        auto& padlock = add<ExtImage>(Textures::PADLOCK, true, true);
        // Measured from the central pivot: 0.5 + 0.2 gives the seven tenths, and y stays at the
        // middle.
        padlock.setX(0.2 * img->width());
        padlock.setAlpha(0.4);
    }
}

} // namespace brisfolk
