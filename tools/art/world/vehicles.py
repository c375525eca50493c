"""The eight vehicles for sale, and the town's traffic. All of them head along x."""

import math

import geometry as g
from iso import level
from palette import (
    BARK, BLUE, CORAL, CREAM, DARK_GLASS, GLASS, GLINT, GOLD, RED, ROAD, SAND, SHADOW, STEEL, TIMBER, WHITE,
    WOOD, YELLOW, lit,
)
from props import ball

TYRE, TRIM, CHROME, TINT = "33343d", "474a57", "e4e9ee", "3f6f9c"


def wheel(s, x, y, r, width=3, spokes=0, rim=CHROME):
    """Its outer face lies at y."""
    side = s.left(x, y - width, r).slab(g.circle(0, 0, r, 24), width, TYRE)
    side.disc(0, 0, r * 0.66, rim)
    side.disc(0, 0, r * 0.52, TRIM if spokes else STEEL)
    for tip in g.circle(0, 0, r * 0.55, spokes) if spokes else ():
        side.line([(0, 0), tip], rim, r * 0.15)
    side.disc(0, 0, r * 0.2, rim)


def _patch(s, corners, outline, colour):
    """Draws on a four-cornered panel, given from its lower left corner, in fractions of its sides."""
    a, b, c, d = corners
    s.poly([g.lerp(g.lerp(a, b, u), g.lerp(d, c, u), v) for u, v in outline], colour)


def _glass(s, corners, start, end, colour):
    outline = g.smooth(g.rect(start, 0.1, end - start, 0.78), 2, 0.12)
    _patch(s, corners, outline, colour)
    for at, width in ((0.15, 0.2), (0.42, 0.07)):
        u, du = start + (end - start) * at, (end - start) * width
        _patch(s, corners, g.clip([(u, 0), (u + du, 0), (u + du + 0.14, 1), (u + 0.14, 1)], outline), GLINT)


def body(s, profile, width, colour, bevel=2.2):
    """A side profile with rounded shoulders. Returns the flank and the nose."""
    profile = g.smooth(profile, 2, 0.14)
    _, low, length, high = g.bounds(profile)

    def ring(y, inset):
        squeeze = 1 - inset / (high - low)
        return [(inset + x * (1 - 2 * inset / length), y, low + (z - low) * squeeze) for x, z in profile]

    stations = [(0, bevel * 0.8), (bevel * 0.3, bevel * 0.25), (bevel, 0)]
    stations += [(width - y, inset) for y, inset in stations[::-1]]
    s.paint(g.rounded(-1, -1, length + 5, width + 3, 6), SHADOW)
    s.solid([ring(*station) for station in stations], colour, shadow=False)
    return s.left(0, width, 0, (length, high)), s.right(length, width, 0, (width, high))


def cabin(s, base, roof, width, heights, colour, pillars=(0.5,), taper=3, top=None):
    """`base` and `roof` are (rear, front) x. Returns the roof's plane."""
    low = level(g.rect(base[0], 1.4, base[1] - base[0], width - 2.8), heights[0])
    lid = g.rect(roof[0], 1.4 + taper, roof[1] - roof[0], width - 2.8 - 2 * taper)
    high = level(lid, heights[1])
    crown = g.rounded(roof[0] + 1.4, 2.6 + taper, roof[1] - roof[0] - 3.4, width - 5.2 - 2 * taper, 2)
    s.solid([low, high], colour, top=lit(top or colour, 0.25), shadow=False)
    s.prism(crown, heights[1], 0.6, top or colour, shadow=False)
    stops = (0.03, *pillars, 0.98)
    for start, end in zip(stops, stops[1:]):
        _glass(s, (low[3], low[2], high[2], high[3]), start + 0.022, end - 0.022, TINT)
    _glass(s, (low[2], low[1], high[1], high[2]), 0.05, 0.95, "5ea6d6")
    s.box(base[1] - 6, width - 1, heights[0] + 0.6, 1.5, 3, 2, top or colour, shadow=False)
    return s.floor(z=heights[1] + 0.6)


def axles(s, flank, width, places, r, **style):
    for x in places:
        flank.poly(g.arc(x, r, r + 1.3, -20, 200, 14), "2a2b33")
        wheel(s, x, width + 0.6, r, 1.6, **style)


def doors(flank, seams, low, high, colour):
    for x in seams:
        flank.rect(x, low, 0.4, high - low, lit(colour, -1))
    for x in seams[:-1]:
        flank.poly(g.rounded(x + 1.6, high - 2.4, 3.2, 0.9, 0.4, 2), CHROME)


