"""The eight homes for sale, each on its own plot."""

import geometry as g
from iso import level
from masonry import (
    awning, bays, chimney, column, courses, door, dormer, eaves_shadow, flat_roof, gable_roof, glass_railing,
    glazing, hip_roof, pane, railing, steps, window, windows,
)
from palette import (
    AMBER, BARK, BLUE, CORAL, CREAM, FOAM, GLASS, GOLD, HEDGE, INK, NAVY, ORANGE, PAVING, PINK, POOL, RED,
    SAND, SHADOW, SLATE, STEEL, STONE, TEAL, TIMBER, TURF, WHITE, WOOD, YELLOW,
)
from props import (
    ball, bush, cypress, dome, fence, flag, flower_bed, fountain, hedge, lamp, lounger, palm, parasol, paving,
    pine, plot, swim_ring, tree,
)
from vehicles import TRIM, body, wheel


def _stepping_stones(s, x, start, end):
    for y in range(start, end, 7):
        s.paint(g.rounded(x - 4.5, y, 9, 5, 2), PAVING)


def _window_box(face, a, b, w):
    front = face.slab(g.rect(a - 1, b - 3, w + 2, 2), 1.8, TIMBER)
    front.poly(g.rounded(a - 1, b - 1.3, w + 2, 2, 1, 2), HEDGE)
    for i, x in enumerate(g.spread(a, a + w, 4)):
        front.glowing().disc(x, b + 0.2, 1, (RED, PINK)[i % 2])


def _front_fence(s, w, d, gate):
    fence(s.right(w - 4, d - 4), d - 8, h=7, pitch=4)
    fence(s.left(4, d - 4), gate - 11, h=7, pitch=4)
    fence(s.left(gate + 7, d - 4), w - gate - 11, h=7, pitch=4)


def _letter_box(s, x, y):
    s.line([(x, y, 0), (x, y, 8)], BARK, 1.3)
    s.left(x - 2, y - 3, 8).slab(g.arch(0, 0, 4, 4.4), 6, RED).rect(0.8, 1.8, 2.4, 0.6, WHITE)


def caravan(s):
    plot(s, 92, 80, rim="d9c79c")
    s.paint(g.smooth([(6, 12), (90, 12), (88, 52), (62, 74), (12, 68)], 3), "e3d3a8")
    pine(s, 10, 12, 1.9)
    with s.at(16, 16):
        flank, front = body(s, g.smooth([(0, 5), (56, 5), (56, 36), (0, 36)], 1, 0.2), 28, CREAM, 2.6)
        flank.poly([(8, 5.6), (48, 5.6), (54, 11.5), (54, 16), (2, 16), (2, 11.5)], "4cb8b0")
        flank.rect(2, 16, 52, 1.4, CORAL)
        front.rect(2.4, 12, 23.2, 4, "4cb8b0")
        front.rect(2.4, 16, 23.2, 1.4, CORAL)
        for face, outline in ((flank, (32, 19.5, 17, 8.5)), (front, (5.5, 19.5, 17, 8.5))):
            a, b, w, h = outline
            face.poly(g.rounded(a - 1, b - 1, w + 2, h + 2, 3), STEEL)
            pane(face, g.rounded(a, b, w, h, 2.4))
        flank.poly(g.rounded(11, 6, 12, 22, 2.5), CORAL)
        flank.disc(17, 21, 3.2, WHITE)
        flank.disc(17, 21, 2.4, GLASS)
        flank.disc(21, 14, 0.8, GOLD)
        flank.poly(g.arc(36, 5.5, 7, 0, 180), TRIM)
        wheel(s, 36, 28.8, 5.6, 2)
        s.box(11, 29, 0, 12, 5, 3, WOOD)
        awning(flank, 6, 33, 22, ORANGE, 7, 7)
        s.box(26, 9, 36, 11, 10, 1.6, STEEL, shadow=False).top.rect(1.5, 1.5, 8, 7, GLASS)
        s.cylinder(16, 9, 36, 1.5, 5, SLATE, shadow=False)
        s.line([(54, 7, 7), (68, 14, 6), (54, 21, 7)], TRIM, 1.5)
        s.line([(68, 14, 8), (68, 14, 0)], TRIM, 1.5)
        s.lathe(60, 14, [(2.6, 7)] + dome(2.6, 13, 2.4, 4), RED, shadow=False)
    bush(s, 8, 56, 1.4, YELLOW)
    s.right(38, 72).slab(g.circle(0, 2.6, 2.6, 12), 14, TIMBER, shadow=True).disc(0, 2.6, 1.8, SAND)
    s.paint(g.circle(66, 64, 5), "7a6a5c")
    for x, y in sorted(g.circle(66, 64, 5.5, 9), key=sum):
        ball(s, x, y, 1, 1.7, STEEL)
    for size, colour in ((1, "f5632e"), (0.62, YELLOW)):
        s.sprite(66, 64, 0, size).poly(
            g.curve("M0 0 C-6 0 -5 5 -2.6 8 L-1.8 5.6 Q-1 10 1 12 C1 8 8 1 0 0"), colour
        )
    bush(s, 84, 68, 1.2)


