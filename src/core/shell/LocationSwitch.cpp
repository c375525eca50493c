/*
 * Turns the map between its two districts and matches the sign and the music to the result. The
 * sign starts hidden and follows three fields of the player's record.
 */
#include "core/shell/LocationSwitch.h"

#include "core/Player.h"
#include "core/managers/Sounds.h"
#include "core/view/map/Map.h"
#include "platform/tween/Tween.h"

#include <numbers>

namespace brisfolk {

LocationSwitch::LocationSwitch(Map& map) : ExtButton("street_sign"), map(map) {
    centerPivot();
    setPosition(425, GameContext::HEIGHT - 140);
    setVisible(false);
    addListener(*this, TRIGGERED, &LocationSwitch::onTriggered);
    for (const auto luxury : {&Data::leisure, &Data::residence, &Data::vehicle})
        addListener(player().data(), changed(luxury), &LocationSwitch::updateVisibility);
}

void LocationSwitch::updateVisibility() {
    const Data& data = player().data();
    // A vehicle of 1 is not enough on its own; the other two count from 1.
    setVisible(data.vehicle > 1 || data.residence > 0 || data.leisure > 0);
}

void LocationSwitch::onTriggered() {
    map.switchLocation();
    // Read after the switch, so it names the district just entered. The sign then stands turned by
    // half a circle in the suburbs.
    const bool inSuburbs = map.district() == Map::District::SUBURBS;
    tween(*this, 0.2, {.rotation = inSuburbs ? std::numbers::pi : 0});
    Sounds::playTheme(inSuburbs ? Sounds::NATURE : Sounds::THEME_TOWN, true);
}

} // namespace brisfolk