def nose(face, z, round_lamps=False, grille=3, bumper=CHROME):
    w, lamps = face.w, face.glowing()
    face.poly(g.rounded(w * 0.31, z - grille + 1.2, w * 0.38, grille, 0.8), TYRE)
    for i in range(1, int(grille / 1.1) + 1):
        face.rect(w * 0.33, z + 1.2 - i * 1.1, w * 0.34, 0.3, STEEL)
    for a in (w * 0.18, w * 0.82):
        lamps.poly(
            g.circle(a, z, 2.1) if round_lamps else g.rounded(a - 2.6, z - 1.2, 5.2, 2.6, 0.9), "fff6c0"
        )
    front = face.slab(g.rounded(1.5, 3.2, w - 3, 2.4, 1), 1.2, bumper)
    front.glowing().rect(w / 2 - 3, 3.6, 6, 1.7, WHITE)


def scooter(s):
    paint = "4cc7c0"
    with s.at(0, 0, scale=1.3):
        s.paint(g.rounded(-1, -5, 46, 12, 6), SHADOW)
        wheel(s, 7, 1.8, 5, 3.6)
        wheel(s, 35, 1.8, 5, 3.6)
        s.left(0, -4).slab(g.rounded(14, 4, 16, 2, 1), 8, paint)
        s.floor(z=6).rect(19, -3, 9, 6, TRIM)
        cowl = s.left(0, -4.5).slab(
            g.curve("M-1 6 C-2 13 3 16 9 16 L18 16 C20 16 17 9 20 5 L14 4.6 Q7 9 -1 6", 6), 9, paint
        )
        cowl.line(g.curve("M2.5 10.5 Q8 13.5 14 10"), WHITE, 0.9)
        s.left(0, -4).slab(g.rounded(-3, 17, 8, 7, 2), 8, SAND).rect(-3, 20, 8, 0.6, TIMBER)
        s.left(0, -3.6).slab(g.rounded(4.5, 16, 15, 3.2, 1.5), 7.2, "9a5a34")
        shield = g.curve("M26 4 Q31 4 31.5 10 L30.5 21 Q29.5 23 28.6 21 L29.4 11 Q29.4 6 26 6", 5)
        s.left(0, -5).slab(shield, 10, paint)
        s.left(0, -2.6).slab(g.curve("M29.5 6.5 C29.5 14 40 14.5 41.4 7 Q35 10.5 29.5 6.5", 8), 5.2, paint)
        s.line([(31.5, 0, 13), (29.5, 0, 25)], CREAM, 2.2)
        s.line([(28, -7, 25.5), (29.5, 0, 25), (28, 7, 25.5)], STEEL, 1.2)
        for y in (-1, 1):
            s.line([(28.3, 5.4 * y, 25.5), (28, 8 * y, 25.5)], TYRE, 1.6)
            s.line([(29, 4 * y, 25.5), (28, 6 * y, 30)], STEEL, 0.5)
            ball(s, 28, 6 * y, 30.6, 1.3, CHROME)
        s.right(28.5, 0, 25).slab(g.circle(0, 0, 2.8), 3.4, paint).glowing().disc(0, 0, 2.1, "fff6c0")


def city_car(s):
    with s.at(0, 0, scale=1.22):
        flank, front = body(s, [(0, 3), (44, 3), (44, 12.5), (33, 15), (0, 15)], 25, GOLD, 3)
        doors(flank, (15, 29), 4, 12.5, GOLD)
        flank.rect(2.4, 9.6, 1.8, 2.4, RED)
        axles(s, flank, 25, (9, 35), 4.8)
        nose(front, 8.8, round_lamps=True, grille=2.2)
        roof = cabin(s, (2, 34), (6, 26.5), 25, (14, 25), GOLD, (0.4,), 2, WHITE)
        roof.poly(g.rounded(13, 7.5, 8, 10, 1.5), TINT)


