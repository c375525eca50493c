"""The splash screen's background, the layers of its logo, and the window's icon."""

import random

import geometry as g
import landmarks
import svg
from iso import Scene, Sprite, level
from palette import (
    AMBER, CORAL, DARK_GLASS, GOLD, GRASS, MARKING, PAVING, RED, ROAD, TURF, WHITE, YELLOW, lit,
)
from props import fountain, person, tree
from vehicles import bus, street_car

LOGO_SIZE = 480
LOGO_ANCHOR = (228, 288)
RAYS_CENTRE, RAYS = (240, 226), 12
NIGHT = "16384a"

# Each letter is its advance and its pen strokes, with the baseline at 0 and y up.
LETTERS = {
    "T": (50, ["M0 52 L36 52", "M18 52 L18 0"]),
    "h": (42, ["M0 54 L0 0", "M0 18 C2 37 26 39 26 20 L26 0"]),
    "e": (42, ["M1 17 L27 18 C28 38 0 39 0 16 C0 0 15 -3 25 3"]),
    "B": (50, ["M0 0 L0 54 L13 54 C34 54 34 29 13 29 L0 29", "M13 29 C40 29 40 0 15 0 L0 0"]),
    "r": (34, ["M0 33 L0 0", "M0 17 C1 30 10 35 19 32"]),
    "i": (17, ["M0 33 L0 0"]),
    "s": (39, ["M21 31 C10 37 0 32 1 25 C2 16 23 18 23 8 C23 -1 8 -3 0 3"]),
    "f": (32, ["M7 0 L7 41 C7 53 14 56 22 53", "M-1 32 L19 32"]),
    "o": (47, ["M15 33.5 C-5 33.5 -5 -.5 15 -.5 C35 -.5 35 33.5 15 33.5"]),
    "l": (18, ["M0 54 L0 0"]),
    "k": (26, ["M0 54 L0 0", "M23 33 L1 14", "M10 20 L25 0"]),
}
SLANT, TITLE_FOOT, TITLE_SCALE = 0.16, (47, 402), 1.42


def _pen(foot=(0, 0), scale=1):
    shapes = []
    return shapes, Sprite(shapes, foot, scale)


def _strokes(word):
    strokes, x = [], 0
    for letter in word:
        advance, paths = LETTERS[letter]
        strokes += [[(x + a + SLANT * b, b) for a, b in g.curve(path, 14)] for path in paths]
        x += advance
    return strokes


def _word(word, foot, scale, face, side):
    """Fat round letters, raised on a dark backing."""
    shapes, pen = _pen(foot, scale)
    coats = [
        (NIGHT, 23, 6),
        (NIGHT, 23, 1),
        (side, 12, 4),
        (side, 12, 2),
        (lit(face, 1), 12, -0.5),
        (face, 10.6, 0.7),
    ]
    strokes = _strokes(word)
    pen.poly(g.rect(4, -6, g.bounds(sum(strokes, []))[2] - 12, 40), NIGHT)
    for colour, width, drop in coats:
        for stroke in strokes:
            pen.line([(a, b - drop) for a, b in stroke], colour, width)
    return shapes


def _gold_coin(pen, r):
    pen.disc(0, -0.14 * r, r, AMBER)
    pen.disc(0, 0, r, "ffdb4d")
    pen.disc(0, 0, 0.8 * r, "e9a91f")
    pen.disc(0.03 * r, -0.04 * r, 0.74 * r, GOLD)


def _island():
    s, side = Scene(), 216
    with s.at(0, 0, scale=0.98):
        outline = g.rounded(0, 0, side, side, 14, 6)
        with s.on_ground():
            s.prism(outline, -17, 12, "b9835a")
            s.prism(outline, -5, 5, TURF, top=GRASS)
        for mirror in (False, True):
            with s.at(0, 0, mirror=mirror):
                s.paint(g.rect(0, 97, side, 22), ROAD)
                for x in (*range(6, 90, 16), *range(126, 210, 16)):
                    s.paint(g.rect(x, 107.4, 8, 1.2), MARKING)
        with s.at(3, 3):
            landmarks.office(s)
        with s.at(30, 112):
            street_car(s, RED)
        with s.at(104, 70, mirror=True):
            street_car(s, GOLD)
        with s.at(3, 121, scale=landmarks.SMALL_PLOT / landmarks.LARGE_PLOT):
            landmarks.university(s)
        with s.at(121, 3):
            landmarks.bank(s)
        with s.at(160, 112):
            bus(s, CORAL)
        s.paint(g.circle(146, 146, 22), PAVING)
        fountain(s, 146, 146, 1.3)
        for i, (x, y) in enumerate(((130, 172), (174, 130))):
            person(s, x, y, i)
            tree(s, x + 4 + 18 * i, y + 22 - 18 * i, 1.1, ("blossom", "green")[i])
        s.shadow_edge = [s.screen(p) for p in level(outline, 0)]
    return s


def _placed(shapes, x, y):
    """Markup for shapes whose origin is to lie at (x, y) of the canvas."""
    return f'<g transform="translate({x * svg.GRID} {y * svg.GRID})">\n{svg.paths(shapes)}\n</g>'


