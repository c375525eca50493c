"""The eight pastimes for sale, each on its own plot."""

import geometry as g
from iso import level
from masonry import awning, railing, steps
from palette import (
    AMBER, BARK, BLUE, CORAL, CREAM, DARK_GLASS, FOAM, GOLD, HEDGE, INK, NAVY, ORANGE, PINK, PURPLE, RED,
    SAND, SHADOW, SKINS, SLATE, STEEL, STONE, TEAL, TIMBER, WATER, WHITE, WOOD, YELLOW, lit,
)
from props import (
    ball, balloons, bush, cypress, flag, lounger, mown, palm, parasol, paving, person, plot, striped_cone,
    swim_ring,
)


def _chalk(s, points, width=0.9):
    with s.on_ground():
        s.line(level(points, 0), WHITE, width)


def _closed(points):
    return points + points[:1]


def basketball(s):
    plot(s, 58, 58, "5d9fd0", rim="d5d2cc")
    s.paint(g.rect(20, 5, 18, 26), "f08a5a")
    _chalk(s, _closed(g.rect(5, 5, 48, 48)))
    _chalk(s, _closed(g.rect(20, 5, 18, 26)))
    _chalk(s, g.arc(29, 31, 9, 0, 180, 14))
    _chalk(s, [(49, 5)] + g.arc(29, 24, 20, 0, 180, 20, 23) + [(9, 5)])
    s.box(25, 2, 0, 8, 6, 3, NAVY)
    s.line([(29, 5, 3), (29, 5, 38), (29, 10, 44)], SLATE, 2.4)
    board = s.left(29, 10, 37).slab(g.rounded(-14, 0, 28, 20, 2.5), 1.2, RED, shadow=True)
    board.poly(g.rounded(-12.6, 1.4, 25.2, 17.2, 1.5), WHITE)
    board.line(_closed(g.rect(-5, 4, 10, 8)), RED, 1)
    top, bottom = level(g.circle(29, 17, 5, 10), 40), level(g.circle(29, 17, 2.8, 10), 31)
    for i in range(10):
        s.line([top[i - 1], bottom[i], top[(i + 1) % 10]], "8f9bb0", 0.5)
    s.line(level(g.arc(29, 17, 5, 0, 360, 24), 40), "f5752a", 1.3)
    s.cast(level(g.circle(40, 38, 5, 16), 3))
    ball(s, 40, 38, 6.5, 6.5, "f78a2e")
    for seam in (
        "M-6.3 1 Q0 -2.4 6.3 -1",
        "M1 6.3 Q-2.4 0 -1 -6.3",
        "M-3.6 5.2 Q-3 0 -5.4 -3.4",
        "M5 4 Q1.6 0 3.6 -5.2",
    ):
        s.sprite(40, 38, 6.5).line(g.curve(seam), "8a3f1c", 0.5)


def _jumper(p):
    for side in (-1, 1):
        p.line([(side, 6), (side * 3.4, 3.4), (side * 5, 0)], SKINS[0], 1.7)
        p.disc(side * 5.4, -0.4, 1.3, WHITE)
        p.line([(side * 1.6, 11.4), (side * 5, 13), (side * 6.6, 16)], SKINS[0], 1.5)
        p.line([(side, 6.4), (side * 2.4, 4.6)], NAVY, 2.6)
    p.poly(g.rounded(-2.6, 6.2, 5.2, 6.6, 1.5), RED)
    p.disc(0, 16.2, 3.2, BARK)
    p.disc(0, 15.3, 2.7, SKINS[0])
    p.poly(g.arc(0, 14.6, 1.2, 180, 360, 6), "a8433a")
    for side in (-1, 1):
        p.disc(side, 15.9, 0.35, INK)


