"""Shapes and shading that every layer of the figure shares.

All layers are drawn in one space: x = 0 runs down the middle of the face, y = 0 is the top of the
skull and y = BASE is the flat lower edge. The eyes are at (±30, 97).
"""

import math
import re

from flat_svg import circle, clipped, edged, gradient, lit, number, path, place, polygon, shaded, shared

BASE = 320

WHITE = "#ffffff"
# White cloth, kept dull enough to show on a white shop tile once the game has raised its contrast.
LINEN = "#e6e9f0"
SHADE = "#1d2142"
GOLD_LIT, GOLD, GOLD_SHADE = "#ffe680", "#f7bd23", "#cf8a0e"
RUBY, SAPPHIRE, EMERALD, DIAMOND = "#e81e3c", "#1f6fe8", "#0fae6a", "#b4e8ff"
GILDED = gradient(GOLD_LIT, GOLD, GOLD_SHADE, towards=(0.6, 1))


def symmetric(half):
    """A closed outline from its right half, which is given in absolute M, L, Q and C steps."""
    steps = [
        (letter, re.findall(r"-?[\d.]+", values))
        for letter, values in re.findall(r"([MLQC])([^MLQC]+)", half)
    ]
    points = [[f"{number(-float(x))} {y}" for x, y in zip(values[::2], values[1::2])] for _, values in steps]
    back = "L" + points[-1][-1]
    for i in range(len(steps) - 1, 0, -1):
        back += steps[i][0] + " ".join(points[i][-2::-1] + [points[i - 1][-1]])
    return half + back + "Z"


def outside(outline):
    """Everything but the outline, when filled even-odd."""
    return "M-300-200H300V400H-300Z" + outline


def solid(outline, colour, details="", depth=(12, 5), shine=0.16, form=None):
    """A shape in three tones, lit from the upper left. The details are painted onto it, under the shading.

    The shading follows the form, where that is not the outline itself.
    """

    def rim(tone, opacity, x, y):
        return place(path(outside(form or outline), tone, opacity, fill_rule="evenodd"), x, y)

    x, y = depth
    return path(outline, colour) + clipped(
        outline, details + rim(SHADE, 0.2, -x, -y) + rim(WHITE, shine, x / 2.5, y)
    )


def raised(outline, colour, drop=4):
    """A collar, lapel or brim, with the shadow that it throws on what lies under it."""
    return place(path(outline, SHADE, 0.2), 0, drop) + path(outline, colour)


def strands(colour, *curves, opacity=1):
    """Strokes that taper at both ends. Each curve is (x, y, bend x, bend y, end x, end y, width)."""
    outline = ""
    for x, y, bend_x, bend_y, end_x, end_y, width in curves:
        length = math.hypot(end_x - x, end_y - y)
        across_x, across_y = (y - end_y) / length * width, (end_x - x) / length * width
        outline += f"M{x} {y}Q{bend_x + across_x:.0f} {bend_y + across_y:.0f} {end_x} {end_y}"
        outline += f"Q{bend_x - across_x:.0f} {bend_y - across_y:.0f} {x} {y}Z"
    return path(outline, colour, opacity)


def along(start, bend, end, count):
    """Points spread over a quadratic curve, both ends included."""
    shares = (i / (count - 1) for i in range(count))
    return [
        tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, bend, end))
        for t in shares
    ]


def repeated(content, points, scale=1):
    return "".join(place(shared(content), x, y, scale) for x, y in points)


def bead(colour="#f0e8df"):
    """A pearl or a ball of radius 5."""
    return (
        circle(0, 0, 5, shaded(colour, 0.36)) + circle(-0.6, -0.7, 4, colour) + circle(-1.7, -1.9, 1.3, WHITE)
    )


def jewel(colour, setting=GOLD_SHADE):
    """A cut stone of radius 10 in its setting."""
    corners = [(0, -10), (8, -5), (8, 5), (0, 10), (-8, 5), (-8, -5)]
    return shared(
        edged(polygon(corners), colour, setting, 3.6)
        + path(polygon(corners), shaded(colour, 0.3))
        + path("M0-10 8-5-8 5V-5Z", lit(colour, 0.5))
        + path(polygon((x * 0.58, y * 0.58) for x, y in corners), colour)
        + circle(-2.6, -3.6, 1.7, WHITE)
    )


def flower(petal, heart):
    """A blossom of radius 20."""
    leaf = path("M0 0C-14-8-11-21 0-20C11-21 14-8 0 0Z", petal) + path(
        "M0 0Q-5-7 0-13Q5-7 0 0Z", shaded(petal, 0.25)
    )
    return "".join(place(shared(leaf), turn=turn) for turn in range(0, 360, 72)) + circle(0, 0, 4.5, heart)
