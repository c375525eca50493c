#!/usr/bin/env python3
"""Writes contact sheets of the world's pictures, and the map as the game shows it on three canvases.

Usage: preview.py FOLDER. Needs rsvg-convert and ImageMagick.
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

import layout
import splash
import svg
from build import ART, TOWN_HEADER

WIDTH, HEIGHTS, BAR = 480, (640, 854, 1067), 84
CITY_SCROLL, SUBURBS_SCROLL = 50, 600


def size_of(path):
    return [
        float(n) / svg.FILE_SCALE
        for n in re.search(r'width="(\S+)" height="(\S+)"', path.read_text()).groups()
    ]


def inline(path, x, y, width, height):
    place = f'x="{x}" y="{y}" width="{width}" height="{height}" preserveAspectRatio="none"'
    return re.sub(r'width="\S+" height="\S+"', place, path.read_text(), count=1)


def town():
    frames = re.findall(r"\{(\d+), (\d+), (\d+), (\d+)\},", TOWN_HEADER.read_text())
    parts = [inline(ART / "town/map.svg", 0, 0, layout.MAP_WIDTH, layout.MAP_HEIGHT)]
    parts += [
        inline(ART / f"town/{layout.SITES[i].texture}.svg", *frames[i]) for i in layout.painting_order()
    ]
    return "".join(parts)


def counters():
    spots = (site.counter for site in layout.SITES if site.counter)
    return "".join(
        f'<rect x="{x - 45}" y="{y - 13}" width="90" height="26" rx="13" fill="#3d3938"/>' for x, y in spots
    )


def luxuries(level, x, y):
    paths = [ART / f"luxuries/{letter}{level}.svg" for letter in "vrl"]
    sizes = [size_of(path) for path in paths]
    reach = max(w for w, _ in sizes) / 2
    placed = zip(paths, sizes, (-reach, -10, reach + sizes[2][0] / 5))
    return "".join(
        inline(path, x + along - w / 2, y + 0.58 * along - h / 2, w, h) for path, (w, h), along in placed
    )


def screen(height, scroll, level):
    scale = (2 * (height - BAR) + 20) / layout.MAP_HEIGHT
    left, top = (WIDTH - layout.MAP_WIDTH * scale) / 2, BAR - min(scroll, height - BAR + 20)
    x, y = layout.STREET_POINT
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}">'
        f'<g transform="translate({left} {top}) scale({scale})">{town()}{counters()}</g>'
        f"{luxuries(level, left + x * scale, top + y * scale)}"
        f"{inline(ART / 'town/vignette.svg', -5, BAR - 5, WIDTH + 10, height - BAR + 10)}"
        f'<rect width="{WIDTH}" height="{BAR}" fill="#3d3938"/></svg>'
    )


def splash_screen(height):
    x, y = 0.475 * WIDTH - splash.LOGO_ANCHOR[0], 0.48 * height - splash.LOGO_ANCHOR[1]
    parts = [inline(ART / "splash/QuibroBg.svg", 0, 0, WIDTH, height)]
    for layer in ("_rays", "_clouds", "", "_coin", "_sparkles"):
        parts.append(inline(ART / f"splash/QuibroLogo{layer}.svg", x, y, splash.LOGO_SIZE, splash.LOGO_SIZE))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}">{"".join(parts)}</svg>'


def whole_map():
    size = f'width="{2 * layout.MAP_WIDTH}" height="{2 * layout.MAP_HEIGHT}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}><g transform="scale(2)">{town()}</g></svg>'


def sheet(target, documents, columns):
    with tempfile.TemporaryDirectory() as folder:
        tiles = [f"{folder}/{i}.png" for i in range(len(documents))]
        for tile, document in zip(tiles, documents):
            subprocess.run(["rsvg-convert", "-o", tile], input=document.encode(), check=True)
        options = ["-background", "#dedede", "-tile", f"{columns}x", "-geometry", "+6+6", "-depth", "8"]
        subprocess.run(["montage", *tiles, *options, target], check=True)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    sheet(folder / "map.png", [whole_map()], 1)
    sheet(folder / "city.png", [screen(height, CITY_SCROLL, 8) for height in HEIGHTS], 3)
    sheet(folder / "suburbs.png", [screen(height, SUBURBS_SCROLL, 8) for height in HEIGHTS], 3)
    sheet(folder / "suburbs_levels.png", [screen(854, SUBURBS_SCROLL, level) for level in range(1, 9)], 4)
    sheet(
        folder / "buildings.png", [(ART / f"town/{site.texture}.svg").read_text() for site in layout.SITES], 4
    )
    sheet(
        folder / "splash.png", [*map(splash_screen, HEIGHTS), (ART / "splash/window_icon.svg").read_text()], 4
    )
    for name, letter in (("vehicles", "v"), ("residences", "r"), ("leisure", "l")):
        sheet(
            folder / f"{name}.png",
            [path.read_text() for path in sorted(ART.glob(f"luxuries/{letter}?.svg"))],
            4,
        )


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
