"""The seven buildings that the player enters. Each draws itself on a square plot from (0, 0)."""

import geometry as g
from masonry import (
    air_vent, awning, bays, chimney, column, courses, door, dormer, eaves_shadow, flat_roof, gable_roof,
    glazing, hip_roof, pane, steps, window, windows,
)
from palette import (
    AMBER, BARK, BLUE, BRICK, CORAL, CREAM, DARK_GLASS, GLASS, GLINT, GOLD, HEDGE, LAWN, NAVY, ORANGE, PAVING,
    PINK, PURPLE, RED, SHADOW, SLATE, STEEL, STONE, TEAL, TIMBER, WHITE, YELLOW, lit, mix,
)
from props import (
    ball, balloons, bench, bush, cypress, dome, flag, flower_bed, fountain, lamp, parasol, paving, person,
    plot, tree,
)

SMALL_PLOT, LARGE_PLOT = 92, 110


def coin(face, r, depth):
    """A gold coin round the origin of `face`."""
    front = face.slab(g.circle(0, 0, r, 32), depth, GOLD).moved(scale=r / 10)
    front.disc(0, 0, 8.3, AMBER)
    front.disc(0.3, -0.3, 7.7, "ffdb4d")
    front.line(
        g.curve("M3 3 C1.5 5.2 -3.2 4.8 -3.2 2.2 C-3.2 -.6 3.2 .6 3.2 -2.2 C3.2 -4.8 -1.5 -5.2 -3.2 -3"),
        "b9740f",
        1.6,
    )
    front.line([(0, 6), (0, -6)], "b9740f", 1.1)


def sparkle(s, x, y, z, r):
    s.sprite(x, y, z).poly(g.star(0, 0, r, 4, 0.26), "ffffff")


def bank(s):
    plot(s, SMALL_PLOT, SMALL_PLOT)
    paving(s, 14, 72, 60, 18, 6)
    flower_bed(s, 80, 30, 7, 32)
    tree(s, 7, 24, 1.1, "teal")
    s.box(13, 8, 0, 62, 64, 6, STONE, top=CREAM)
    steps(s, 22, 72, 44, 6, 4)
    hall = s.box(17, 11, 6, 54, 52, 34, CREAM)
    courses(hall.right, 4.25, STONE)
    windows(hall.right, 3, [8], 7.5, 18, arched=True, glass="4f9bd0")
    for a in g.spread(0, 49, 4):
        hall.right.slab(g.rect(a, 0, 3, 34), 1, WHITE)
    hall.left.rect(0, 0, 54, 34, "d9c6a2")
    eaves_shadow(hall, 11)
    door(hall.left, 17, 13, 21, "8a5230", arched=True, frame=GOLD)
    for a in (3.5, 38):
        window(hall.left, a, 8, 5, 13, arched=True, glass="4f9bd0")
    for x in (19.5, 32.5, 55.5, 68.5):
        column(s, x, 67, 6, 34, 2.8)
    frieze = s.box(15, 9, 40, 58, 62, 6, CREAM)
    for wall in frieze.walls:
        wall.rect(0, 0.8, wall.w, 0.9, GOLD)
        for a in bays(wall, 14, 1.8):
            wall.rect(a, 3, 1.8, 2, SHADOW)
    s.box(13, 7, 46, 62, 66, 1.6, WHITE)
    gable = gable_roof(s, 14, 8, 47.6, 60, 64, 17, "35a58f", STONE, over=1.5, rows=7)
    for a in (9, 51):
        gable.poly([(a, 1.4), (30 + (a - 30) * 0.4, 1.4), (30 + (a - 30) * 0.4, 7)], GOLD)
    s.line([(44, 7, 65.6), (44, 73, 65.6)], "bfe6d6", 1.2)
    coin(s.left(44, 72, 62), 14.5, 4)
    sparkle(s, 35, 77, 73, 4.5)
    for x in (15, 68):
        s.box(x, 73, 0, 6, 8, 5, STONE, top=CREAM)
        bush(s, x + 3, 77, 1, z=5)
    for x, y, count in ((82, 78, 5), (79, 85, 2), (86, 84, 3)):
        for i in range(count):
            s.cylinder(x + 0.5 * (i % 2), y, 1.7 * i, 3.4, 1.5, GOLD, top="ffe680")
    cypress(s, 84, 14, 1.2)
    cypress(s, 7, 82, 1.1)
    person(s, 38, 86, 7, bag=BARK)
    person(s, 52, 85, 0)


