#!/usr/bin/env python3
"""Rewrites the pictures of the interface: buttons, icons, map counters and gem packs."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1]))

import bars
import buttons
import counters
import gems
import icons
from flat_svg import PIXELS_PER_UNIT, document, write

# Each module's `pictures` gives, by texture name, (logical width, logical height, markup).
FAMILIES = (("buttons", buttons), ("icons", bars), ("icons", icons), ("counters", counters), ("gems", gems))


def main():
    for family, module in FAMILIES:
        for name, (width, height, content) in module.pictures().items():
            pixels = round(width * PIXELS_PER_UNIT), round(height * PIXELS_PER_UNIT)
            write(family, name, document(pixels, (0, 0, width, height), content))


if __name__ == "__main__":
    main()
