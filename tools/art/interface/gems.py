"""The six gem packs, from a handful to a cartload. Each stands on (45, 72) of its picture."""

from flat_svg import both, circle, clipped, ellipse, gradient, line, path, place, radial, rect, ring, sparkle
from motifs import BLUE_GEM, GOLD, GOLD_DEEP, GOLD_LIT, GOLD_SHADE, PINK_GEM, SHADOW, gem, ground_shadow


def heap(*stones, tones=BLUE_GEM):
    """Gems given as (x, y, scale, turn), the hindmost first."""
    return "".join(place(gem(tones), *stone) for stone in stones)


def sparkles(*places):
    return "".join(sparkle(x, y, size + 1.2, "#6bcdf4") + sparkle(x, y, size * 0.7) for x, y, size in places)


def glow(y, radius, colour):
    return circle(0, y, radius, radial((0.3, colour, 0.6), (1, colour, 0)))


def handful():
    stones = heap((-19, -8, 0.8, -42), (20, -7, 0.72, 40), (0, -17, 1.65, 0))
    return ground_shadow(0, 0, 32, 6) + stones + sparkles((19, -37, 4), (-22, -29, 2))


def pile():
    back = heap(
        (0, -20, 1.2, 0),
        (-15, -25, 0.95, -28),
        (16, -25, 0.95, 26),
        (0, -36, 1.3, 0),
        (-28, -8, 0.8, -42),
        (28, -8, 0.8, 42),
    )
    front = heap((-13, -11, 1.05, -14), (14, -11, 1.05, 16), (0, -9, 1.15, 0))
    return ground_shadow(0, 0, 41, 7) + back + front + sparkles((23, -47, 4), (-27, -39, 3))


def pouch():
    sack = "M-15-34C-27-26-31-14-28-7C-25 1-12 1 0 1S25 1 28-7C31-14 27-26 15-34Z"
    folds = path("M12-34C24-18 20-2-8 1H32V-34Z", "#4d2a86", 0.5) + line(
        "M-17-26C-22-21-24-16-24-12", "#c3a0f0", 2.4
    )
    mouth = ellipse(0, -43, 21, 6, "#43246f") + heap((-11, -47, 0.8, -25), (11, -47, 0.8, 25), (0, -53, 1, 0))
    frill = path("M-15-32-23-44Q-17-46-12-41-6-44 0-40 6-44 12-41 17-46 23-44L15-32Z", "#a377e0")
    cord = (
        line("M-15.5-33Q0-29 15.5-33M6-31Q13-26 11-19M6-31Q3-25 4-21", GOLD, 2.8)
        + circle(11, -18, 2.4, GOLD_SHADE)
        + circle(4, -20, 2.2, GOLD_SHADE)
    )
    bag = mouth + path(sack, "#8557c9") + clipped(sack, folds) + frill + cord
    return (
        ground_shadow(0, 0, 41, 7)
        + bag
        + heap((-27, -6, 0.8, -38), (28, -6, 0.72, 36), (14, -2, 0.55, 8))
        + sparkles((27, -57, 4), (-30, -46, 2.5))
    )


def barrel():
    staves = "M-24-36Q-28-16-21-2Q0 5 21-2Q28-16 24-36Z"
    wood = path("M10-36Q13-14 9 4H30V-36Z", "#5d3822", 0.35) + line(
        "M-13-34Q-15-14-11 1M0-34V3M13-34Q15-14 11 1", "#7b4a29", 1.1
    )
    wood += line("M-19-30Q-21-18-18-8", "#e5ac72", 2) + line(
        "M-28-27Q0-20 28-27M-26-10Q0-2 26-10", "#5b6577", 4.6
    )
    wood += line("M-28-28.4Q0-21.4 28-28.4M-26-11.4Q0-3.4 26-11.4", "#a9b4c4", 1.2)
    stones = heap(
        (-10, -52, 0.8, -22),
        (11, -52, 0.8, 24),
        (0, -58, 0.95, 0),
        (-18, -41, 0.85, -32),
        (18, -41, 0.85, 32),
    )
    stones += heap((-6, -41, 0.9, -8), (7, -40, 0.9, 12))
    front = path("M-24-36Q0-29 24-36Q28-16 21-2Q0 5-21-2Q-28-16-24-36Z", "#bd7d45") + clipped(staves, wood)
    spilt = heap((-31, -7, 0.85, -40), (31, -7, 0.85, 38), (-18, -1, 0.55, -10), (19, -1, 0.6, 12))
    rim = line("M-24-36Q0-29 24-36", "#e0a468", 3)
    return ground_shadow(0, 0, 44, 7) + stones + front + rim + spilt + sparkles((30, -59, 4), (-31, -54, 3))