def _ticker(face):
    face = face.glowing()
    for i, a in enumerate(bays(face, round(face.w / 13), 10)):
        falling = i % 3 == 1
        colour, tip, base = ("ff6a5c", 2, 6) if falling else ("5cf09a", 6, 2)
        face.poly([(a, base), (a + 4.4, base), (a + 2.2, tip)], colour)
        face.rect(a + 5.4, 4.4, 4.6, 1.3, YELLOW)
        face.rect(a + 5.4, 2.2, 3.2, 1.3, WHITE)


def stock(s):
    plot(s, SMALL_PLOT, SMALL_PLOT, PAVING)
    paving(s, 3, 3, 86, 86, 8)
    s.paint(g.rounded(79, 6, 10, 62, 3), LAWN)
    s.box(8, 10, 0, 68, 60, 3, STEEL)
    hall = s.box(10, 12, 3, 64, 56, 24, "e9eef3")
    for wall, count in ((hall.left, 5), (hall.right, 4)):
        for a in bays(wall, count, 9):
            glazing(wall, a, 1, 9, 19, 2, NAVY, "5aa2d6")
        for a in g.spread(0, wall.w - 2.6, count + 1):
            wall.slab(g.rect(a, 0, 2.6, 24), 1.6, WHITE)
    steps(s, 26, 70, 32, 3, 3, "dfe3e8")
    eaves_shadow(hall, 5)
    for wall in s.box(7, 9, 27, 70, 62, 8, "26324d", top="dfe6ee").walls:
        _ticker(wall)
        wall.rect(0, 7.3, wall.w, 0.7, GOLD)
    upper = s.box(11, 13, 35, 62, 50, 17, "4a69a8")
    for wall, count in ((upper.left, 8), (upper.right, 6)):
        glazing(wall, 3, 4, wall.w - 6, 9, count, "dfe6ee", "8fd0f0")
    flat_roof(s, 9.5, 11.5, 52, 65, 53, WHITE, "b8c4d4")
    air_vent(s, 62, 54, 54.5)
    for i, h in enumerate((8, 16, 21, 33)):
        x, y = 21 + 11 * i, 49 - 11 * i
        s.floor(z=54.5).poly(g.clip(g.rect(x, y, 12 + h / 2, 11), g.rect(12, 14, 60.5, 48)), "9ba8bf")
    for i, h in enumerate((8, 16, 21, 33)):
        s.box(21 + 11 * i, 49 - 11 * i, 54.5, 11, 11, h, mix("2fbf9a", "3fd45c", i / 3))
    arrow = [
        (0, 6),
        (21, 26),
        (33, 19),
        (47, 35),
        (42, 39.5),
        (62, 45),
        (58, 25),
        (53, 29.5),
        (34, 9),
        (22, 16),
        (5, 0.5),
    ]
    chart = s.sprite(18, 60, 65)
    for drop, colour in ((2.4, "c9690f"), (1.2, "c9690f"), (0, "ffd83d")):
        chart.poly([(a + drop / 3, b - drop) for a, b in arrow], colour)
    sparkle(s, 53, 24, 110, 4.5)
    for y in (16, 36, 56):
        tree(s, 84, y, 0.8, "lime")
    flag(s, 7, 80, 0, 24, BLUE)
    s.box(66, 77, 0, 16, 8, 3, STEEL, top=HEDGE)
    bush(s, 70, 81, 0.9, YELLOW, 3)
    bush(s, 78, 81, 0.9, YELLOW, 3)
    for x, y, look in ((22, 83, 7), (40, 82, 5), (47, 85, 1)):
        person(s, x, y, look, bag=BARK if look != 5 else None)


