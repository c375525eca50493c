"""What both sexes' hair and hats are made of."""

from body import HEAD, TRUNK
from drawing import GILDED, GOLD_LIT, GOLD_SHADE, SHADE, along, bead, outside, repeated, solid, strands
from flat_svg import both, clipped, line, lit, mix, path, place

BROWN, CHESTNUT, BLACK, BLOND, AUBURN, SILVER = (
    "#63391f",
    "#8a4a22",
    "#2c2833",
    "#eab04a",
    "#c4491c",
    "#a4a8b5",
)


def hair(outline, colour, lights=(), darks=()):
    """A mass of hair with lit and dark strands."""
    gloss = mix(colour, "#9aa6d6", 0.35) if colour == BLACK else lit(mix(colour, "#ffb865", 0.22), 0.22)
    return solid(
        outline, colour, strands(mix(colour, "#3d1408", 0.36), *darks) + strands(gloss, *lights), (9, 5), 0.08
    )


def on_forehead(sex, outline, drop=7):
    """The shadow that a fringe or a brim throws on the face."""
    return clipped(HEAD[sex], place(path(outline, "#5a2410", 0.17), 1, drop))


def behind(sex, outline, colour):
    """Hair that hangs behind the figure. The layer lies over it, so the figure is cut out."""
    return clipped(
        outside(HEAD[sex]),
        clipped(
            outside(TRUNK[sex]), path(outline, mix(colour, "#16121c" if colour == BLACK else "#4a1a08", 0.5))
        ),
    )


def knitted_hat(colour, stripe):
    dome = "M-75 46C-78-2-44-22 0-22S78-2 75 46Z"
    zigzag = line(
        "M-80 22l10-11 10 6 10-13 10 8 10-12 10 10 10-11 10 11 10-10 10 12 10-8 10 13 10-6 10 11", stripe, 5
    )
    bobble = "M-16-18Q-25-22-20-30-22-40-12-41-7-49 1-45 10-49 14-40 24-38 20-29 25-21 16-18 0-10-16-18Z"
    cuff = "M-79 38Q0 14 79 38Q83 54 78 68Q0 46-78 68Q-83 54-79 38Z"
    ribs = line("".join(f"M{x} 20v50" for x in range(-72, 73, 9)), SHADE, 2.5, 0.18)
    return (
        solid(dome, colour, zigzag + place(path(cuff, SHADE, 0.2), 0, -4))
        + solid(bobble, stripe, depth=(6, 5))
        + solid(cuff, lit(colour, 0.12), ribs)
    )


def circlet(outline, tips):
    """A crown's gold, its band on the brow and a pearl on each of its tips."""
    band = "M-75 32Q0 16 75 32Q79 42 74 53Q0 37-74 53Q-79 42-75 32Z"
    gold = solid(outline, GILDED, both(line("M26 30V-20M58 34 66-10", GOLD_SHADE, 2, 0.4)), (6, 0), 0.4)
    gold += place(path(band, SHADE, 0.22), 0, 4) + solid(
        band, GILDED, line("M-78 34Q0 18 78 34", GOLD_LIT, 4), (6, 3), 0.3
    )
    return gold + repeated(bead(), tips, 1.3) + repeated(bead(), along((-60, 40), (0, 29), (60, 40), 4), 0.75)
