"""Flat shapes in painting order, and the SVG file that holds them in as few elements as it can."""

from collections import defaultdict, namedtuple

from geometry import area, bounds, touch

FILE_SCALE = 2.25  # file pixels to a logical unit
GRID = 10  # coordinates are written as whole tenths of a unit

Shape = namedtuple("Shape", "colour stroke path box")


def _snap(points):
    return [(round(x * GRID), round(y * GRID)) for x, y in points]


def _numbers(values):
    return " ".join(map(str, values)).replace(" -", "-")


def _run(points):
    points = _snap(points)
    steps = [v for a, b in zip(points, points[1:]) if a != b for v in (b[0] - a[0], b[1] - a[1])]
    return f"M{_numbers(points[0])}l{_numbers(steps or (0, 0))}"


def polygon(points, colour):
    # All fills wind the same way, so that overlapping ones add up when they share a path.
    return Shape(colour, 0, _run(points if area(points) > 0 else points[::-1]) + "z", bounds(points))


def line(points, colour, width):
    return Shape(colour, max(1, round(width * GRID)), _run(points), bounds(points, width / 2))


def disc(x, y, rx, ry, colour):
    (left, top), (a, b) = _snap([(x - rx, y), (rx, ry)])
    path = f"M{_numbers((left, top))}a{a} {b} 0 0 1 {2 * a} 0 {a} {b} 0 0 1 {-2 * a} 0z"
    return Shape(colour, 0, path, (x - rx, y - ry, x + rx, y + ry))


def extent(shapes, margin=0):
    return bounds([p for s in shapes for p in (s.box[:2], s.box[2:])], margin)


def union(shapes):
    """Shapes of one paint as a list of at most one, so that overlaps of a translucent paint stay even."""
    return [shapes[0]._replace(path="".join(s.path for s in shapes), box=extent(shapes))] if shapes else []


def _cells(box, size=24):
    left, top, right, bottom = (int(v // size) for v in box)
    return [(i, j) for i in range(left, right + 1) for j in range(top, bottom + 1)]


def _merged(shapes):
    """Sinks each shape into the lowest path of its paint that lies above all that it covers."""
    paths, by_paint, placed = [], defaultdict(list), defaultdict(list)
    for shape in shapes:
        cells, paint = _cells(shape.box), shape[:2]
        floor = max((i for cell in cells for box, i in placed[cell] if touch(box, shape.box)), default=0)
        index = next((i for i in by_paint[paint] if i >= floor), len(paths))
        if index == len(paths):
            paths.append((paint, []))
            by_paint[paint].append(index)
        paths[index][1].append(shape.path)
        for cell in cells:
            placed[cell].append((shape.box, index))
    return paths


def _element(paint, runs):
    colour, stroke = paint
    kind = "stroke" if stroke else "fill"
    style = f'{kind}="#{colour[:6]}"'
    if len(colour) > 6:
        style += f' {kind}-opacity="{int(colour[6:], 16) / 255:.2f}"'
    if stroke:
        style += f' stroke-width="{stroke}"'
    return f'<path {style} d="{"".join(runs)}"/>'


def paths(shapes):
    return "\n".join(_element(*path) for path in _merged(shapes))


def document(shapes, box, scale=FILE_SCALE, backdrop=""):
    """The SVG text of the shapes within `box`, above the raw markup `backdrop`."""
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    view = " ".join(str(round(v * GRID)) for v in (left, top, width, height))
    head = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale:g}" height="{height * scale:g}" '
        f'viewBox="{view}" fill="none" stroke-linecap="round" stroke-linejoin="round">'
    )
    body = paths(s for s in shapes if touch(s.box, box))
    return "\n".join(filter(None, [head, backdrop, body, "</svg>\n"]))
