"""Survival and battle rank badges, and the markers of the wave bar."""

from .glyphs import GLYPHS
from .shapes import *
from .skills import CYAN, GOLD, GREEN, ORANGE, RED, WARSHIP

SURVIVAL_RANKS = 50
RANKS_PER_METAL = 10
METALS = ("#d08a52", "#b9c8e4", GOLD, CYAN, "#d070ff")
BATTLE_RANKS = tuple(zip(METALS + (RED,), ("pointer", "rank", "star", "battle", "trophy", "crown")))

# Strokes on a grid 16 wide and 32 high, centred on the origin.
DIGITS = (
    "M-4 -16H4L8 -12V12L4 16H-4L-8 12V-12Z",
    "M-6 -10L2 -16V16",
    "M-8 -12L-4 -16H4L8 -12V-4L-8 8V16H8",
    "M-8 -16H4L8 -12V-4L3 0H-2H3L8 4V12L4 16H-8",
    "M5 16V-16L-8 7H9",
    "M8 -16H-8V-2H4L8 2V12L4 16H-8",
    "M6 -16H-3L-8 -11V12L-4 16H4L8 12V2L4 -2H-8",
    "M-8 -16H8L-2 16",
    "M-4 -16H4L8 -12V-5L-8 4V12L-4 16H4L8 12V4L-8 -5V-12Z",
    "M-6 16H3L8 11V-12L4 -16H-4L-8 -12V-2L-4 2H8",
)

MARKERS = {
    "many": (ORANGE, GLYPHS["swarm"]),
    "elite": (GOLD, place(fill(WARSHIP), turn=180)),
    "boss": (RED, GLYPHS["skull"]),
    "skill": (GREEN, GLYPHS["upgrade"]),
}


def numeral(value):
    digits = str(value)
    return "".join(place(line(DIGITS[int(d)], 5), 24 * i - 12 * (len(digits) - 1)) for i, d in enumerate(digits))


def wings(feathers, metal):
    return both_sides("".join(fill(f"M30 {-16 + 11 * i}L{63 - 4 * i} {-36 + 15 * i}L{58 - 4 * i} {-21 + 14 * i}L26 {-4 + 11 * i}Z", metal) for i in range(feathers)))


def polished(picture, colour):
    return picture.vertical(lighter(colour, 0.75), colour, darker(colour, 0.4))


def battle_badge(colour, glyph):
    picture = Picture()
    return picture.add(
        fill(regular(6, 46), polished(picture, colour)),
        fill(regular(6, 39), picture.vertical(darker(colour, 0.55), darker(colour, 0.9))),
        place(ink(lighter(colour, 0.7), GLYPHS[glyph]), scale=0.46),
    )


def battle_wings(colour):
    picture = Picture()
    return picture.add(wings(5, polished(picture, colour)))


def survival_badge(rank):
    """The metal changes every ten ranks; within a metal the wings gain a feather every other rank."""
    tier, step = divmod(rank - 1, RANKS_PER_METAL)
    colour = METALS[tier]
    picture = Picture()
    metal = polished(picture, colour)
    crest = symmetric(0, -46, 36, -32, 36, 22, 0, 54)
    return picture.add(
        fill(circle(64), picture.radial((colour, 0.6), (colour, 0.3), (colour, 0))),
        wings(1 + step // 2, metal),
        fill(crest, metal),
        place(fill(crest, picture.vertical(darker(colour, 0.6), darker(colour, 0.9))), scale=0.85),
        place(fill(star(5, 15, 7), lighter(colour, 0.7)), y=-46),
        ink("#ffffff", numeral(rank)),
    )


def pictures():
    for rank in range(1, SURVIVAL_RANKS + 1):
        yield f"RanksSurvive/badge_{rank}", survival_badge(rank)
    for rank, (colour, glyph) in enumerate(BATTLE_RANKS):
        yield f"Ranks/element_{rank}", battle_badge(colour, glyph)
        yield f"Ranks/base_{rank}", battle_wings(colour)
    for name, (colour, emblem) in MARKERS.items():
        yield f"slider/{name}", Picture(64).add(ink(lighter(colour, 0.55), emblem))
    for name, colour in (("border", "#8fa6d6"), ("borderBoss", RED)):
        yield f"slider/{name}", Picture(128).add(fill(regular(6, 58), darker(colour, 0.8)), line(regular(6, 58), 8, colour))
