"""What sits on the face: eyewear, and jewellery for the richer levels. Level 0 is bare."""

from drawing import DIAMOND, EMERALD, GILDED, GOLD, GOLD_LIT, GOLD_SHADE, RUBY, SAPPHIRE, WHITE
from drawing import along, bead, jewel, repeated, solid, strands, symmetric
from flat_svg import (
    both,
    circle,
    clipped,
    edged,
    ellipse,
    gradient,
    line,
    mirrored,
    path,
    place,
    ring,
    sparkle,
)

# The lens over the right half of the picture.
ROUND = "M9 98a22 22 0 1 0 44 0a22 22 0 1 0-44 0Z"
OBLONG = "M16 82H51Q58 82 57 90L55 106Q54 114 45 114H20Q12 114 10 106L9 90Q8 82 16 82Z"
TEARDROP = "M9 92C9 82 22 81 36 81C52 81 60 85 60 98C60 114 52 125 39 124C22 123 9 106 9 92Z"
CAT_EYE = "M9 96C10 84 36 84 61 79C60 102 50 116 32 116C17 116 8 108 9 96Z"
HEART = "M33 87C24 72 6 80 8 95C10 108 24 116 33 124C42 116 57 108 59 95C61 80 42 72 33 87Z"
HEXAGON = "M20 78H46L59 98 47 120H20L8 98Z"
BUTTERFLY = "M8 94C8 82 30 76 54 76Q65 77 64 90C63 112 56 126 38 125C20 124 8 110 8 94Z"

IVORY = "#f0e6d2"
CLEAR = gradient((0, "#9fd8ff", 0.08), (1, "#9fd8ff", 0.22))


def tinted(top, bottom, opacity=0.94):
    return gradient((0, top, min(1, opacity + 0.06)), (1, bottom, opacity))


def glasses(lens, glass, frame, width, trim=""):
    """A pair of glasses. The trim is drawn on the right half and mirrored."""
    streaks = "M12 130 40 70H50L22 130ZM27 130 55 70H58L30 130Z"
    gleam = path(streaks, WHITE, 0.1 if glass == CLEAR else 0.22)
    glare = clipped(lens, gleam) + mirrored(clipped(lens, place(mirrored(gleam), 66)))
    arms = line("M0 91Q5 91 9 94M57 91 72 89", frame, max(3, width * 0.85))
    cast = place(line(lens, "#5a2410", width, 0.14), 0, 3.5)
    return both(cast + arms + path(lens, glass)) + glare + both(line(lens, frame, width) + trim)


def tortoiseshell(lens):
    return line(lens, "#c47a24", 3.4, stroke_dasharray="3 11 1 7")


def bare():
    return ""


def wire_rims():
    return glasses(ROUND, CLEAR, "#4d5566", 3.2)


def horn_rims():
    return glasses(OBLONG, CLEAR, "#26232b", 6, line("M54 86h4", "#d9dee6", 2.2))


def sports_shades():
    visor = symmetric("M0 84Q40 80 70 84C70 102 60 116 40 117C24 118 14 112 8 102Q4 97 0 97")
    glare = path("M-50 120-28 80H-14L-36 120ZM26 120 48 80H54L32 120Z", WHITE, 0.35)
    brow = symmetric("M0 79Q40 74 73 80L74 92L66 89Q36 84 0 89")
    return (
        path(visor, gradient("#ffd92e", "#ff6a2b", "#c4208a"))
        + clipped(visor, glare)
        + solid(brow, "#23262f", both(line("M56 82l12 2", "#a6f23a", 3)), (0, 2))
    )


def browlines():
    brow = "M7 92Q6 78 18 78H54Q64 77 66 82L64 93 57 94Q56 86 48 86H20Q12 86 11 94Z"
    trim = (
        path(brow, "#53290f")
        + line("M16 82H54", "#c47a24", 3.4, stroke_dasharray="4 9 1 7")
        + ellipse(61, 84, 3, 1.6, GOLD_LIT)
    )
    return glasses(OBLONG, tinted("#1c4a3a", "#4f9a72", 0.8), GOLD, 2.6, trim)


def aviators():
    return glasses(TEARDROP, tinted("#153a8a", "#4fd0f2"), GOLD, 3.2, line("M0 81H30", GOLD, 3)) + sparkle(
        -54, 84, 8
    )


def tycoon_shades():
    trim = (
        line("M0 79H58Q64 79 64 86L72 88", GOLD, 5)
        + line("M0 78H56", GOLD_LIT, 1.6)
        + place(jewel(RUBY, GOLD), 62, 88, 0.5)
    )
    lens = "M9 82H60L58 108 46 120H22L11 106Z"
    return glasses(lens, tinted("#24102c", "#c2502a"), "#1d1a22", 7, line(lens, GOLD, 1.6) + trim) + sparkle(
        -40, 79, 9
    )


def monocle():
    curl = "M0 137C10 130 22 134 32 138C42 141 50 137 48 128C58 136 52 152 34 151C20 150 8 148 0 143Z"
    moustache = both(path(curl, "#3d271c") + strands("#7a5238", (6, 138, 20, 137, 38, 145, 3)))
    chain = repeated(bead(GOLD), along((52, 114), (58, 216), (76, 128), 19), 0.5)
    glass = path(ROUND, CLEAR) + clipped(ROUND, path("M12 130 40 70H50L22 130Z", WHITE, 0.14))
    rim = (
        ring(31, 98, 23, GOLD_SHADE, 7)
        + ring(31, 98, 23, GOLD, 4.4)
        + ring(31, 98, 23, WHITE, 2.2, stroke_dasharray="0.1 7.1")
    )
    return moustache + chain + glass + rim + place(jewel(SAPPHIRE, GOLD), 50, 114, 0.6) + sparkle(14, 80, 8)