def _curtain_wall(block, floors, columns):
    for wall in block.walls:
        w, h = wall.w, wall.h
        for i in range(floors):
            wall.rect(
                0,
                h * i / floors,
                w,
                h / floors,
                mix("2f86cf", "8fdcf5", (wall.origin[2] + h * i / floors) / 150),
            )
        for low, high in ((0.1, 0.26), (0.31, 0.35), (0.62, 0.7)):
            streak = [(0, h * low - 10), (w, h * low + 26), (w, h * high + 26), (0, h * high - 10)]
            wall.poly(g.clip(streak, g.rect(0, 0, w, h)), GLINT)
        for i in range(1, floors):
            wall.glowing().rect(
                w * (i * i * 3 % 7 % columns) / columns,
                h * i / floors,
                w / columns,
                h / floors,
                "fff6c8d0" if i % 3 == 1 else "1f4f8f30",
            )
            wall.rect(0, h * i / floors - 0.4, w, 0.8, "dff3fc")
        for a in g.spread(0, w, columns + 1)[1:-1]:
            wall.rect(a - 0.25, 0, 0.5, h, "dff3fc")
        wall.rect(0, 0, 1.6, h, WHITE)
        wall.rect(w - 1.6, 0, 1.6, h, WHITE)


def office(s):
    plot(s, SMALL_PLOT, SMALL_PLOT, PAVING)
    paving(s, 3, 3, 86, 86, 8)
    s.paint(g.rounded(78, 6, 11, 56, 3), LAWN)
    s.paint(g.rounded(5, 78, 22, 11, 3), LAWN)
    lobby = s.box(8, 12, 0, 66, 60, 17, WHITE)
    glazing(lobby.left, 3, 1, 60, 12, 9, glass="4a90c8")
    glazing(lobby.right, 3, 1, 54, 12, 8, glass="4a90c8")
    lobby.left.rect(32, 0, 14, 10, NAVY)
    lobby.left.rect(38.7, 0, 0.6, 10, WHITE)
    lobby.left.slab(g.rect(28, 11, 22, 1.6), 9, ORANGE)
    flat_roof(s, 7, 11, 17, 68, 62, WHITE, "a5d585")
    _curtain_wall(s.box(13, 26, 19.5, 18, 38, 63, GLASS), 7, 3)
    flat_roof(s, 12.5, 25.5, 82.5, 19, 39, WHITE, "a5d585", 2, 1.4)
    for y in (46, 58):
        tree(s, 20, y, 0.55, "green", 84.5)
    _curtain_wall(s.box(29, 17, 19.5, 40, 42, 99, GLASS), 11, 5)
    flat_roof(s, 28, 16, 118.5, 42, 44, WHITE, "b8c4d4")
    crown = s.box(35, 22, 121, 26, 28, 11, NAVY)
    for wall in crown.walls:
        glazing(wall, 2.5, 3, wall.w - 5, 5, 4, NAVY, "8fdcf5")
    s.box(34, 21, 132, 28, 30, 2, ORANGE)
    s.lathe(48, 36, [(3.4, 134), (1, 138), (0.4, 156)], WHITE)
    ball(s, 48, 36, 156, 1.6, RED)
    for x in (38, 50, 62):
        bush(s, x, 66, 0.9, PINK, 19.5)
    for y in (16, 36, 54):
        tree(s, 84, y, 0.85, "green")
    tree(s, 11, 84, 0.85, "blossom")
    bush(s, 21, 84)
    fountain(s, 79, 79, 0.8)
    person(s, 40, 86, 7, bag=BARK)
    person(s, 56, 84, 0)