def family_wagon(s):
    with s.at(0, 0, scale=1.13):
        flank, front = body(s, [(0, 3), (62, 3), (62, 12.5), (46, 15), (0, 15)], 26, BLUE)
        flank.poly(g.rounded(4, 7.6, 51, 3.8, 1.5), WOOD)
        doors(flank, (19, 31, 44), 4, 13.2, BLUE)
        axles(s, flank, 26, (12, 50), 5.2, spokes=6)
        nose(front, 9)
        cabin(s, (1.5, 46), (5, 38), 26, (14, 24.5), BLUE, (0.36, 0.66), 2)
        s.line([(7, 6, 26), (35, 6, 26)], CHROME, 0.9)
        s.box(9, 7, 25.4, 13, 12, 5.5, CORAL, shadow=False).top.rect(0, 5, 13, 1.4, BARK)
        s.box(24, 8, 25.4, 9, 10, 4, SAND, shadow=False).top.rect(3.8, 0, 1.4, 10, BARK)
        s.line([(7, 20, 26), (35, 20, 26)], CHROME, 0.9)


def pickup(s):
    paint = "ef7d32"
    with s.at(0, 0, scale=1.13):
        flank, front = body(s, [(0, 5), (67, 5), (67, 18), (52, 19.5), (0, 19.5)], 28, paint, 1.8)
        bed = s.floor(z=19.5)
        bed.rect(3, 3, 22, 22, lit(paint, -1))
        bed.poly([(3, 3), (25, 3), (25, 7), (7, 7)], lit(paint, -0.3))
        bed.rect(7, 7, 18, 18, TRIM)
        for x, y in ((6, 5), (8, 15)):
            for wall in s.box(x, y, 17.5, 9, 8, 7, WOOD, shadow=False).walls:
                wall.rect(0, 3.2, wall.w, 0.6, TIMBER)
        flank.rect(2, 12.6, 63, 1.6, CREAM)
        doors(flank, (29, 46), 6, 17.6, paint)
        axles(s, flank, 28, (14, 54), 7, spokes=5)
        flank.slab(g.rect(24, 4, 20, 1.2), 1.6, CHROME)
        nose(front.moved(b=1.6), 11.6, grille=5)
        s.line([(18, 3, 19.5), (26, 5, 31), (26, 23, 31), (18, 25, 19.5)], CHROME, 1.3)
        cabin(s, (27, 51), (28.5, 44), 28, (18.8, 30), paint, (0.3,), 2)
        for y in (7, 11.6, 16.4, 21):
            s.right(39, y, 32.2).slab(g.circle(0, 0, 1.7, 12), 1.6, TRIM).glowing().disc(0, 0, 1.25, "fff6c0")


def van(s):
    with s.at(0, 0, scale=1.13):
        flank, front = body(s, [(0, 3), (70, 3), (70, 14.5), (61, 18.5), (0, 18.5)], 30, "6a55c0", 1.8)
        flank.poly(g.curve("M2 12.5 L38 12.5 Q56 12.5 67 14.6 Q54 10 38 10 L2 10"), GOLD)
        doors(flank, (24, 43, 58), 4, 16.6, "6a55c0")
        axles(s, flank, 30, (14, 56), 5.8, spokes=8)
        nose(front, 10.8, grille=5)
        roof = cabin(s, (1.2, 62), (2.5, 52), 30, (17.6, 32), "cfcbe8", (0.27, 0.5, 0.73), 1.4)
        for x in (28, 39):
            roof.poly(g.rounded(x, 8, 8.5, 14, 1.5), TINT)
        s.solid(
            [
                level(g.rounded(6 + k, 7 + k, 19 - 2 * k, 16 - 2 * k, 3), z)
                for k, z in ((0, 32.6), (0, 35), (1.6, 36.6))
            ],
            "6a55c0",
            shadow=False,
        )


def coupe(s):
    paint = "12967a"
    with s.at(0, 0, scale=1.19):
        flank, front = body(
            s, [(0, 2.6), (68, 2.6), (68, 10.6), (54, 13.4), (12, 13.6), (0, 12.4)], 28, paint, 2.8
        )
        for y in (10.6, 14.8):
            run = [(3, 12.7), (12, 13.5), (50, 13.4), (56, 12.9), (66, 11)]
            s.poly([(x, y, z) for x, z in run] + [(x, y + 2.6, z) for x, z in run[::-1]], CREAM)
        doors(flank, (24, 43), 4, 11.2, paint)
        flank.rect(20, 3.2, 27, 1, CHROME)
        for x in (44.5, 46):
            flank.rect(x, 7, 0.7, 3, CHROME)
        axles(s, flank, 28, (13, 55), 5.2, spokes=10)
        nose(front.moved(b=-0.8), 8.4, round_lamps=True, grille=3.4)
        roof = cabin(s, (9, 44), (21, 35), 28, (12.8, 21), paint, (0.36,), 3)
        for y in (10.6, 14.8):
            roof.rect(22.4, y, 10.6, 2.6, CREAM)


