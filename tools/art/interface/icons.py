"""The small icons and the larger prize pictures."""

from flat_svg import (
    both,
    circle,
    clipped,
    edged,
    ellipse,
    gradient,
    line,
    path,
    place,
    rect,
    ring,
    shaded,
    sparkle,
    star,
)
from motifs import CHARCOAL, GOLD, GOLD_DEEP, GOLD_LIT, GOLD_SHADE, SHADOW, WHITE
from motifs import banknote, bolt, coin, dollar, gem, ground_shadow


def centred(size, content):
    return size, size, place(content, size / 2, size / 2)


def cash():
    return place(rect(-24, -13.5, 48, 27, 3, "#2f8557"), 1, 3.4, 0.52, 4) + place(
        banknote(), -0.4, -1.6, 0.53, -8
    )


def crown():
    body = "M-9.5 7-12-6-5.2-.6 0-9 5.2-.6 12-6 9.5 7Z"
    tips = both(circle(-11.6, -6.6, 2.2, GOLD)) + circle(0, -9.8, 2.4, GOLD)
    band = rect(-10.4, 6.2, 20.8, 4.8, 1.8, GOLD_SHADE) + rect(-10.4, 6.2, 20.8, 1.8, 0.9, GOLD_LIT)
    jewel = path("M0-1.4 2.6 2 0 5.2-2.6 2Z", "#e8443a")
    return (
        edged(body, GOLD, GOLD_SHADE, 1.2)
        + path("M0-9 5.2-.6 12-6 9.5 7H0Z", GOLD_SHADE, 0.5)
        + tips
        + band
        + jewel
    )


def stock():
    columns = "".join(
        rect(x, 12.5 - height, 6.6, height, 1.4, gradient("#a5dfbd", "#57b083"))
        for x, height in ((-12, 7), (-3.3, 11), (5.4, 16))
    )
    return (
        columns
        + line("M-11.5-.5-4.5-7-.5-4 8-10", GOLD, 2.6)
        + edged("M5.5-12.6H12L10.2-6.4Z", GOLD, GOLD, 1)
    )


def help_icon():
    mark = line("M-3.3-3C-3.3-7.4 3.5-7.4 3.5-3.2C3.5-.6 0-.8 0 2", WHITE, 2.6) + circle(0, 6, 1.6, WHITE)
    return circle(0, 0, 13, WHITE) + circle(0, 0, 11.2, gradient("#54b5ea", "#2a84c6")) + mark


def padlock():
    shackle = line("M-10.5 0V-10A10.5 10.5 0 0 1 10.5-10V0", "#6e7480", 6) + line(
        "M-11.5-10A11.5 11.5 0 0 1-2-21.3", "#aab1bc", 1.6
    )
    body = rect(-18, -4, 36, 28, 6, "#2a2726") + rect(-18, -4, 36, 25.5, 6, gradient("#5d5856", CHARCOAL))
    return (
        40,
        50,
        place(shackle + body + circle(0, 6, 4.2, GOLD) + edged("M-1 7H1L2 15H-2Z", GOLD, GOLD, 1.2), 20, 25),
    )


def suitcase():
    handle = line("M-9.5-15V-19.5Q-9.5-24-5-24H5Q9.5-24 9.5-19.5V-15", "#5d3822", 4.4)
    case = rect(-29, -16, 58, 42, 6.5, "#663c23") + rect(
        -29, -16, 58, 39, 6.5, gradient("#9c6238", "#84502d")
    )
    flap = "M-29-9.5Q-29-16-22.5-16H22.5Q29-16 29-9.5V0Q16 7 0 7-16 7-29 0Z"
    case += place(path(flap, SHADOW, 0.22), y=2.6) + path(flap, gradient("#cc8c54", "#b37240"))
    stitches = line("M-25.5-2.2Q-14 3.6 0 3.6 14 3.6 25.5-2.2", "#f0c592", 0.9, stroke_dasharray="2 2.2")
    straps = both(
        rect(-20.5, -16, 5.5, 39, 0, "#5d3822", 0.55)
        + rect(-21.7, 3, 7.9, 6, 1.5, GOLD)
        + rect(-19.5, 4.8, 3.5, 2.4, 0, GOLD_DEEP)
    )
    clasp = (
        rect(-5, 1.5, 10, 11, 2.4, GOLD_DEEP)
        + rect(-5, 1, 10, 10, 2.4, gradient(GOLD_LIT, GOLD))
        + circle(0, 6.3, 1.6, GOLD_DEEP)
    )
    return handle + case + stitches + straps + clasp


