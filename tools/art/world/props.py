"""Plants, people and street furniture. Each stands at (x, y) on the ground unless it is given a z."""

import math

import geometry as g
from iso import level
from palette import (
    AMBER, BARK, BLUE, CLOTHES, FOAM, FOLIAGE, GLINT, GOLD, HEDGE, INK, KERB, LAWN, NAVY, PAVING, POOL, RED,
    SKINS, STEEL, STONE, TIMBER, WATER, WHITE, WOOD, YELLOW, lit, mix,
)


def plot(s, w, d, colour=LAWN, rim=PAVING, depth=2.5):
    """The slab that a picture stands on. Shadows end at its edge."""
    outline = g.rounded(0, 0, w, d, 4)
    with s.on_ground():
        s.prism(outline, -depth, depth, mix(rim, KERB, 0.6), top=rim)
    s.paint(g.rounded(2.5, 2.5, w - 5, d - 5, 2.5), colour)
    s.shadow_edge = [s.screen(p) for p in level(outline, 0)]


def paving(s, x, y, w, d, tile=8, colour=PAVING):
    s.paint(g.rect(x, y, w, d), colour)
    joint = mix(colour, "8a8068", 0.16)
    for a in g.spread(x, x + w, round(w / tile) + 1)[1:-1]:
        s.paint(g.rect(a - 0.25, y, 0.5, d), joint)
    for b in g.spread(y, y + d, round(d / tile) + 1)[1:-1]:
        s.paint(g.rect(x, b - 0.25, w, 0.5), joint)


def mown(s, x, y, w, d, count, colour):
    for i in range(0, count, 2):
        s.paint(g.rect(x + w * i / count, y, w / count, d), colour)


def _round_shadow(s, x, y, z, r):
    s.cast(level(g.circle(x, y, r, 12), z))


def tree(s, x, y, size=1, kind="green", z=0):
    leaf, p = FOLIAGE[kind], s.sprite(x, y, z, size)
    _round_shadow(s, x, y, z + 8 * size, 6.5 * size)
    p.poly([(-1.2, -0.4), (1.2, -0.4), (0.7, 10), (-0.7, 10)], BARK)
    p.disc(3.4, 12.2, 5.8, lit(leaf, -0.9))
    p.disc(-2.6, 11.8, 5.2, lit(leaf, -0.9))
    p.disc(-3.8, 13.6, 4.9, leaf)
    p.disc(0.4, 17, 6.3, leaf)
    p.disc(-1.7, 19.2, 3.2, lit(leaf, 1))


def pine(s, x, y, size=1):
    leaf, p = "3f9a6e", s.sprite(x, y, 0, size)
    _round_shadow(s, x, y, 6 * size, 5 * size)
    p.poly(g.rect(-1, -0.4, 2, 6), BARK)
    half = [(0, 27), (4, 18.5), (2.4, 18.3), (5.8, 12), (4, 11.6), (7.6, 5.4), (4, 3.7), (0, 3.2)]
    p.poly(half + [(-a, b) for a, b in half[-2:0:-1]], lit(leaf, 0.3))
    p.poly(half[:-1] + [(1.2, 3.3)], lit(leaf, -0.9))


def cypress(s, x, y, size=1, z=0):
    p = s.sprite(x, y, z, size)
    s.cast(level(g.circle(x, y, 2.6 * size, 8), 0) + [(x, y, 18 * size)])
    p.poly(g.curve("M0 0 C5.5 0 3.5 12 0 19 C-3.5 12 -5.5 0 0 0", 6), lit(HEDGE, -0.9))
    p.poly(g.curve("M-.5 0 C2 2 1.5 12 0 19 C-3.5 12 -5.5 0 -.5 0", 6), HEDGE)


def palm(s, x, y, size=1, lean=1):
    p, top = s.sprite(x, y, 0, size), (3 * lean, 26)
    _round_shadow(s, x, y, 12 * size, 5.5 * size)
    p.line(g.curve(f"M0 0 Q{-lean} 14 {top[0]} 26"), TIMBER, 1.9)
    for dx, dy, light in ((8, -8, -1), (-7, -8, -0.6), (12, -2, -0.8), (-12, -2, 0), (8, 5, 0), (-8, 5, 0.7)):
        frond = g.curve(f"M0 0 Q{dx * 0.6} {dy / 2 + 7} {dx} {dy} Q{dx * 0.45} {dy / 2 + 1} 0 0", 6)
        p.poly([(top[0] + a, top[1] + b) for a, b in frond], lit("4db35e", light))
    p.disc(top[0], 25.2, 1.3, BARK)