def supersport_car(s):
    paint = "f5352b"
    with s.at(0, 0, scale=1.19):
        flank, front = body(s, [(0, 2), (73, 2), (73, 6), (57, 12.4), (14, 13.6), (0, 12.6)], 31, paint, 2)
        for y in (8, 22):
            s.left(0, y).slab([(4, 12), (8, 12), (4.5, 18), (2, 18)], 1, TYRE)
        s.left(0, 0.5).slab([(-2, 19.2), (6, 17.6), (6, 18.4), (-2, 20)], 30, TRIM)
        s.left(0, 30.5).slab([(-2.5, 17.6), (6.5, 16.8), (5, 19.6), (-3, 21.6)], 0.6, paint)
        for x in (9, 11.4, 13.8):
            s.floor(z=13.5).rect(x, 9, 1.2, 13, TYRE)
        flank.poly([(22, 4.6), (36, 6.4), (24, 10.4)], TYRE)
        flank.rect(20, 2, 30, 1.4, TYRE)
        axles(s, flank, 31, (13, 56), 5.2, spokes=5, rim=GOLD)
        bonnet = [(72, 29, 6.5), (72, 2, 6.5), (59, 2, 11.6), (59, 29, 11.6)]
        for lamp in (
            [(0.02, 0.15), (0.24, 0.04), (0.2, 0.26), (0.03, 0.62)],
            [(0.27, 0.62), (0.4, 0.4), (0.38, 0.92), (0.27, 0.92)],
        ):
            for outline in (lamp, [(1 - u, v) for u, v in lamp]):
                _patch(s, bonnet, outline, "eaf8ff" if lamp[0][0] < 0.1 else TYRE)
        ball(s, 70, 15.5, 7.5, 0.9, GOLD)
        for a, w in ((2.5, 6), (10, 11), (22.5, 6)):
            front.rect(a, 2.6, w, 2.3, TYRE)
        s.box(72.4, 2, 1.4, 2, 27, 0.7, TYRE, shadow=False)
        cabin(s, (15, 54), (27, 40), 31, (12.4, 19.6), paint, (0.3,), 4.4, "3b3d4a")


def helicopter(s):
    # The fuselage from tail to nose, as (x, z of the centre, half width, half height).
    stations = [(27, 23, 3.4, 4), (31, 21.4, 6.6, 7.6), (35, 20, 9, 10), (39, 19.4, 10.2, 11)]
    stations += [(49, 19.4, 10.8, 11.4), (52, 19.4, 10.8, 11.2), (57, 18.8, 10.2, 10.4), (62, 17.8, 8.8, 8.8)]
    stations += [(66, 16.6, 6.6, 6.6), (69, 15.6, 3.8, 4), (70.4, 15, 1, 1.2)]
    paint = "2f4f9e"

    def livery(centre):
        x, y, z = centre
        before, after = next(pair for pair in zip(stations, stations[1:]) if pair[1][0] + 0.01 > x)
        _, middle, ry, rz = g.lerp(before, after, 0.5)
        bearing = math.degrees(math.atan2((z - middle) / rz, abs(y) / ry))
        if 52 < x < 69 and bearing > 0 or 39 < x < 49 and 0 < bearing < 45:
            return "6fc3ee"
        return WHITE if bearing < -30 else GOLD if bearing < -15 else paint

    def section(x, z, ry, rz):
        return [(x, y, b) for y, b in g.circle(0, z, ry, 24, rz)]

    def skid(y):
        for x in (38, 56):
            s.line([(x, y * 0.5, 10), (x, y * 0.9, 6), (x, y, 1)], STEEL, 1.3)
        s.line([(30, y, 1), (64, y, 1), (68, y, 3.5)], TRIM, 1.7)

    with s.at(0, 0, scale=1.3):
        with s.on_ground():
            s.cylinder(47, 0, -2.5, 33, 2.5, STEEL, top=ROAD)
            for r, colour in ((29.5, YELLOW), (27.5, ROAD)):
                s.floor().disc(47, 0, r, colour)
        for lamp in g.circle(47, 0, 31.2, 12):
            s.paint(g.circle(*lamp, 0.9, 8), WHITE)
        s.paint(g.circle(52, -1, 23, 24, 12), SHADOW)
        skid(-11)
        s.left(0, -0.7).slab([(2, 24), (-3, 38), (1, 38), (10, 26), (3, 18), (0, 18)], 1.4, GOLD)
        s.box(10, -8, 24, 4.5, 16, 0.8, GOLD, shadow=False)
        s.solid([section(2, 25.5, 1.4, 1.6), section(28, 23, 3.4, 4)], paint, shadow=False)
        tail = s.left(1, 2.4, 28)
        tail.disc(0, 0, 7, "8fa3bd48")
        tail.line([(-5, -4.5), (5, 4.5)], RED, 1.3)
        s.solid([section(*station) for station in stations], livery, shadow=False)
        s.line([(55, 5, 28.2), (60, 4.4, 26.4), (64, 3.6, 23.6)], "ffffff99", 1.2)
        s.left(0, -4).slab(g.smooth([(31, 28), (54, 29.5), (49, 35), (35, 35)]), 8, WHITE)
        skid(11)
        s.cylinder(44, 0, 34, 1.2, 5, STEEL, shadow=False)
        rotor = s.floor(44, 0, 39)
        for angle in (-14, 106, 226):
            rotor.poly([(0, 0)] + g.arc(0, 0, 41, angle - 30, angle, 6), "8fa3bd38")
            rotor.poly(
                g.arc(0, 0, 3, angle + 20, angle - 20, 1) + g.arc(0, 0, 41, angle - 2.4, angle + 2.4, 1), TRIM
            )
            rotor.poly(
                g.arc(0, 0, 36, angle + 2.7, angle - 2.7, 1) + g.arc(0, 0, 41, angle - 2.4, angle + 2.4, 1),
                GOLD,
            )
        ball(s, 44, 0, 39.6, 2.4, GOLD)


