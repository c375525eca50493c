"""The buttons. Their labels are dark, so their faces are light."""

from flat_svg import (
    circle,
    edged,
    element,
    gradient,
    line,
    lit,
    mix,
    path,
    place,
    radial,
    rect,
    ring,
    sparkle,
)
from motifs import CHARCOAL, RED, SHADOW, WHITE, bolt

# The face's top, the face's bottom and the lip under it.
YELLOW_KEY = ("#fff284", "#fddf45", "#d9ac26")
AMBER_KEY = ("#ffd98a", "#ffb845", "#d4862a")
BLUE_KEY = ("#b5e6fb", "#7fcdf2", "#4799c7")
GREY_KEY = ("#e9e9e9", "#dedede", "#c3c4c7")
WHITE_KEY = ("#ffffff", "#edf1f3", "#b4bfc9")
MINT_KEY = ("#dcf7e4", "#97dbb3", "#549e78")


def key(width, height, colours, pressed=False, emblem=""):
    """A raised key; pressed, its face sinks onto its lip. The emblem is centred on the face."""
    top, bottom, lip = colours
    depth, radius = height / 11, height / 5
    sunk = depth * 0.7 if pressed else 0
    face = gradient(mix(bottom, lip, 0.3), bottom) if pressed else gradient(top, bottom)
    content = rect(0, sunk, width, height - sunk, radius, lip) + rect(
        0, sunk, width, height - depth, radius, face
    )
    if not pressed:
        content += line(f"M2.2 {radius + 1:g}Q2.2 2.2 {radius + 1:g} 2.2H{width - radius:g}", WHITE, 1.4, 0.6)
    return width, height, content + (place(emblem, width / 2, sunk + (height - depth) / 2) if emblem else "")


def round_key(size, colours, emblem=""):
    top, bottom, lip = colours
    middle, radius, depth = size / 2, size * 0.455, size * 0.022
    gleam = line("M-.8-.34A.87.87 0 0 1-.2-.85", WHITE, 0.055, 0.85)
    content = (
        circle(middle, middle + depth / 2, middle - depth / 2, radial((0.86, SHADOW, 0.34), (1, SHADOW, 0)))
        + circle(middle, middle + depth, radius + 0.6, lip)
        + circle(middle, middle - depth, radius + 0.6, lip)
        + circle(middle, middle - depth, radius, gradient(top, bottom, towards=(0.35, 1)))
        + ring(middle, middle - depth, radius - 0.7, WHITE, 1.4, 0.55)
        + place(gleam, middle, middle - depth, radius)
    )
    return size, size, content + (place(emblem, middle, middle - depth) if emblem else "")


def film():
    """A strip of film with a play sign: the mark of an advert."""
    holes = "".join(f"M{x} {y}h2.6v2.8h-2.6z" for x in (-14, 11.4) for y in (-9, -3.9, 1.1, 6.2))
    return (
        rect(-16, -10.5, 32, 24, 4, SHADOW, 0.18)
        + rect(-16, -12, 32, 24, 4, "#2d4f76")
        + rect(-9.5, -9.5, 19, 19, 2, gradient("#6fd6a0", "#35a56d"))
        + path(holes, "#d9f1fc")
        + edged("M-2.6-4.4 4.4 0-2.6 4.4Z", WHITE, WHITE, 1.6)
    )


def cross(size, colour, width):
    return line(f"M-{size}-{size} {size} {size}M{size}-{size}-{size} {size}", colour, width)


def close_button():
    disc = circle(0, 1.5, 17.5, "#c9362c") + circle(0, -0.5, 17.5, gradient("#ff7566", RED))
    return (
        46,
        46,
        place(disc + place(cross(6.2, "#c9362c", 4), y=0.8) + place(cross(6.2, WHITE, 4), y=-0.5), 23, 23),
    )


def remove_button():
    disc = (
        circle(0, 0.8, 14, SHADOW, 0.22)
        + circle(0, 0, 13.5, WHITE)
        + circle(0, 0, 11.5, gradient("#6f6a68", CHARCOAL))
    )
    return 30, 30, place(disc + cross(4, WHITE, 2.7), 15, 14.8)