def trampoline(s):
    plot(s, 64, 64)
    bush(s, 7, 22, 1.3, YELLOW)
    for x, y in g.circle(32, 32, 22, 8):
        s.line([(x, y, 0), (x, y, 10)], SLATE, 1.5)
    fence_line = g.arc(32, 32, 24.5, 135, 315, 20)
    s.poly(level(fence_line, 11) + level(fence_line[::-1], 34), "34476b38")
    for z in (17, 23, 29):
        s.line(level(fence_line, z), "34476b38", 0.4)
    s.cylinder(32, 32, 9, 25, 2.4, BLUE)
    mat = s.floor(32, 32, 11.4)
    for angle in range(0, 360, 60):
        mat.poly([(0, 0)] + g.arc(0, 0, 25, angle, angle + 30, 4), GOLD)
    mat.disc(0, 0, 20, "1f2433")
    mat.disc(0.6, 0.6, 18.6, "262d44")
    mat.line(g.arc(0, 0, 9, 0, 360, 24), SLATE, 0.6)
    mat.disc(1, 0, 4.5, "00000050")
    s.line(level(fence_line, 34), BLUE, 1)
    for x, y in fence_line[::5]:
        s.line([(x, y, 11), (x, y, 34)], BLUE, 1.8)
        ball(s, x, y, 35, 1.6, GOLD)
    _jumper(s.sprite(32, 32, 24, 1.25))
    for x in (28, 35):
        s.line([(x, 56, 11), (x, 61, 0)], STEEL, 1)
    for t in (0.3, 0.65):
        s.line([(x, 56 + 5 * t, 11 - 11 * t) for x in (28, 35)], STEEL, 1)
    ball(s, 57, 55, 3, 3, RED)


def garden_fountain(s):
    marble = "dccfb6"
    plot(s, 70, 70)
    s.paint(g.circle(35, 35, 31, 40), "e8b08c")
    for x, y in ((62, 8), (8, 62)):
        cypress(s, x, y, 1.35)
    s.lathe(35, 35, [(26, 0), (26, 1.5)], STONE)
    s.lathe(35, 35, [(24, 1.5), (24, 6), (25.5, 7), (25.5, 8)], marble)
    water = s.floor(35, 35, 8)
    water.disc(0, 0, 22, "2f9fd0")
    water.poly(g.clip(g.circle(1.6, 1.6, 22, 32), g.circle(0, 0, 22, 32)), "48bfe8")
    water.line(g.arc(0, 0, 10, 0, 360, 24), "a5e4f5", 0.6)

    def bowl(z, r, drop):
        s.lathe(
            35,
            35,
            [(r * 0.42, z - drop), (r * 0.2, z - drop + 3), (r * 0.2, z - 5), (r * 0.8, z - 2.6), (r, z)],
            marble,
        )
        s.floor(35, 35, z).disc(0, 0, r - 1.4, "48bfe8")
        for angle in (-40, -5, 28, 62, 95, 130):
            fall = [
                (*g.arc(35, 35, r - 1 + 5 * t, angle, angle, 1)[0], z - drop * t * t)
                for t in g.spread(0, 1, 8)
            ]
            s.line(fall, "9fe0f5", 1.2)
            s.floor(z=z - drop).disc(*fall[-1][:2], 2, FOAM)

    bowl(24, 13.5, 16)
    bowl(37, 7, 13)
    s.lathe(35, 35, [(2, 37), (1, 42)], GOLD)
    for side in (-1, 1):
        for path in ("M0 0 Q2 17 8 1", "M0 0 Q.6 21 4.6 8"):
            s.sprite(35, 35, 42).line([(side * a, b) for a, b in g.curve(path)], "4fbce8", 1.3)
    bush(s, 63, 63, 1.2, YELLOW)