def diamond_shades():
    lens = "M9 84H62L60 106Q58 120 44 120H26Q13 120 11 106Z"
    stones = (
        along((4, 81), (34, 80), (64, 80), 7)
        + along((63, 92), (63, 122), (42, 122), 5)
        + along((31, 122), (10, 122), (9, 94), 5)
    )
    trim = (
        line(lens, GOLD_SHADE, 1.5)
        + repeated(jewel(DIAMOND, WHITE), stones, 0.36)
        + place(jewel(RUBY, GOLD), 68, 84, 0.75)
    )
    dollar = line("M5-5C4-9-5-9-5-4C-5 1 5-1 5 4C5 9-4 9-5.5 5M0-11V11", GOLD_LIT, 2.6)
    signs = place(dollar, 36, 102, 0.9) + place(dollar, -36, 102, 0.9)
    return (
        glasses(lens, tinted("#1b0f38", "#7a2fd0"), GOLD, 11, trim)
        + signs
        + sparkle(-60, 74, 12)
        + sparkle(54, 124, 9)
    )


def pink_rims():
    return glasses(ROUND, CLEAR, "#f0408a", 4)


def cat_eyes():
    return glasses(
        CAT_EYE,
        CLEAR,
        "#0d8f96",
        4.6,
        path("M34 84 68 73Q66 86 58 96L57 85Z", "#0d8f96") + circle(61, 81, 1.8, WHITE),
    )


def hearts():
    return glasses(HEART, tinted("#ff3d7f", "#ffa3b8", 0.55), "#e81e3c", 5)


def big_shades():
    return glasses(
        BUTTERFLY,
        tinted("#2c160e", "#a8642e", 0.82),
        "#4a220d",
        6.5,
        tortoiseshell(BUTTERFLY) + circle(64, 86, 3, GOLD),
    )


def hexagons():
    hoop = ellipse(74, 142, 9, 16, "none", stroke=GILDED, stroke_width=4.5)
    return both(hoop) + glasses(HEXAGON, tinted("#7a3fd6", "#ff9f8a", 0.62), GOLD, 3.2) + sparkle(-48, 79, 8)


def pearl_shades():
    wing = edged("M30 83 71 70Q69 88 58 100L57 84Z", IVORY, GOLD_SHADE, 1.2) + repeated(
        bead(GOLD), [(63, 78), (55, 80), (61, 86)], 0.45
    )
    drops = repeated(bead(), [(71, 128), (72, 139)], 0.9) + place(bead(), 72, 154, 1.8)
    return both(drops) + glasses(
        CAT_EYE, tinted("#16141f", "#4a3d66"), GOLD_SHADE, 8, line(CAT_EYE, IVORY, 5.6) + wing
    )


def jewelled_shades():
    stones = repeated(jewel(DIAMOND, WHITE), along((12, 85), (30, 74), (56, 75), 6), 0.38) + place(
        jewel(EMERALD, GOLD), 65, 79, 0.8
    )
    drops = (
        line("M71 124V150", GOLD, 2.4)
        + repeated(jewel(DIAMOND, GOLD), [(71, 128), (71, 140)], 0.48)
        + place(jewel(EMERALD, GOLD), 71, 158, 1.15)
    )
    return (
        both(drops)
        + glasses(BUTTERFLY, tinted("#06382e", "#2fc497", 0.78), GOLD, 6, stones)
        + sparkle(-36, 72, 10)
    )


def ball_mask():
    outline = symmetric("M0 80C14 66 40 68 58 68Q76 66 88 52C90 84 78 118 46 124C26 126 12 116 0 110")
    eye = "M13 101C15 82 42 80 53 93C46 111 24 112 13 101Z"
    eyes = eye + "M-13 101C-15 82-42 80-53 93C-46 111-24 112-13 101Z"
    scrolls = line(
        "M58 104C70 100 76 84 68 80C62 78 60 86 65 87M20 77Q40 70 58 77M28 116Q44 120 56 112", GOLD, 2
    )
    mask = (
        path(outline + eyes, gradient("#8b3fe0", "#45178f"), fill_rule="evenodd")
        + line(outline, GOLD, 4.5)
        + both(line(eye, GOLD, 3) + scrolls)
    )
    stones = repeated(jewel(DIAMOND, WHITE), along((14, 72), (40, 66), (62, 68), 6), 0.34) + place(
        jewel(RUBY, GOLD), 85, 58, 0.7
    )
    drops = (
        path("M72 122 85 148H59Z", GILDED)
        + place(jewel(RUBY), 72, 140, 0.6)
        + repeated(jewel(DIAMOND, GOLD), [(60, 156), (72, 161), (84, 156)], 0.55)
    )
    return (
        both(drops)
        + mask
        + both(stones)
        + place(jewel(RUBY, GOLD), 0, 84, 1)
        + sparkle(-72, 68, 11)
        + sparkle(60, 118, 8)
    )


MALE = (
    bare,
    wire_rims,
    horn_rims,
    sports_shades,
    browlines,
    aviators,
    tycoon_shades,
    monocle,
    diamond_shades,
)
FEMALE = (bare, pink_rims, cat_eyes, hearts, big_shades, hexagons, pearl_shades, jewelled_shades, ball_mask)
