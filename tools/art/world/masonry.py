"""What buildings are made of: windows, doors, awnings, columns, steps and roofs."""

import geometry as g
from iso import level
from palette import BARK, BRICK, GLASS, GLINT, GOLD, INK, SHADOW, SLATE, STEEL, STONE, WHITE, lit


def pane(face, outline, colour=GLASS):
    """Glass with a streak of sky in it."""
    face.poly(outline, colour)
    left, low, right, high = g.bounds(outline)
    w, slant = right - left, min(high - low, right - left) * 0.7
    for start, width in ((0.05, 0.3), (0.47, 0.1)):
        a, b = left + w * start, left + w * (start + width)
        face.poly(g.clip([(a, low), (b, low), (b + slant, high), (a + slant, high)], outline), GLINT)


def window(face, a, b, w, h, frame=WHITE, arched=False, shutters=None, bars=True, glass=GLASS):
    shape = g.arch if arched else g.rect
    if shutters:
        face.rect(a - w * 0.45 - 0.7, b - 0.3, w * 1.9 + 1.4, h + 0.6, shutters)
    face.poly(shape(a - 0.8, b - 0.8, w + 1.6, h + 1.6), frame)
    pane(face, shape(a, b, w, h), glass)
    if bars:
        face.rect(a + w / 2 - 0.3, b, 0.6, h, frame)
        face.rect(a, b + h * 0.56, w, 0.6, frame)
    face.rect(a - 0.8, b - 1.6, w + 1.6, 0.8, SHADOW)


def bays(face, count, w):
    """The left edges of `count` things `w` wide, spread along a wall."""
    return [face.w * (i + 0.5) / count - w / 2 for i in range(count)]


def windows(face, count, heights, w, h, skip=(), **style):
    """Rows of windows; `skip` names the bays left free on the lowest row."""
    for b in heights:
        for i, a in enumerate(bays(face, count, w)):
            if b != heights[0] or i not in skip:
                window(face, a, b, w, h, **style)


def glazing(face, a, b, w, h, count, frame=WHITE, glass=GLASS):
    face.rect(a - 0.7, b - 0.7, w + 1.4, h + 1.4, frame)
    pane(face, g.rect(a, b, w, h), glass)
    for x in g.spread(a, a + w, count + 1)[1:-1]:
        face.rect(x - 0.35, b, 0.7, h, frame)


def door(face, a, w, h, colour=BARK, arched=False, frame=WHITE, b=0):
    shape = g.arch if arched else g.rect
    face.poly(shape(a - 1, b, w + 2, h + 1), frame)
    face.poly(shape(a, b, w, h), colour)
    for x in (0.14, 0.56):
        face.rect(a + w * x, b + h * 0.1, w * 0.3, h * 0.28, lit(colour, -0.8))
        face.rect(a + w * x, b + h * 0.48, w * 0.3, h * 0.28, lit(colour, -0.8))
    face.disc(a + w * 0.5, b + h * 0.43, 0.55, GOLD)


def courses(face, pitch, colour, thickness=0.4):
    """Level lines across a wall: boards, logs or joints."""
    for i in range(1, int(face.h / pitch) + 1):
        face.rect(0, i * pitch - thickness, face.w, thickness, colour)


def eaves_shadow(block, depth=3):
    for wall in block.walls:
        wall.rect(0, wall.h - depth, wall.w, depth, SHADOW)


def awning(face, a, b, w, colour, depth=5, stripes=7):
    """Hangs from the height b."""
    face.rect(a, b - 7, w, 7, SHADOW)
    cloth, hem = face.glowing(), face.moved(c=depth)
    cloth.poly([(a, b, 0), (a + w, b, 0), (a + w, b - 3.5, depth), (a, b - 3.5, depth)], colour)
    for i in range(stripes):
        x, step, tone = a + w * i / stripes, w / stripes, WHITE if i % 2 else colour
        strip = [(x, b, 0), (x + step, b, 0), (x + step, b - 3.5, depth), (x, b - 3.5, depth)]
        cloth.poly(strip, lit(tone, face.light * 0.6 + 0.4))
        hem.poly(g.arc(x + step / 2, b - 3.4, step / 2, 180, 360, 4, 2), lit(tone, -0.2))


def column(s, x, y, z, h, r=2, colour=WHITE):
    side = r * 1.3
    s.box(x - side, y - side, z, 2 * side, 2 * side, 1.3, colour, shadow=False)
    s.lathe(x, y, [(r, z + 1.3), (r * 0.85, z + h - 1.3)], colour, shadow=False)
    s.box(x - side, y - side, z + h - 1.3, 2 * side, 2 * side, 1.3, colour, shadow=False)


def steps(s, x, y, w, h, count, colour=STONE, tread=2.4):
    """Descends from the height h at y toward the left front."""
    for i in range(count):
        s.box(x, y, h * i / count, w, tread * (count - i), h / count, lit(colour, -0.35), top=lit(colour, 1))


