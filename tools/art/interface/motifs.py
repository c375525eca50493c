"""Colours and small motifs that several interface pictures share. Motifs are centred on (0, 0)."""

from flat_svg import circle, edged, ellipse, gradient, line, path, place, radial, rect, ring, shared

CHARCOAL = "#3d3938"
GREEN = "#92c4a9"
YELLOW = "#feea5b"
RED = "#ff4a3c"
WHITE = "#fff"
SHADOW = "#1c2233"

GOLD_LIT, GOLD, GOLD_SHADE, GOLD_DEEP = "#ffe97d", "#fcc93a", "#e9a322", "#bd7a17"

# From the brightest facet to the darkest.
BLUE_GEM = ("#e2f8ff", "#a8e6fc", "#6bcdf4", "#3aaee6", "#2384c4")
PINK_GEM = ("#ffe6f3", "#ffb3d6", "#f981b8", "#e5559b", "#b83880")


def ground_shadow(x, y, radius_x, radius_y):
    return ellipse(x, y, radius_x, radius_y, radial((0.45, SHADOW, 0.26), (1, SHADOW, 0)))


def dollar(colour, width=2.2):
    """A dollar sign 17 high."""
    return line("M3.8-3.6C3-6.6-3.9-6.8-3.9-3C-3.9.6 4-.8 4 3C4 6.8-3.4 6.8-4.2 3.4M0-8.2V8.2", colour, width)


def gem(tones=BLUE_GEM):
    """A cut gem 24 wide and 20 high."""
    glint, light, plain, dim, dark = tones
    return shared(
        edged("M-6.5-9H6.5L11.5-2.5 0 10-11.5-2.5Z", dim, dark, 1)
        + path("M-6.5-9-11.5-2.5H-4.8Z", light)
        + path("M-6.5-9H0L-4.8-2.5Z", glint)
        + path("M0-9 4.8-2.5H-4.8Z", light)
        + path("M0-9H6.5L4.8-2.5Z", plain)
        + path("M-11.5-2.5H-4.8L0 10Z", dim)
        + path("M-4.8-2.5H4.8L0 10Z", plain)
        + path("M4.8-2.5H11.5L0 10Z", dark)
        + path("M-4.8-2.5H-1.6L0 10Z", light, 0.6)
    )


def coin():
    """A gold coin of radius 10."""
    return shared(
        circle(0.7, 0.9, 10, GOLD_DEEP)
        + circle(0, 0, 10, gradient(GOLD_LIT, GOLD, towards=(0.6, 1)))
        + circle(0, 0, 7.6, GOLD_SHADE)
        + circle(0.3, 0.4, 7.1, GOLD)
        + place(dollar(GOLD_DEEP, 2.6), scale=0.58)
    )


def banknote():
    """A note 48 wide and 27 high."""
    return shared(
        rect(-24, -13.5, 48, 27, 3, gradient("#8fdcab", "#5fbf88", towards=(0.5, 1)))
        + path("M-16-10H16Q16-6 20.5-6V6Q16 6 16 10H-16Q-16 6-20.5 6V-6Q-16-6-16-10Z", "#3d9c68")
        + circle(0, 0, 8.4, "#e0f7e4")
        + place(dollar("#2f8557", 2.7), scale=0.68)
        + ring(-14, 0, 1.6, "#a6e6bb", 1.2)
        + ring(14, 0, 1.6, "#a6e6bb", 1.2)
    )


def bolt():
    """A lightning bolt 28 high."""
    return (
        edged("M3.8-12.5-8.5 2.2H-1.4L-3.8 12.5 8.5-3.2H1.4Z", YELLOW, "#e0961c", 1.7)
        + path("M3.8-12.5-8.5 2.2H-1.4L-3.8 12.5 8.5-3.2H1.4Z", YELLOW)
        + path("M8.5-3.2-3.8 12.5 2.4-.6H-2L3.8-12.5 1.4-3.2Z", "#fcc733")
        + line("M.2-6.4-5 0", "#fffbe0", 1.1)
    )