def bush(s, x, y, size=1, bloom=None, z=0):
    p = s.sprite(x, y, z, size)
    _round_shadow(s, x, y, z + 2 * size, 3 * size)
    p.disc(0.5, 2.2, 3.7, lit(HEDGE, -0.8), 3.1)
    p.disc(-0.6, 3, 3, lit(HEDGE, 0.3), 2.6)
    for a, b in ((-1.8, 3), (0.2, 4.2), (1.7, 2.2)) if bloom else ():
        p.disc(a, b, 0.8, bloom)


def hedge(s, x, y, w, d, h=4):
    s.box(x, y, 0, w, d, h, HEDGE)


def flower_bed(s, x, y, w, d, colours=(RED, YELLOW)):
    s.paint(g.rounded(x, y, w, d, 2, 2), HEDGE)
    with s.on_ground():
        for i, a in enumerate(g.spread(x + 2, x + w - 2, max(1, round(w / 3.6)))):
            for j, b in enumerate(g.spread(y + 2, y + d - 2, max(1, round(d / 3.6)))):
                s.sprite(a, b, 0.6).poly(g.circle(0, 0, 1.15, 6), colours[(i + j) % len(colours)])


def person(s, x, y, look=0, size=1, z=0, bag=None):
    p, shirt = s.sprite(x, y, z, size), CLOTHES[look % len(CLOTHES)]
    _round_shadow(s, x, y, z + 1.5, 1.7 * size)
    p.poly([(-1.4, 0), (-0.3, 0), (0, 3), (0.3, 0), (1.4, 0), (1.4, 4.5), (-1.4, 4.5)], NAVY)
    p.poly(g.rounded(-1.9, 3.6, 3.8, 4.5, 1.1, 2), shirt)
    p.disc(0, 9.7, 1.7, (INK, BARK, AMBER, INK)[look % 4])
    p.disc(-0.2, 9.1, 1.35, SKINS[look % 3])
    if bag:
        p.poly(g.rect(1.3, 1.6, 2.8, 2.4), bag)


def lamp(s, x, y, size=1):
    p = s.sprite(x, y, 0, size)
    p.poly([(-0.8, 0), (0.8, 0), (0.4, 2.5), (0.4, 15), (-0.4, 15), (-0.4, 2.5)], NAVY)
    p.disc(0, 16, 1.8, "fff3a8")
    p.poly([(-2.1, 16.8), (2.1, 16.8), (0, 18.8)], NAVY)


def flag(s, x, y, z, h, colour, size=1):
    p = s.sprite(x, y, z)
    p.line([(0, 0), (0, h)], WHITE, 0.8)
    cloth = g.curve("M0 0 C3 1.6 5 -1.6 9 0 L9 -5 C5 -6.6 3 -3.4 0 -5", 5)
    p.poly([(0.4 + a * size, h - 0.6 + b * size) for a, b in cloth], colour)
    p.disc(0, h + 0.4, 0.9, GOLD)


def bench(s, x, y, mirror=False):
    with s.at(x, y, mirror=mirror):
        s.left(0, 3).rect(1, 0, 1, 2, INK)
        s.left(0, 3).rect(8, 0, 1, 2, INK)
        s.left(0, 0).rect(0, 2.8, 10, 2.6, TIMBER)
        s.box(0, 0, 1.8, 10, 3.4, 0.8, WOOD)


def striped_cone(s, x, y, z, r, h, colours, count=12, valance=0):
    rim = g.circle(x, y, r, count)
    gores = sorted(enumerate(g.edges(rim)), key=lambda gore: sum(gore[1][0]) + sum(gore[1][1]))
    s.cast(level(rim, z))
    s.poly(level(rim, z), colours[0])
    for i, (a, b) in gores:
        mx, my = g.lerp(a, b, 0.5)
        colour = colours[i % len(colours)]
        s.poly([(*a, z), (*b, z), (x, y, z + h)], lit(colour, s.light((mx - x, my - y, r * 1.1))))
        if valance and mx + my > x + y:
            scallop = [(*g.lerp(a, b, t), z + drop) for t, drop in g.arc(0.5, 0, 0.5, 180, 360, 5, valance)]
            s.poly(scallop, lit(colour, s.light((mx - x, my - y, 0))))


