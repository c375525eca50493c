"""A woman's clothes, from a plain vest to a queen's robe."""

from cloth import ermine, garment, ribbing, scoop, stripes
from drawing import DIAMOND, GILDED, GOLD, GOLD_LIT, GOLD_SHADE, LINEN, RUBY, SAPPHIRE, SHADE, WHITE
from drawing import along, bead, flower, jewel, raised, repeated, solid, strands, symmetric
from flat_svg import both, circle, edged, line, path, place, rect, sparkle, star


def front(colour, depth, width):
    """What shows between the lapels of a jacket."""
    return path(symmetric(f"{scoop('f', depth)} 27 212L40 222L{width} 330"), colour)


def vest():
    outline = symmetric("M0 278C34 278 52 262 54 229L76 235C78 270 90 296 108 308L108 340")
    ribs = line("".join(f"M{x} 220V330" for x in range(-100, 101, 10)), SHADE, 1.2, 0.08)
    return solid(outline, "#c3c8d6", ribs, (10, 0)) + both(
        line("M0 279C34 279 53 262 55 231M75 237C78 270 90 296 107 308", "#9fa6ba", 4)
    )


def heart_tee():
    heart = path(
        "M0 282C-10 264-32 276-23 294Q-16 305 0 315Q16 305 23 294C32 276 10 264 0 282Z", "#f0456f"
    ) + strands(WHITE, (-18, 290, -20, 279, -9, 280, 3))
    return garment("f", "#ffd23f", scoop("f", 250), heart) + ribbing("f", 250, "#f0456f", 7)


def sailor_top():
    scarf = solid("M-27 206Q0 224 27 206L31 220Q0 244-31 220Z", "#e5392c", depth=(4, 4))
    ends = (
        strands("#c92d23", (14, 230, 18, 258, 36, 274, 17))
        + strands("#e5392c", (14, 230, 40, 236, 56, 256, 16))
        + circle(15, 230, 8, "#f2584a")
    )
    return (
        garment("f", "#ebe7de", scoop("f", 248), stripes("#1f3a7a", 238, 17, 7))
        + ribbing("f", 248, "#1f3a7a", 5)
        + scarf
        + ends
    )


def denim_jacket():
    stitched = dict(stroke_dasharray="4 3")
    pocket = (
        raised("M52 282H96V296L74 304 52 296Z", "#3873b8", 2)
        + line("M55 285H93V294L74 301 55 294Z", "#ffcf70", 1.3, **stitched)
        + circle(74, 295, 3.4, "#e8a23c")
    )
    seams = both(
        line("M40 268H108M104 244Q98 270 106 300", "#ffcf70", 1.4, **stitched)
        + pocket
        + rect(28, 240, 14, 90, 0, "#3873b8")
        + circle(35, 288, 3.4, "#e8a23c")
        + circle(35, 312, 3.4, "#e8a23c")
    )
    collar = both(
        raised("M27 204Q48 210 62 228L66 262 30 250Q34 226 27 204Z", "#79aee6")
        + line("M54 226 60 255 35 246", "#ffcf70", 1.4, **stitched)
    )
    pins = place(flower(WHITE, GOLD), -84, 256, 0.5) + edged(star(86, 257, 9, 4, 5), "#ff5f8f", "#ff5f8f", 2)
    return garment("f", "#4a8ad4", scoop("f", 256), seams + pins) + front("#ff8fa3", 256, 27) + collar


def cardigan():
    cable = "q7 8 0 16t0 16t0 16t0 16t0 16t0 16"
    cables = both(
        line(f"M56 232{cable}M88 240{cable}", "#8a4fc9", 3)
        + line(f"M61 232{cable}M93 240{cable}", "#d9bcff", 2)
    )
    blouse = path(symmetric("M0 234Q20 232 27 212L44 224L0 316"), LINEN)
    edges = both(line("M46 228Q34 280 0 314", "#8a4fc9", 9)) + place(bead(), 0, 312)
    collar = both(
        raised("M0 234Q20 230 26 208C46 212 54 236 40 250C26 262 4 254 0 234Z", "#efece8", 3)
        + line("M42 222C52 244 24 262 7 243", "#c9c4d6", 2, stroke_dasharray="0.1 5")
    )
    bow = both(line("M0 238C14 228 24 244 12 247Q5 247 0 238Q4 262 12 278", "#b3163a", 4)) + place(
        bead(GOLD), 0, 238
    )
    return garment("f", "#b07df0", scoop("f", 236), cables) + blouse + edges + collar + bow


