"""The world's colours, as RRGGBB or RRGGBBAA, and the light that falls on them."""

WHITE, CREAM, STONE, SAND = "fbfaf5", "f6ead0", "e6dac0", "f0dca8"
INK, STEEL, SLATE, NAVY = "3d3938", "aab3bf", "63758f", "34476b"
RED, CORAL, BRICK, PINK = "f0483c", "f2785f", "cf6549", "f58fa8"
ORANGE, GOLD, YELLOW, AMBER = "f7a03c", "fbc531", "feea5b", "d9931a"
TEAL, BLUE, PURPLE = "3fa796", "3f8fdc", "8467cf"
WOOD, TIMBER, BARK = "d09a5c", "a86d42", "85593c"
GLASS, DARK_GLASS, GLINT = "69b6e2", "3d668f", "ffffff48"
GRASS, LAWN, TURF, HEDGE = "9fd07f", "b0dc8c", "74c064", "5aa862"
PAVING, KERB, JOINT, ROAD, MARKING = "ece6d6", "c4c0b8", "ddd5c1", "7c818e", "f3efe2"
WATER, DEEP_WATER, POOL, FOAM = "6cc6e4", "55b4da", "5fd3ec", "d9f4fb"
SHADOW = "22385a3a"

FOLIAGE = {"green": "6cb85c", "teal": "4fa877", "lime": "96c94f", "blossom": "f6aec2", "autumn": "f2b04a"}
SKINS = ("f6cba6", "e0a878", "a8704a")
CLOTHES = (RED, BLUE, GOLD, TEAL, PURPLE, WHITE, CORAL, NAVY)


def channels(colour):
    return [int(colour[i : i + 2], 16) for i in (0, 2, 4)]


def mix(colour, other, amount):
    pairs = zip(channels(colour), channels(other))
    return "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs) + colour[6:]


def lit(colour, light):
    """The colour under a light from -1 (shade, toward blue-grey) through 0 (plain) to 1 (sunlit)."""
    if len(colour) > 6:
        return colour
    if light >= 0:
        return mix(colour, "fffbe6", 0.32 * light)
    red, green, blue = channels(colour)
    # Yellows would turn olive in a blue shade, so they deepen toward amber.
    warmth = max(0, min(red, green) - blue - 40) / 110 if red > green else 0
    kept = (0.72 + 0.15 * min(1, warmth), 0.75, 0.85)
    shade = "".join(f"{round(c * k):02x}" for c, k in zip((red, green, blue), kept))
    return mix(colour, shade, -light)


def light_on(normal):
    """Tops are sunlit, walls that face left are plain, walls that face right are in shade."""
    x, y, z = normal
    return round(max(-1, min(1, 0.65 * z - x - 0.3 * x * z * (x > 0))) * 12) / 12
