"""A woman's hair and hats, from a plain bob to a crown."""

from body import HEAD
from drawing import DIAMOND, EMERALD, GILDED, GOLD, GOLD_SHADE, RUBY, SAPPHIRE, SHADE, WHITE
from drawing import along, bead, flower, jewel, outside, repeated, solid, strands, symmetric
from flat_svg import both, circle, clipped, line, mirrored, path, place, sparkle
from hair import AUBURN, BLACK, BLOND, BROWN, CHESTNUT, behind, circlet, hair, knitted_hat, on_forehead

PLATINUM = "#e8c482"


def cut(outline, colour, lights, darks, back=""):
    return (
        (behind("f", back, colour) if back else "")
        + on_forehead("f", outline)
        + hair(outline, colour, lights, darks)
    )


def gathered(colour):
    """Hair parted at one side and drawn back behind the ears."""
    outline = (
        "M-66 104C-76 90-82 66-77 44C-70 6-40-14 0-14C44-14 72 8 77 46C80 68 75 90 66 104C64 78 48 56 24 36"
        "C8 56-26 62-52 68C-60 76-64 90-66 104Z"
    )
    lights = [(12, 6, -40, 4, -64, 46, 8), (12, 22, -14, 42, -50, 52, 5), (34, 8, 60, 22, 68, 56, 5)]
    return cut(
        outline,
        colour,
        lights,
        [(24, 38, 26, 12, 18, -12, 4), (18, 16, -24, 22, -66, 66, 3), (28, 26, 58, 44, 69, 84, 3)],
    )


def waves(colour):
    """Long hair that falls in waves over both shoulders."""
    outline = (
        "M-4-16C40-20 76 4 82 50C84 76 98 92 97 118C96 138 90 146 98 166C110 192 112 214 98 234C92 244 94 254 100 262"
        "C84 266 72 258 68 248Q64 260 54 266C56 248 42 236 44 214C46 192 62 180 60 156C59 140 67 124 66 104C66 84 60 70 50 65C24 62-4 54-22 34"
        "C-40 52-64 68-66 104C-67 124-59 140-60 156C-62 180-46 192-44 214C-42 236-56 248-54 266Q-64 260-68 248"
        "C-72 258-84 266-100 262C-94 254-92 244-98 234C-112 214-110 192-98 166C-90 146-96 138-97 118C-98 92-84 76-82 50C-78 10-48-16-4-16Z"
    )
    fall = [(76, 84, 92, 112, 80, 146, 6), (80, 166, 104, 204, 84, 236, 7), (64, 184, 48, 214, 64, 240, 4)]
    folds = [(70, 110, 72, 140, 68, 170, 4), (72, 168, 80, 206, 68, 250, 5)]
    lights = [(-12, 4, 42, -4, 68, 48, 8), (-8, 24, 18, 46, 56, 52, 5), (-34, 6, -64, 20, -72, 66, 6)]
    darks = [(-22, 36, -24, 10, -16, -14, 4), (-16, 16, 36, 16, 72, 76, 3), (-28, 26, -60, 46, -72, 96, 3)]
    return cut(
        outline, colour, lights + _both_sides(fall), darks + _both_sides(folds), "M-70 110H70V246H-70Z"
    )


def _both_sides(curves):
    return curves + [
        (-x, y, -bend_x, bend_y, -end_x, end_y, width) for x, y, bend_x, bend_y, end_x, end_y, width in curves
    ]


def bob():
    outline = (
        "M0-14C50-14 80 16 83 66C85 104 94 136 88 164C84 184 66 194 44 192C58 176 64 150 65 122C66 92 56 62 26 38"
        "C8 58-24 64-54 70C-62 82-66 100-65 122C-64 150-58 176-44 192C-66 194-84 184-88 164C-94 136-85 104-83 66C-80 16-50-14 0-14Z"
    )
    lights = [
        (12, 4, -46, 2, -68, 54, 8),
        (12, 24, -14, 44, -48, 54, 5),
        (36, 8, 64, 24, 72, 70, 5),
    ] + _both_sides([(75, 96, 86, 144, 70, 178, 5)])
    darks = [(26, 40, 28, 12, 20, -12, 4), (18, 16, -30, 24, -70, 78, 3)] + _both_sides(
        [(70, 90, 76, 150, 56, 188, 4)]
    )
    return cut(outline, BROWN, lights, darks, "M-70 110H70V186Q0 204-70 186Z")