def ticket(top, bottom):
    outline = "M-22-14H22Q25-14 25-11V-4.5A4.5 4.5 0 0 0 25 4.5V11Q25 14 22 14H-22Q-25 14-25 11V4.5A4.5 4.5 0 0 0-25-4.5V-11Q-25-14-22-14Z"
    return place(path(outline, shaded(bottom, 0.35)), 0.4, 1.8) + path(outline, gradient(top, bottom))


def lottery():
    front = ticket("#ff7a66", "#ee4335") + rect(-17.5, -10.2, 26, 20.4, 2.5, "#fff4dc")
    front += line("M13.5-11V11", "#fff4dc", 1.3, stroke_dasharray="1.6 3.4")
    front += edged(star(-4.5, 0.7, 8.2, 3.9, 5), gradient(GOLD, GOLD_SHADE), GOLD_SHADE, 1.2)
    return (
        place(ticket(GOLD_LIT, GOLD), -1, -5, 0.95, -28)
        + place(front, 0.5, 5, 1, -8)
        + sparkle(23, -19, 5, GOLD)
    )


def energy_big():
    return (
        place(bolt(), scale=2.05)
        + sparkle(-18, -15, 5, GOLD)
        + sparkle(18, 14, 4, GOLD)
        + circle(17, -17, 1.6, GOLD)
    )


def money_bag():
    sack = "M-8-15C-22-6-29 8-27 19C-25 30-12 31 0 31S25 30 27 19C29 8 22-6 8-15Z"
    folds = path("M8-15C22 2 24 24-6 31H30V-15Z", "#a9743c", 0.55) + line(
        "M-13-4C-19 2-22 9-22 15", "#f7dfae", 2.6
    )
    bag = path("M-7-15-15-29Q-10-33-5-29 0-34 5-29 10-33 15-29L7-15Z", "#d9aa68") + line(
        "M-3-17-5-26M3-17 5-26", "#a9743c", 1.4
    )
    bag += path(sack, "#e4b976") + clipped(sack, folds) + line("M-9-15H9M8-14Q15-13 16-7", "#8a4a2a", 3.6)
    bag += place(dollar("#2f8557", 2.6), 0, 10, 1.45)
    notes = place(banknote(), -20, 10, 0.68, 58) + place(banknote(), 22, 6, 0.68, -56)
    coins = place(coin(), 25, 26, 0.92) + place(coin(), -26, 28, 0.72)
    return (
        ground_shadow(0, 32, 39, 7)
        + notes
        + bag
        + coins
        + sparkle(27, -22, 5, GOLD)
        + sparkle(-26, -19, 3.5, GOLD)
    )


def badge_portrait(field, skin, clothes, headwear):
    """A member of staff in a round badge, with the green plus of one more place."""
    disc = "M-35 0a35 35 0 1 0 70 0a35 35 0 1 0-70 0Z"
    shade = shaded(skin, 0.16)
    head = both(circle(-13, -3, 3.2, shade)) + path("M-13-14H13V-3C13 7 6 12 0 12S-13 7-13-3Z", skin)
    head += path("M9-14H13V-3C13 7 6 12 0 12C7 8 9 2 9-14Z", shade, 0.6)
    face = both(ellipse(-5.2, -3, 1.5, 1.9, CHARCOAL) + circle(-8, 2.4, 2.2, "#f0705f", 0.3))
    face += edged("M-4 3.8H4Q3 7.6 0 7.6T-4 3.8Z", WHITE, "#a8503f", 0.9)
    figure = path("M12-12 60 36H-10Z", SHADOW, 0.1) + rect(-5.5, 6, 11, 16, 0, shade) + clothes
    plus = (
        circle(0, 0, 11.5, WHITE)
        + circle(0, 0, 9.5, gradient("#5ccb8f", "#2f9e64"))
        + line("M-4.5 0h9M0-4.5v9", WHITE, 3)
    )
    rim = circle(0, 1, 38.5, SHADOW, 0.14) + circle(0, 0, 38, WHITE)
    return rim + path(disc, field) + clipped(disc, figure) + head + face + headwear + place(plus, 27, 27)