VEHICLES = (scooter, city_car, family_wagon, pickup, van, coupe, supersport_car, helicopter)


def _street_wheels(s, places):
    for x in places:
        s.left(x, 4.2, 1.9).disc(0, 0, 2, TYRE)
        s.left(x, 4.2, 1.9).disc(0, 0, 0.9, CHROME)


def street_car(s, colour, oncoming=True):
    """A few shapes only, for the map; centred on the origin."""
    lamps = s.box(-9, -4, 1.2, 18, 8, 3.8, colour).right.glowing()
    rear = -7.5 if oncoming else -4.5
    lid = g.rect(rear + 1.8, -3.2, 8, 6.4)
    s.solid(
        [level(g.rect(rear, -3.8, 12, 7.6), 5), level(lid, 8.2)],
        "8cc8ea",
        top=lit(colour, 0.65),
        shadow=False,
    )
    s.poly(
        [(rear + 5.3, 3.8, 5), (rear + 6.3, 3.8, 5), (rear + 6.3, 3.2, 8.2), (rear + 5.3, 3.2, 8.2)], colour
    )
    for a in (0.7, 5.5):
        lamps.rect(a, 1.7, 1.8, 1.2, "fff6c0" if oncoming else RED)
    _street_wheels(s, (-5.4, 5.4))


def bus(s, colour):
    block = s.box(-17, -4.2, 1.2, 34, 8.4, 10.5, colour, top=WHITE)
    for a in range(2, 30, 6):
        block.left.rect(a, 5, 5, 4, DARK_GLASS)
    block.right.rect(0.8, 4.2, 6.8, 5, GLASS)
    block.top.rect(8, 2, 10, 4.4, STEEL)
    _street_wheels(s, (-11, 11))


def boat(s, colour, sail=False):
    deck = g.curve("M-12 -4.5 L3 -4.5 Q10 -4 15 0 Q10 4 3 4.5 L-12 4.5", 4)
    s.paint([(16, 0), (4, 6), (-34, 10), (-14, 3), (-26, 0), (-14, -3), (-34, -10), (4, -6)], "ffffff55")
    s.solid(
        [level([(x * 0.88, y * 0.75) for x, y in deck], 0), level(deck, 4)],
        WHITE if sail else colour,
        top=SAND,
    )
    if sail:
        mast = s.left(2, 0, 4)
        mast.poly([(-1, 2.5), (-14, 2.5), (-1, 29)], WHITE)
        mast.poly([(1, 2), (12, 1), (1, 25)], colour)
        mast.line([(0, 0), (0, 30)], BARK, 0.8)
    else:
        for wall in s.box(-7, -3, 4, 11, 6, 5, WHITE).walls:
            wall.rect(1, 1.8, wall.w - 2, 2.2, DARK_GLASS)