def wooden_cottage(s):
    plot(s, 96, 92, rim="d9c79c")
    _stepping_stones(s, 44, 77, 86)
    pine(s, 10, 14, 2.3)
    pine(s, 8, 48, 1.6)
    s.box(20, 14, 0, 50, 58, 3, TIMBER, top=WOOD)
    cabin = s.box(22, 16, 3, 46, 44, 24, "cf9152")
    for wall in cabin.walls:
        courses(wall, 3.4, "9c6238", 0.8)
        for i in range(7):
            for a in (0.6, wall.w - 0.6):
                wall.disc(a, 1.5 + 3.4 * i, 1.7, "efc98c")
    door(cabin.left, 18, 9, 16, "3f8f6c", frame=BARK)
    for a in (6, 33):
        window(cabin.left, a, 8, 7, 8, CREAM, glass="ffe08a")
    windows(cabin.right, 2, [8], 7.5, 8.5, frame=CREAM, shutters="3f8f6c")
    gable = gable_roof(s, 22, 16, 27, 46, 44, 22, "4c8f6a", "b97c46", 4, 7, "8a5634")
    for a in g.spread(6, 40, 9):
        gable.rect(a, 0, 0.5, 20 - abs(a - 23) * 0.95, "8a5634")
    gable.disc(23, 8, 4.4, CREAM)
    gable.disc(23, 8, 3.4, "ffe08a")
    gable.line([(23, 4.6), (23, 11.4), (23, 8), (19.6, 8), (26.4, 8)], CREAM, 0.6)
    chimney(s, 53, 26, 37, 16, "a9a6a6")
    for i in range(3):
        s.sprite(55, 28, 58).disc(2.4 * i * i, 4 * i, 2 + 0.9 * i, "c3ccd6c0")
    for x, length in ((20, 16), (52, 18)):
        railing(s.left(x, 71.5, 3), length, 6, "8a5634", 4)
    railing(s.right(69.5, 71.5, 3), 11, 6, "8a5634", 4)
    steps(s, 37, 72, 14, 3, 2, WOOD)
    for row in range(3):
        for i in range(4 - row):
            s.right(73, 52 - 4.6 * i - 2.3 * row, 2.3 + 4 * row).slab(
                g.circle(0, 0, 2.3, 12), 9, BARK, True
            ).disc(0, 0, 1.8, SAND)
    pine(s, 86, 14, 1.5)
    s.cylinder(80, 74, 0, 4, 4, BARK, top=SAND)
    s.line([(80, 74, 5), (84, 71, 11)], TIMBER, 1)
    s.sprite(80, 74, 4).poly([(-1, 0), (2, -0.6), (2.4, 2.4), (0.4, 3)], SLATE)
    bush(s, 14, 82, 1.4, RED)
    bush(s, 64, 84, 1.2, WHITE)


