"""A true isometric scene, painted back to front by whoever draws in it.

x runs down to the right, y down to the left and z up; one unit along any of them is one logical unit
on the screen. The sun stands at the upper left.
"""

import math
from contextlib import contextmanager

import geometry as g
import svg
from palette import SHADOW, light_on, lit

COS30 = math.sqrt(3) / 2


def project(p):
    return (p[0] - p[1]) * COS30, (p[0] + p[1]) / 2 - p[2]


def _shadow_of(p):
    height = max(0, p[2])
    return project((p[0] + 0.55 * height, p[1] - 0.12 * height, 0))


def _normal(points):
    """The polygon's normal, twice as long as its area."""
    return [2 * g.area([(p[i], p[j]) for p in points]) for i, j in ((1, 2), (2, 0), (0, 1))]


def _centre(points):
    return [sum(values) / len(points) for values in zip(*points)]


def _unit(vector):
    length = math.hypot(*vector) or 1
    return [v / length for v in vector]


def level(points, z):
    return [(x, y, z) for x, y in points]


class Face:
    """A plane to draw on in two dimensions. On a wall, a runs to the right, b up and c out of it."""

    def __init__(self, scene, origin, across, up, out, size=(0, 0), light=0):
        self.scene, self.origin, self.axes, self.light = scene, origin, (across, up, out), light
        self.w, self.h = size

    def point(self, a, b, c=0):
        return tuple(o + a * u + b * v + c * n for o, u, v, n in zip(self.origin, *self.axes))

    def moved(self, a=0, b=0, c=0, scale=1):
        axes = [[v * scale for v in axis] for axis in self.axes]
        return Face(self.scene, self.point(a, b, c), *axes, (self.w, self.h), self.light)

    def glowing(self):
        """The same plane for things that shine by themselves."""
        return Face(self.scene, self.origin, *self.axes, (self.w, self.h))

    def poly(self, points, colour):
        self.scene.poly([self.point(*p) for p in points], lit(colour, self.light))

    def rect(self, a, b, w, h, colour):
        self.poly(g.rect(a, b, w, h), colour)

    def disc(self, a, b, r, colour, ry=None):
        self.poly(g.circle(a, b, r, min(40, 10 + 2 * int(r * self._scale() * self.scene.scale)), ry), colour)

    def line(self, points, colour, width):
        self.scene.line([self.point(*p) for p in points], lit(colour, self.light), width * self._scale())

    def slab(self, points, depth, colour, shadow=False):
        """Raises an outline out of the plane and returns the plane of its front."""
        rings = [[self.point(a, b, c) for a, b in points] for c in (0, depth)]
        self.scene.solid(rings, colour, shadow=shadow)
        return self.moved(c=depth)

    def _scale(self):
        return math.hypot(*self.axes[1])


class Sprite:
    """Draws upright things that look the same from every side. x runs right and y up from its foot."""

    def __init__(self, shapes, foot, scale):
        self.shapes, self.foot, self.scale = shapes, foot, scale

    def _place(self, points):
        return [(self.foot[0] + x * self.scale, self.foot[1] - y * self.scale) for x, y in points]

    def poly(self, points, colour):
        self.shapes.append(svg.polygon(self._place(points), colour))

    def line(self, points, colour, width):
        self.shapes.append(svg.line(self._place(points), colour, width * self.scale))

    def disc(self, x, y, r, colour, ry=None):
        self.shapes.append(
            svg.disc(*self._place([(x, y)])[0], r * self.scale, (ry or r) * self.scale, colour)
        )


class Block:
    """The three faces of a box that can be seen."""

    def __init__(self, scene, x, y, z, w, d, h):
        self.left = scene.left(x, y + d, z, (w, h))
        self.right = scene.right(x + w, y + d, z, (d, h))
        self.top = scene.floor(x, y, z + h, (w, d))
        self.walls = self.left, self.right


