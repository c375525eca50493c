"""The bare figure: silhouettes, faces, face masks and the shadow."""

from drawing import SHADE, WHITE, outside, strands, symmetric
from flat_svg import both, circle, clipped, ellipse, gradient, line, path, place, radial

# The lightest skin tone: the game's tint only darkens it.
SKIN, SKIN_LIT, SKIN_SHADE, SKIN_DEEP = "#f9c59c", "#fbd2ae", "#ebad84", "#db9872"

HEAD = {
    "m": symmetric("M0 0C44 0 70 28 70 72L70 108C70 138 64 158 47 174C33 187 19 193 0 193"),
    "f": symmetric("M0 0C43 0 68 28 68 72L68 104C68 134 58 155 40 171C26 184 14 189 0 189"),
}
TRUNK = {
    "m": symmetric("M0 150L32 150L33 200C35 220 70 229 118 243C156 255 172 280 177 330"),
    "f": symmetric("M0 150L24 150L24 202C25 227 58 233 98 245C130 255 143 282 146 330"),
}
_EAR = "M64 96C70 84 84 86 83 103C82 118 76 131 64 130Z"
_EYE = {
    "m": "M16 100C18 87 39 85 45 99C39 106 23 106 16 100Z",
    "f": "M15 101C17 85 39 83 47 97C42 108 24 108 15 101Z",
}
_MOUTH = {
    "m": "M-26 147Q0 153 26 147C21 162 10 167 0 167S-21 162-26 147Z",
    "f": "M-20 149Q0 153 20 149C15 158 8 161 0 161S-15 158-20 149Z",
}


def _shaded_side(outline, width):
    return place(path(outside(outline), SKIN_SHADE, fill_rule="evenodd"), -width, -3)


def silhouette(sex):
    head, trunk = HEAD[sex], TRUNK[sex]
    collarbones = both(strands(SKIN_SHADE, (10, 250, 30, 240, 66, 246, 4)))
    under_chin = place(path(head, SKIN_DEEP), 5, 19)
    neck = path(trunk, SKIN) + clipped(trunk, _shaded_side(trunk, 14) + collarbones + under_chin)
    ears = both(
        place(
            path(_EAR, SKIN_SHADE) + line("M71 102C76 94 80 102 74 116", SKIN_DEEP, 3.5),
            0 if sex == "m" else -4,
        )
    )
    light = ellipse(-22, 62, 50, 60, radial((0.3, SKIN_LIT, 1), (1, SKIN_LIT, 0)))
    return neck + ears + path(head, SKIN) + clipped(head, light + _shaded_side(head, 13))


def face_base(sex):
    """What must stay white at every skin tone."""
    return both(path(_EYE[sex], WHITE)) + path(_MOUTH[sex], WHITE)


def _eyes(sex, iris, radius):
    """The glints are not mirrored: both eyes catch the same light."""
    lid_shadow = place(path(outside(_EYE[sex]), "#b9b4c4", 0.6, fill_rule="evenodd"), 0, 3)
    ball = (
        circle(30, 96.5, radius, "#2b1c18")
        + circle(30, 97, radius - 1.3, iris)
        + circle(30, 96.5, radius * 0.52, "#17100f")
    )
    glints = "".join(circle(x - 3, 93.6, 2.4, WHITE) + circle(x + 3, 99.6, 1, WHITE, 0.8) for x in (-30, 30))
    return both(clipped(_EYE[sex], lid_shadow + ball)) + glints


def _cheeks(strength):
    return both(ellipse(42, 127, 20, 15, radial((0.2, "#ff8f8a", strength), (1, "#ff8f8a", 0))))


def _male_face():
    lids = both(
        line("M15.5 100C18 87 39 85 45.5 99", "#3a241d", 2.8) + line("M20 86.5Q31 81 42 87", "#e3c2b2", 1.8)
    )
    brows = both(path("M13 78Q12 71 18 70Q39 63 53 77Q36 72 17 80Q14 81 13 78Z", "#513528"))
    nose = path("M5 98C6 112 15 121 14 128Q11 135 0 135Q9 129 7 120Z", "#efd5c8")
    nose += line("M-12 128Q-9 132-6 131.5Q0 136.5 6 131.5Q9 132 12 128", "#c99580", 2.8)
    inside = path("M-26 154Q0 164 26 154V170H-26Z", "#73272b") + ellipse(0, 168, 12, 6, "#f0787a")
    mouth = (
        clipped(_MOUTH["m"], inside)
        + line(_MOUTH["m"], "#b5645a", 2.2)
        + both(line("M26 143.5Q30 145 30.5 149", "#dcb5a4", 2))
    )
    return (
        _cheeks(0.22)
        + _eyes("m", "#8a5a2b", 8)
        + lids
        + brows
        + nose
        + mouth
        + strands("#e8c9bb", (-11, 173, 0, 178, 11, 173, 4))
    )


def _female_face():
    lashes = path("M14 102C15 83 38 80 47 93Q51 93 55 89Q53 98 46.5 99C38 85 19 87 14 102Z", "#24151a")
    lashes += strands("#24151a", (41, 90, 47, 89, 50, 84, 3))
    lids = both(
        path("M15 98C15 76 44 74 50 92C38 82 22 84 15 98Z", "#ecd0d2")
        + lashes
        + line("M24 106Q37 108 45 101", "#c9a090", 1.3)
    )
    brows = both(path("M14 76Q14 72 18 71Q40 62 53 76Q38 68 17 77Z", "#5c3a2b"))
    nose = path("M4 104C5 114 11 121 10 127Q8 132 0 132Q6 127 5 120Z", "#f2dbd0") + line(
        "M-8 128Q0 135 8 128", "#d09d88", 2.6
    )
    lips = (
        "M-25 147Q-13 146-6 143Q-3 142.5 0 145Q3 142.5 6 143Q13 146 25 147C19 163 9 168 0 168S-19 163-25 147Z"
    )
    mouth = path(lips + _MOUTH["f"], "#f2556e", fill_rule="evenodd") + clipped(
        _MOUTH["f"], path("M-20 154Q0 161 20 154V165H-20Z", "#73272b")
    )
    mouth += strands("#ffb3bd", (-9, 163, -3, 166, 5, 164, 2))
    return _cheeks(0.4) + _eyes("f", "#2f9c78", 9) + lids + brows + nose + mouth


def face(sex):
    """Multiplied over the skin and the base, so that pale colours only shade them."""
    return _male_face() if sex == "m" else _female_face()


def face_mask(sex):
    return path(HEAD[sex], WHITE)


def soft_face_mask():
    return ellipse(0, 97, 68, 97, radial((0.74, WHITE, 1), (1, WHITE, 0)))


def shadow():
    """Its right edge hides behind the head and neck of either sex."""
    return path(
        "M0 26Q-34 14-56 36L-260 240V320H0Z", gradient((0.2, SHADE, 0), (1, SHADE, 0.1), towards=(1, 0))
    )
