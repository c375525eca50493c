#!/usr/bin/env python3
"""Writes a contact sheet of each family of interface pictures, every picture labelled with its name.

Usage: preview.py FOLDER. Needs rsvg-convert, ImageMagick and the game's typeface (fonts-roboto-unhinted).
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

ART = Path(__file__).resolve().parents[3] / "assets/art"
FAMILIES = ("buttons", "icons", "counters", "gems", "camera")
# Light pictures show on the dark ground, dark ones on the light; one sheet has both halves.
GROUNDS = ("#dedede", "#3d3938")
# ImageMagick's own default face comes with no package that the game needs, so the labels use the game's.
FONT = "RobotoCondensed-Medium.ttf"


def font():
    """The game's typeface, from wherever the system keeps its fonts."""
    data_home = os.environ.get("XDG_DATA_HOME") or Path.home() / ".local/share"
    data_dirs = (os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share").split(":")
    for folder in (data_home, *data_dirs):
        for found in sorted((Path(folder) / "fonts").rglob(FONT)):
            return found
    sys.exit(f"{FONT} is missing: install fonts-roboto-unhinted")


def tile(picture, ground, folder):
    target = Path(folder) / f"{picture.stem}-{ground[1:]}.png"
    subprocess.run(["rsvg-convert", "-b", ground, "-o", target, picture], check=True)
    return target


def sheet(target, pictures):
    with tempfile.TemporaryDirectory() as folder:
        arguments = []
        for picture in pictures:
            for ground in GROUNDS:
                arguments += ["-label", picture.stem, tile(picture, ground, folder)]
        options = ["-background", "#c8c8c8", "-tile", "8x", "-geometry", "240x180>+10+10", "-depth", "8"]
        options += ["-font", font(), "-pointsize", "16"]
        subprocess.run(["montage", *arguments, *options, target], check=True)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for family in FAMILIES:
        sheet(folder / f"{family}.png", sorted((ART / family).glob("*.svg")))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