def whirlpool(s):
    plot(s, 74, 74)
    deck = s.box(5, 5, 0, 62, 60, 3, TIMBER, top="e2b67e").top
    for a in g.spread(0, 62, 14)[1:-1]:
        deck.rect(a, 0, 0.5, 60, TIMBER)
    for screen, length in ((s.left(5, 6, 3), 62), (s.right(6, 65, 3), 60)):
        for b in range(2, 27, 4):
            screen.rect(0, b, length, 3, WOOD)
        for a in g.spread(0, length - 2, 4):
            screen.rect(a, 0, 2, 29, BARK)
        for start in g.spread(1, length - 1, 4)[:-1]:
            sag = g.curve(f"M{start} 28 Q{start + 10} 20 {start + 20} 28", 4)
            screen.line(sag, INK, 0.35)
            for a, b in sag[1:-1]:
                screen.glowing().disc(a, b - 1, 1.2, "fff3a8")
    deck.poly(g.rounded(16, 10, 45, 42, 8), SHADOW)
    s.prism(g.rounded(15, 15, 42, 42, 7), 3, 10, "8a5636")
    for a in g.spread(7, 35, 8):
        s.left(15, 57, 3).rect(a, 0, 0.5, 10, "5f3a24")
        s.right(57, 57, 3).rect(a, 0, 0.5, 10, "5f3a24")
    s.prism(g.rounded(14, 14, 44, 44, 8), 13, 2, WHITE)
    tub, inside = s.floor(z=15), g.rounded(18, 18, 36, 36, 6)
    tub.poly(inside, "b9d9e6")
    tub.poly(g.clip(g.rounded(20.5, 20.5, 36, 36, 6), inside), "22bfe0")
    for x, y, r in ((38, 38, 6), (47, 32, 3.4), (32, 47, 3.6), (47, 47, 3)):
        tub.disc(x, y, r, "9fe8f7")
        for i, (a, b) in enumerate(g.circle(x, y, r * 0.8, 5)):
            s.sprite(a, b, 15.4).disc(0, 0, 0.8 + i % 2 * 0.5, WHITE)
    for x, y, look in ((35, 24, 0), (24, 35, 1)):
        bather = s.sprite(x, y, 15)
        bather.disc(0, 0, 5.4, FOAM, 2)
        bather.poly(g.arc(0, 0, 4, 0, 180, 8, 3.2), SKINS[look])
        bather.disc(0, 6.2, 3, (AMBER, INK)[look])
        bather.disc(0, 5.3, 2.5, SKINS[look])
        bather.line([(-1.3, 5.8), (1.3, 5.8)], INK, 1.1)
    for x, y in ((44, 30), (30, 44), (42, 42)):
        s.sprite(x, y, 19).line(g.curve("M0 0 C-3 4 3 6 0 11"), "ffffff88", 1.2)
    with s.at(0, 0, 3):
        steps(s, 28, 58, 16, 7, 2, WOOD, 3.2)
    for i, colour in enumerate((CORAL, WHITE)):
        s.box(59, 44, 3 + 2 * i, 7, 10, 2, colour, shadow=False)
    palm(s, 69, 12, 1.3)
    bush(s, 10, 69, 1.1, PINK)
    bush(s, 69, 69, 1, RED)


def _hole(s, x, y, colour):
    s.floor(z=1.6).disc(x, y, 2, "24402f")
    flag(s, x, y, 1.6, 17, colour, 0.9)


