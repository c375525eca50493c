#!/usr/bin/env python3
"""Rewrites the avatar's pictures, the camera's masks and the table of the layers' places."""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1]))

import body
import bottoms_female
import bottoms_male
import middles
import tops_female
import tops_male
from drawing import BASE
from flat_svg import document, write
from layout import write_header

# Pixels in one unit of the drawing: small enough for a head of hair to fit the top bar's frame.
SCALE = 15 / 16

# Boxes are (left, top, width, height) in pixels from the top of the skull.
HEIGHT = round(BASE * SCALE)
EVERYTHING = (-220, -100, 440, 100 + HEIGHT)
FACE = (-64, 56, 128, 114)
FACE_MASK = (-66, 0, 132, 184)
SHADOW = (-244, 0, 244, HEIGHT)
# The game puts a man's photographed face 2 logical units left of the middle, so his head is there too.
SILHOUETTE = {"m": (-168, 0, 345, HEIGHT), "f": (-140, 0, 280, HEIGHT)}

WARDROBE = {
    "m": {"t": tops_male.LEVELS, "m": middles.MALE, "b": bottoms_male.LEVELS},
    "f": {"t": tops_female.LEVELS, "m": middles.FEMALE, "b": bottoms_female.LEVELS},
}


def framed(content, box):
    return document(box[2:], [round(pixels / SCALE, 2) for pixels in box], content)


def bounds(content):
    """The box round what is painted, so that an item is centred when it stands alone in the shop."""
    picture = subprocess.check_output(["rsvg-convert"], input=framed(content, EVERYTHING).encode())
    alpha = subprocess.check_output(
        ["convert", "png:-", "-alpha", "extract", "-depth", "8", "gray:-"], input=picture
    )
    left, top, width, height = EVERYTHING
    rows = [y for y in range(height) if any(alpha[y * width : (y + 1) * width])]
    columns = [x for x in range(width) if any(alpha[x::width])]
    bottom = min(rows[-1] + 2, height)
    return left + columns[0] - 1, top + rows[0] - 1, columns[-1] - columns[0] + 3, bottom - rows[0] + 1


def layers(sex):
    """(texture name, markup, box) of each picture of a sex."""
    yield sex + "s", body.silhouette(sex), SILHOUETTE[sex]
    yield sex + "f1", body.face_base(sex) + body.face(sex), FACE
    yield sex + "f20", body.face_base(sex), FACE
    yield sex + "f2", body.face(sex), FACE
    yield sex + "fm", body.face_mask(sex), FACE_MASK
    for slot, levels in WARDROBE[sex].items():
        for level, draw in enumerate(levels):
            content = draw()
            yield f"{sex}{slot}{level}", content, bounds(content) if content else (*SILHOUETTE[sex][:2], 4, 4)


def main():
    corners = {}
    for sex in WARDROBE:
        for name, content, box in layers(sex):
            write("avatar", name, framed(content, box))
            corners[name] = box[0] - SILHOUETTE[sex][0], box[1]
    write_header(corners)
    write("avatar", "avatar_shadow", framed(body.shadow(), SHADOW))
    write("camera", "MaleMask", framed(body.face_mask("m"), FACE_MASK))
    write("camera", "FemaleMask", framed(body.face_mask("f"), FACE_MASK))
    write("camera", "MaleGradientMask", framed(body.soft_face_mask(), FACE_MASK))


if __name__ == "__main__":
    main()
