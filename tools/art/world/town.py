"""The map: a grid of town blocks, the river, the suburbs with the player's lot, and the countryside."""

import math
import random

import geometry as g
import houses
from iso import Scene
from layout import MAP_HEIGHT, MAP_WIDTH, SITES, on_map
from palette import (
    BLUE, CORAL, DEEP_WATER, FOAM, GOLD, GRASS, JOINT, KERB, LAWN, MARKING, PAVING, PINK, RED, ROAD, SAND,
    SHADOW, WATER, WHITE, YELLOW, lit, mix,
)
from props import bush, fence, flower_bed, fountain, hedge, lamp, mown, person, pine, tree
from vehicles import boat, bus, street_car

FAR = 2200  # beyond every edge of the map
PITCH, FIRST_STREET, HALF_ROAD, PAVEMENT, SLOT = 200, 150, 14, 5, 54
RIVER = (784, 856)  # the y of its two banks
SUBURB_SCALE = 1.45  # the suburbs lie nearer to the eye than the town
# Every colour of the map leans toward this one, which leaves the full colours to the landmarks.
HAZE = "eef0d0"

FILLERS = {
    "h": houses.townhouse,
    "a": houses.apartments,
    "t": houses.grove,
    "g": houses.garden,
    "o": houses.pond,
    "p": houses.car_park,
    "c": houses.terrace,
    "k": houses.tennis_court,
}

# The blocks round the landmarks, as three rows (along y) of three slots (along x). Only low things may
# stand in front of a landmark, because the game draws its picture over the whole map.
PLANS = {
    (0, 0): "ttt t.. t..",
    (0, 1): "t.. h.. hcp",
    (1, 0): "tth ..c ..p",
    (1, 1): "... ... ...",
    (1, 2): "t.. t.. hgc",
    (2, 1): "tth ..g ..o",
    (2, 2): "..p ..g pgo",
    (0, 2): "htk aht hah",
    (2, 0): "hah tha kth",
    (3, 2): "thh gha cth",
    (3, 1): "hah tht hha",
}


def in_view(x, y, margin=50):
    across, down = on_map(x, y)
    return -margin < across < MAP_WIDTH + margin and -margin < down < MAP_HEIGHT + 2 * margin


def _behind_landmark(x, y, height=12):
    """Whether a landmark's plot would be drawn over something that stands at (x, y)."""
    reach = (x - height, y - height, x, y)
    return any(g.touch(reach, g.bounds(g.rect(*site.corner, site.size, site.size))) for site in SITES)


