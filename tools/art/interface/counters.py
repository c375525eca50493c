"""The badges that stand beside the buildings on the map, and the ranking's medals."""

from flat_svg import circle, edged, gradient, line, place, rect, ring, star
from motifs import CHARCOAL, GOLD, GOLD_DEEP, GOLD_LIT, RED, WHITE


def pill(width, height, rim, top, bottom):
    inside = rect(1.5, 1.5, width - 3, height - 3, height / 2 - 1.5, gradient(top, bottom))
    return width, height, rect(0, 0, width, height, height / 2, rim) + inside


def medal(light, plain, dark):
    rim = edged(star(0, 0, 14.2, 13, 16), gradient(light, dark, towards=(0.5, 1)), dark, 0.9)
    face = circle(0, 0, 11.2, dark) + circle(0, 0, 10.4, gradient(light, plain, towards=(0.5, 1)))
    return 30, 30, place(rim + face + line("M-8.2-2.5A8.6 8.6 0 0 1-3-8", WHITE, 1.2, 0.7), 15, 15)


def pictures():
    return {
        "countdown_bg": pill(90, 26, WHITE, "#56514f", CHARCOAL),
        "position_bg": pill(116, 28, WHITE, "#56514f", CHARCOAL),
        "bankrupt_bg": pill(90, 26, RED, "#2e1414", "#1c0d0e"),
        "medal_bg": (44, 44, circle(22, 22, 21, "#44c47f") + ring(22, 22, 21.2, WHITE, 1.5)),
        "medal_gold": medal(GOLD_LIT, GOLD, GOLD_DEEP),
        "medal_silver": medal("#ffffff", "#ccd4dd", "#8793a3"),
        "medal_brown": medal("#cf8b55", "#a05e30", "#6e3c1d"),
    }