def ponytail():
    tail = "M48 4C62-26 108-22 118 22C126 58 106 84 112 118C115 136 122 146 130 152C108 156 94 144 88 130Q88 146 92 156C70 140 74 100 76 70Z"
    lights = [(72, -4, 112, -8, 106, 56, 7), (100, 70, 92, 110, 108, 140, 5)]
    scrunchie = repeated(bead("#ff5f8f"), along((46, -4), (66, 2), (74, 24), 5), 1.7)
    clips = line("M-62 52-44 38M-57 60-39 46", "#43d0d6", 4)
    return (
        hair(tail, CHESTNUT, lights, [(78, 14, 98, 40, 86, 126, 5)]) + gathered(CHESTNUT) + scrunchie + clips
    )


def braids():
    link = hair(
        "M-15-10C-4-14 12-4 15 8C14 18 2 20-4 16C-12 10-18 0-15-10Z", AUBURN, [(-9, -5, 2, -2, 8, 10, 4)]
    )
    plait = "".join(
        place(mirrored(link) if i % 2 else link, x, y, 1.1 - i * 0.035)
        for i, (x, y) in reversed(list(enumerate(along((73, 122), (70, 180), (68, 228), 8))))
    )
    tuft = hair("M62 240H74C84 252 82 268 72 280L68 270 62 278C54 266 54 252 62 240Z", AUBURN) + line(
        "M61 243H75", "#ffd23f", 7
    )
    side = "M0 44H76C84 70 86 100 82 124L64 126C68 100 62 80 50 68Q20 66 0 44Z"
    return both(
        on_forehead("f", side) + tuft + plait + hair(side, AUBURN, [(60, 66, 78, 84, 75, 116, 5)])
    ) + knitted_hat("#7d55d6", "#ffbfd6")


def bun():
    knot = "M-30 0C-46-24-26-46 0-46S46-24 30 0Z"
    lights = [(-26, -12, -30, -38, 2, -39, 6), (-10, -12, -8, -32, 18, -32, 4)]
    scarf = "M-78 50C-70 8-40-8 0-8S70 8 78 50L72 62C60 26 34 12 0 12S-60 26-72 62Z"
    dots = repeated(
        circle(0, 0, 3, WHITE), along((-71, 42), (-54, 2), (0, 2), 6) + along((18, 3), (58, 8), (71, 42), 5)
    )
    bow = both(
        solid("M0 0C10-24 36-26 36-10C36 4 18 10 0 0Z", "#e5392c", circle(22, -11, 3, WHITE), (3, 4))
    ) + circle(0, 0, 7, "#bd241c")
    wisps = both(strands(BLOND, (65, 84, 76, 124, 60, 152, 6)))
    return (
        hair(knot, BLOND, lights, [(8, -10, 24, -16, 26, -30, 4)])
        + wisps
        + gathered(BLOND)
        + solid(scarf, "#e5392c", dots, (3, 3))
        + place(bow, -42, 12, 1, -32)
    )


def beret():
    outline = symmetric(
        "M0-6C50-6 80 20 84 66C86 100 92 126 86 150C82 168 62 178 42 172C58 160 64 140 64 116L62 68Q30 62 0 63"
    )
    lights = _both_sides(
        [(74, 76, 86, 124, 68, 162, 6), (44, 40, 50, 50, 50, 62, 3), (16, 38, 19, 50, 18, 60, 3)]
    )
    felt = "M-74 44C-104 40-110 14-86-4C-56-26 0-32 40-22C74-12 92 8 80 26Q74 34 66 34Q0 18-74 44Z"
    rim = line("M-72 44Q0 18 68 34", "#8f1230", 8)
    hat = (
        line("M-6-26Q-6-36 2-39", "#8f1230", 6)
        + place(path(felt, SHADE, 0.3), 0, 7)
        + rim
        + solid(felt, "#d61f45", strands(SHADE, (-92, 22, -50, 30, -10, 14, 7), opacity=0.15))
    )
    brooch = strands(GOLD, (48, 12, 52, -4, 66, -14, 8), (48, 12, 62, 4, 76, 4, 7)) + place(
        bead(), 48, 12, 1.5
    )
    return cut(outline, BLACK, lights, [], "M-70 110H70V168Q0 186-70 168Z") + hat + brooch


def blossoms():
    leaves = strands("#2f9c58", (-60, 36, -92, 40, -102, 66, 16), (-54, 24, -44, -4, -20, -10, 14))
    spray = (
        place(flower("#ffd0dc", GOLD), -78, 62, 0.8, 20)
        + place(flower("#ffd0dc", GOLD), -38, 8, 0.8)
        + place(flower("#fffaf2", GOLD), -62, 32, 1.35, 10)
    )
    return waves(AUBURN) + leaves + spray + repeated(bead(), along((-16, 0), (40, -6), (72, 44), 10), 0.85)