class Town:
    """Paints the ground at once and keeps the upright things until it can paint them back to front."""

    def __init__(self):
        self.scene, self.dice, self.things = Scene(), random.Random(7), []

    def put(self, draw, x, y, *args, scale=1, mirror=False, size=0):
        """`size` is the side of the square that the thing fills from (x, y), if that is not its centre."""
        if in_view(x + size / 2, y + size / 2):
            self.things.append((x + y + size, draw, (x, y, 0, scale, mirror), args))

    def plant(self, x, y, size=1):
        self.put(houses.any_tree, x, y, 0, 0, self.dice, size)

    def finish(self):
        for _, draw, place, args in sorted(self.things, key=lambda thing: thing[0]):
            with self.scene.at(*place):
                draw(self.scene, *args)

    def block(self, x, y, w, d, colour=GRASS, rim=PAVEMENT):
        s = self.scene
        s.paint(g.rounded(x + 1.4, y + 1.4, w, d, 8), KERB)
        s.paint(g.rounded(x, y, w, d, 8), PAVING)
        s.paint(g.rounded(x + rim, y + rim, w - 2 * rim, d - 2 * rim, 4), colour)

    def street(self, at, start, end, mirror=False, scale=1, cars=2, zebras=True):
        """Markings and traffic between two crossings. It runs along x, or along y when mirrored."""
        s, dice = self.scene, self.dice

        def place(along, across):
            return (at + across, along) if mirror else (along, at + across)

        def mark(along, across, w, d):
            if in_view(*place(along, across), 20):
                s.paint([place(*p) for p in g.rect(along, across, w, d)], MARKING)

        for along in g.spread(start + 36 * scale, end - 44 * scale, round((end - start - 60) / 19 / scale)):
            mark(along, -0.6 * scale, 8 * scale, 1.2 * scale)
        for along in (start + 18 * scale, end - 26 * scale) if zebras else ():
            for across in g.spread(-11, 9, 5):
                mark(along, across * scale, 8 * scale, 2.4 * scale)
        for i, along in enumerate(g.spread(start + 55 * scale, end - 55 * scale, cars)):
            oncoming = (i + dice.randrange(4) // 3) % 2 == 0
            spot = place(along + dice.uniform(-14, 14), (7 if oncoming != mirror else -6) * scale)
            if scale == 1 and dice.random() < 0.1:
                self.put(bus, *spot, dice.choice((CORAL, "f5cf5a")), scale=scale, mirror=mirror)
            elif dice.random() < 0.8:
                self.put(street_car, *spot, dice.choice(houses.CARS), oncoming, scale=scale, mirror=mirror)


def _park(town, x, y):
    """The park round the hall of fame."""
    s = town.scene
    s.paint(g.rect(x + 68, y, 22, 162), PAVING)
    s.paint(g.rect(x, y + 70, 162, 22), PAVING)
    s.paint(g.circle(x + 150, y + 150, 15), PAVING)
    for along in (14, 38, 60, 104, 128, 150):
        for spot in {(x + 13, y + along), (x + along, y + 13)}:
            town.put(tree, *spot, 0, 0, 0.95, "blossom" if along in (38, 128) else "green")
    for along in (30, 104):
        flower_bed(s, x + along, y + 146, 32, 8, (PINK, WHITE))
        flower_bed(s, x + 146, y + along, 8, 32, (PINK, WHITE))
    town.put(fountain, x + 151, y + 151, 0, 0, 0.85)
    for i, spot in enumerate(((76, 150), (88, 154), (151, 74), (154, 90))):
        town.put(person, x + spot[0], y + spot[1], 0, 0, i)


def _town_blocks(town):
    dice, side = town.dice, PITCH - 2 * HALF_ROAD
    for i in range(-3, 6):
        for j in range(-3, 3):
            x, y = FIRST_STREET + PITCH * i, FIRST_STREET + PITCH * j
            if not in_view(x + PITCH / 2, y + PITCH / 2, 170):
                continue
            town.block(x + HALF_ROAD, y + HALF_ROAD, side, side)
            town.street(y + PITCH, x, x + PITCH)
            town.street(x, y, y + PITCH, mirror=True)
            x, y = x + HALF_ROAD + PAVEMENT, y + HALF_ROAD + PAVEMENT
            plan = PLANS.get((i, j)) or " ".join("".join(dice.choices("hhhhaattg", k=3)) for _ in range(3))
            for row, letters in enumerate(plan.split()):
                for column, letter in enumerate(letters):
                    if letter in FILLERS:
                        corner = x + 2 + SLOT * column, y + 2 + SLOT * row
                        town.put(FILLERS[letter], *corner, dice, mirror=dice.random() < 0.5, size=50)
            if (i, j) == (1, 1):
                _park(town, x, y)
            for spot in ((dice.uniform(20, 140), 164.5), (164.5, dice.uniform(20, 140))):
                if not _behind_landmark(x + spot[0], y + spot[1]):
                    town.put(person, x + spot[0], y + spot[1], 0, 0, dice.randrange(8), 0.9)


def _bridge(s):
    """Two bows along x from the origin, either side of a roadway at ground level."""
    for y in (-17, 17):
        side = s.left(0, y).glowing()
        bow = [(96 * t, 96 * t * (1 - t)) for t in g.spread(0, 1, 13)]
        for a, b in bow[1:-1]:
            side.line([(a, 0), (a, b)], WHITE, 0.7)
        side.line([(0, 1), (96, 1)], WHITE, 1.6)
        side.line([(a + 0.8, b - 0.8) for a, b in bow], lit(CORAL, -1), 2.6)
        side.line(bow, CORAL, 2.4)


def _river(town):
    s, dice, (near, far) = town.scene, town.dice, RIVER
    s.paint(g.rect(0, near - 20, FAR, far - near + 60), PAVING)
    s.paint(g.rect(0, near, FAR, far - near), WATER)
    s.paint(g.rect(0, near, FAR, 18), DEEP_WATER)
    s.paint(g.rect(0, near, FAR, 8), "cfc6b4")
    s.paint(g.rect(0, near + 8, FAR, 1.4), FOAM)
    s.paint(g.rect(0, far + 12, FAR, FAR), GRASS)
    for x in range(300, 1350, 9):
        s.paint(g.rounded(x, dice.uniform(near + 16, far - 5), dice.uniform(6, 16), 1.2, 0.6, 1), "b4e6f4")
    for x in range(300, 1350, 18):
        s.paint(g.rect(x, near, 0.8, 8), "b5ab98")
    for x in range(310, 1350, 36):
        if abs(x - 750) > 34:
            if x // 36 % 2:
                town.plant(x, near - 11, 0.85)
            else:
                town.put(lamp, x, near - 4, 0, 0)
            town.plant(x + dice.uniform(-6, 6), far + 28 + dice.uniform(-4, 4), 1.15)
            if dice.random() < 0.4:
                town.put(person, x + 2, far + 4, 0, 0, dice.randrange(8))
    for x, y, colour, sail in (
        (520, 826, CORAL, False),
        (655, 830, RED, True),
        (880, 822, BLUE, False),
        (1030, 832, GOLD, True),
    ):
        town.put(boat, x, y, colour, sail, scale=1.15)
    s.paint(g.rect(750, near + 8, 34, far - near - 8), SHADOW)
    s.paint(g.rect(731, near, 43, far - near), "b0a99e")
    s.paint(g.rect(731, near, 38, far - near), PAVING)
    town.put(_bridge, 750, near - 12, mirror=True, size=40)


def _players_lot(town):
    """A long lawn with a drive, bare in the middle where the game sets the luxuries."""
    s = town.scene
    s.paint(g.rounded(778, 912, 572, 232, 8), LAWN)
    mown(s, 790, 920, 552, 216, 23, "a8d684")
    for colour, grow in ((KERB, 2), ("e9dfca", 0)):
        s.paint(g.rect(768, 1000 - grow, 260, 52 + 2 * grow), colour)
        s.paint(g.circle(1032, 1026, 46 + grow, 40), colour)
        s.paint(g.rect(1024 - grow, 1040, 16 + 2 * grow, 112), colour)
    for x in range(781, 990, 13):
        s.paint(g.rect(x, 1000, 0.7, 52), JOINT)
    s.paint(g.circle(1032, 1026, 24, 32), JOINT)
    s.paint(g.circle(1032, 1026, 22, 32), "f1e9d8")
    for x in (806, 856, 906):
        flower_bed(s, x, 1060, 36, 8, (PINK, WHITE, YELLOW))
    for x in range(780, 1350, 30):
        town.put(hedge, x, 908, 0, 0, 30, 7, 8, size=20)
        if not 1000 < x < 1040:
            town.put(lambda s: fence(s.left(0, 0), 20), x, 1144, scale=1.5, size=16)
    for x, y, kind in (
        (800, 935, "blossom"),
        (850, 944, "green"),
        (806, 1112, "teal"),
        (1120, 932, "autumn"),
        (1180, 936, "green"),
        (1330, 935, "blossom"),
    ):
        town.put(tree, x, y, 0, 0, 1.6, kind)
    for x in (880, 930, 980, 1080, 1130, 1180):
        town.put(bush, x, 1132, 0, 0, 1.6, (PINK, WHITE, YELLOW)[x % 3])
    for y in (994, 1058):
        town.put(lamp, 782, y, 0, 0, 1.4)


def _homes(town, xs, ys):
    dice = town.dice
    for y in ys:
        for x in xs:
            town.scene.paint(g.rounded(x - 4, y - 4, 86, 86, 5, 2), dice.choice((LAWN, "a8d684")))
            draw = houses.townhouse if dice.random() < 0.85 else houses.grove
            town.put(draw, x + 4, y + 6, dice, scale=SUBURB_SCALE, size=72)
            town.plant(x - 3, y + dice.uniform(20, 70), 1.25)


def _suburbs(town):
    s = town.scene
    roads = [
        (730, 896, 40, 600),
        (500, 1154, FAR, 40),
        (700, 1410, FAR, 40),
        (1270, 1154, 40, 280),
        (1360, 896, 40, 280),
    ]
    for x, y, w, d in roads:
        s.paint(g.rect(x - 7, y - 7, w + 14, d + 14), PAVING)
    for road in roads + [(736, 760, 28, 140)]:
        s.paint(g.rect(*road), ROAD)
    town.street(750, 740, 910, mirror=True, cars=1, zebras=False)
    for at, start, end, mirror in (
        (750, 870, 1174, True),
        (1174, 750, 1290, False),
        (1174, 1380, 1700, False),
        (1430, 900, 1290, False),
        (1430, 1290, 1900, False),
        (1290, 1174, 1430, True),
    ):
        town.street(at, start, end, mirror, SUBURB_SCALE, cars=1 if mirror else 2)
    _players_lot(town)
    _homes(town, (450, 542, 634), (912, 1004))
    _homes(town, range(806, 1200, 92), (1214, 1312))
    _homes(town, range(1328, 1700, 92), (1214, 1312))
    _homes(town, (1418, 1510), (960, 1056))


def _field(s, x, y, w, d, soil, crop):
    s.paint(g.rounded(x, y, w, d, 6), soil)
    for row in g.spread(y + 6, y + d - 10, d // 11):
        s.paint(g.rounded(x + 5, row, w - 10, 4.5, 2, 2), crop)


def _countryside(town):
    s, dice = town.scene, town.dice
    _field(s, 1060, 1474, 170, 110, "e9cf7c", "f6e29a")
    _field(s, 1500, 1474, 150, 96, "c9a679", "7fbd62")
    _field(s, 1664, 1474, 170, 130, "e9cf7c", "f6e29a")
    town.put(houses.windmill, 1275, 1520, scale=1.5)
    town.put(houses.barn, 1410, 1480, scale=1.4, size=50)
    for x, y in ((1330, 1500), (1345, 1545), (1372, 1522), (1320, 1572), (1400, 1570)):
        town.put(houses.sheep, x, y, 0, 0, scale=1.2)
    lake = [
        (1500 + 115 * math.cos(a) * k, 1690 + 80 * math.sin(a) * k)
        for a, k in zip(g.spread(0, 5.5, 8), (1.2, 0.9, 1.1, 1, 1.2, 0.8, 1.1, 0.85))
    ]
    for colour, size in ((SAND, 1.1), (WATER, 1), (DEEP_WATER, 0.6)):
        s.paint(g.smooth([g.lerp((1500, 1690), p, size) for p in lake], 3), colour)
    town.put(boat, 1490, 1670, CORAL, True, scale=1.4)
    for x in range(1100, 1900, 34):
        for y in range(1615, 2000, 34):
            spot = x + dice.uniform(-12, 12), y + dice.uniform(-12, 12)
            if math.hypot((spot[0] - 1505) / 150, (spot[1] - 1700) / 112) < 1:
                continue
            if dice.random() < 0.6:
                town.put(pine, *spot, 0, 0, dice.uniform(1.3, 1.8))
            else:
                town.plant(*spot, 1.5)


def _landmark_shadows(s):
    """A landmark's picture holds the shadows on its plot; the map carries them on across the street."""
    for site in SITES:
        alone = Scene()
        with alone.at(*site.corner):
            site.draw(alone)
        s.shadows += alone.shadows


def draw():
    town = Town()
    town.scene.paint(g.rect(-FAR, -FAR, 2 * FAR, 2 * FAR), ROAD)
    for part in (_town_blocks, _river, _suburbs, _countryside):
        part(town)
    _landmark_shadows(town.scene)
    town.finish()
    return [shape._replace(colour=mix(shape.colour, HAZE, 0.11)) for shape in town.scene.shapes()]
