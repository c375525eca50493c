// Written by tools/art/world/build.py together with the pictures that it describes: change it there.
#pragma once

#include <array>

// Where things stand on the town picture. "Map units" are those of the texture "map" fitted to
// mapWidth x mapHeight, counted from its top left corner.
namespace brisfolk::townLayout {

inline constexpr float mapWidth = 720;
inline constexpr float mapHeight = 1600;

struct Spot {
    float x, y;
};

struct Area {
    float x, y, width, height;
};

// Each building's whole picture in map units, by building id. The size is the picture's logical size, so it
// needs no scaling within the map. It includes a clear margin of buildingMargin on every side, which the
// blur of a locked building spreads into: the blurred twin lines up with the sharp picture at the same spot.
inline constexpr float buildingMargin = 9;
inline constexpr std::array<Area, 7> buildings{{
    {385, 217, 176, 192}, // stock
    {159, 179, 176, 228}, // office
    {256, 143, 208, 200}, // university
    {256, 320, 208, 196}, // hall_of_fame
    {256, 519, 208, 172}, // shop
    {159, 448, 176, 160}, // employment_agency
    {385, 452, 176, 156}, // bank
}};

// Building ids from the farthest to the nearest: the order in which to add them.
inline constexpr std::array<int, 7> paintingOrder{2, 0, 1, 3, 5, 6, 4};

// The pictures' rectangles overlap. These, in map units and by building id, don't: each covers the body of
// its building and is where a tap means that building.
inline constexpr std::array<Area, 7> tapAreas{{
    {412, 226, 142, 176}, // stock
    {166, 176, 142, 226}, // office
    {308, 146, 104, 186}, // university
    {308, 332, 104, 180}, // hall_of_fame
    {308, 512, 104, 170}, // shop
    {166, 450, 142, 150}, // employment_agency
    {412, 450, 142, 150}, // bank
}};

// The centre of each counter's badge in map units. Counters go above all the buildings.
inline constexpr Spot officeCounter{240, 398};
inline constexpr Spot schoolCounter{430, 186};
inline constexpr Spot rankingCounter{360, 500};
inline constexpr Spot candidatesCounter{228, 604};
inline constexpr Spot bankCounter{492, 602};

// The point on the player's lot, in map units, round which the luxuries stand. Map it into the scrolled
// content, then place the luxuries from it in logical units: they keep their own size whatever the map's
// scale, and the lot holds them on every canvas from 640 to 1067 high. With `reach` half the width of the
// widest picture owned, the pictures' centres are, in painting order:
//   vehicle    streetPoint - reach * (1, streetSlope)
//   residence  streetPoint + residenceOffset
//   leisure    streetPoint + (reach + leisureGap * its own width) * (1, streetSlope)
inline constexpr Spot streetPoint{378, 1013};
inline constexpr float streetSlope = 0.58F;
inline constexpr Spot residenceOffset{-10, -5.8F};
inline constexpr float leisureGap = 0.2F;

} // namespace brisfolk::townLayout

// The splash logo is five pictures on one square canvas. From back to front, with what each does as the
// loop's phase t runs from 0 to 1:
//   QuibroLogo_rays      turns about raysCentre by t * raysTurnDegrees, after which it looks as it began
//   QuibroLogo_clouds    drifts sideways by cloudDrift * sin(2 pi t)
//   QuibroLogo           the town and the lettering: stands still
//   QuibroLogo_coin      the dot of the i: hops up by coinHop * |sin(4 pi t)|
//   QuibroLogo_sparkles  twinkles, with an alpha of |sin(3 pi t)|
// The numbers are logical units from the canvas's top left corner.
namespace brisfolk::logoLayout {

inline constexpr float size = 480;
// The point to put at 0.475 of the stage's width and 0.48 of its height, which centres the logo.
inline constexpr townLayout::Spot anchor{228, 288};
inline constexpr townLayout::Spot raysCentre{240, 226};
inline constexpr float raysTurnDegrees = 30;
inline constexpr float cloudDrift = 10;
inline constexpr float coinHop = 14;

} // namespace brisfolk::logoLayout
