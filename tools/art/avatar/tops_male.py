"""A man's hair and hats, from an uncut mop to a crown."""

from drawing import EMERALD, GILDED, GOLD, GOLD_LIT, GOLD_SHADE, LINEN, RUBY, SAPPHIRE, SHADE
from drawing import along, jewel, repeated, solid, strands
from flat_svg import both, circle, edged, ellipse, line, path, place, rect, ring, sparkle
from hair import BLACK, BLOND, BROWN, CHESTNUT, SILVER, circlet, hair, knitted_hat, on_forehead


def cut(outline, colour, lights, darks):
    return on_forehead("m", outline) + hair(outline, colour, lights, darks)


def temples(colour):
    """What shows of short hair under a hat."""
    side = "M30 40H74Q81 52 83 66L78 64Q81 80 74 90L69 100Q63 92 62 80L58 85Q54 76 53 68L46 71Q36 60 30 40Z"
    return both(hair(side, colour, [(62, 58, 71, 70, 70, 86, 3)]))


def mop():
    outline = (
        "M-65 110-71 110C-78 88-84 62-76 38L-83 33Q-74 30-70 22C-60 0-40-12-16-13L-20-21Q-6-20 4-14L12-22 17-13"
        "C52-10 76 10 78 42C80 66 76 90 71 110L65 110C65 90 62 74 55 58Q50 55 46 48L44 60Q30 56 22 45L21 60"
        "Q2 58-10 45L-14 57Q-28 54-36 46Q-44 56-56 60C-62 74-65 90-65 110Z"
    )
    lights = [(-62, 34, -50, 6, -18, 0, 7), (-36, 26, -22, 10, 2, 6, 5), (10, 2, 36, 0, 54, 18, 4)]
    return cut(
        outline,
        BROWN,
        lights,
        [
            (-16, 22, -16, 36, -10, 46, 4),
            (14, 18, 15, 34, 22, 46, 4),
            (40, 24, 42, 38, 47, 50, 4),
            (-32, 30, -36, 38, -36, 47, 3),
        ],
    )


def cap():
    dome = "M-75 58C-80 4-46-18 0-18S80 4 75 58Q0 36-75 58Z"
    panel = path("M-46 50C-46 10-26-12 0-18C26-12 46 10 46 50Z", "#ece8e0") + edged(
        "M6 -2-11 19H-1L-6 34 11 12H1Z", GOLD, GOLD_SHADE, 2
    )
    peak = "M-77 54Q0 22 77 54C84 60 86 72 80 73Q0 40-80 73C-86 72-84 60-77 54Z"
    top = ellipse(0, -18, 9, 5, "#174fa3") + solid(dome, "#1f74e0", panel)
    return (
        on_forehead("m", peak, 10)
        + temples(BROWN)
        + top
        + solid(peak, "#1a5cbd", line("M-72 59Q0 31 72 59", "#8fc2ff", 1.5, stroke_dasharray="4 4"), (6, 4))
    )


def beanie():
    fringe = "M-56 50H50Q40 66 24 66L26 58Q10 70-8 67L-4 60Q-30 70-56 62Z"
    return (
        on_forehead("m", fringe, 5)
        + temples(CHESTNUT)
        + path(fringe, CHESTNUT)
        + knitted_hat("#12909c", "#ffd470")
    )


def quiff():
    outline = (
        "M-65 110-71 110C-76 88-81 60-74 38C-72 22-66 12-56 8C-54-10-34-22-12-24L-14-30Q6-30 22-24L28-32Q40-26 46-17L62-22"
        "Q64-10 62-2L74-2Q73 8 69 14C82 36 77 82 71 110L65 110C65 88 62 70 54 50C36 42 16 42-4 48C-24 52-42 48-52 42C-60 62-65 88-65 110Z"
    )
    lights = [
        (-46, 30, -46, -6, -6, -16, 8),
        (-24, 36, -20, 2, 22, -16, 7),
        (2, 32, 14, 6, 50, -8, 6),
        (30, 30, 44, 14, 62, 8, 4),
    ]
    darks = [
        (-52, 44, -60, 24, -55, 6, 5),
        (-34, 48, -38, 16, -16, -2, 3),
        (-10, 48, -8, 18, 18, -2, 4),
        (18, 44, 28, 18, 54, 2, 4),
        (-70, 44, -66, 70, -68, 108, 7),
        (66, 40, 68, 70, 68, 108, 7),
    ]
    return cut(outline, BLOND, lights, darks)


def slicked():
    outline = (
        "M-65 116-71 114C-77 88-84 58-77 34C-73 18-62 8-50 8C-44-16-10-26 20-23C58-20 80 4 80 36C81 62 76 90 71 114L65 116"
        "C65 90 63 70 55 50C40 46 24 44 14 45C4 50 2 58 10 64C-4 64-10 54-6 44C-22 44-36 40-46 34C-58 50-65 84-65 116Z"
    )
    lights = [
        (-42, 22, -26, -18, 26, -14, 8),
        (-32, 28, 0, -6, 56, 4, 6),
        (-12, 32, 26, 12, 68, 28, 4),
        (-54, 18, -70, 26, -73, 56, 4),
    ]
    # Combed through with gel: fine grooves along the sweep, and a gleam where it catches the light.
    grooves = [(-40 + 7 * i, 8 + 7 * i, -4 + 9 * i, -18 + 8 * i, 46 + 6 * i, -12 + 9 * i, 1.3) for i in range(5)]
    gel = sparkle(-16, -10, 7) + sparkle(2, -15, 4)
    return cut(outline, BLACK, lights + grooves, [(-46, 35, -46, 20, -50, 7, 4), (-22, 36, 18, 2, 68, 16, 3)]) + gel