def _clock(face, a, b, r):
    face.disc(a, b, r + 1.1, GOLD)
    face.disc(a, b, r, "ffffff")
    for x, y in g.circle(a, b, r * 0.8, 4):
        face.disc(x, y, 0.45, NAVY)
    face.line([(a, b + r * 0.65), (a, b), (a + r * 0.45, b - r * 0.2)], NAVY, 0.9)


def _brick_hall(s, x, y, w, d, h):
    block = s.box(x, y, 0, w, d, h, BRICK)
    for wall in block.walls:
        courses(wall, 2.6, "c15a40", 0.5)
        wall.rect(0, 0, wall.w, 3, STONE)
        wall.rect(0, 15.5, wall.w, 1.2, CREAM)
        for i in range(1, int(h / 3)):
            width = 1.6 + i % 2
            wall.rect(0, i * 3, width, 3, CREAM)
            wall.rect(wall.w - width, i * 3, width, 3, CREAM)
    return block


def _wing(s, x, slates):
    block = _brick_hall(s, x, 10, 24, 52, 30)
    windows(block.left, 2, [5.5, 19], 4.8, 8, frame=CREAM, arched=True)
    windows(block.right, 5, [5.5, 19], 4.6, 7.5, frame=CREAM)
    gable = gable_roof(s, x, 10, 30, 24, 52, 15, slates, BRICK, 1.5, 5, CREAM)
    gable.disc(12, 4.6, 3, CREAM)
    gable.disc(12, 4.6, 2.1, GLASS)
    with s.at(x + 23, 0, 32, mirror=True):
        for y in (18, 32, 46):
            dormer(s, y, 0, 0, slates, CREAM, 7, 5)


def _mortarboard(s, x, y, z):
    s.cylinder(x, y, z, 6.5, 6, NAVY)
    s.box(x - 10.5, y - 10.5, z + 6.5, 21, 21, 1.4, NAVY, top="45598a")
    s.line([(x, y, z + 8), (x + 4, y + 10.7, z + 8), (x + 4, y + 10.7, z + 3)], GOLD, 0.9)
    s.line([(x + 4, y + 10.7, z + 3), (x + 4, y + 10.7, z + 0.5)], GOLD, 2)
    ball(s, x, y, z + 8.3, 1.3, GOLD)


def university(s):
    slates = "56709c"
    plot(s, LARGE_PLOT, LARGE_PLOT)
    paving(s, 47, 52, 16, 56, 5.4)
    s.paint(g.rect(3, 82, 104, 8), PAVING)
    flower_bed(s, 36, 62, 7, 16, (WHITE, PINK))
    flower_bed(s, 67, 62, 7, 16, (WHITE, PINK))
    _wing(s, 8, slates)
    main = _brick_hall(s, 32, 14, 46, 28, 30)
    windows(main.left, 4, [5.5, 19], 4.6, 7.5, frame=CREAM)
    eaves_shadow(main, 2)
    with s.at(32, 14, 30, mirror=True):
        gable_roof(s, 0, 0, 0, 28, 56, 13, slates, BRICK, 1.5)
    chimney(s, 38, 22, 40, 8)
    tower = _brick_hall(s, 44, 34, 22, 20, 60)
    door(tower.left, 6.5, 9, 14, arched=True, frame=CREAM, b=1.5)
    window(tower.left, 7.5, 22, 7, 14, CREAM, arched=True)
    for wall in tower.walls:
        wall.rect(0, 41, wall.w, 1.2, CREAM)
        for a in (-4.4, 1.4):
            window(wall, wall.w / 2 + a, 46, 3, 9, CREAM, arched=True, bars=False, glass=DARK_GLASS)
    s.box(42.5, 32.5, 60, 25, 23, 2, STONE)
    for wall in s.box(43.5, 33.5, 62, 23, 21, 20, CREAM).walls:
        _clock(wall, wall.w / 2, 9.4, 6.8)
    hip_roof(s, 43.5, 33.5, 82, 23, 21, 23, TEAL, 2, 6)
    flag(s, 55, 44, 105, 11, RED)
    steps(s, 47, 54, 16, 1.6, 2)
    _wing(s, 78, slates)
    tree(s, 11, 73, 1, "autumn")
    bench(s, 24, 78)
    person(s, 52, 70, 1, bag=RED)
    tree(s, 10, 100, 0.95)
    person(s, 34, 87, 2)
    person(s, 57, 97, 3, bag=GOLD)
    bush(s, 26, 101, 1.1, WHITE)
    bush(s, 37, 101, 1.1, WHITE)
    tree(s, 102, 72, 0.85, "lime")
    s.paint(g.circle(88, 92, 14), PAVING)
    for i, colour in enumerate((RED, GOLD, TEAL)):
        book = s.box(79 + i % 2 * 1.5, 84 + i * 0.6, 3.6 * i, 18 - i, 15 - i, 3.6, colour)
        book.right.rect(0.8, 0.7, book.right.w - 1.2, 2.2, WHITE)
        book.left.rect(3, 0, 1.2, 3.6, CREAM)
    _mortarboard(s, 88, 92, 10.8)


