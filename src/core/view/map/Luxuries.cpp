/*
 * Shows one picture for each kind of luxury that the player owns and spaces them along a sloping
 * line through the origin. A change of level runs place() again, which rebuilds the whole row,
 * since the spacing depends on the widest picture. The tint is remembered so that rebuilt pictures
 * match the rest of the map.
 */
#include "core/view/map/Luxuries.h"

#include "core/Player.h"
#include "core/managers/Shop.h"
#include "core/utils/GameContext.h"
#include "core/view/map/TownLayout.h"
#include "core/view/ui/components/ExtImage.h"

namespace brisfolk {
namespace {

Point alongStreet(double x) {
    return {x, x * townLayout::streetSlope};
}

} // namespace

void Luxuries::start() {
    for (const LuxuryKind kind : LUXURY_KINDS)
        addListener(player().data(), changed(Data::luxuryField(kind)), &Luxuries::place);
    place();
}

void Luxuries::setTint(Color color) {
    tint = color;
    for (ExtImage* picture : pictures)
        picture->setColor(color);
}

void Luxuries::place() {
    removeChildren();
    pictures.clear();
    ExtImage* vehicle = addPicture(LuxuryKind::VEHICLE);
    ExtImage* residence = addPicture(LuxuryKind::RESIDENCE);
    // The order of these calls is the painting order, with the leisure item in front.
    ExtImage* leisure = addPicture(LuxuryKind::LEISURE);

    // All three still stand centred on the origin, so together they are as wide as the widest.
    const double reach = localBounds().width / 2;
    if (vehicle)
        vehicle->setPosition(alongStreet(-reach));
    if (residence)
        residence->setPosition(townLayout::residenceOffset.x, townLayout::residenceOffset.y);
    // With a reach of 50 and a picture 40 wide, x is 50 + 0.2 * 40 = 58 and y is 58 * 0.58 =
    // 33.64.
    if (leisure)
        leisure->setPosition(alongStreet(reach + townLayout::leisureGap * leisure->width()));
}

ExtImage* Luxuries::addPicture(LuxuryKind kind) {
    const int level = player().getLuxuryLevel(kind);
    if (level <= 0)
        return nullptr;
    auto& picture = add<ExtImage>(Shop::getLuxuryTexture(kind, level), true, true);
    picture.setColor(tint);
    return pictures.emplace_back(&picture);
}

} // namespace brisfolk