def small_house(s):
    wall = "fbe3a6"
    plot(s, 100, 96)
    s.paint(g.rect(36, 62, 12, 32), PAVING)
    flower_bed(s, 54, 70, 24, 8, (PINK, WHITE))
    tree(s, 10, 30, 1.9)
    house = s.box(22, 14, 0, 54, 50, 29, wall)
    for face in house.walls:
        face.rect(0, 0, face.w, 3.5, "c9b9a2")
    door(house.left, 15, 10, 17, BLUE, b=2)
    window(house.left, 36, 10, 10, 11, shutters=BLUE)
    _window_box(house.left, 36, 10, 10)
    windows(house.right, 2, [10], 9, 11, shutters=BLUE)
    gable = gable_roof(s, 22, 14, 29, 54, 50, 21, "e8654a", wall, 3.5, 7)
    window(gable, 23.5, 2.5, 7, 10, arched=True)
    chimney(s, 58, 24, 40, 14, CREAM)
    steps(s, 35, 64, 14, 2.4, 2)
    gable_roof(s, 34, 65, 22, 16, 3, 5, "e8654a", WHITE, 1.5, 2)
    bush(s, 25, 72, 1.4, RED)
    tree(s, 88, 16, 1.3, "blossom")
    bush(s, 86, 60, 1.4)
    _front_fence(s, 100, 96, 42)
    _letter_box(s, 53, 94)


def medium_house(s):
    wall, roof = "a9d2e8", "566b94"
    plot(s, 112, 100)
    paving(s, 70, 62, 30, 36, 7.5, "ddd8cc")
    _stepping_stones(s, 39, 78, 94)
    tree(s, 6, 52, 1.5, "teal")
    house = s.box(14, 14, 0, 52, 46, 46, wall)
    for face in house.walls:
        courses(face, 2.8, "93bfd9")
        face.rect(0, 0, 1.6, 46, WHITE)
        face.rect(face.w - 1.6, 0, 1.6, 46, WHITE)
    windows(house.left, 3, [7, 30], 7.5, 10, skip=(1,), shutters=NAVY)
    windows(house.right, 2, [32], 7.5, 9)
    door(house.left, 21.5, 9, 15, RED, b=2.5)
    eaves_shadow(house)
    hip_roof(s, 14, 14, 46, 52, 46, 21, roof, 3, 7)
    dormer(s, 34, 57, 51, roof, WHITE, 10)
    chimney(s, 53, 28, 56, 14)
    garage = s.box(66, 24, 0, 36, 38, 22, wall)
    for face in garage.walls:
        courses(face, 2.8, "93bfd9")
    garage.left.rect(5, 0, 27, 17, WHITE)
    for b in (3.6, 7.4, 11.2):
        garage.left.rect(6, b, 25, 0.5, STEEL)
    for a in g.spread(7.5, 25.5, 4):
        garage.left.rect(a, 12.6, 4, 2.6, GLASS)
    windows(garage.right, 2, [8], 7, 8)
    gable_roof(s, 68, 24, 22, 34, 38, 12, roof, WHITE).disc(17, 4, 2.4, GLASS)
    s.box(28, 60, 0, 24, 11, 2.5, STONE, top=CREAM)
    steps(s, 33, 71, 14, 2.5, 2)
    for x in (30.5, 49.5):
        column(s, x, 68.5, 2.5, 18.5, 1.1)
    gable_roof(s, 29, 61, 21, 22, 9, 6.5, roof, WHITE, 1.5, 3)
    for x, bloom in ((18, PINK), (60, WHITE)):
        bush(s, x, 68, 1.5, bloom)
    hedge(s, 5, 89, 25, 6, 6)
    hedge(s, 49, 89, 17, 6, 6)
    tree(s, 106, 74, 1.1, "autumn")
    _letter_box(s, 104, 94)


