"""The ordinary buildings of the map: pale and plain, so that the landmarks stand out.

Each fills a square of about 48 from the origin and takes its variety from the `dice` that it is given.
"""

import geometry as g
from masonry import awning, bays, flat_roof, gable_roof, hip_roof
from palette import (
    BARK, BRICK, CORAL, CREAM, DARK_GLASS, DEEP_WATER, HEDGE, INK, MARKING, ORANGE, PAVING, PINK, SAND,
    SHADOW, SLATE, STEEL, WATER, WHITE, YELLOW, lit, mix,
)
from props import bush, dome, parasol, paving, person, tree
from vehicles import street_car

WALLS = ("f3e7d0", "ecd9c4", "e3e8e2", "f1dcd0", "dde5ea", "efe6c6")
ROOFS = ("d9937c", "93a5b8", "c9a089", "8db5a8", "d8a878")
PANE = "a3c6dc"
CARS = (CORAL, "6aa5dc", WHITE, "f5cf5a", "6fbfa8", "8a93a8")


def _panes(wall, count, heights, w=4.2, h=5.4):
    for b in heights:
        for a in bays(wall, count, w):
            wall.rect(a, b, w, h, PANE)
            wall.rect(a - 0.5, b - 0.9, w + 1, 0.9, WHITE)


def any_tree(s, x, y, dice, size=1):
    kind = dice.choice(("green",) * 5 + ("teal",) * 3 + ("lime",) * 3 + ("blossom", "autumn"))
    tree(s, x, y, size * dice.uniform(0.85, 1.15), kind)


def townhouse(s, dice):
    wall, roof, floors = dice.choice(WALLS), dice.choice(ROOFS), dice.choice((1, 2, 2))
    heights, h = [4 + 10 * i for i in range(floors)], 4 + 10 * floors
    s.paint(g.rect(18.5, 38, 7, 13), PAVING)
    block = s.box(8, 6, 0, 28, 33, h, wall)
    for face in block.walls:
        _panes(face, 3, heights)
    block.left.rect(11, 0, 6, 9.6, lit(roof, -0.7))
    if dice.random() < 0.65:
        gable_roof(s, 8, 6, h, 28, 33, 11, roof, wall, rows=4).disc(14, 3.6, 2, PANE)
    else:
        hip_roof(s, 8, 6, h, 28, 33, 11, roof, rows=3)
    s.box(26, 15, h + 7, 3.6, 3.6, 7, wall, top=SLATE, shadow=False)
    if dice.random() < 0.5:
        any_tree(s, 45, 42, dice, 0.8)
    else:
        bush(s, 32, 44)


def apartments(s, dice):
    wall, accent, floors = dice.choice(WALLS), dice.choice(ROOFS), dice.choice((3, 3, 4, 5))
    h = 4 + 9 * floors
    s.paint(g.rect(1, 1, 48, 48), PAVING)
    block = s.box(6, 6, 0, 35, 35, h, wall)
    for face in block.walls:
        face.rect(0, 0, 35, 11, mix(wall, accent, 0.6))
        face.rect(4, 2, 27, 6.4, PANE)
        _panes(face, 4, [14 + 9 * i for i in range(floors - 1)], h=5)
    block.left.slab([(3, 8.4), (32, 8.4), (32, 9.8), (3, 9.8)], 3.5, accent)
    flat_roof(s, 5, 5, h, 37, 37, "f4f1e8", mix("cfd2d4", accent, 0.25), 2)
    if dice.random() < 0.5:
        s.box(11, 11, h + 2, 11, 9, 5, wall, shadow=False)
    else:
        for x in (12, 24):
            s.poly([(x, 13, h + 6), (x + 10, 13, h + 6), (x + 10, 22, h + 2.5), (x, 22, h + 2.5)], "86a6cc")


def grove(s, dice, size=1):
    for x, y in ((12, 12), (37, 14), (13, 38), (36, 37)):
        any_tree(s, x + dice.uniform(-4, 4), y + dice.uniform(-4, 4), dice, size)


def garden(s, dice):
    s.paint(g.rect(21, -2, 8, 54), PAVING)
    s.paint(g.rect(-2, 21, 54, 8), PAVING)
    s.paint(g.circle(25, 25, 13), PAVING)
    s.paint(g.circle(25, 25, 7), HEDGE)
    for x, y in ((9, 9), (41, 9), (9, 41), (25, 25), (41, 41)):
        bush(s, x, y, 1.4, dice.choice((PINK, WHITE, YELLOW)))
    person(s, 25, 44, dice.randrange(8))


