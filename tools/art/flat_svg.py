"""The few SVG elements that the flat pictures (interface and avatar) are drawn with.

Every function returns markup. Keyword arguments become attributes, with `_` written as `-`.
"""

import math
import re
import zlib
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

# Files are drawn for a screen 1080 pixels wide, the canvas is 480 logical units wide.
PIXELS_PER_UNIT = 2.25

_definitions = {}


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(name, content="", **attributes):
    written = "".join(
        f' {key.replace("_", "-")}="{number(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{written}>{content}</{name}>" if content else f"<{name}{written}/>"


def _paint(kind, opacity):
    # Unlike `opacity`, these do not make the rasteriser open a layer of its own.
    return {f"{kind}_opacity": None if opacity == 1 else opacity}


def path(outline, fill, opacity=1, **more):
    return element("path", d=outline, fill=fill, **_paint("fill", opacity), **more)


def line(outline, colour, width, opacity=1, **more):
    return path(outline, "none", stroke=colour, stroke_width=width, **_paint("stroke", opacity), **more)


def edged(outline, fill, edge, width, opacity=1):
    """A filled shape with a stroke, which also rounds its corners."""
    return path(outline, fill, opacity, stroke=edge, stroke_width=width)


def rect(x, y, width, height, radius, fill, opacity=1, **more):
    size = dict(width=width, height=height, rx=radius or None)
    return element("rect", x=x, y=y, **size, fill=fill, **_paint("fill", opacity), **more)


def circle(x, y, radius, fill, opacity=1, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **_paint("fill", opacity), **more)


def ring(x, y, radius, colour, width, opacity=1, **more):
    return circle(
        x, y, radius, "none", stroke=colour, stroke_width=width, **_paint("stroke", opacity), **more
    )


def ellipse(x, y, radius_x, radius_y, fill, opacity=1, **more):
    return element(
        "ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **_paint("fill", opacity), **more
    )


def polygon(points):
    """The outline through the points."""
    return "M" + " ".join(f"{number(float(x))} {number(float(y))}" for x, y in points) + "Z"


def around(x, y, radius, degrees):
    """The point on a circle, clockwise from twelve o'clock."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points):
    """The outline of a star."""
    return polygon(around(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))


def sparkle(x, y, size, fill="#fff"):
    return place(path("M0-1Q.14-.14 1 0Q.14.14 0 1Q-.14.14-1 0Q-.14-.14 0-1Z", fill), x, y, size)


def place(content, x=0, y=0, scale=1, turn=0):
    steps = [f"translate({number(x)} {number(y)})" if x or y else ""]
    steps += [f"rotate({number(turn)})" if turn else "", f"scale({number(scale)})" if scale != 1 else ""]
    return element("g", content, transform="".join(steps) or None)


def mirrored(content):
    """The content flipped about x = 0."""
    return element("g", content, transform="scale(-1 1)")


def both(content):
    return content + mirrored(content)


def _define(name, content, **attributes):
    key = "d" + format(zlib.crc32(element(name, content, **attributes).encode()), "x")
    _definitions[key] = element(name, content, id=key, **attributes)
    return key


def _stops(stops):
    """Each stop is a colour (they are spread evenly) or (offset, colour, opacity)."""
    spread = (
        (i / (len(stops) - 1), stop, None) if isinstance(stop, str) else stop for i, stop in enumerate(stops)
    )
    return "".join(
        element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in spread
    )


def gradient(*stops, towards=(0, 1)):
    return f'url(#{_define("linearGradient", _stops(stops), x2=towards[0], y2=towards[1])})'


def radial(*stops):
    return f'url(#{_define("radialGradient", _stops(stops))})'


def clipped(outline, content):
    return element(
        "g",
        content,
        clip_path=f'url(#{_define("clipPath", element("path", d=outline, clip_rule="evenodd"))})',
    )


def shared(content):
    """Content that a file holds once, however often it is drawn."""
    return element("use", href="#" + _define("g", content))


def mix(colour, other, share):
    channels = (
        round(int(colour[i : i + 2], 16) * (1 - share) + int(other[i : i + 2], 16) * share) for i in (1, 3, 5)
    )
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def lit(colour, share=0.25):
    return mix(colour, "#fffaf0", share)


def shaded(colour, share=0.22):
    return mix(colour, "#232a4a", share)


def _used_definitions(markup, found):
    for key in re.findall(r'(?:url\(|href=")#(d[0-9a-f]+)', markup):
        if key not in found:
            found[key] = _definitions[key]
            _used_definitions(found[key], found)
    return found


def document(pixels, view_box, content):
    definitions = "".join(_used_definitions(content, {}).values())
    return element(
        "svg",
        (element("defs", definitions) if definitions else "") + content,
        xmlns="http://www.w3.org/2000/svg",
        width=pixels[0],
        height=pixels[1],
        viewBox=" ".join(number(value) for value in view_box),
        preserveAspectRatio="none",
        stroke_linecap="round",
        stroke_linejoin="round",
    )


def write(family, name, markup):
    (ART / family).mkdir(parents=True, exist_ok=True)
    (ART / family / f"{name}.svg").write_text(markup + "\n")