class Scene:
    """Three layers: the ground, the shadows that solids cast on it, and all that stands upright."""

    def __init__(self):
        self.ground, self.shadows, self.standing = [], [], []
        self.shadow_edge = None
        self._layer = self.standing
        self._origin, self.scale, self._mirrored = (0, 0, 0), 1, False

    def shapes(self):
        shadows = [g.clip(s, self.shadow_edge) if self.shadow_edge else s for s in self._outer_shadows()]
        return (
            self.ground + svg.union([svg.polygon(s, SHADOW) for s in shadows if len(s) > 2]) + self.standing
        )

    @contextmanager
    def at(self, x, y, z=0, scale=1, mirror=False):
        """Moves the origin. `mirror` swaps x and y, which turns a thing but keeps its painting order."""
        before = self._origin, self.scale, self._mirrored
        self._origin = self._world((x, y, z))
        self.scale *= scale
        self._mirrored ^= mirror
        yield
        self._origin, self.scale, self._mirrored = before

    @contextmanager
    def on_ground(self):
        before, self._layer = self._layer, self.ground
        yield
        self._layer = before

    def screen(self, p):
        return project(self._world(p))

    def left(self, x, y, z=0, size=(0, 0)):
        return self.face((x, y, z), (1, 0, 0), (0, 0, 1), (0, 1, 0), size)

    def right(self, x, y, z=0, size=(0, 0)):
        return self.face((x, y, z), (0, -1, 0), (0, 0, 1), (1, 0, 0), size)

    def floor(self, x=0, y=0, z=0, size=(0, 0)):
        return Face(self, (x, y, z), (1, 0, 0), (0, 1, 0), (0, 0, 1), size)

    def face(self, origin, across, up, out, size=(0, 0)):
        return Face(self, origin, across, up, out, size, self.light(out))

    def light(self, normal):
        x, y, z = _unit(normal)
        return light_on((y, x, z) if self._mirrored else (x, y, z))

    def sprite(self, x, y, z=0, scale=1):
        return Sprite(self._layer, self.screen((x, y, z)), self.scale * scale)

    def poly(self, points, colour):
        if len(points) > 2:
            self._layer.append(svg.polygon([self.screen(p) for p in points], colour))

    def line(self, points, colour, width):
        self._layer.append(svg.line([self.screen(p) for p in points], colour, width * self.scale))

    def paint(self, points, colour):
        """A patch of the ground."""
        with self.on_ground():
            self.poly(level(points, 0), colour)

    def cast(self, points):
        if self._layer is self.standing:
            self.shadows.append(g.hull([_shadow_of(self._world(p)) for p in points]))

    def solid(self, rings, colour, top=None, shadow=True):
        """Skins a row of rings of equally many points.

        `colour` may be a function of a facet's centre; `top` colours the last ring's lid.
        """
        faces = [rings[0][::-1], rings[-1]]
        for near, far in zip(rings, rings[1:]):
            faces += [[a, b, d, c] for (a, b), (c, d) in zip(g.edges(near), g.edges(far))]
        normals = [_normal(face) for face in faces]
        volume = sum(p * n for face, normal in zip(faces, normals) for p, n in zip(face[0], normal))
        seen = []
        for face, normal in zip(faces, normals):
            normal = [n if volume > 0 else -n for n in normal]
            if sum(normal) > 1e-3:
                tone = lit(colour(_centre(face)) if callable(colour) else colour, self.light(normal))
                seen.append((face, top if top and face is rings[-1] else tone))
        seen.sort(key=lambda item: sum(_centre(item[0])))
        self._paint_without_seams(seen)
        if shadow:
            self.cast([p for ring in rings for p in ring])

    def prism(self, outline, z, h, colour, top=None, shadow=True):
        self.solid([level(outline, z), level(outline, z + h)], colour, top, shadow)

    def box(self, x, y, z, w, d, h, colour, top=None, shadow=True):
        self.prism(g.rect(x, y, w, d), z, h, colour, top, shadow)
        return Block(self, x, y, z, w, d, h)

    def lathe(self, x, y, profile, colour, top=None, shadow=True):
        """A round body from (radius, z) pairs, bottom to top, in three tones."""
        cx, cy, _ = self._world((x, y, 0))
        rings = [(r * self.scale, self._world((x, y, z))[2]) for r, z in profile]
        steps = min(40, 8 + 4 * int(max(r for r, _ in rings) / 1.5))

        def band(pair, start, end):
            count = max(2, steps * (end - start) // 360)
            return [p for r, z in pair for p in level(g.arc(cx, cy, r, start, end, count), z)]

        def fill(points, tone):
            self._layer.append(svg.polygon(g.hull([project(p) for p in points]), tone))

        for run in _convex_runs(rings):
            fill(band(run, 0, 360), colour)
            for pair in zip(run, run[1:]):
                leans_in = pair[0][0] - pair[1][0] > 0.7 * (pair[1][1] - pair[0][1])
                fill(band(pair, -80 if leans_in else -45, 22), lit(colour, -0.85))
                fill(band(pair, 80, 116), lit(colour, 0.9))
        if rings[-1][0] > 0:
            fill(band(rings[-1:], 0, 360), top or lit(colour, 0.65))
        if shadow:
            self.cast([p for r, z in profile for p in level(g.circle(x, y, r, 14), z)])

    def cylinder(self, x, y, z, r, h, colour, top=None, shadow=True):
        self.lathe(x, y, [(r, z), (r, z + h)], colour, top, shadow)

    def _world(self, p):
        x, y, z = (p[1], p[0], p[2]) if self._mirrored else p
        return tuple(o + v * self.scale for o, v in zip(self._origin, (x, y, z)))

    def _paint_without_seams(self, faces):
        """Lays an undercoat first, or the background would shimmer between neighbouring faces."""
        flat = [[self.screen(p) for p in face] for face, _ in faces]
        outline = g.hull([p for face in flat for p in face])
        if len(outline) < 3:
            return
        convex = g.area(outline) - sum(abs(g.area(face)) for face in flat) < 0.05
        undercoat = faces[0][1]
        self._layer += [svg.polygon(face, undercoat) for face in ([outline] if convex else flat)]
        self._layer += [svg.polygon(face, tone) for face, (_, tone) in list(zip(flat, faces))[1:]]

    def _outer_shadows(self):
        kept = []
        for shadow in sorted(self.shadows, key=g.area, reverse=True):
            if len(shadow) > 2:
                box = g.bounds(shadow)
                if not any(g.touch(box, b) and g.contains(s, shadow) for s, b in kept):
                    kept.append((shadow, box))
        return [shadow for shadow, _ in kept]


def _convex_runs(profile):
    """Splits a profile wherever it bends inward, so that each piece has a convex outline."""
    runs = [profile[:2]]
    for point in profile[2:]:
        if g.side(*runs[-1][-2:], point) > 0:
            runs[-1].append(point)
        else:
            runs.append([runs[-1][-1], point])
    return runs