def trench_coat():
    straps = both(
        line("M62 232 106 246", "#b07c3a", 10)
        + circle(99, 244, 3.4, "#4a2c17")
        + circle(52, 310, 5.5, "#4a2c17")
    )
    dots = repeated(
        circle(0, 0, 3, GOLD_LIT), [(-16, 230), (4, 236), (20, 226), (-10, 258), (10, 266), (-4, 282)]
    )
    scarf = solid(
        "M-28 204Q0 222 28 204L36 230 10 310H-10L-36 230Z",
        "#0b7f8f",
        dots + strands(SHADE, (-34, 224, 0, 262, 34, 224, 7), (-2, 246, 6, 270, 0, 300, 4), opacity=0.3),
        (5, 0),
    )
    lapel = "M30 198Q56 204 68 232L74 252 56 254 82 270-2 330H-12C14 296 36 250 30 198Z"
    lapels = both(
        raised(lapel, "#f0c887")
        + line("M40 208Q56 214 67 247L44 250 71 270 4 320", "#b07c3a", 1.4, stroke_dasharray="4 3")
    )
    return garment("f", "#dba75c", scoop("f", 236), straps) + scarf + lapels


def blazer():
    lapels = both(
        raised("M30 208 52 224 60 250 50 256 72 258 22 330H8C24 294 34 250 30 208Z", "#a3123a", 3)
        + line("M52 224 60 250 50 256 72 258 22 330", "#ff6f8a", 1.5)
    )
    pearls = repeated(bead(), along((-25, 218), (0, 266), (25, 218), 10), 0.9) + repeated(
        bead(), along((-28, 232), (0, 294), (28, 232), 12), 0.9
    )
    brooch = place(flower(GOLD, WHITE), 78, 280, 0.62) + place(jewel(DIAMOND), 78, 280, 0.4)
    top = path(symmetric("M0 284Q16 284 28 266L24 330"), "#1b1a24")
    return (
        garment("f", "#d61f4f", "M0 330L10 330C24 294 34 250")
        + top
        + pearls
        + lapels
        + brooch
        + line("M-104 294H-70", GOLD, 3)
    )


def evening_gown():
    bodice = symmetric("M0 292C20 274 50 270 80 276L146 280L152 340")
    sequins = repeated(
        circle(0, 0, 1.7, "#bfe0ff"), [(x + y % 3 * 4, y) for y in (304, 314) for x in range(-136, 137, 15)]
    )
    drape = "M0 294C30 268 78 268 108 242C132 246 148 266 152 288C110 306 50 288 0 302Z"
    drapes = both(
        raised(drape, "#2a62e6")
        + strands("#8fbcff", (30, 284, 84, 276, 118, 252, 5))
        + strands("#17318f", (40, 290, 100, 290, 140, 268, 5))
        + line("M0 294C30 268 78 268 108 242", GOLD, 3)
    )
    stones = repeated(jewel(DIAMOND, WHITE), along((-27, 218), (0, 268), (27, 218), 11), 0.44) + both(
        repeated(jewel(DIAMOND, WHITE), [(14, 250), (24, 240)], 0.44)
    )
    necklace = line("M-27 216Q0 268 27 216", GOLD, 9) + stones + place(jewel(SAPPHIRE, GOLD), 0, 260, 1.15)
    return (
        solid(bodice, "#17318f", sequins)
        + drapes
        + place(jewel(DIAMOND, GOLD), 0, 297, 0.95)
        + necklace
        + sparkle(-20, 246, 9)
        + sparkle(100, 274, 8)
    )


def robe():
    brocade = both(line("M6 330C4 304 30 298 32 312C32 320 20 320 22 313M38 300q10 8 4 24", GOLD_SHADE, 2.4))
    bodice = solid(symmetric("M0 296Q26 276 60 280L60 340"), GILDED, brocade, (4, 0)) + both(
        repeated(bead(), along((0, 296), (26, 276), (56, 280), 7), 0.8)
    )
    fur = "M30 204C52 200 70 220 104 230C128 238 144 254 147 274Q138 288 126 281Q116 294 102 286Q90 292 86 298L82 330H46C56 290 48 244 30 204Z"
    collar = ermine(fur, [(62, 234), (92, 254), (122, 260), (72, 276), (66, 308)])
    cloak = garment(
        "f", "#5f21b3", "M0 340L50 340C56 290 48 244", both(line("M92 306q9-13 18 0t18 0t18 0", GOLD, 3))
    )
    gold = path("M-26 210Q0 232 26 210L36 230Q22 256 0 262Q-22 256-36 230Z", GILDED) + repeated(
        jewel(RUBY), along((-26, 229), (0, 258), (26, 229), 5), 0.55
    )
    pendant = repeated(bead(), along((-34, 238), (0, 284), (34, 238), 9), 0.75) + place(
        jewel(SAPPHIRE, GOLD), 0, 268, 1.25
    )
    return bodice + cloak + collar + gold + pendant + sparkle(-14, 258, 9) + sparkle(34, 296, 8)


LEVELS = (vest, heart_tee, sailor_top, denim_jacket, cardigan, trench_coat, blazer, evening_gown, robe)