def trophy(s, x, y, z, size):
    with s.at(x, y, z, size):
        s.cylinder(0, 0, 0, 4.6, 2.4, BARK, shadow=False)
        p = s.sprite(0, 0)
        for side in (-1, 1):
            p.line(
                [(side * a, b) for a, b in g.curve("M6 19 C14 21 13 12 4 10.5")],
                AMBER if side > 0 else GOLD,
                1.6,
            )
        s.lathe(
            0, 0, [(3.6, 2.4), (1.1, 4.6), (1.1, 8), (3.6, 9.8), (5.3, 13.5), (6, 20)], GOLD, "ffe98a", False
        )
        s.floor(z=20).disc(0, 0, 5, AMBER)
        p.poly(g.star(0, 12, 2.8), "fffbe0")


def _star_banner(face, a, b, colour):
    face.poly([(a, b), (a + 8, b), (a + 8, b - 17), (a + 4, b - 14), (a, b - 17)], colour)
    face.poly(g.star(a + 4, b - 6.5, 3.2), GOLD)
    face.rect(a - 0.7, b - 0.4, 9.4, 1, GOLD)


def hall_of_fame(s):
    marble, velvet = "f8f1e4", "7d5fd0"
    plot(s, LARGE_PLOT, LARGE_PLOT, "f3ead6")
    paving(s, 3, 3, 104, 104, 8, "f3ead6")
    s.paint(g.rect(44, 90, 16, 19), RED)
    for x, y in ((6, 92), (72, 92)):
        flower_bed(s, x, y + 5, 26, 8, (YELLOW, WHITE))
    s.paint(g.rounded(94, 8, 12, 80, 3), LAWN)
    s.box(14, 12, 0, 76, 72, 5, "cdb88e", top="e9d8b2")
    steps(s, 34, 84, 36, 5, 4)
    for i in range(4):
        s.floor(z=1.25 * (i + 1)).rect(44, 91.2 - 2.4 * i, 16, 2.4, RED)
        s.left(44, 93.6 - 2.4 * i, 1.25 * i).rect(0, 0, 16, 1.25, "c93a36")
    s.floor(z=5).rect(44, 72, 16, 12, RED)
    hall = s.box(20, 16, 5, 64, 56, 27, marble)
    for wall in hall.walls:
        wall.rect(0, 0, wall.w, 2.5, STONE)
    for a in (4, 52.5):
        _star_banner(hall.left, a, 23, velvet)
    for i, a in enumerate(bays(hall.right, 5, 8)):
        if i % 2:
            _star_banner(hall.right, a, 23, velvet)
        else:
            window(hall.right, a + 1.2, 6, 5.6, 15, GOLD, arched=True)
    door(hall.left, 29, 12, 17, AMBER, arched=True, frame=GOLD)
    hall.left.rect(16, 0, 36, 27, SHADOW)
    flat_roof(s, 18, 14, 32, 68, 60, WHITE, "b9a5e6", 3.5)
    for wall in (s.left(18, 74, 32, (68, 3)), s.right(86, 74, 32, (60, 3))):
        wall.rect(0, 0.6, wall.w, 1, GOLD)
    for x, y in ((21, 17), (83, 17), (21, 71)):
        ball(s, x, y, 38, 2.6, GOLD)
    s.floor(z=35.5).disc(57, 43, 25.5, SHADOW)
    s.cylinder(52, 44, 35.5, 23, 13, marble)
    for angle in range(-27, 130, 24):
        (x0, y0), (x1, y1) = g.arc(52, 44, 23, angle - 6, angle + 6, 1)
        normal = ((x0 + x1) / 2 - 52, (y0 + y1) / 2 - 44, 0)
        s.face((x0, y0, 38), ((x1 - x0) / 4, (y1 - y0) / 4, 0), (0, 0, 1), normal).poly(
            g.arch(0, 0, 4, 7.5), "4f8fc8"
        )
    s.cylinder(52, 44, 48, 24.5, 2.2, GOLD)
    shell = dome(22.5, 50.2, 24, 10)
    s.lathe(52, 44, shell, velvet)
    for angle in range(-38, 140, 28):
        s.line([(*g.arc(52, 44, r, angle, angle, 1)[0], z) for r, z in shell], "f7d774", 0.7)
    s.cylinder(52, 44, 72, 7, 2.5, WHITE)
    trophy(s, 52, 44, 74.5, 1.45)
    sparkle(s, 42, 54, 108, 4.5)
    sparkle(s, 62, 34, 88, 3)
    for x in (37, 67):
        column(s, x, 81, 5, 23, 2.3)
    s.box(33.5, 74, 28, 37, 10, 3.5, WHITE).left.rect(0, 1, 37, 1, GOLD)
    gable = gable_roof(s, 33.5, 73, 31.5, 37, 11, 10, velvet, marble, 1, 3)
    gable.poly(g.star(18.5, 3.8, 3.8), GOLD)
    ball(s, 83, 71, 38, 2.6, GOLD)
    for y in (18, 38, 58, 78):
        cypress(s, 100, y, 1.05)
    for x in (41, 63):
        s.line([(x, 96, 4), (x, 99, 2.6), (x, 102, 4), (x, 105, 2.6), (x, 108, 4)], "b8323a", 0.7)
        for y in (96, 102, 108):
            s.line([(x, y, 0), (x, y, 4.6)], GOLD, 1)
    person(s, 52, 101, 5)
    flag(s, 7, 86, 0, 24, GOLD)
    for x, h, colour in ((80, 4, STEEL), (87, 7, GOLD), (94, 2.5, TIMBER)):
        s.box(x, 88, 0, 7, 7, h, colour)
    person(s, 90.5, 91.5, 0, z=7)