def big_house(s):
    brick, roof = "cf7355", "5a6788"
    plot(s, 120, 108)
    paving(s, 47, 72, 20, 34, 6.7)
    flower_bed(s, 12, 82, 28, 9)
    flower_bed(s, 74, 86, 28, 8)

    def block(x, y, w, d, h):
        part = s.box(x, y, 0, w, d, h, brick)
        for face in part.walls:
            courses(face, 2.6, "bf6448", 0.5)
            face.rect(0, 0, face.w, 4, STONE)
            face.rect(0, 23, face.w, 1.5, CREAM)
        return part

    main = block(10, 14, 66, 46, 46)
    windows(main.left, 4, [8, 29], 7, 11, skip=(2, 3), shutters="2f6b58")
    eaves_shadow(main)
    with s.at(10, 14, 46, mirror=True):
        gable_roof(s, 0, 0, 0, 46, 78, 22, roof, brick, 2.5, 7)
    for x in (17, 35, 53):
        dormer(s, x, 56, 51, roof, WHITE, 9)
    chimney(s, 20, 33, 66, 9)
    door(main.left, 38, 10, 16, "2f6b58", arched=True, b=3)
    s.box(42, 60, 0, 32, 13, 3, STONE, top=CREAM)
    steps(s, 48, 73, 18, 3, 3)
    for x in (44.5, 68):
        column(s, x, 70.5, 3, 20, 1.5)
    s.box(42, 60, 23, 32, 13, 2.2, WHITE, top="b9aa94")
    railing(s.right(42.5, 72.5, 25.2), 12, 5)
    railing(s.left(42, 72.5, 25.2), 32, 5)
    wing = block(74, 10, 34, 62, 46)
    windows(wing.right, 4, [8, 29], 7, 11)
    windows(wing.left, 2, [29], 7, 11)
    gable = gable_roof(s, 74, 10, 46, 34, 62, 24, roof, CREAM, 2.5, 7)
    window(gable, 14, 3, 6, 10, BARK, arched=True)
    chimney(s, 96, 26, 56, 17)
    bay = s.box(79, 72, 0, 24, 6, 19, WHITE)
    glazing(bay.left, 2, 6, 20, 10.5, 4)
    glazing(bay.right, 1.4, 6, 3.2, 10.5, 1)
    s.solid([level(g.rect(78, 72, 26, 7.5), 19), level(g.rect(82, 72, 18, 0.5), 23.5)], roof, shadow=False)
    for y in (24, 46, 68):
        cypress(s, 114, y, 1.15)
    tree(s, 8, 74, 1.3, "blossom")
    hedge(s, 4, 98, 38, 6, 6)
    lamp(s, 44, 102)
    lamp(s, 70, 102)
    hedge(s, 73, 98, 43, 6, 6)


def _slats(face, a, w, h):
    face.rect(a, 0, w, h, "c98a4e")
    for x in g.spread(a, a + w, round(w / 2) + 1)[1:-1]:
        face.rect(x - 0.25, 0, 0.5, h, "9c6238")


def modern_residence(s):
    graphite = "4a4f5e"
    plot(s, 122, 112, rim="dcdcdc")
    paving(s, 8, 62, 106, 22, 10.6, "e6e4e0")
    for y in (87, 95, 103):
        s.paint(g.rect(24, y, 18, 5.5), "e6e4e0")
    ground = s.box(12, 14, 0, 88, 48, 24, graphite)
    _slats(ground.left, 0, 30, 24)
    ground.left.rect(15, 0, 10, 18, INK)
    ground.left.rect(23, 5, 0.7, 8, WHITE)
    glazing(ground.left, 34, 1, 52, 20, 4, INK)
    glazing(ground.right, 2, 1, 30, 20, 3, INK)
    eaves_shadow(ground, 5)
    deck = s.box(10, 12, 24, 96, 54, 3, WHITE).top
    deck.rect(56, 3, 37, 48, "dcae74")
    for a in g.spread(56, 93, 13):
        deck.rect(a, 3, 0.4, 48, TIMBER)
    deck.rect(56, 0, 12, 54, SHADOW)
    upper = s.box(16, 18, 27, 48, 56, 26, WHITE)
    glazing(upper.left, 4, 4, 40, 18, 3, graphite)
    upper.left.rect(4, 19, 40, 3, SHADOW)
    _slats(upper.right.moved(b=3), 4, 16, 20)
    glazing(upper.right, 24, 1, 26, 20, 3, graphite)
    flat_roof(s, 16, 18, 53, 48, 56, WHITE, "b9c0c9", 1.5, 2.5)
    for y in (24, 40, 56):
        for x in (22, 31.5, 41, 50.5):
            s.poly([(x, y, 56.6), (x + 8.8, y, 56.6), (x + 8.8, y + 11, 55), (x, y + 11, 55)], "35569a")
            s.line([(x + 4.4, y, 56.6), (x + 4.4, y + 11, 55)], "8fb4e8", 0.4)
    glass_railing(s.left(64, 13, 27), 41, 6)
    parasol(s, 92, 27, ORANGE, 1.45, 27)
    for x in (78, 90):
        lounger(s, x, 44, ORANGE, 27)
    glass_railing(s.left(64, 65, 27), 41, 6)
    glass_railing(s.right(105, 65, 27), 52, 6)
    basin = s.box(56, 86, 0, 56, 18, 2, graphite).top
    basin.rect(2, 2, 52, 14, POOL)
    for a, b in ((10, 6), (26, 11), (38, 5)):
        basin.rect(a, b, 9, 0.8, FOAM)
    for y in (20, 36, 52):
        s.box(108, y, 0, 8, 8, 4, WHITE, top=BARK)
        ball(s, 112, y + 4, 8, 5, HEDGE)
    tree(s, 10, 98, 1.35, "blossom")
    for y in (90, 104):
        s.box(46, y, 0, 2, 2, 5, graphite, top=YELLOW)


