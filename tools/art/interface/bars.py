"""Panels, gauges, tags and badges: the pictures that carry a text or are stretched."""

from flat_svg import (
    around,
    circle,
    clipped,
    edged,
    gradient,
    line,
    path,
    place,
    polygon,
    radial,
    rect,
    ring,
    star,
)
from motifs import CHARCOAL, GOLD, GOLD_DEEP, GOLD_LIT, GOLD_SHADE, GREEN, SHADOW, WHITE, YELLOW


def avatar_frame():
    """Opaque throughout, because its alpha also masks the figure."""
    outline = "M10 0H82Q92 0 92 10V72Q92 82 82 82H10Q0 82 0 72V10Q0 0 10 0Z"
    rays = "".join(
        polygon([(46, 46), around(46, 46, 70, at), around(46, 46, 70, at + 15)]) for at in range(7, 360, 30)
    )
    field = path(outline, radial("#c3e6d1", GREEN)) + clipped(outline, path(rays, WHITE, 0.13))
    return 92, 82, field + rect(1, 1, 90, 80, 9, "none", stroke="#dff2e7", stroke_width=2)


def menu_bookmark():
    panel = rect(2, 0, 120, 74, 9, "#77716e") + rect(2, 0, 120, 72.6, 9, gradient("#121010", "#262322"))
    return 124, 74, panel


def energy_track():
    marks = "".join(polygon([around(70, 70, 60.5, at), around(70, 70, 64.5, at)]) for at in range(0, 360, 15))
    return 140, 140, circle(70, 70, 70, WHITE) + circle(70, 70, 68, CHARCOAL) + line(marks, "#676564", 1.4)


def energy_fill():
    """A whole ring: the game cuts the sector that shows the energy left."""
    return (
        140,
        140,
        ring(70, 70, 61.8, "#f4bb2b", 9.6) + ring(70, 70, 63, YELLOW, 7) + ring(70, 70, 64.6, "#fff8b8", 1.4),
    )


def level_counter():
    rosette = edged(star(0, 0, 19, 16.6, 12), gradient(GOLD, GOLD_SHADE), GOLD_SHADE, 2)
    face = circle(0, 0, 15, GOLD_DEEP, 0.55) + circle(0, 0, 14.2, gradient("#fffbd9", GOLD_LIT))
    return 42, 42, place(rosette + face, 21, 21)


def item_counter():
    """Its middle column is stretched into a pill, so its colours change only from top to bottom."""
    return 32, 32, circle(16, 16, 16, WHITE) + circle(16, 16, 14, gradient("#4d6480", "#2b3a52"))


def price_tag(top, bottom, lip):
    """The point and the hole end before the stretched column, at a tenth of the width."""
    hole = "M3.6 13a1.9 1.9 0 1 0 3.8 0a1.9 1.9 0 1 0-3.8 0Z"
    side = path("M7.8 26.5V28H77Q82 28 82 23V20H3.4L6.2 26.8Q6.8 28 7.8 28Z", lip)
    face = (
        "M7.8 0H77Q82 0 82 5V21Q82 26 77 26H7.8Q6.8 26 6.2 24.9L.5 14.5Q-.2 13 .5 11.5L6.2 1.1Q6.8 0 7.8 0Z"
    )
    return 82, 28, side + path(face + hole, gradient(top, bottom), fill_rule="evenodd")


def price_marker(top, bottom):
    return 84, 24, path("M0 0H72Q74 0 75.4 1.6L84 12 75.4 22.4Q74 24 72 24H0Z", gradient(top, bottom))


def wheel_marker():
    pin = "M20 51 6.5 26A16 16 0 1 1 33.5 26Z"
    body = place(edged(pin, SHADOW, "none", 0, 0.3), 1.5, 3) + edged(pin, GOLD, WHITE, 2.6)
    body += path("M20 48.5V2.7A14.7 14.7 0 0 1 32.4 25.3Z", GOLD_SHADE, 0.7)
    return 40, 56, body + circle(20, 17.5, 7, GOLD_DEEP) + circle(20, 17, 5.6, WHITE)


def pictures():
    prestige = rect(0, 0, 80, 40, 16, gradient("#b99a55", "#7d6433")) + rect(
        2, 2, 76, 36, 14, gradient("#3b3340", "#241f29")
    )
    fade = gradient((0, SHADOW, 0), (0.35, SHADOW, 0.04), (0.7, SHADOW, 0.18), (1, SHADOW, 0.38))
    return {
        "avatar_bg": avatar_frame(),
        "menu_bookmark": menu_bookmark(),
        "bottom_menu_gradient": (16, 180, rect(0, 0, 16, 180, 0, fade)),
        "work_btn_outline": energy_track(),
        "work_btn_outline_fill": energy_fill(),
        "stock_progressbar": (24, 4, rect(0, 0, 24, 4, 1, gradient("#bee8d0", GREEN))),
        "level_counter": level_counter(),
        "item_counter": item_counter(),
        "prestige_bg": (80, 40, prestige),
        "price_tag": price_tag("#6c9a82", "#587f6b", "#426352"),
        "price_tag_blue": price_tag("#357fc2", "#2866a6", "#1c4c80"),
        "marker_positive": price_marker("#3db876", "#279a5d"),
        "marker_negative": price_marker("#ff5a4c", "#e63c2f"),
        "wheel_marker": wheel_marker(),
    }
