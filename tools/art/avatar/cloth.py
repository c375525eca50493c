"""What both sexes' clothes are made of."""

from drawing import SHADE, raised, repeated, solid, strands, symmetric
from flat_svg import both, circle, line, path, place, shaded

# From the side of the neck over the shoulder, just outside the bare figure, to below the lower edge.
_SHOULDER = {
    "m": "C50 221 84 227 120 238C161 251 178 278 182 340",
    "f": "C42 226 68 230 100 240C134 251 148 280 151 340",
}
_NECK = {"m": (35, 206), "f": (27, 212)}
_ARMPIT = {"m": 128, "f": 106}


def garment(sex, colour, neckline, details=""):
    """Cloth over both shoulders. The neckline runs from the middle of the chest to the side of the neck."""
    x, y = _NECK[sex]
    arm = _ARMPIT[sex]
    creases = both(strands(SHADE, (arm + 4, 272, arm - 5, 300, arm - 3, 346, 7), opacity=0.2))
    shoulders = symmetric(f"M0 150L70 150L{x} {y}{_SHOULDER[sex]}")
    outline = symmetric(f"{neckline} {x} {y}{_SHOULDER[sex]}")
    return solid(outline, colour, details + creases, (22, 0), form=shoulders)


def scoop(sex, depth):
    """A round neckline that reaches down to the depth."""
    x, _ = _NECK[sex]
    return f"M0 {depth}C{x * 0.7:g} {depth} {x + 2} {depth - 16}"


def ribbing(sex, depth, colour, width=8):
    """The band along a round neckline."""
    x, y = _NECK[sex]
    return both(line(f"{scoop(sex, depth)} {x + 2} {y + 3}", colour, width))


def stripes(colour, start, step, width):
    return line("".join(f"M-190 {y}Q0 {y + 16} 190 {y}" for y in range(start, 330, step)), colour, width)


def buttons(colour, *heights):
    return repeated(circle(0, 0.8, 4, SHADE, 0.3) + circle(0, 0, 3.6, colour), [(0, y) for y in heights])


def shirt_collar(colour):
    return both(
        raised("M0 236 34 202Q42 208 45 218L26 256Z", colour, 3)
        + path("M0 236 34 202 35 209Z", shaded(colour))
    )


def necktie(colour, stripe):
    blade = "M-6 250H6L15 330H-15Z"
    bands = line("M-20 280 20 258M-20 300 20 278M-20 320 20 298M-20 340 20 318", stripe, 4)
    return solid(blade, colour, bands, (6, 0)) + solid(
        "M0 234 11 242 6 255H-6L-11 242Z", colour, depth=(4, 3)
    )


def ermine(outline, spots):
    """One side of a royal fur collar, mirrored."""
    tail = path("M0-7C5 0 5 6 0 11C-5 6-5 0 0-7Z", "#26232b") + both(circle(4, -8, 1.4, "#26232b"))
    return both(
        place(path(outline, SHADE, 0.25), 0, 6)
        + solid(outline, "#ece6dc", repeated(tail, spots), (3, 9), 0.6)
        + line(outline, "#c4bfc6", 1.4)
    )