def luxury_residence(s):
    stucco, tiles = "fdf0da", "e5743f"
    plot(s, 125, 123, rim="efe2c4")
    paving(s, 8, 62, 110, 54, 9, "f3e4c4")

    def pavilion(x, y, z, w, d, h, floors, across, deep, pitch=13):
        block = s.box(x, y, z, w, d, h, stucco)
        for face, count in ((block.left, across), (block.right, deep)):
            windows(face, count, floors, 6.5, 13, arched=True, frame="dcc39a", glass="4aa3d8")
            face.rect(0, h - 5, face.w, 1, "dcc39a")
        eaves_shadow(block)
        hip_roof(s, x, y, z + h, w, d, pitch, tiles, 3.5, 6)

    palm(s, 5, 48, 2.1, -1)
    pavilion(9, 22, 0, 28, 52, 28, [6], 2, 3)
    pavilion(35, 12, 0, 54, 44, 50, [5, 29], 4, 3, 16)
    arcade = s.box(39, 56, 0, 48, 14, 24, stucco, top="e9cfa6")
    for a in bays(arcade.left, 4, 8.6):
        arcade.left.poly(g.arch(a - 0.9, 0, 10.4, 19.9), "dcc39a")
        arcade.left.poly(g.arch(a, 0, 8.6, 19), "8f7f86")
        arcade.left.poly(g.arch(a, 0, 5, 14), "4a86b8")
    s.box(38, 56, 23, 50, 15, 1.6, WHITE, top="e9cfa6", shadow=False)
    bush(s, 44, 64, 1.1, PINK, 24.6)
    railing(s.left(38, 70.6, 24.6), 50, 5)
    pavilion(87, 10, 0, 28, 36, 28, [6], 2, 2, 11)
    pavilion(86, 44, 0, 27, 27, 92, [5, 29, 50, 71], 2, 2, 15)
    ball(s, 99.5, 57.5, 110, 1.8, GOLD)
    pool = g.smooth([(30, 82), (72, 80), (104, 84), (104, 113), (66, 110), (30, 113)], 3, 0.2)
    s.paint([g.lerp((67, 97), p, 1.1) for p in pool], WHITE)
    s.paint(pool, "35aed6")
    s.paint(g.clip([(x + 2.5, y + 2.5) for x, y in pool], pool), POOL)
    for x, y in ((44, 96), (60, 102), (70, 90), (86, 104)):
        s.paint(g.rounded(x, y, 10, 1, 0.5, 1), FOAM)
    swim_ring(s, 88, 94, PINK)
    for x in (11, 19):
        lounger(s, x, 88, TEAL)
    parasol(s, 16, 110, TEAL, 1.25)
    for y in (18, 36, 54):
        cypress(s, 120, y, 1.2)
    bush(s, 117, 80, 1.5, PINK)
    for x in (40, 60, 80, 100):
        bush(s, x, 119, 0.9, PINK)
    bush(s, 116, 112, 1.5, RED)