def chest():
    lid = path("M-30-34-33-56Q-33-67-22-67H22Q33-67 33-56L30-34Z", GOLD_SHADE) + path(
        "M-26-34-28.5-55Q-28.5-62.5-21-62.5H21Q28.5-62.5 28.5-55L26-34Z", gradient("#6e2230", "#b23a48")
    )
    stones = heap(
        (-12, -45, 0.8, -20),
        (13, -45, 0.8, 22),
        (-23, -35, 0.8, -30),
        (23, -35, 0.8, 30),
        (-10, -34, 0.85, -8),
        (11, -34, 0.85, 10),
    )
    stones += heap((0, -46, 1.1, 0), tones=PINK_GEM)
    box = path("M-32-30H32L29 0H-29Z", gradient("#a8683a", "#7b4a29")) + line(
        "M-30-19H30M-29-10H29", "#5d3822", 1, 0.6
    )
    box += both(
        path("M-33-30H-25L-23 0H-30Z", GOLD)
        + circle(-28, -20, 1.2, GOLD_DEEP)
        + circle(-27.3, -11, 1.2, GOLD_DEEP)
    )
    box += (
        rect(-31, -4, 62, 5, 1.5, GOLD_SHADE)
        + rect(-32, -27, 64, 3, 0, SHADOW, 0.25)
        + rect(-34.5, -32, 69, 6, 2, gradient(GOLD_LIT, GOLD))
    )
    lock = (
        path("M-7-29H7V-17Q7-12 0-10-7-12-7-17Z", gradient(GOLD_LIT, GOLD_SHADE))
        + circle(0, -22, 2.3, "#5d3822")
        + line("M0-22v6", "#5d3822", 2)
    )
    spilt = heap((-34, -5, 0.75, -38), (35, -5, 0.72, 38), (21, -1, 0.58, 10), (-19, 0, 0.5, -12))
    return (
        ground_shadow(0, 0, 45, 7)
        + lid
        + stones
        + box
        + lock
        + spilt
        + sparkles((38, -52, 4), (-39, -44, 3), (14, -57, 2.5))
    )


def cart():
    stones = heap((-16, -54, 0.8, -26), (17, -54, 0.8, 26), (-27, -44, 0.8, -36), (27, -44, 0.8, 36))
    stones += heap((-33, -36, 0.7, -20), (33, -36, 0.7, 20), (-9, -41, 0.9, -8), (9, -41, 0.9, 10))
    stones += heap((-21, -38, 0.8, -14), (21, -38, 0.8, 16), tones=PINK_GEM) + heap((0, -55, 1.45, 0))
    tub = path(
        "M-36-30H36L30-8Q29-5 26-5H-26Q-29-5-30-8Z", gradient(GOLD_LIT, GOLD, GOLD_SHADE, towards=(1, 0.5))
    )
    tub += path("M-29-24H29L25.5-10H-25.5Z", GOLD_DEEP, 0.4) + rect(-35, -29, 70, 3, 0, GOLD_DEEP, 0.6)
    tub += rect(-40, -34, 80, 6.5, 3, gradient("#fff5b8", GOLD)) + "".join(
        circle(x, -30.7, 1.1, GOLD_DEEP) for x in range(-34, 35, 17)
    )
    crest = (
        circle(0, -17, 8.5, GOLD_LIT)
        + circle(0, -17, 7, "#8e2a4f")
        + heap((0, -16.8, 0.46, 0), tones=PINK_GEM)
    )
    wheel = (
        circle(0, 0, 8.5, "#3c4457")
        + ring(0, 0, 5.8, "#8591a6", 1.6)
        + line("M-5 0H5M0-5V5", "#8591a6", 1.4)
        + circle(0, 0, 2.4, GOLD)
    )
    wheels = place(wheel, -19, -5) + place(wheel, 19, -5)
    spilt = heap((-36, -4, 0.66, -36), (37, -4, 0.62, 36), (0, 0, 0.5, 0))
    shine = sparkles((33, -63, 5), (-33, -62, 4), (-8, -62, 2.5), (41, -49, 2))
    return (
        glow(-36, 36, GOLD_LIT) + ground_shadow(0, 1, 45, 6) + stones + tub + crest + wheels + spilt + shine
    )


def pictures():
    packs = (handful, pile, pouch, barrel, chest, cart)
    return {f"gp{level}": (90, 80, place(draw(), 45, 72)) for level, draw in enumerate(packs, 1)}