def minigolf(s):
    plot(s, 82, 82, "c3e39c")
    s.paint(g.smooth([(30, 29), (60, 27), (60, 56), (30, 56)], 3), WATER)
    for lane in (
        [(6, 6), (60, 6), (60, 25), (27, 25), (27, 54), (6, 54)],
        [(62, 28), (78, 28), (78, 78), (6, 78), (6, 59), (62, 59)],
    ):
        outline = g.smooth(lane, 3, 0.09)
        s.prism(outline, 0, 1.4, TIMBER, top="3fb562", shadow=False)
        for z, colour in ((1.2, TIMBER), (2.4, SAND)):
            s.line(level(_closed(outline), z), colour, 1.7)
    _hole(s, 49, 16, GOLD)
    with s.at(17, 20, 1.4):
        s.solid([level(g.rect(-8, -8, 16, 16), 0), level(g.rect(-5, -5, 10, 10), 25)], RED)
        s.solid([level(g.rect(-7, -7, 14, 14), 25), level(g.rect(0, 0, 0, 0), 35)], NAVY)
        s.left(-3, 8).poly(g.arch(0, 0, 6, 7), INK)
        sails = s.left(0, 9, 23)
        for angle in (35, 125, 215, 305):
            sails.poly(g.arc(0, 0, 4, angle, angle + 50, 1) + g.arc(0, 0, 16, angle + 20, angle, 1), CREAM)
            sails.line([(0, 0), g.arc(0, 0, 17, angle, angle, 1)[0]], BARK, 0.9)
        sails.disc(0, 0, 1.6, GOLD)
    ball(s, 17, 42, 2.8, 1.3, WHITE)
    palm(s, 72, 12, 1.15)
    for x, y in ((38, 46), (52, 36), (50, 48)):
        s.floor().poly([(x, y)] + g.arc(x, y, 3, 60, 380), HEDGE)
    ball(s, 50, 48, 1.2, 1.5, PINK)
    _hole(s, 70, 39, RED)
    person(s, 17, 66, 1, 1.5, 1.4)
    s.line([(19, 66, 9), (23, 68, 2), (24, 67, 2)], SLATE, 0.7)
    ball(s, 27, 68, 2.8, 1.3, WHITE)
    for x in (38, 41, 44):
        s.right(x, 76, 1.4).slab(g.arc(7.5, 0, 7.5, 0, 180), 3, WHITE if x == 41 else BLUE)
    s.right(47, 76, 1.4).poly(g.arc(7.5, 0, 5, 0, 180), "24402f")
    s.floor(z=1.4).poly(g.smooth([(62, 66), (74, 58), (76, 76), (58, 76)], 3), SAND)


def water_pool(s):
    plot(s, 85, 85, "f3e4c4", rim="efe2c4")
    paving(s, 3, 3, 79, 79, 8, "f3e4c4")
    s.paint(g.rounded(8, 27, 71, 52, 5), WHITE)
    basin = g.rounded(11, 30, 65, 46, 3)
    s.paint(basin, "a5dcec")
    s.paint(g.clip(g.rounded(14, 33, 65, 46, 3), basin), "2eb5e2")
    s.paint(g.clip(g.rounded(19, 37, 65, 46, 5), basin), "4ccbf0")
    with s.on_ground():
        for x, y in ((26, 66), (42, 44), (54, 70), (58, 52), (38, 58)):
            s.line(level(g.curve(f"M{x} {y} C{x + 4} {y - 3} {x + 7} {y + 3} {x + 11} {y}"), 0), FOAM, 0.7)
    palm(s, 6, 20, 1.5, -1)
    for x, y in ((16, 6), (25, 6), (16, 14), (25, 14)):
        s.line([(x, y, 0), (x, y, 24)], SLATE, 1.1)
    for z in range(4, 24, 4):
        s.line([(25, 6, z), (25, 14, z)], SLATE, 0.7)
    s.box(15, 5, 23, 11, 10, 1.4, CORAL)
    chute = g.curve("M15 24 C27 24 26 3 44 2", 12)
    for (y0, z0), (y1, z1) in zip(chute, chute[1:]):
        s.poly([(16, y0, z0), (25, y0, z0), (25, y1 + 0.4, z1), (16, y1 + 0.4, z1)], GOLD)
    for x in (16, 25):
        s.line([(x, y, z + 0.8) for y, z in chute], ORANGE, 1.8)
    railing(s.left(15, 5, 24.4), 11, 5, CORAL, 3.5)
    for x, y, r in ((20, 47, 2.4), (24, 47, 1.8), (17, 46, 1.6), (21, 50, 1.4)):
        s.sprite(x, y, 1.5).disc(0, 0, r, WHITE)
    for x in (38, 49):
        with s.at(x, 7, scale=1.3):
            lounger(s, 0, 0, BLUE)
    parasol(s, 67, 14, RED, 1.6)
    for x in (60, 66):
        s.line([(x, y, z) for y, z in g.curve("M27 0 C27 9 33 9 33 0")], STEEL, 0.9)
    with s.at(40, 64, scale=1.4):
        swim_ring(s, 0, 0, RED)
    ball(s, 62, 46, 2.4, 3, YELLOW)
    s.box(72, 58, 0, 6, 8, 4, STEEL)
    s.box(58, 58.5, 4, 21, 7, 1.2, CORAL)
    bush(s, 81, 81, 0.9, PINK)