def maison(s):
    stone, slates = "f8edd4", "4f6a9e"
    plot(s, 125, 125, TURF)
    s.paint(g.rect(4, 54, 117, 20), "f0e2bf")
    s.paint(g.rect(52, 60, 21, 63), "f0e2bf")
    s.paint(g.circle(62.5, 96, 19), "f0e2bf")

    def storeys(x, y, w, d, h, across, deep, skip=()):
        block = s.box(x, y, 0, w, d, h, stone)
        heights = list(range(6, h - 12, 16))
        for face, count in ((block.left, across), (block.right, deep)):
            face.rect(0, 0, face.w, 3.5, "d5c5a2")
            for b in heights:
                face.rect(0, b + 12.6, face.w, 0.9, "dcc48c")
            windows(
                face, count, heights, 4.6, 10, skip if face is block.left else (), arched=True, glass="4f94cf"
            )
        return block

    def mansard(x, y, z, w, d, h, inset):
        hip_roof(s, x, y, z, w, d, h, slates, 1.5, 5, inset)
        x, y, w, d = x + inset - 1.5, y + inset - 1.5, w + 3 - 2 * inset, d + 3 - 2 * inset
        s.box(x, y, z + h + 1, w, d, 1.2, GOLD, top="8097c2", shadow=False)

    def turret(x, y, h):
        s.lathe(x, y, [(10, 0), (10, h - 3), (11.4, h)], stone)
        for b in range(8, h - 10, 16):
            for face in (s.left(x - 2, y + 9.8), s.right(x + 9.8, y + 2)):
                window(face, 0, b, 4, 9, arched=True, bars=False, glass="4f94cf")
        s.cylinder(x, y, h, 12, 1.2, GOLD)
        s.lathe(x, y, [(12, h + 1.2), (7, h + 10), (0, h + 31)], slates)
        flag(s, x, y, h + 30, 9, RED, 0.8)

    storeys(14, 14, 36, 38, 38, 4, 1)
    mansard(14, 14, 38, 36, 38, 13, 8)
    turret(13, 53, 40)
    dormer(s, 32, 52.5, 40, slates, WHITE, 7, 4)
    centre = storeys(46, 12, 33, 46, 68, 3, 4, skip=(0, 1, 2))
    mansard(46, 12, 68, 33, 46, 20, 11)
    crest = centre.left.slab([(5, 68), (28, 68), (16.5, 79)], 2, WHITE)
    crest.disc(16.5, 72.2, 2.8, GOLD)
    s.lathe(62.5, 35, [(4.5, 90), (4.5, 96)], WHITE, shadow=False)
    s.lathe(62.5, 35, dome(5.5, 96, 6.5)[:-1] + [(0.8, 103), (0, 112)], GOLD, shadow=False)
    door(centre.left, 11.5, 10, 14, AMBER, arched=True, frame=GOLD, b=3)
    s.box(47, 58, 0, 31, 8, 3, STONE, top=CREAM)
    steps(s, 51, 66, 23, 3, 3)
    for x in (49.5, 75.5):
        column(s, x, 63.5, 3, 17, 1.5)
    s.box(47, 58, 20, 31, 8, 1.6, WHITE)
    railing(s.left(47, 65.6, 21.6), 31, 4, GOLD)
    railing(s.right(77.6, 65.6, 21.6), 7.6, 4, GOLD)
    storeys(79, 14, 32, 38, 38, 3, 4)
    mansard(79, 14, 38, 32, 38, 13, 8)
    dormer(s, 86, 52.5, 40, slates, WHITE, 7, 4)
    turret(110, 15, 40)
    turret(112, 53, 40)
    for x in (8, 85):
        for part in ((0, 0, 32, 2.5), (0, 0, 2.5, 34)):
            hedge(s, x + part[0], 79 + part[1], *part[2:], 3)
        flower_bed(s, x + 5, 84, 22, 24, (PINK, WHITE, RED))
        s.lathe(x + 16, 96, [(4, 0), (0, 14)], HEDGE)
        for part in ((29.5, 0, 2.5, 34), (0, 31.5, 32, 2.5)):
            hedge(s, x + part[0], 79 + part[1], *part[2:], 3)
    fountain(s, 62.5, 96, 1.15)
    for x in (4, 76):
        railing(s.left(x, 121), 45, 6, AMBER, 3)
    for x in (47, 73):
        s.box(x, 118, 0, 5, 5, 10, stone)
        ball(s, x + 2.5, 120.5, 12, 2.4, GOLD)


RESIDENCES = (
    caravan,
    wooden_cottage,
    small_house,
    medium_house,
    big_house,
    modern_residence,
    luxury_residence,
    maison,
)
