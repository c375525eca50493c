#!/usr/bin/env python3
"""Rewrites the world's pictures under assets/art, and the header that describes them."""

import math
from pathlib import Path

import layout
import splash
import svg
import town
from iso import Scene
from leisure import LEISURE
from residences import RESIDENCES
from vehicles import VEHICLES

ROOT = Path(__file__).resolve().parents[3]
ART = ROOT / "assets" / "art"
TOWN_HEADER = ROOT / "src/core/view/map/TownLayout.h"
# The widest luxury spreads the three apart on the lot, so small homes are padded to leave room for a car.
LUXURIES = (("v", VEHICLES, 0), ("r", RESIDENCES, 208), ("l", LEISURE, 0))

VIGNETTE = """\
<svg xmlns="http://www.w3.org/2000/svg" width="270" height="450" viewBox="0 0 270 450">
<radialGradient id="corners" r=".75">
<stop offset=".55" stop-color="#1c2f45" stop-opacity="0"/>
<stop offset=".8" stop-color="#1c2f45" stop-opacity=".06"/>
<stop offset="1" stop-color="#1c2f45" stop-opacity=".24"/>
</radialGradient>
<path fill="url(#corners)" d="M0 0h270v450H0z"/>
</svg>
"""


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def picture(draw, path, margin, at=(0, 0), least_width=0):
    """Writes one drawing, cropped to whole units that also make whole file pixels. Returns its frame."""
    scene = Scene()
    with scene.at(*at):
        draw(scene)
    shapes = scene.shapes()
    left, top, right, bottom = svg.extent(shapes, margin)
    width, height = (4 * math.ceil((size + 1) / 4) for size in (right - left, bottom - top))
    width = max(width, least_width)
    left, top = round((left + right - width) / 2), round((top + bottom - height) / 2)
    write(path, svg.document(shapes, (left, top, left + width, top + height)))
    return left, top, width, height


def build_town():
    """Returns the buildings' frames on the map."""
    half, frames = layout.MAP_WIDTH // 2, []
    for site in layout.SITES:
        x, *rest = picture(
            site.draw, ART / "town" / f"{site.texture}.svg", layout.BUILDING_MARGIN, site.corner
        )
        frames.append((x + half, *rest))
    # The game rasterises the map at half scale, so its file is twice the size.
    whole = svg.document(town.draw(), (-half, 0, half, layout.MAP_HEIGHT), 2 * svg.FILE_SCALE)
    write(ART / "town" / "map.svg", whole)
    write(ART / "town" / "vignette.svg", VIGNETTE)
    return frames


def build_luxuries():
    for letter, family, least_width in LUXURIES:
        for number, draw in enumerate(family, 1):
            picture(draw, ART / "luxuries" / f"{letter}{number}.svg", 0.5, least_width=least_width)


def main():
    write(TOWN_HEADER, layout.header(build_town()))
    build_luxuries()
    for name, draw in splash.FILES.items():
        write(ART / "splash" / f"{name}.svg", draw())


if __name__ == "__main__":
    main()