def _gradient(name, centre, radius, stops):
    x, y, r = (v * svg.GRID for v in (*centre, radius))
    marks = "".join(
        f'<stop offset="{at}" stop-color="#{c}" stop-opacity="{alpha}"/>' for at, c, alpha in stops
    )
    place = f'gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{r}"'
    return f'<radialGradient id="{name}" {place}>{marks}</radialGradient>'


def _layer(shapes, backdrop=""):
    return svg.document(shapes, (0, 0, LOGO_SIZE, LOGO_SIZE), backdrop=backdrop)


def logo():
    title = _word("The", (58, 311), 0.6, WHITE, "9fc4c9") + _word(
        "Brisfolk", TITLE_FOOT, TITLE_SCALE, YELLOW, "e89a1c"
    )
    return _layer(title, _placed(_island().shapes(), 240, 146))


def rays():
    step = 360 / RAYS
    wedges = [[RAYS_CENTRE] + g.arc(*RAYS_CENTRE, 224, step * i, step * (i + 0.5), 3) for i in range(RAYS)]
    outline = "".join(svg.polygon(wedge, WHITE).path for wedge in wedges)
    glow = _gradient("glow", RAYS_CENTRE, 222, [(0.2, "fff6c0", 0.5), (1, "fff6c0", 0)])
    return _layer([], f'{glow}\n<path fill="url(#glow)" d="{outline}"/>')


def clouds():
    shapes = []
    for foot, scale in (((96, 120), 1.15), ((366, 112), 1.3), ((424, 176), 0.75)):
        pen = Sprite(shapes, foot, scale)
        for colour, lift in (("c5e6e8", 0), ("ffffff", 2.6)):
            pen.line([(-25, 6 + lift), (25, 6 + lift)], colour, 13)
            pen.disc(-8, 15 + lift, 14, colour)
            pen.disc(11, 12 + lift, 10.5, colour)
    return _layer(shapes)


def coin():
    """The dot of the i."""
    x = sum(LETTERS[letter][0] for letter in "Br") + SLANT * 57
    shapes, pen = _pen((TITLE_FOOT[0] + x * TITLE_SCALE, TITLE_FOOT[1] - 57 * TITLE_SCALE))
    pen.disc(0, -1, 21, NIGHT)
    _gold_coin(pen, 15.5)
    pen.poly(g.star(0, 0, 8.5), "fffbe0")
    return _layer(shapes)


def sparkles():
    shapes = []
    for foot, r in (
        ((168, 78), 9),
        ((312, 140), 8),
        ((446, 290), 11),
        ((36, 214), 8),
        ((300, 48), 6),
        ((404, 54), 6),
    ):
        Sprite(shapes, foot, 1).poly(g.star(0, 0, r, 4, 0.26), "fffbe0")
    return _layer(shapes)


def background(width=480, height=854):
    """It is stretched to any window, so it holds only things that bear stretching. Drawn for the whole canvas,
    it is as sharp as the logo in front of it."""
    dice, (shapes, pen) = random.Random(3), _pen((0, height))
    for colour, lights, tallest in (("1d5666", "2a6d78", 150), (NIGHT, "e8cf6a", 96)):
        x = -10
        while x < width:
            w, h = dice.randrange(28, 52), dice.randrange(tallest // 2, tallest)
            pen.poly(g.rect(x, 0, w + 0.5, h), colour)
            pen.poly(
                dice.choice(
                    ([(x, h - 0.3), (x + w, h - 0.3), (x + w / 2, h + 15)], g.rect(x + 6, h - 1, w / 2, 8))
                ),
                colour,
            )
            for a in range(6, w - 8, 10):
                for b in range(10, h - 10, 14):
                    if dice.random() < 0.3:
                        pen.poly(g.rect(x + a, b, 4.5, 6.5), lights)
            x += w
    sky = _gradient("sky", (width // 2, 350), 520, [(0, "55bba8", 1), (0.45, "2b8686", 1), (1, "1c5068", 1)])
    cover = f'<path fill="url(#sky)" d="M0 0H{width * svg.GRID}V{height * svg.GRID}H0z"/>'
    return svg.document(shapes, (0, 0, width, height), backdrop=f"{sky}\n{cover}")


def window_icon():
    """Three rising towers behind a coin."""
    tile, pen = _pen((-64, 47))
    pen.poly(g.rounded(2, 2, 124, 124, 27, 8), "1f6f74")
    pen.poly(g.rounded(2, 7, 124, 119, 27, 8), "35a596")
    s = Scene()
    for x, y, h, colour in ((10, -38, 66, "7fd0f5"), (-9, -19, 50, WHITE), (-28, 0, 32, CORAL)):
        for wall in s.box(x + 15, y + 24, 0, 19, 19, h, colour, shadow=False).walls:
            for b in range(h - 9, 2, -10):
                for a in (3.5, 11):
                    wall.rect(a, b, 4.5, 5.5, DARK_GLASS)
    medal, pen = _pen((22, 11))
    pen.disc(0, -1.6, 28, "1f6f74")
    _gold_coin(pen, 24)
    pen.poly(g.star(0, 0, 13), "fffbe0")
    return svg.document(tile + s.shapes() + medal, (-64, -81, 64, 47), 2)


FILES = {
    "QuibroBg": background,
    "QuibroLogo": logo,
    "QuibroLogo_rays": rays,
    "QuibroLogo_clouds": clouds,
    "QuibroLogo_coin": coin,
    "QuibroLogo_sparkles": sparkles,
    "window_icon": window_icon,
}