def sun_hat():
    brim = "M-150 70C-150 34-80 12 0 12S150 30 150 62C150 82 122 92 96 90C76 62 40 52 0 52S-76 64-96 96C-124 100-150 90-150 70Z"
    weave = line(
        "M-134 74C-124 40-60 30 0 30S124 36 134 66M-114 82C-96 50-50 41 0 41S96 48 114 76",
        "#c99a52",
        1.6,
        0.6,
    )
    dome = "M-66 30C-68-12-40-30 0-30S68-12 66 30Q0 18-66 30Z"
    ribbon = path("M-70 6Q0-8 70 6V40H-70Z", "#1f2c55") + line("M-70 16Q0 2 70 16", WHITE, 2.5)
    under = clipped(outside(HEAD["f"]), path("M-110 60H110L100 90Q0 120-100 96Z", "#c99a52"))
    tails = strands("#1f2c55", (54, 18, 96, 16, 118, 48, 14), (54, 18, 82, 34, 86, 62, 12))
    hat = (
        solid(brim, "#edd193", weave, (5, 5), 0.3)
        + solid(dome, "#edd193", ribbon)
        + tails
        + place(flower("#ff5f7a", GOLD), 52, 14, 1.3)
        + place(flower("#fffaf2", GOLD), 24, 10, 0.7)
    )
    return under + waves(BLOND) + on_forehead("f", brim, 9) + hat


def plumes():
    outline = (
        "M0-16C46-18 78 8 81 48C92 62 88 78 86 86C100 102 94 120 90 126C102 148 88 174 66 172C50 170 50 154 60 148C68 134 62 122 66 108"
        "C68 92 58 84 58 72C50 60 36 56 28 42C16 62-4 52-16 60C-30 70-44 60-56 72C-58 84-68 92-66 108C-62 122-68 134-60 148"
        "C-50 154-50 170-66 172C-88 174-102 148-90 126C-94 120-100 102-86 86C-88 78-92 62-81 48C-78 8-46-16 0-16Z"
    )
    curls = _both_sides(
        [(66, 84, 84, 88, 88, 108, 4), (68, 124, 90, 130, 86, 156, 4), (62, 154, 74, 152, 74, 166, 3)]
    )
    curls += [
        (28, 44, 30, 10, 20, -14, 4),
        (20, 6, -30, 2, -66, 36, 3),
        (22, 36, -4, 52, -44, 56, 4),
        (30, 2, 54, 6, 66, 26, 3),
    ]
    lights = [(14, -2, -36, -6, -62, 30, 8)] + _both_sides(
        [(70, 100, 84, 104, 84, 120, 5), (68, 60, 82, 64, 80, 80, 4)]
    )
    band = (
        line("M-78 52Q0 8 79 44", "#1d1a26", 15)
        + line("M-78 45Q0 1 78 37M-78 59Q0 15 79 51", GOLD, 2)
        + repeated(jewel(DIAMOND, WHITE), along((-70, 48), (-14, 20), (38, 31), 9), 0.4)
    )
    plume = (
        strands("#0b8f86", (0, 0, -18, -46, 12, -84, 30))
        + strands("#45d6bd", (0, -6, -16, -46, 10, -78, 12))
        + line("M0 0Q-14-44 10-80", GOLD, 1.6)
    )
    fan = "".join(place(plume, 58, 36, scale, turn) for scale, turn in ((0.8, 58), (1, 30), (1.08, 2)))
    return (
        cut(outline, PLATINUM, lights, curls, "M-70 110H70V164Q0 180-70 164Z")
        + band
        + fan
        + circle(58, 36, 17, GILDED)
        + place(jewel(EMERALD, GOLD_SHADE), 58, 36, 1.15)
        + sparkle(-40, 28, 9)
    )


def crown():
    points = "M-72 40-84-8Q-70 8-60 4Q-54-6-56-26Q-42-4-32-6Q-26-16-28-38Q-16-20-10-24Q-4-34 0-52Q4-34 10-24Q16-20 28-38Q26-16 32-6Q42-4 56-26Q54-6 60 4Q70 8 84-8L72 40Z"
    gold = circlet(points, [(-84, -10), (-56, -28), (-28, -40), (0, -54), (28, -40), (56, -28), (84, -10)])
    stones = place(jewel(SAPPHIRE, WHITE), 0, 0, 1.6) + both(
        place(jewel(RUBY), 28, 8, 0.85) + place(jewel(DIAMOND), 52, 15, 0.7) + place(jewel(RUBY), 40, 37, 0.6)
    )
    pearls = both(
        repeated(bead(), along((72, 56), (92, 100), (82, 150), 10), 0.85)
        + place(jewel(SAPPHIRE, GOLD), 81, 162, 0.85)
    )
    return (
        waves(BLACK)
        + pearls
        + gold
        + stones
        + place(jewel(RUBY), 0, 34, 0.7)
        + sparkle(-46, 4, 11)
        + sparkle(16, -16, 8)
    )


LEVELS = (bob, ponytail, braids, bun, beret, blossoms, sun_hat, plumes, crown)
