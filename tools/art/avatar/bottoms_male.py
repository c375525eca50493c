"""A man's clothes, from a patched vest to a king's robe."""

from cloth import buttons, ermine, garment, necktie, ribbing, scoop, shirt_collar
from drawing import EMERALD, GILDED, GOLD, GOLD_LIT, GOLD_SHADE, LINEN, RUBY, SHADE, WHITE
from drawing import along, bead, flower, jewel, raised, repeated, solid, strands, symmetric
from flat_svg import both, circle, edged, line, path, place, polygon, rect, sparkle, star

OPEN = "M0 236L"


def front(colour, width):
    """What shows between the lapels of a jacket."""
    return path(symmetric(f"M0 236L34 206L44 214L{width} 330"), colour)


def old_tee():
    patch = place(
        rect(-16, -14, 32, 28, 2, "#b99a6b")
        + rect(-16, -14, 32, 28, 2, "none", stroke="#5d4a33", stroke_width=2, stroke_dasharray="2 5"),
        74,
        278,
        turn=12,
    )
    folds = strands(SHADE, (-70, 262, -50, 284, -20, 290, 5), (-40, 304, -10, 312, 20, 304, 4), opacity=0.12)
    return garment("m", "#b5bac6", scoop("m", 242), patch + folds) + ribbing("m", 242, "#9097a6", 7)


def team_shirt():
    sleeves = both(
        path("M52 210Q84 270 126 300L124 340H200V210Z", "#f08018") + line("M76 228Q140 246 166 330", WHITE, 4)
    )
    emblem = circle(0, 290, 25, "#f08018") + edged(star(0, 291, 18, 8, 5), WHITE, WHITE, 2)
    return garment("m", "#e6dfcf", scoop("m", 238), sleeves + emblem) + ribbing("m", 238, "#27406e")


def hoodie():
    hood = "M0 262C10 240 32 230 35 194C56 190 82 204 84 226C80 250 36 266 0 268Z"
    half = (
        place(path(hood, SHADE, 0.22), 0, 7)
        + path(hood, "#e5503f")
        + path("M0 262C10 240 32 230 35 194Q44 193 48 196C48 232 24 252 0 262Z", "#a82c25")
    )
    half += (
        strands("#ff8a72", (58, 202, 80, 226, 44, 250, 4))
        + circle(22, 256, 4, "#7d1f1b")
        + line("M22 256Q27 280 23 300", "#fff4e6", 4)
        + line("M23 300v8", "#8e98a8", 4.6)
    )
    tee = path(symmetric(scoop("m", 232) + " 35 206L36 230L0 264"), LINEN)
    return garment("m", "#d63f31", scoop("m", 240), line("M0 266V330", "#8f241e", 3)) + tee + both(half)


def plaid():
    bars = "".join(f"M{x} 200V330" for x in range(-165, 170, 47))
    threads = "".join(f"M{x} 200V330" for x in range(-142, 170, 47)) + "M-190 269H190M-190 313H190"
    check = (
        line(bars, "#0f2b3d", 20, 0.4)
        + line("M-190 246H190M-190 292H190", "#0f2b3d", 20, 0.4)
        + line(threads, "#ffe08a", 2, 0.7)
    )
    placket = rect(-9, 254, 18, 80, 0, "#1f7a5c") + buttons("#fff4e6", 274, 302)
    collar = both(
        raised("M0 260 34 200Q48 208 54 222L44 262 26 246Z", "#3fb58a")
        + line("M38 212 47 225 42 250", "#ffe08a", 1.5, stroke_dasharray="3 3")
    )
    tee = path(symmetric(scoop("m", 234) + " 34 208L28 240L0 260"), LINEN)
    return garment("m", "#279970", "M0 258L", check + placket) + tee + collar


def argyle():
    def diamonds(y, xs):
        return "".join(polygon([(x, y - 28), (x + 20, y), (x, y + 28), (x - 20, y)]) for x in xs)

    knit = path(diamonds(300, range(-80, 81, 80)), "#f2b53a") + path(diamonds(300, (-40, 40)), "#f6ead2")
    knit += line(diamonds(300, range(-60, 61, 40)), "#3a1020", 1.4, 0.6)
    sleeves = both(
        path("M104 220Q100 280 122 340H200V220Z", "#b9d8f5") + line("M104 226Q100 280 122 340", "#6b1730", 7)
    )
    neck = path(symmetric("M0 236L34 206L46 216L0 280"), "#cfe5fa")
    tie = path("M0 234 10 242 6 253 9 270 0 280-9 270-6 253-10 242Z", "#1f2c55")
    return (
        garment("m", "#96264a", OPEN, knit + sleeves)
        + neck
        + tie
        + both(line("M48 219Q32 256 0 280", "#6b1730", 9))
        + shirt_collar("#d9e8f7")
    )