def _goal(s, x, back):
    posts = [(x, 42, 0), (x, 42, 10), (x, 60, 10), (x, 60, 0)]
    s.poly([posts[1], posts[2], (back, 60, 0), (back, 42, 0)], "ffffff66")
    for y in g.spread(42, 60, 7):
        s.line([(x, y, 10), (back, y, 0)], WHITE, 0.3)
    s.line(posts, WHITE, 1.2)


def _floodlight(s, x, y):
    s.line([(x, y, 0), (x, y, 40)], SLATE, 1.4)
    p = s.sprite(x, y, 40)
    p.poly(g.rounded(-6, 0, 12, 8, 1.5), NAVY)
    for a in (-3.6, 0, 3.6):
        for b in (2.3, 5.7):
            p.disc(a, b, 1.4, "fff6c0")


def soccer_yard(s):
    plot(s, 90, 80, "4fae58", rim="d97a5c")
    mown(s, 8, 27, 74, 48, 9, "66c167")
    _chalk(s, _closed(g.rect(8, 27, 74, 48)), 0.8)
    _chalk(s, [(45, 27), (45, 75)], 0.8)
    _chalk(s, g.arc(45, 51, 8, 0, 360, 24), 0.8)
    for x in (8, 70):
        _chalk(s, _closed(g.rect(x, 37, 12, 28)), 0.8)
    _floodlight(s, 5, 5)
    s.box(12, 3, 0, 66, 2, 22, NAVY)
    for row in range(4):
        h, y = 15 - 3.6 * row, 5 + 4.4 * row
        s.box(12, y, 0, 66, 4.4, h, "c9d0da")
        for i, x in enumerate(g.spread(15, 75, 13)):
            fan = s.sprite(x, y + 2, h)
            fan.poly(g.rounded(-1.7, 0, 3.4, 3, 1, 2), (RED, WHITE, BLUE, RED, GOLD)[(i * 3 + row) % 5])
            fan.disc(0, 4, 1.25, SKINS[(i + row * 2) % 3])
    for i in range(6):
        s.left(12 + 11 * i, 24).rect(0, 0, 11, 3.6, (GOLD, WHITE, BLUE)[i % 3])
    for x, colour in ((14, RED), (26, GOLD), (64, GOLD), (76, BLUE)):
        flag(s, x, 4, 22, 10, colour, 0.7)
    board = s.box(35, 3, 22, 21, 2, 11, INK).left
    board.line(_closed(g.rect(3.5, 2.5, 4, 6)), YELLOW, 1)
    board.line([(15, 7.4), (16.5, 8.5), (16.5, 2.5)], YELLOW, 1)
    for b in (4, 7):
        board.disc(11, b, 0.7, YELLOW)
    _floodlight(s, 85, 6)
    _goal(s, 8, 3.5)
    for x, y, look in ((13, 51, 2), (31, 40, 0), (29, 64, 1), (46, 56, 0), (61, 42, 1), (62, 67, 1)):
        person(s, x, y, look, 1.05)
    ball(s, 53, 56, 1.8, 1.8, WHITE)
    _goal(s, 82, 87)