def _briefcase(s, x, y, z):
    leather = "a5602f"
    face = s.left(x, y, z)
    front = face.slab(g.rounded(0, 0, 38, 26, 3.5), 10, leather)
    handle = g.rounded(11, 22, 16, 11, 3.5)
    face.moved(c=5).line([(27, 26)] + handle[:10] + [(11, 26)], "6e3d20", 2.8)
    front.poly(g.curve("M0 22.5 Q0 26 3.5 26 L34.5 26 Q38 26 38 22.5 L38 14 Q19 7 0 14"), "7f4522")
    front.poly(g.curve("M0 22.5 Q0 26 3.5 26 L34.5 26 Q38 26 38 22.5 L38 15.2 Q19 8.4 0 15.2"), "c27a3e")
    for a in (6, 28.5):
        front.rect(a, 0, 3.5, 26, "6e3d20")
        front.rect(a - 0.6, 11, 4.7, 3.4, GOLD)
    front.slab(g.rounded(16, 8.4, 6, 6.5, 1.2, 2), 1, GOLD).disc(19, 11.6, 1, "6e3d20")


def employment_agency(s):
    plot(s, SMALL_PLOT, SMALL_PLOT, PAVING)
    paving(s, 3, 3, 86, 86, 8)
    s.paint(g.rounded(77, 6, 12, 52, 3), LAWN)
    block = s.box(12, 12, 0, 60, 50, 46, "fbbf4a")
    for wall, count in ((block.left, 5), (block.right, 4)):
        wall.rect(0, 0, wall.w, 18, "2f9a94")
        windows(wall, count, [22.5, 35], 6.5, 7.5)
        wall.slab(g.rect(0, 17.5, wall.w + (wall is block.left), 1.6), 1, WHITE)
    glazing(block.right, 5, 4, 40, 10, 4)
    glazing(block.left, 6, 0.7, 14, 12.5, 2, glass=DARK_GLASS)
    awning(block.left, 3, 17.5, 20, RED, 6, 5)
    block.left.rect(27, 3.5, 29, 11.5, WHITE)
    block.left.rect(28, 4.5, 27, 9.5, TIMBER)
    for i, colour in enumerate((WHITE, YELLOW, WHITE, "bfe8f8", WHITE)):
        block.left.rect(29.3 + 5.1 * i, 6 + i % 2 * 1.2, 3.9, 5.6, colour)
    eaves_shadow(block, 2.5)
    flat_roof(s, 10, 10, 46, 64, 54, WHITE, "6cc0b4", 3)
    air_vent(s, 16, 16, 49)
    s.floor(z=49).poly([(24, 44), (24, 34), (38, 28), (72, 28), (72, 41), (62, 44)], SHADOW)
    _briefcase(s, 23, 34, 49)
    for y, kind in ((16, "green"), (44, "autumn")):
        tree(s, 83, y, 0.95, kind)
    bush(s, 83, 30)
    bush(s, 6, 70, 1, RED)
    s.paint(g.rect(17, 62, 16, 10), "d95a4e")
    for i, (x, y) in enumerate(
        ((25, 70), (29, 78), (38, 79), (47, 78), (56, 79), (65, 78), (74, 77), (81, 71))
    ):
        person(s, x, y, (1, 0, 5, 4, 2, 7, 6, 3)[i], 1.3, bag=(BARK, None, WHITE)[i % 3])
    posts = g.spread(24, 78, 6)
    for a, b in zip(posts, posts[1:]):
        s.line([(x, 86, z) for x, z in g.curve(f"M{a} 5 Q{(a + b) / 2} 1.6 {b} 5", 5)], RED, 0.8)
    for x in posts:
        s.line([(x, 86, 0), (x, 86, 5.4)], SLATE, 1)
    lamp(s, 8, 85, 1.1)


