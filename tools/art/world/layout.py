"""Where things stand on the map, and the header that tells the game."""

from collections import namedtuple

import landmarks
import splash
from iso import project
from landmarks import LARGE_PLOT, SMALL_PLOT

MAP_WIDTH, MAP_HEIGHT = 720, 1600
BUILDING_MARGIN = 9  # room for the blur of a locked building

# `corner` is the plot's far corner in the town's own x and y; the others are in units of the map.
Site = namedtuple("Site", "texture draw corner size tap_area counter")

SITES = (
    Site("stock", landmarks.stock, (369, 239), SMALL_PLOT, (412, 226, 142, 176), None),
    Site("office", landmarks.office, (239, 369), SMALL_PLOT, (166, 176, 142, 226), (240, 398)),
    Site("university", landmarks.university, (221, 221), LARGE_PLOT, (308, 146, 104, 186), (430, 186)),
    Site("hall_of_fame", landmarks.hall_of_fame, (395, 395), LARGE_PLOT, (308, 332, 104, 180), (360, 500)),
    Site("shop", landmarks.shop, (569, 569), LARGE_PLOT, (308, 512, 104, 170), None),
    Site(
        "employment_agency",
        landmarks.employment_agency,
        (439, 569),
        SMALL_PLOT,
        (166, 450, 142, 150),
        (228, 604),
    ),
    Site("bank", landmarks.bank, (569, 439), SMALL_PLOT, (412, 450, 142, 150), (492, 602)),
)

STREET_POINT = (378, 1013)

HEADER = """\
// Written by tools/art/world/build.py together with the pictures that it describes: change it there.
#pragma once

#include <array>

// Where things stand on the town picture. "Map units" are those of the texture "map" fitted to
// mapWidth x mapHeight, counted from its top left corner.
namespace brisfolk::townLayout {{

inline constexpr float mapWidth = {width};
inline constexpr float mapHeight = {height};

struct Spot {{
    float x, y;
}};

struct Area {{
    float x, y, width, height;
}};

// Each building's whole picture in map units, by building id. The size is the picture's logical size, so it
// needs no scaling within the map. It includes a clear margin of buildingMargin on every side, which the
// blur of a locked building spreads into: the blurred twin lines up with the sharp picture at the same spot.
inline constexpr float buildingMargin = {margin};
inline constexpr std::array<Area, 7> buildings{{{{
{buildings}
}}}};

// Building ids from the farthest to the nearest: the order in which to add them.
inline constexpr std::array<int, 7> paintingOrder{{{order}}};

// The pictures' rectangles overlap. These, in map units and by building id, don't: each covers the body of
// its building and is where a tap means that building.
inline constexpr std::array<Area, 7> tapAreas{{{{
{taps}
}}}};

// The centre of each counter's badge in map units. Counters go above all the buildings.
{counters}

// The point on the player's lot, in map units, round which the luxuries stand. Map it into the scrolled
// content, then place the luxuries from it in logical units: they keep their own size whatever the map's
// scale, and the lot holds them on every canvas from 640 to 1067 high. With `reach` half the width of the
// widest picture owned, the pictures' centres are, in painting order:
//   vehicle    streetPoint - reach * (1, streetSlope)
//   residence  streetPoint + residenceOffset
//   leisure    streetPoint + (reach + leisureGap * its own width) * (1, streetSlope)
inline constexpr Spot streetPoint{{{street}}};
inline constexpr float streetSlope = 0.58F;
inline constexpr Spot residenceOffset{{-10, -5.8F}};
inline constexpr float leisureGap = 0.2F;

}} // namespace brisfolk::townLayout

// The splash logo is five pictures on one square canvas. From back to front, with what each does as the
// loop's phase t runs from 0 to 1:
//   QuibroLogo_rays      turns about raysCentre by t * raysTurnDegrees, after which it looks as it began
//   QuibroLogo_clouds    drifts sideways by cloudDrift * sin(2 pi t)
//   QuibroLogo           the town and the lettering: stands still
//   QuibroLogo_coin      the dot of the i: hops up by coinHop * |sin(4 pi t)|
//   QuibroLogo_sparkles  twinkles, with an alpha of |sin(3 pi t)|
// The numbers are logical units from the canvas's top left corner.
namespace brisfolk::logoLayout {{

inline constexpr float size = {logo_size};
// The point to put at 0.475 of the stage's width and 0.48 of its height, which centres the logo.
inline constexpr townLayout::Spot anchor{{{logo_anchor}}};
inline constexpr townLayout::Spot raysCentre{{{rays_centre}}};
inline constexpr float raysTurnDegrees = {rays_turn};
inline constexpr float cloudDrift = 10;
inline constexpr float coinHop = 14;

}} // namespace brisfolk::logoLayout
"""

COUNTER_NAMES = {
    "office": "officeCounter",
    "university": "schoolCounter",
    "hall_of_fame": "rankingCounter",
    "employment_agency": "candidatesCounter",
    "bank": "bankCounter",
}


def on_map(x, y):
    """A point of the town's ground in units of the map."""
    across, down = project((x, y, 0))
    return MAP_WIDTH / 2 + across, down


def painting_order():
    return sorted(range(len(SITES)), key=lambda i: sum(SITES[i].corner) + SITES[i].size)


def header(frames):
    """`frames` are the buildings' pictures as (x, y, width, height) on the map, by building id."""

    def listed(values):
        return ", ".join(map(str, values))

    def table(areas):
        rows = [f"{{{listed(area)}}}," for area in areas]
        width = max(map(len, rows))
        return "\n".join(f"    {row:{width}} // {site.texture}" for row, site in zip(rows, SITES))

    counters = (
        f"inline constexpr Spot {COUNTER_NAMES[s.texture]}{{{listed(s.counter)}}};"
        for s in SITES
        if s.counter
    )
    return HEADER.format(
        width=MAP_WIDTH,
        height=MAP_HEIGHT,
        margin=BUILDING_MARGIN,
        buildings=table(frames),
        order=listed(painting_order()),
        taps=table(site.tap_area for site in SITES),
        counters="\n".join(counters),
        street=listed(STREET_POINT),
        logo_size=splash.LOGO_SIZE,
        logo_anchor=listed(splash.LOGO_ANCHOR),
        rays_centre=listed(splash.RAYS_CENTRE),
        rays_turn=360 // splash.RAYS,
    )