def fedora():
    crown = "M-66 40C-66 10-60-18-46-30C-32-38-16-26 0-26S32-38 46-30C60-18 66 10 66 40Q0 56-66 40Z"
    dents = strands(
        SHADE,
        (-34, -22, -44, -4, -34, 10, 8),
        (34, -22, 44, -4, 34, 10, 8),
        (-24, -26, 0, -10, 24, -26, 6),
        opacity=0.18,
    )
    band = path("M-70 12Q0 28 70 12V60H-70Z", "#33262a")
    brim = "M-116 36C-104 22-84 28-66 34Q0 50 66 34C84 28 104 22 116 36C108 56 54 68 0 68S-108 56-116 36Z"
    feather = (
        strands("#e5392c", (46, 34, 56, 2, 78, -18, 15))
        + strands(GOLD, (46, 34, 52, 12, 62, -2, 7))
        + circle(47, 30, 5, GILDED)
    )
    hat = solid(crown, "#c08a4e", dents + band) + feather + solid(brim, "#b37c42", depth=(6, 6))
    return place(on_forehead("m", brim, 9), 0, -4) + temples(BLACK) + place(hat, 0, -5, turn=-4)


def captain():
    top = "M-72 30C-92 20-102 4-90-6C-66-22-30-30 0-30S66-22 90-6C102 4 92 20 72 30Z"
    band = "M-74 22Q0 8 74 22L73 52Q0 38-73 52Z"
    peak = "M-74 48Q0 32 74 48C66 62 36 70 0 70S-66 62-74 48Z"
    leaves = both(
        repeated(place(ellipse(0, 0, 6, 2.6, GOLD), turn=-38), along((10, 61), (34, 61), (56, 52), 6))
    )
    cord = (
        line("M-68 45Q0 31 68 45", GOLD_SHADE, 6)
        + line("M-68 45Q0 31 68 45", GOLD_LIT, 4, stroke_dasharray="2 6")
        + both(circle(68, 45, 5, GILDED))
    )
    anchor = ring(0, -10, 2.6, GOLD_LIT, 2) + line("M0-7V11M-6-3H6M-10 4Q-8 11 0 12Q8 11 10 4", GOLD_LIT, 2.6)
    wreath = both(strands(GOLD, (8, 18, 28, 18, 36, 0, 8), (14, 12, 26, 4, 26, -10, 6)))
    badge = place(wreath + circle(0, 0, 19, GILDED) + circle(0, 0, 16, "#1c2b52") + anchor, 0, 4)
    hat = (
        solid(top, LINEN, strands(SHADE, (-92, 4, 0, 24, 92, 4, 12), opacity=0.08))
        + line(top, "#b4bccd", 1.4)
        + solid(band, "#1c2b52")
    )
    return (
        on_forehead("m", peak, 6)
        + temples(SILVER)
        + hat
        + solid(peak, "#191a24", leaves, (4, 3))
        + cord
        + badge
    )


def top_hat():
    tube = "M-62 42C-58 8-62-30-70-58Q0-76 70-58C62-30 58 8 62 42Q0 58-62 42Z"
    silk = path("M-48-70H-30Q-24-10-28 50H-42Q-38-10-48-70Z", "#8f97c4", 0.3) + ellipse(
        0, -60, 68, 8, "#4a4860"
    )
    band = path("M-70 8Q0 24 70 8V60H-70Z", "#b3163a") + line("M-70 9Q0 25 70 9", GOLD, 3)
    buckle = rect(-15, 18, 30, 26, 5, "none", stroke=GILDED, stroke_width=5) + place(
        jewel("#b4e8ff"), 0, 31, 0.7
    )
    brim = "M-104 26C-94 20-80 34-62 38Q0 54 62 38C80 34 94 20 104 26C108 50 56 65 0 65S-108 50-104 26Z"
    hat = solid(tube, "#2b2938", band + silk) + solid(brim, "#34324a", depth=(4, 5)) + buckle
    return on_forehead("m", brim) + temples(BROWN) + hat + sparkle(14, 20, 8)


def crown():
    velvet = solid("M-66 30C-80-20-40-42 0-40C40-42 80-20 66 30Z", "#b3163a", depth=(16, 0))
    points = "M-73 40-90-22Q-72 4-58 4Q-48-4-45-36Q-34-2-22-2Q-8-10 0-50Q8-10 22-2Q34-2 45-36Q48-4 58 4Q72 4 90-22L73 40Z"
    gold = circlet(points, [(-90, -24), (-45, -38), (0, -52), (45, -38), (90, -24)])
    stones = (
        place(jewel(RUBY), 0, 2, 1.5)
        + both(place(jewel(SAPPHIRE), 43, 10, 0.95) + place(jewel(EMERALD), 40, 37, 0.62))
        + place(jewel(EMERALD), 0, 34, 0.7)
    )
    fringe = "M-60 40H60Q50 62 28 60L30 54Q12 64-8 60L-4 54Q-36 66-60 58Z"
    return (
        on_forehead("m", fringe, 5)
        + temples(CHESTNUT)
        + path(fringe, CHESTNUT)
        + velvet
        + gold
        + stones
        + sparkle(-64, 14, 11)
        + sparkle(16, -14, 8)
    )


LEVELS = (mop, cap, beanie, quiff, slicked, fedora, captain, top_hat, crown)