def _shop_window(face, a, w, colour, goods):
    face.rect(a - 0.8, 1.2, w + 1.6, 15, WHITE)
    pane(face, g.rect(a, 2, w, 14), "b5e2f4")
    dress = [(-2.6, 0), (2.6, 0), (0.9, 4), (1.5, 6.4), (-1.5, 6.4), (-0.9, 4)]
    shirt = [(-1.7, 1), (1.7, 1), (1.7, 4.2), (3.2, 3.8), (2.4, 6), (-2.4, 6), (-3.2, 3.8), (-1.7, 4.2)]
    for i, tone in enumerate(goods):
        face.moved(a + w * (i + 0.5) / len(goods), 2.6).poly(shirt if i % 2 else dress, tone)
    awning(face, a - 1.5, 20.5, w + 3, colour, 5)


def _shopping_bag(s, x, y, z, w, h, colour):
    d = w * 0.42

    def handle(face):
        face.line(g.arc(w / 2, h - 2, w * 0.22, 0, 180, 10, h * 0.42), WHITE, w * 0.06)

    handle(s.left(x, y, z))
    bag = s.box(x, y, z, w, d, h, colour, top=lit(lit(colour, -1), -1))
    bag.right.poly([(0, 0), (d / 2, h * 0.2), (d / 2, h), (0, h)], SHADOW)
    handle(bag.left)
    heart = g.curve("M0 -4.5 C-9 1.5 -3.5 7 0 2.6 C3.5 7 9 1.5 0 -4.5")
    bag.left.moved(w / 2, h * 0.44, scale=w / 24).poly(heart, WHITE)