SHOULDERS = "M-27 38C-27 22-18 18-7 15L0 21 7 15C18 18 27 22 27 38Z"


def worker():
    clothes = path(SHOULDERS, "#f3f6f9") + both(
        rect(-15, 16.5, 5, 14, 1, "#2f6fb5") + path("M-7 14 0 21-5 25-10 16.5Z", "#cfd9e3")
    )
    clothes += rect(-15, 28, 30, 10, 2, "#3b82cf") + both(circle(-12.4, 29, 1.5, GOLD))
    helmet = both(path("M-13.5-12H-10L-12-3H-13.5Z", "#5d3822")) + path(
        "M-15-12C-15-32 15-32 15-12Z", gradient(GOLD_LIT, GOLD, towards=(1, 0.6))
    )
    helmet += rect(-3.5, -28.5, 7, 13, 2.5, GOLD_SHADE) + rect(-18, -13.6, 36, 4.4, 2.2, GOLD_SHADE)
    return badge_portrait(gradient("#a5dcf5", "#6cbbe6"), "#f6c9a2", clothes, helmet)


def manager():
    hair = "#4a2c22"
    clothes = (
        path(SHOULDERS, "#364d75")
        + path("M-7 15 0 21 7 15 6 38H-6Z", WHITE)
        + path("M-2.2 21H2.2L1.4 24 3.4 36H-3.4L-1.4 24Z", "#ee4335")
    )
    clothes += both(path("M-7 14.5-13 17-14 24-10 25-12 28-4 38Z", "#26385a"))
    fringe = path(
        "M-14-3C-19-20-8-27 2-26C14-27 18-15 14-3L11-13C4-11-4-13-7-16-10-13-12-9-14-3Z", hair
    ) + line("M-5-21Q2-24 9-20", "#7d5140", 1.8)
    glasses = both(rect(-10, -6.6, 8.6, 7, 2.6, WHITE, 0.2, stroke=CHARCOAL, stroke_width=1.2)) + line(
        "M-1.4-4H1.4", CHARCOAL, 1.2
    )
    return badge_portrait(gradient("#ffe58c", "#f9c24a"), "#dfa376", clothes, fringe + glasses)


def camera():
    body = edged("M-7-8-4.5-12.5H4.5L7-8Z", CHARCOAL, CHARCOAL, 2) + rect(
        -16.5, -9, 33, 23, 4.5, gradient("#5d5856", CHARCOAL)
    )
    lens = (
        circle(0, 2.2, 8.6, WHITE)
        + circle(0, 2.2, 6.4, gradient("#6bcdf4", "#2375b3"))
        + circle(-2, 0, 1.9, WHITE, 0.85)
    )
    return body + lens + circle(12, -4.6, 1.8, GOLD)


def pictures():
    male = ring(-3, 3, 9, "#2f8fd6", 4.2) + line("M4-4 12-12M4-12.5H12.5V-4", "#2f8fd6", 4.2)
    female = ring(0, -6, 9, "#e5559b", 4.2) + line("M0 3.5V15.5M-5.5 10.2H5.5", "#e5559b", 4.2)
    back = line("M-11-4H4A8.5 8.5 0 0 1 4 13H-4M-4.5-11.5-12-4-4.5 3.5", CHARCOAL, 4.2)
    return {
        "icon_cash": centred(28, cash()),
        "icon_diamond": centred(28, place(gem(), y=-0.2, scale=1.15)),
        "icon_energy": centred(28, bolt()),
        "icon_prestige": centred(28, crown()),
        "icon_stock": centred(28, stock()),
        "help_icon": centred(26, help_icon()),
        "padlock": padlock(),
        "icon_energy_big": centred(60, energy_big()),
        "icon_lottery": centred(60, lottery()),
        "suitcase": centred(64, suitcase()),
        "lottery_cash": centred(80, money_bag()),
        "worker_icon": centred(80, worker()),
        "manager_icon": centred(80, manager()),
        "camera_icon": centred(36, camera()),
        "back_icon": centred(36, back),
        "male_icon": centred(36, male),
        "female_icon": centred(36, female),
    }
