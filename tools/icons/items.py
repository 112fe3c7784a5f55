"""Currencies, upgrade chips and the other items, named as in the ItemID enumeration."""

from .glyphs import GLYPHS
from .shapes import *
from .skills import BLUE, CYAN, GOLD, GREEN, ORANGE, RED, TEAL, VIOLET, WARSHIP

FLEET_COLOURS = dict(zip("ABCDEF", (CYAN, ORANGE, GREEN, VIOLET, BLUE, GOLD)))
UPGRADES = {"Speed": "speed", "HP": "heart", "Exp": "upgrade"}
BATTLE_SHIPS = {
    3: (CYAN, WARSHIP),
    4: (ORANGE, symmetric(0, -40, 9, -40, 12, -58, 22, -50, 24, 6, 42, 20, 40, 48, 16, 40, 0, 54)),
    5: (VIOLET, symmetric(0, -58, 14, -20, 46, -32, 38, 16, 20, 26, 18, 52, 0, 40)),
    6: (GREEN, symmetric(0, -54, 28, -44, 30, -24, 14, -16, 14, 4, 38, 12, 34, 50, 0, 44)),
    7: (GOLD, symmetric(0, -60, 18, -14, 30, -40, 48, 30, 26, 24, 14, 54, 0, 42)),
}


def coin():
    picture = Picture()
    return picture.add(
        fill(circle(54, 0, 5), "#9a5a0c"),
        fill(circle(54, 0, -2), picture.vertical("#fff3b0", "#ffc83d", "#e08e14")),
        fill(circle(41, 0, -2), picture.vertical("#d98a12", "#ffcf4a")),
        place(fill(star(4, 34, 12), "#a8620c"), y=1),
        place(fill(star(4, 34, 12), "#fff6c8"), y=-3),
    )


def diamond(colour=CYAN):
    facets = (
        ("M-30 -42L-56 -12H-24Z", lighter(colour, 0.45)),
        ("M-30 -42L-24 -12L0 -42Z", lighter(colour, 0.7)),
        ("M0 -42L-24 -12H24Z", lighter(colour, 0.88)),
        ("M30 -42L24 -12L0 -42Z", lighter(colour, 0.5)),
        ("M30 -42L56 -12H24Z", colour),
        ("M-56 -12H-24L0 54Z", colour),
        ("M-24 -12H24L0 54Z", lighter(colour, 0.35)),
        ("M56 -12H24L0 54Z", darker(colour, 0.35)),
    )
    outline = symmetric(0, -42, 30, -42, 56, -12, 0, 54)
    return fill(outline, colour) + "".join(fill(*facet) for facet in facets) + line(outline, 2.5, lighter(colour, 0.8))


def gem(colour, emblem):
    """A six-sided cut stone with an emblem on its table."""
    picture = Picture().add(fill(regular(6, 60), colour))
    shades = (lighter(colour, 0.35), darker(colour, 0.2), darker(colour, 0.5), darker(colour, 0.3), lighter(colour, 0.15), lighter(colour, 0.65))
    for i, shade in enumerate(shades):
        picture.add(fill(polygon([(0, 0), polar(60, 60 * i), polar(60, 60 * i + 60)]), shade))
    return picture.add(
        fill(regular(6, 43), picture.vertical(darker(colour, 0.45), colour)),
        line(regular(6, 60), 2.5, lighter(colour, 0.7)),
        place(ink("#ffffff", emblem), scale=0.5),
    )


def plate(colour, emblem, corner=None):
    """A plate with two cut corners; `corner` is a small second emblem at its lower right."""
    picture = Picture()
    outline = "M-36 -56H56V36L36 56H-56V-36Z"
    picture.add(
        fill(outline, picture.vertical(darker(colour, 0.42), darker(colour, 0.88))),
        line(outline, 4, picture.vertical(lighter(colour, 0.4), darker(colour, 0.25))),
        place(ink(picture.vertical("#ffffff", lighter(colour, 0.45)), emblem), scale=0.72),
    )
    if corner:
        picture.add(place(fill(circle(24), DARK) + line(circle(23), 3, GOLD) + place(ink(GOLD, corner), scale=0.28), 37, 37))
    return picture