def shop(s):
    plot(s, LARGE_PLOT, LARGE_PLOT, PAVING)
    paving(s, 3, 3, 104, 104, 8, "f3e6d8")
    mall = s.box(8, 10, 0, 82, 72, 36, "ffe2c2")
    for wall in mall.walls:
        wall.rect(0, 22, wall.w, 14, "f4728f")
        glazing(wall, 3, 25.5, wall.w - 6, 6.5, 10, glass="8fd0f0")
    _shop_window(mall.left, 4, 21, RED, (PURPLE, GOLD, RED))
    for a, colour, goods in (
        (4, TEAL, (RED, BLUE)),
        (27.5, ORANGE, (TEAL, PURPLE)),
        (51, BLUE, (PINK, GOLD)),
    ):
        _shop_window(mall.right, a, 17, colour, goods)
    flat_roof(s, 6.5, 8.5, 36, 85, 75, "f4728f", "fbe3e0", 3)
    air_vent(s, 14, 15, 39)
    air_vent(s, 14, 25, 39)
    s.floor(z=39).poly([(20, 62), (20, 50), (34, 42), (66, 42), (66, 58), (48, 62)], SHADOW)
    vault = s.left(66, 17, 39)
    rib = g.arc(9, 0, 9, 0, 180, 8, 7)
    vault.slab(rib, 56, "86cdee")
    for depth in g.spread(0, 56, 7):
        vault.moved(c=depth).line(rib if depth == 56 else rib[:7], WHITE, 0.8)
    _shopping_bag(s, 34, 28, 39, 19, 22, GOLD)
    _shopping_bag(s, 19, 48, 39, 28, 29, "ee4470")
    porch = s.left(37, 82).slab(g.arch(0, 0, 24, 42), 5, WHITE, shadow=True)
    pane(porch, g.arch(3, 0, 18, 38.5), "5aa9dc")
    for b in (12, 20, 28):
        porch.rect(3, b, 18, 0.7, WHITE)
    for a in (8.6, 14.6):
        porch.rect(a, 12, 0.7, 25.5, WHITE)
    porch.rect(6, 0, 12, 12, NAVY)
    porch.rect(11.7, 0, 0.6, 12, WHITE)
    porch.slab(g.rect(1, 12.5, 22, 1.8), 5, "ee4470")
    _shop_window(mall.left, 59, 19, RED, (TEAL, CORAL, NAVY))
    s.paint(g.rect(42, 87, 14, 20), "f4a9b8")
    for x, y in ((102, 12), (9, 101)):
        tree(s, x, y, 0.85, "blossom")
    person(s, 102, 48, 2, bag=PINK)
    person(s, 30, 100, 6)
    balloons(s, 32, 99, 6)
    person(s, 48, 100, 4, bag=GOLD)
    person(s, 62, 102, 3, bag=RED)
    parasol(s, 102, 80, TEAL)
    parasol(s, 82, 101, ORANGE)
    s.cylinder(100, 100, 0, 5, 2.5, WHITE, top=HEDGE)
    bush(s, 100, 100, 1.1, PINK, 2.5)