def railing(face, length, h=4, colour=WHITE, pitch=2.4):
    for a in g.spread(0.4, length - 0.4, round(length / pitch) + 1):
        face.rect(a - 0.4, 0, 0.8, h, colour)
    face.rect(0, h - 0.4, length, 1, colour)


def glass_railing(face, length, h=4.5):
    face.rect(0, 0, length, h, "bfe8f888")
    face.rect(0, h, length, 0.6, WHITE)


def flat_roof(s, x, y, z, w, d, colour, deck, h=2.5, rim=2):
    """A parapet round a sunken deck."""
    top = s.box(x, y, z, w, d, h, colour).top
    top.rect(rim, rim, w - 2 * rim, d - 2 * rim, lit(deck, -0.9))
    top.rect(rim + 1.8, rim + 1, w - 2 * rim - 1.8, d - 2 * rim - 1, deck)


def air_vent(s, x, y, z):
    top = s.box(x, y, z, 7, 6, 3.5, "d5dae0", shadow=False).top
    top.disc(3.5, 3, 2.2, SLATE)
    top.disc(3.5, 3, 0.8, STEEL)


def chimney(s, x, y, z, h, colour=BRICK):
    s.box(x, y, z, 4.5, 4.5, h, colour, shadow=False)
    s.box(x - 0.6, y - 0.6, z + h, 5.7, 5.7, 1.2, STONE, shadow=False).top.rect(1.5, 1.5, 2.7, 2.7, INK)


def _tiles(s, eave, ridge, rows, colour):
    for t in g.spread(0, 1, rows + 1)[1:-1]:
        strip = [
            g.lerp(eave[i], ridge[i], t + dt)
            for i, dt in ((0, 0), (1, 0), (1, 0.16 / rows), (0, 0.16 / rows))
        ]
        s.poly(strip, colour)


def gable_roof(s, x, y, z, w, d, h, colour, wall, over=2, rows=5, trim=WHITE):
    """The ridge runs along y. Returns the gable, which faces left."""
    mid, back, front, low = x + w / 2, y - over, y + d + over, z - over * h / (w / 2)
    gable = s.left(x, y + d, z, (w, h))
    gable.poly([(0, -0.3), (w, -0.3), (w, 0), (w / 2, h), (0, 0)], wall)
    gable.poly([(0, 0), (w / 2, h), (w, 0), (w, -2.4), (w / 2, h - 2.4), (0, -2.4)], SHADOW)
    ridge = [(mid, back, z + h + 1), (mid, front, z + h + 1)]
    for edge, facing in ((x - over, -1), (x + w + over, 1)):
        eave = [(edge, back, low + 1), (edge, front, low + 1)]
        tone = lit(colour, s.light((facing * h, 0, w / 2)))
        if facing > 0 or h < w / 2:
            s.poly(eave + ridge[::-1], tone)
            _tiles(s, eave, ridge, rows, lit(tone, -0.45))
        s.cast(eave + ridge + level(g.rect(x, y, w, d), 0))
    verge = [(x - over, low + 1), (mid, z + h + 1), (x + w + over, low + 1)]
    s.left(0, front).poly(verge + [(a, b - 1.5) for a, b in verge[::-1]], trim)
    s.right(x + w + over, front).rect(0, low - 0.5, front - back, 1.5, trim)
    return gable


def hip_roof(s, x, y, z, w, d, h, colour, over=2, rows=5, inset=None, trim=WHITE):
    """Slopes on all sides; a small `inset` leaves a flat top."""
    x, y, w, d = x - over, y - over, w + 2 * over, d + 2 * over
    inset = inset or min(w, d) / 2
    eave = level(g.rect(x, y, w, d), z + 1.2)
    ridge = level(g.rect(x + inset, y + inset, w - 2 * inset, d - 2 * inset), z + 1.2 + h)
    if trim:
        s.box(x, y, z, w, d, 1.2, trim)
    s.solid([eave, ridge], colour)
    for i, normal in ((1, (h, 0, inset)), (2, (0, h, inset))):
        _tiles(s, eave[i : i + 2], ridge[i : i + 2], rows, lit(lit(colour, s.light(normal)), -0.45))


def dormer(s, x, y, z, colour, wall, w=8, depth=7):
    """Looks out of a roof that slopes to the left front; (x, y, z) is the left foot of its window wall."""
    s.right(x + w, y, z).poly([(0, 0), (depth, 6.5), (0, 6.5)], wall)
    front = s.left(x, y, z, (w, 6.5))
    front.poly([(0, 0), (w, 0), (w, 6.5), (w / 2, 9.5), (0, 6.5)], wall)
    window(front, 2, 1.8, w - 4, 4.4, bars=False)
    ridge = [(x + w / 2, y + 1, z + 10), (x + w / 2, y - depth - 2.5, z + 10)]
    for edge, facing in ((x - 1, -1), (x + w + 1, 1)):
        s.poly(
            [(edge, y - depth, z + 6), (edge, y + 1, z + 6)] + ridge, lit(colour, s.light((facing, 0, 0.9)))
        )
    s.line([(x - 1, y + 1, z + 6), ridge[0], (x + w + 1, y + 1, z + 6)], WHITE, 0.8)