def chest(colour, behind=""):
    picture = Picture()
    trim = picture.vertical(lighter(colour, 0.75), colour, darker(colour, 0.3))
    return picture.add(
        fill(circle(64), picture.radial((colour, 0.7), (colour, 0.35), (colour, 0))) + behind,
        fill("M-50 -4H50V38L42 46H-42L-50 38Z", picture.vertical("#3a4a78", "#161f3c", top=-4, bottom=46)),
        fill("M-38 -38H38L52 -22V-8H-52V-22Z", picture.vertical("#7488bd", "#34436f", top=-38, bottom=-8)),
        line("M-50 -5H50", 4, lighter(colour, 0.6)),
        both_sides(fill("M24 -40H36L39 -22V48H27V-22Z", trim)),
        place(fill(regular(6, 17), trim) + fill(regular(6, 9), "#ffffff"), y=-2),
    )


def frame(colour):
    """The backing of an item in a reward cell."""
    picture = Picture()
    outline = "M-44 -61H61V44L44 61H-61V-44Z"
    return picture.add(fill(outline, picture.radial(darker(colour, 0.45), darker(colour, 0.9), radius=80)), line(outline, 3, colour))


def pack(colour, stones):
    """A chest with diamonds spilled in front of it."""
    picture = chest(colour)
    for x, y, turn in ((-38, 42, -14), (40, 44, 16), (2, 48, 0))[:stones]:
        picture.add(place(diamond(), x, y, 0.3, turn))
    return picture


def pictures():
    items = {
        "Gold": coin(),
        "Diamond": Picture().add(diamond()),
        "TimeD": gem(VIOLET, GLYPHS["hourglass"]),
        "Item": plate(BLUE, GLYPHS["crate"]),
        "WangShiBuJi": chest(GOLD),
        "InStageExp": gem(TEAL, GLYPHS["sparkle"]),
        "InStageSkillLvup": gem(GREEN, GLYPHS["upgrade"]),
        "Item_RanSkillItemBase": plate(VIOLET, GLYPHS["chip"]),
        "Item_BattleShip_M": plate(BLUE, GLYPHS["fleet"]),
        "NoAd": plate(GOLD, place(GLYPHS["play-advert"], scale=0.66) + line(circle(56) + "M-39 39L39 -39", 9, RED)),
        "AllShip": plate(GOLD, GLYPHS["fleet"], GLYPHS["crown"]),
        "AD_R": plate(GREEN, GLYPHS["play-advert"]),
        "NO": plate("#7d8aa8", GLYPHS["minus"]),
        "UnKonw": plate("#7d8aa8", GLYPHS["question"]),
    }
    for fleet, colour in FLEET_COLOURS.items():
        for kind, glyph in UPGRADES.items():
            items[f"Item_Ship{fleet}_{kind}"] = plate(colour, GLYPHS[glyph])
    for kind, (colour, hull) in BATTLE_SHIPS.items():
        ship = fill(hull + box(-4, -6, 8, 28, 4))
        items[f"Item_BattleShip_B_{kind}"] = plate(colour, ship)
        items[f"Item_BattleShip_unlock_B_{kind}"] = plate(colour, ship, GLYPHS["unlock"])
    for name, picture in items.items():
        yield f"ItemIcon/{name}", picture
    for grade, colour in enumerate(("#b8c6e6", BLUE, VIOLET, GOLD), 1):
        yield f"Tribute/TributeLv_{grade}", chest(colour)
    for name, colour in (("plain", BLUE), ("premium", GOLD)):
        yield f"ItemBox/{name}", frame(colour)
    for stones, (name, colour) in enumerate((("cadet", CYAN), ("captain", VIOLET), ("admiral", GOLD)), 1):
        yield f"Pack/{name}", pack(colour, stones)