def _big_wheel(s, x, y, z, r):
    def legs(offset, colour):
        s.line([(x - 14, y + offset, 0), (x, y + offset / 2, z), (x + 14, y + offset, 0)], colour, 2)

    legs(-6, lit(PURPLE, -1))
    face, seats = s.left(x, y, z), g.circle(0, 0, r, 10)
    for tip in seats:
        face.line([(0, 0), tip], "f4a9b8", 0.9)
    face.line(g.arc(0, 0, r * 0.6, 0, 360, 30), GOLD, 1)
    face.line(g.arc(0, 0, r, 0, 360, 40), "ee4470", 2)
    for bulb in g.circle(0, 0, r, 30):
        face.disc(*bulb, 0.6, "fff6c0")
    for i, (a, b) in enumerate(seats):
        colour, p = (GOLD, TEAL, ORANGE, BLUE, PURPLE)[i % 5], s.sprite(x + a, y + 1.5, z + b)
        p.poly(g.rect(-3, -4.5, 6, 3.5), "bfe8f8")
        p.poly(g.arc(0, -1.4, 3.8, 0, 180, 6, 2.2), colour)
        p.poly(g.arc(0, -4.2, 3.8, 180, 360, 6, 3.4), colour)
    legs(7, PURPLE)
    face.moved(c=3.5).poly(g.star(0, 0, 5.5), GOLD)


def _carousel(s, x, y):
    s.cylinder(x, y, 0, 15, 2.5, TEAL, top=CREAM)
    s.cylinder(x, y, 2.5, 3.6, 16, GOLD)
    for angle, colour in ((-30, BLUE), (120, PINK), (15, PURPLE), (72, ORANGE)):
        p = s.sprite(*g.arc(x, y, 11.5, angle, angle, 1)[0], 2.5)
        p.line([(0, 0), (0, 16)], AMBER, 0.6)
        p.line([(-2.6, 2), (-1.6, 4.6), (1.6, 4.6), (2.6, 2)], colour, 0.9)
        p.line([(1.6, 5), (-1.6, 5), (-2.4, 7.6), (-3.6, 7)], colour, 2)
    striped_cone(s, x, y, 19, 16, 12, (RED, WHITE), 16, 3)
    flag(s, x, y, 30.5, 6, GOLD, 0.6)


def pleasure_ground(s):
    plot(s, 85, 85)
    s.paint(g.smooth([(4, 24), (84, 22), (82, 82), (52, 84), (4, 84)], 3, 0.12), "f6e2bc")
    s.box(3, 2, 0, 9, 8, 50, "f7c873").left.poly(g.arch(2, 0, 5, 9), NAVY)
    s.box(3, 2, 50, 9, 8, 9, RED).left.poly(g.arch(1.6, 0, 5.8, 7), NAVY)
    s.solid([level(g.rect(1.5, 0.5, 12, 11), 59), level(g.rect(7.5, 6, 0, 0), 68)], BLUE)
    track = g.curve("M82 2 C70 2 68 36 56 36 C44 36 44 14 34 14 C22 14 22 50 10 50", 7)
    for y, z in track[::2]:
        s.line([(7, y, 0), (7, y, z)], "9fb4cc", 0.9)
    for (y0, z0), (y1, z1) in zip(track[::2], track[2::2]):
        s.line([(7, y0, 0), (7, y1, z1)], "9fb4cc", 0.4)
    for y, z in track:
        s.line([(5, y, z), (9, y, z)], NAVY, 0.7)
    for x in (5, 9):
        s.line([(x, y, z) for y, z in track], BLUE, 1.2)
    for y, z in track[8:5:-1]:
        s.sprite(7, y, z + 5).disc(0, 0, 1.3, SKINS[0])
        s.box(5, y - 1.8, z, 4, 3.6, 3, RED, shadow=False)
    _big_wheel(s, 54, 12, 41, 28)
    booth = s.box(22, 58, 0, 14, 10, 13, CREAM)
    booth.left.rect(2, 4, 10, 5.5, DARK_GLASS)
    awning(booth.left, 0, 13, 14, TEAL, 3.5, 5)
    s.solid([level(g.rect(21, 57, 16, 12), 13), level(g.rect(29, 63, 0, 0), 21)], TEAL)
    person(s, 34, 38, 2)
    _carousel(s, 65, 56)
    person(s, 28, 79, 4)
    person(s, 46, 76, 0)
    balloons(s, 48, 75, 6, 0.9)
    bush(s, 79, 79, 1.1, YELLOW)


LEISURE = (
    basketball,
    trampoline,
    garden_fountain,
    whirlpool,
    minigolf,
    water_pool,
    soccer_yard,
    pleasure_ground,
)
