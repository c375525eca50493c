#!/usr/bin/env python3
"""Writes contact sheets of the avatar into a folder: preview.py FOLDER [ZOOM]

The figures are put together as the game does it, from the written pictures and the layout header.
"""

import base64
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1]))

from flat_svg import ART, PIXELS_PER_UNIT, element, place, rect
from layout import ARTWORK_UNIT, HEADER

CELL = 190
TONES = (0, 50, 100)
LEVELS = range(9)


def read_offsets():
    """The header's offsets in logical units, by texture name."""
    names = [
        sex + layer
        for sex in "mf"
        for layer in ["f2"] + [f"{slot}{level}" for slot in "tmb" for level in LEVELS]
    ]
    pairs = re.findall(r"\{(-?[\d.]+)f, (-?[\d.]+)f\}", HEADER.read_text())
    return {
        name: (float(x) * ARTWORK_UNIT, float(y) * ARTWORK_UNIT)
        for name, (x, y) in zip(names, pairs, strict=True)
    }


def source(name):
    return (ART / "avatar" / f"{name}.svg").read_text()


def size(name):
    return [
        int(pixels) / PIXELS_PER_UNIT
        for pixels in re.search(r'width="(\d+)" height="(\d+)"', source(name)).groups()
    ]


def recoloured(markup, adjust):
    def replace(match):
        digits = match[1] if len(match[1]) == 6 else "".join(digit * 2 for digit in match[1])
        return (
            '"#'
            + "".join(f"{min(255, max(0, round(channel))):02x}" for channel in adjust(bytes.fromhex(digits)))
            + '"'
        )

    return re.sub(r'(?<!href=)"#([0-9a-f]{6}|[0-9a-f]{3})"', replace, markup)


def saturated(colour, factor):
    grey = 0.3086 * colour[0] + 0.6094 * colour[1] + 0.082 * colour[2]
    return [grey + (channel - grey) * factor for channel in colour]


def muted(colour):
    return [127.5 + (channel - 127.5) * 1.1 for channel in saturated(colour, 0.8)]


def skin(tone):
    return lambda colour: [
        channel - 0.8 * tone for channel in saturated(muted(colour), 1 + 0.03 * min(tone, 50) * 0.18)
    ]


def image(name, corner, adjust=muted, **more):
    address = (
        "data:image/svg+xml;base64," + base64.b64encode(recoloured(source(name), adjust).encode()).decode()
    )
    width, height = size(name)
    return element("image", href=address, x=corner[0], y=corner[1], width=width, height=height, **more)


def figure(offsets, sex, tone, top, middle, bottom):
    """A figure whose lower edge is centred on (0, 0)."""
    width, height = size(sex + "s")
    content = image("avatar_shadow", (0.45 * width - size("avatar_shadow")[0], -1), list) + image(
        sex + "s", (0, 0), skin(tone)
    )
    content += image(sex + "f20", offsets[sex + "f2"], list) + image(
        sex + "f2", offsets[sex + "f2"], style="mix-blend-mode:multiply"
    )
    content += "".join(
        image(name, offsets[name]) for name in (f"{sex}b{bottom}", f"{sex}m{middle}", f"{sex}t{top}")
    )
    return place(content, -width / 2, -height)


def alone(name):
    width, height = size(name)
    return image(name, (-width / 2, -(CELL + height) / 2))


def write_sheet(file, cells, columns, background, zoom):
    field = rect(-CELL / 2 + 1, 2 - CELL, CELL - 2, CELL - 2, 0, background)
    content = "".join(
        place(field + cell, (i % columns + 0.5) * CELL, (i // columns + 1) * CELL)
        for i, cell in enumerate(cells)
    )
    sheet = element(
        "svg",
        content,
        xmlns="http://www.w3.org/2000/svg",
        width=columns * CELL,
        height=-(-len(cells) // columns) * CELL,
    )
    subprocess.run(
        ["rsvg-convert", "-b", "#dedede", "-z", zoom, "-o", file], input=sheet.encode(), check=True
    )


def main(folder, zoom="2.25"):
    Path(folder).mkdir(parents=True, exist_ok=True)
    offsets = read_offsets()
    for sex, name in (("m", "male"), ("f", "female")):
        for tone in TONES:
            dressed = [figure(offsets, sex, tone, level, level, level) for level in LEVELS]
            write_sheet(f"{folder}/avatar_{name}_{tone}.png", dressed, 3, "#92c4a9", zoom)
        mixed = [
            figure(offsets, sex, 30, top, (top + 3 * row) % 9 * (row > 0), (top + 2 * row + 1) % 9)
            for row in range(4)
            for top in LEVELS
        ]
        write_sheet(f"{folder}/avatar_{name}_mixed.png", mixed, 9, "#92c4a9", zoom)
        write_sheet(
            f"{folder}/avatar_{name}_items.png",
            [alone(f"{sex}{slot}{level}") for slot in "tmb" for level in LEVELS],
            9,
            "#ffffff",
            zoom,
        )


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