def calendar():
    days = "".join(
        rect(13 + 9.3 * column, 26 + 8.2 * row, 6.4, 5.6, 1.4, RED if (column, row) == (2, 1) else "#b3bfca")
        for row in range(3)
        for column in range(4 if row < 2 else 3)
    )
    sheet = rect(6, 10, 48, 47, 7, "#a9b5c1") + rect(6, 8, 48, 46, 7, "#eef2f5")
    header = path("M6 22V15Q6 8 13 8H47Q54 8 54 15V22Z", gradient("#7cc9a0", "#4fa57b")) + rect(
        6, 22, 48, 1.6, 0, SHADOW, 0.1
    )
    rings = (
        circle(19, 14, 3.2, "#3a7c5c")
        + circle(41, 14, 3.2, "#3a7c5c")
        + line("M19 5v9M41 5v9", CHARCOAL, 3.6)
    )
    return 60, 60, sheet + header + rings + days + path("M54 43V47Q54 54 47 54H43V47Q43 43 47 43Z", "#d0d8df")


def checkbox(checked):
    if not checked:
        return (
            32,
            32,
            rect(1, 1, 30, 30, 7.5, "#aab3b8")
            + rect(3, 3, 26, 26, 5.5, "#dfe4e7")
            + rect(3, 5.5, 26, 23.5, 5.5, WHITE),
        )
    tick = "M9 15.5 14 20.5 23 10"
    box = rect(1, 1, 30, 30, 7.5, "#3b8f65") + rect(1, 1, 30, 27.8, 7.5, gradient("#74d3a0", "#4cb680"))
    return 32, 32, box + place(line(tick, "#3b8f65", 4), y=1.2) + line(tick, WHITE, 4)


def street_sign():
    """A road that points down to the suburbs. The game turns it over there, so it is lit evenly."""

    def plate(half, radius, fill, opacity=1):
        return place(rect(-half, -half, 2 * half, 2 * half, radius, fill, opacity), turn=45)

    plates = plate(29.5, 11, SHADOW, 0.12) + plate(28, 9.5, SHADOW, 0.18) + plate(27, 8.5, WHITE)
    plates += plate(24, 6, radial("#58bd8c", "#338f66"))
    arrow = edged("M-6.5-18H6.5V3H16L0 21-16 3H-6.5Z", WHITE, WHITE, 2.6)
    markings = element("path", d="M0-16v4M0-6.5v4M0 3v4", stroke="#3c9a6f", stroke_width=2.2)
    return 76, 76, place(plates + arrow + markings, 38, 38)


def pictures():
    advert = (
        place(film(), -2, -2, 1.35, -6)
        + place(bolt(), 18, 12, 1.05)
        + sparkle(-20, 21, 4, lit(BLUE_KEY[0], 0.9))
    )
    drawn = {
        "dbutton": key(104, 44, GREY_KEY),
        "round_button": round_key(84, WHITE_KEY),
        "round_button_ad": round_key(84, BLUE_KEY, advert),
        "avatar_button": round_key(68, WHITE_KEY),
        "work_button": round_key(116, MINT_KEY),
        "work_button_disabled": round_key(116, ("#e6e6e6", "#c6c7c9", "#8f9196")),
        "close_button": close_button(),
        "remove_button": remove_button(),
        "calendar": calendar(),
        "checkbox": checkbox(False),
        "checkbox_checked": checkbox(True),
        "street_sign": street_sign(),
    }
    for suffix, pressed in (("", False), ("_pressed", True)):
        drawn["button" + suffix] = key(104, 44, YELLOW_KEY, pressed)
        drawn["ebutton" + suffix] = key(104, 44, AMBER_KEY, pressed)
        drawn["abutton" + suffix] = key(56, 44, BLUE_KEY, pressed, film())
        drawn["large_button" + suffix] = key(220, 60, YELLOW_KEY, pressed)
    return drawn