def parasol(s, x, y, colour, size=1, z=0):
    with s.at(x, y, z, size):
        s.line([(0, 0, 0), (0, 0, 11)], STEEL, 0.7)
        s.floor(z=3.6).disc(0, 0, 3, WHITE)
        striped_cone(s, 0, 0, 10.5, 6.5, 3.8, (colour, WHITE), 8)


def lounger(s, x, y, colour, z=0):
    """Lies along y, its head toward the back."""
    s.right(x, y + 12, z).slab([(0, 0.6), (12, 0.6), (12, 5), (8, 1.8), (0, 1.8)], 5, WHITE, shadow=True)
    for y0, z0, y1, z1 in ((0.4, 4.8, 4, 1.9), (4, 1.9, 11.4, 1.9)):
        cushion = [(x + 0.7, y + y0, z + z0), (x + 4.3, y + y0, z + z0)]
        cushion += [(x + 4.3, y + y1, z + z1), (x + 0.7, y + y1, z + z1)]
        s.poly(cushion, lit(colour, 0.5 if z0 == z1 else 0))


def fence(face, length, colour=WHITE, h=5, pitch=3):
    face.rect(0, h * 0.4, length, h * 0.2, lit(colour, -0.4))
    for a in g.spread(0, length, round(length / pitch) + 1):
        half = pitch * 0.25
        face.poly([(a - half, 0), (a + half, 0), (a + half, h - half), (a, h), (a - half, h - half)], colour)


def spray(s, x, y, z, reach, rise, drop, count=6, width=0.9):
    """Arcs of water thrown out from one point."""
    for dx, dy in g.arc(0, 0, reach, 15, 375, count)[:-1]:
        path = [
            (x + dx * t, y + dy * t, z + 4 * rise * t * (1 - t) - drop * t * t) for t in g.spread(0, 1, 9)
        ]
        s.line(path, FOAM, width)
        s.floor(z=z - drop).disc(x + dx, y + dy, width * 1.6, FOAM)


def fountain(s, x, y, size=1):
    with s.at(x, y, 0, size):
        s.cylinder(0, 0, 0, 11, 2.6, STONE, top=WHITE)
        s.floor(z=2.6).disc(0, 0, 9.2, WATER)
        s.lathe(0, 0, [(1.6, 2.6), (1.2, 6), (4, 8)], WHITE, top=POOL, shadow=False)
        spray(s, 0, 0, 9, 6.5, 6, 6.4, 6, 0.7)


def balloons(s, x, y, z, size=1):
    p = s.sprite(x, y, z, size)
    for a, b, colour in ((-2.8, 11, RED), (2.8, 11.6, BLUE), (0, 14.5, GOLD)):
        p.line([(0, 0), (a, b)], WHITE, 0.3)
        p.disc(a, b, 2.3, colour, 2.7)
        p.disc(a - 0.7, b + 0.9, 0.6, GLINT)


def ball(s, x, y, z, r, colour):
    p = s.sprite(x, y, z)
    p.disc(0, 0, r, lit(colour, -0.8))
    p.disc(-0.14 * r, 0.14 * r, 0.8 * r, colour)
    p.disc(-0.35 * r, 0.38 * r, 0.28 * r, lit(colour, 1))


def dome(radius, z, height, steps=7):
    """A profile for `Scene.lathe`."""
    angles = g.spread(0, math.pi / 2, steps)
    return [(round(radius * math.cos(a), 3), z + height * math.sin(a)) for a in angles]


def swim_ring(s, x, y, colour, z=0):
    s.line(level(g.arc(x, y, 3.4, 0, 360, 20), z + 0.6), colour, 2.2)
    for start in (0, 90, 180, 270):
        s.line(level(g.arc(x, y, 3.4, start, start + 8, 1), z + 0.6), WHITE, 2)