def pond(s, dice):
    shore = [(4, 8), (30, 1), (50, 12), (46, 48), (24, 40), (2, 46)]
    for colour, size in ((SAND, 1.08), (DEEP_WATER, 0.94)):
        s.paint(g.smooth([g.lerp((25, 25), p, size) for p in shore]), colour)
    s.paint(g.smooth([g.lerp((34, 34), p, 0.84) for p in shore]), WATER)
    for x, y in ((34, 14), (38, 19), (13, 33)):
        s.paint(g.circle(x, y, 2.2, 8), HEDGE)
    for x, y in ((19, 20), (31, 29)):
        swan = s.sprite(x, y)
        swan.disc(0, 1, 2.8, WHITE, 1.5)
        swan.line([(-1.8, 1.5), (-1.5, 4.6), (-2.4, 4.8)], WHITE, 1.1)
        swan.disc(-3.3, 4.5, 0.6, ORANGE)
    bush(s, 48, 47, 1.2, dice.choice((PINK, YELLOW)))


def car_park(s, dice):
    s.paint(g.rounded(1, 1, 48, 48, 3, 2), "979ca6")
    for x in (3, 28):
        for y in (3, 14, 25, 36, 47):
            s.paint(g.rect(x, y - 0.4, 19, 0.8), MARKING)
        for y in (8.5, 19.5, 30.5, 41.5):
            if dice.random() < 0.45:
                with s.at(x + 9.5, y, scale=0.92):
                    street_car(s, dice.choice(CARS), x < 10)


def terrace(s, dice):
    paving(s, 1, 1, 48, 48, 8, "eddcc0")
    colour = dice.choice((CORAL, "6fbfa8", "f0b860"))
    kiosk = s.box(6, 5, 0, 18, 12, 12, CREAM)
    kiosk.left.rect(2, 4, 14, 6, DARK_GLASS)
    awning(kiosk.left, 0, 12, 18, colour, 4, 5)
    s.box(5, 4, 12, 20, 13.5, 1.4, colour)
    person(s, 17, 25, dice.randrange(8))
    for x, y in ((39, 15), (13, 39), (36, 37)):
        parasol(s, x, y, colour)


def tennis_court(s, dice):
    s.paint(g.rounded(1, 5, 48, 40, 3, 2), "e0a080")
    with s.on_ground():
        for run in (g.rect(5, 12, 40, 26) + [(5, 12)], g.rect(14, 12, 22, 26), [(14, 25), (36, 25)]):
            s.line([(x, y, 0) for x, y in run], WHITE, 0.7)
    person(s, 9, 21, 5)
    s.right(25, 40).rect(0, 0, 30, 4, "ffffff99")
    person(s, 41, 29, dice.randrange(4))


def windmill(s):
    s.lathe(0, 0, [(12, 0), (8, 38)], CREAM)
    s.lathe(0, 0, dome(9.5, 38, 11, 5), BRICK)
    s.left(-3, 11.4).poly(g.arch(0, 0, 6, 10), BARK)
    sails = s.left(0, 13, 38)
    for angle in (20, 110, 200, 290):
        sails.poly(g.arc(0, 0, 8, angle, angle + 42, 1) + g.arc(0, 0, 30, angle + 15, angle, 1), WHITE)
        sails.line([(0, 0), g.arc(0, 0, 31, angle, angle, 1)[0]], BARK, 1.2)
    sails.disc(0, 0, 2, BARK)


def barn(s):
    s.cylinder(-11, 16, 0, 8, 32, "dfe3e6")
    s.lathe(-11, 16, dome(8.4, 32, 7, 5), STEEL)
    block = s.box(0, 0, 0, 32, 40, 18, "cf6a58")
    _panes(block.right, 3, [8])
    gable_roof(s, 0, 0, 18, 32, 40, 13, "93a5b8", "cf6a58")
    corners = g.rect(9, 0.5, 14, 14)
    block.left.line([corners[i] for i in (0, 1, 2, 3, 0, 2, 1, 3)], WHITE, 1)


def sheep(s, x, y):
    p = s.sprite(x, y)
    p.disc(1.5, 0, 5, SHADOW, 2)
    for a in (-2, 2):
        p.poly(g.rect(a - 0.5, 0, 1, 3), INK)
    p.disc(0, 4.4, 4.4, WHITE, 3)
    p.disc(-4.2, 5, 1.6, INK)