def leather_jacket():
    gloss = both(
        strands("#d99a62", (96, 244, 150, 252, 164, 304, 6), opacity=0.6)
        + line("M84 300 112 292", "#e0c890", 3.5, stroke_dasharray="1 4.5")
        + line("M76 229 122 243", "#4a2410", 9)
        + circle(114, 240.5, 3, GOLD_LIT)
    )
    tee = path(symmetric(scoop("m", 238) + " 35 206L46 216L34 330"), "#24252e")
    chain = repeated(bead("#dfe5ee"), along((-28, 228), (0, 310), (28, 228), 19), 0.5) + rect(
        -6, 270, 12, 18, 3, "#dfe5ee"
    )
    fleece = "M35 198C52 194 66 204 74 216Q90 222 88 238Q96 250 84 260Q74 268 64 262Q70 276 58 286Q52 298 34 300C40 270 40 230 35 198Z"
    collar = both(
        line("M34 290V330", "#e0c890", 4)
        + raised(fleece, "#eedab2", 5)
        + line("M46 248Q56 256 64 262M54 214q6 0 7 6M68 236q6 0 7 6M48 270q5 1 5 7", "#d4bb8c", 2.4)
    )
    return garment("m", "#7d421d", scoop("m", 238), gloss) + tee + chain + collar


def suit():
    pinstripes = line("".join(f"M{x} 200V330" for x in range(-176, 180, 16)), WHITE, 1, 0.14)
    pocket = path("M80 290 88 274 96 284 104 272 112 288Z", "#ffe14d") + line("M76 292 116 289", "#1a2a50", 5)
    lapels = both(
        raised("M40 208 66 226 78 254 62 260 74 272 36 330H20C30 290 40 250 40 208Z", "#22376a", 3)
        + line("M66 226 78 254 62 260 74 272 36 330", "#4f6fb0", 1.5)
    )
    return (
        garment("m", "#2f4b8a", OPEN, pinstripes + pocket)
        + front(LINEN, 26)
        + necktie("#e0302a", "#ff8a72")
        + line("M-11 294H8", GOLD, 3.5)
        + lapels
        + shirt_collar("#eef0f5")
    )


def dinner_jacket():
    pleats = both(line("M13 256V330M22 250V330", "#bcc3d4", 1.5))
    lapels = both(
        raised("M40 206C64 216 82 240 78 268C74 292 52 312 40 330H22C34 290 42 250 40 206Z", "#1b1a24", 3)
        + strands("#6a6c8c", (54, 224, 78, 262, 46, 308, 4))
    )
    bow = both(
        solid("M0 244 28 229Q34 245 28 261Z", "#1b1a24", line("M8 244H20", "#6a6c8c", 2), (2, 2))
    ) + rect(-6.5, 237, 13, 15, 4, "#34324a")
    rose = strands("#2f9c58", (72, 262, 84, 272, 98, 270, 9)) + place(
        flower("#e81e3c", "#8f1230"), 72, 256, 0.72
    )
    pocket = path("M-114 294-104 276-96 286-88 277-80 296Z", GOLD) + line("M-118 295-76 298", "#1b1a24", 4)
    jacket = garment("m", "#ead9b5", OPEN, pocket)
    return (
        jacket
        + front(LINEN, 28)
        + pleats
        + buttons(GOLD, 274, 292, 310)
        + lapels
        + shirt_collar("#eef0f5")
        + bow
        + rose
        + sparkle(-100, 274, 8)
    )


def robe():
    braid = both(line("M112 300q10-14 20 0t20 0t20 0", GOLD, 3))
    tunic = path(symmetric("M0 226Q24 226 35 204L60 220L56 330"), "#1f2f7a") + both(
        line("M0 228Q25 228 35 207", GOLD, 7) + line("M6 246H34M6 262H36M14 310H40", GOLD_SHADE, 3)
    )
    fur = "M36 200C60 198 84 216 122 228C150 236 170 252 174 274Q162 288 148 280Q136 294 120 284Q106 296 92 288Q84 310 82 330H44C50 290 46 240 36 200Z"
    collar = ermine(fur, [(66, 230), (100, 248), (140, 258), (70, 272), (63, 308)])
    chain = both(
        line("M84 230Q64 280 0 284", GOLD_SHADE, 5)
        + repeated(bead(GOLD), along((84, 230), (64, 280), (0, 284), 9), 1.3)
        + place(jewel(EMERALD, GOLD), 54, 268, 0.75)
    )
    order = edged(star(0, 290, 27, 16, 8), GILDED, GOLD_SHADE, 2) + place(jewel(RUBY, GOLD_LIT), 0, 290, 1.2)
    return (
        garment("m", "#b3163a", scoop("m", 230), braid)
        + tunic
        + collar
        + chain
        + order
        + sparkle(-18, 274, 9)
    )


LEVELS = (old_tee, team_shirt, hoodie, plaid, argyle, leather_jacket, suit, dinner_jacket, robe)
