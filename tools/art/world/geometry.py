"""Plane geometry on lists of (x, y) points."""

import math
import re


def edges(points):
    return zip(points, points[1:] + points[:1])


def area(points):
    """Positive when the points run clockwise on the screen."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in edges(points)) / 2


def side(a, b, p):
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])


def lerp(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def bounds(points, margin=0):
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def touch(a, b):
    """Whether two bounding boxes overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def hull(points):
    def half(ordered):
        chain = []
        for p in ordered:
            while len(chain) > 1 and side(chain[-2], chain[-1], p) <= 1e-6:
                chain.pop()
            chain.append(p)
        return chain[:-1]

    points = sorted(set(points))
    return half(points) + half(points[::-1])


def contains(convex, points):
    return all(side(a, b, p) > -0.01 for a, b in edges(convex) for p in points)


def clip(points, convex):
    """The part of a polygon that lies within a convex one."""
    for a, b in edges(hull(convex)):
        kept = []
        for p, q in edges(points):
            sp, sq = side(a, b, p), side(a, b, q)
            if sp >= 0:
                kept.append(p)
            if sp * sq < 0:
                kept.append(lerp(p, q, sp / (sp - sq)))
        points = kept
    return points


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def arc(x, y, r, start, end, steps=10, ry=None):
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + r * math.cos(a), y + (ry or r) * math.sin(a)) for a in angles]


def circle(x, y, r, steps=24, ry=None):
    return arc(x, y, r, 0, 360, steps, ry)[:-1]


def rounded(x, y, w, h, r, steps=4):
    corners = [(x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r)]
    return [p for i, c in enumerate(corners) for p in arc(*c, r, 90 * i, 90 * i + 90, steps)]


def arch(x, y, w, h):
    return [(x, y), (x + w, y)] + arc(x + w / 2, y + h - w / 2, w / 2, 0, 180, 8)


def star(x, y, r, tips=5, inner=0.45):
    outer, waist = (arc(x, y, k, 90, 450, 2 * tips) for k in (r, r * inner))
    return [(waist if i % 2 else outer)[i] for i in range(2 * tips)]


def smooth(points, rounds=2, cut=0.25):
    """Rounds a polygon by cutting its corners again and again."""
    for _ in range(rounds):
        points = [lerp(a, b, t) for a, b in edges(points) for t in (cut, 1 - cut)]
        cut = 0.25
    return points


def curve(text, steps=10):
    """The points of one run of absolute SVG path commands: M, L, Q and C."""
    points = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]*)", text):
        values = [float(n) for n in numbers.split()]
        given = list(zip(values[::2], values[1::2]))
        if command in "ML":
            points += given
            continue
        controls = points[-1:] + given
        for i in range(1, steps + 1):
            level = controls
            while len(level) > 1:
                level = [lerp(a, b, i / steps) for a, b in zip(level, level[1:])]
            points += level
    return points


def spread(start, end, count):
    """`count` evenly spaced values, both ends included."""
    if count == 1:
        return [(start + end) / 2]
    return [start + (end - start) * i / (count - 1) for i in range(count)]
