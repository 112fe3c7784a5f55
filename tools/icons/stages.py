"""The pictures of stages: a world for each mission and a crest for each mode and rule set."""

import math
import random

from .glyphs import GLYPHS
from .shapes import *
from .skills import BLUE, CYAN, EMBLEMS, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET

PIXELS = 384

# colour, surface, ring colour, moons
WORLDS = (
    (BLUE, "seas", None, 1),
    ("#c99a6b", "craters", None, 2),
    (ORANGE, "bands", "#ffd9a0", 0),
    ("#9fe4ff", "cracks", None, 1),
    (GREEN, "seas", "#c4ffd0", 0),
    (RED, "cracks", None, 2),
    (VIOLET, "bands", None, 3),
    ("#8d9ab8", "craters", CYAN, 1),
    (TEAL, "bands", "#b0fff0", 2),
    (PINK, "seas", None, 2),
    (GOLD, "bands", ORANGE, 1),
    ("#b02a48", "cracks", RED, 3),
)

MINE = fill(circle(34) + circle(15) + circle(8)) + around(8, line("M0 -34V-48", 8) + fill(circle(7, 0, -50)))
FREIGHTER = fill(symmetric(0, -58, 13, -44, 13, -34, 4, -34, 4, 44, 16, 44, 12, 58, 0, 58)) + both_sides(fill("".join(box(8, y, 20, 20, 2) for y in (-29, -5, 19))))

CRESTS = {
    "survival": (TEAL, GLYPHS["survival"]),
    "battle": (RED, GLYPHS["battle"]),
    "by_bank": (GOLD, EMBLEMS["warchest"][1]),
    "by_mines": (RED, MINE),
    "by_convoy": (ORANGE, place(FREIGHTER, turn=45)),
    "cq_bz": (ORANGE, fill(star(9, 58, 30) + star(9, 30, 15))),
    "cq_kb": (RED, EMBLEMS["speed"][1]),
    "cq_ln": (VIOLET, GLYPHS["mutation"]),
    "cq_yn": (GREEN, line("M-54 0Q0 -56 54 0Q0 56 -54 0ZM-42 42L42 -42", 8) + fill(circle(16))),
}


BOSSES = {
    "reaver": (RED, fill(symmetric(0, 56, 12, 20, 10, -34, 0, -48)) + both_sides(fill("M14 -22C52 -44 70 4 40 52C48 14 38 -4 15 4Z"))),
    "sower": (ORANGE, line(circle(30), 14) + fill(circle(13)) + around(6, fill(circle(8, 0, -52)) + line("M0 -34V-46", 5))),
    "matron": (PINK, fill(ellipse(19, 36, 0, -14)) + both_sides(line("M16 -30L44 -46L54 -20M18 -10L48 -6L52 24M12 12L32 26L20 56", 7))),
}


def surface(kind, radius, colour, chance):
    def spot(margin):
        return polar((radius - margin) * math.sqrt(chance.random()), chance.uniform(0, 360))

    marks = ""
    if kind == "bands":
        for i, y in enumerate(range(-radius + 7, radius - 8, 9)):
            low = y + chance.randint(3, 6)
            top_x, low_x = (number(math.sqrt(radius**2 - v**2)) for v in (y, low))
            band = f"M-{top_x} {y}Q0 {y + 8} {top_x} {y}L{low_x} {low}Q0 {low + 8} -{low_x} {low}Z"
            marks += fill(band, lighter(colour, 0.6) if i % 2 else darker(colour, 0.45), 0.55)
    elif kind == "craters":
        for size in (8, 7, 5, 4, 4, 3, 3, 2, 2):
            x, y = spot(size + 2)
            marks += fill(circle(size, x, y), darker(colour, 0.4)) + line(circle(size, x, y), 0.8, lighter(colour, 0.35))
    elif kind == "seas":
        for size in (15, 13, 11, 9, 7, 6):
            coast = polygon(polar(size * chance.uniform(0.55, 1), 30 * i) for i in range(12))
            marks += place(ink(lighter(colour, 0.55), rounded(coast, 2)), *spot(size + 1))
    else:
        for i in range(7):
            crack = "M" + "L".join(point(polar(radius * share, 51 * i + chance.uniform(-24, 24))) for share in (0.1, 0.4, 0.7, 0.96))
            marks += line(crack, 3.2, lighter(colour, 0.4), 0.4) + line(crack, 1, "#fff4d6")
    return marks


def world(index, colour, kind, ring, moons):
    chance = random.Random(index)
    picture = Picture(PIXELS)
    radius = 36 if ring else 43
    tilt = chance.choice((-24, -16, 18))

    def half_ring(sweep):
        lanes = ((60, 16, 3, 0.55), (53, 13, 5, 0.9)) if ring else ()
        return place("".join(line(f"M-{rx} 0A{rx} {ry} 0 0 {sweep} {rx} 0", width, ring, opacity) for rx, ry, width, opacity in lanes), turn=tilt)

    night = picture.radial((DARK, 0), (DARK, 0), (DARK, 0.45), (DARK, 0.92), radius=round(1.55 * radius), x=-radius // 3, y=-radius // 3)
    picture.add(
        fill(circle(radius + 18), picture.radial((colour, 1), (colour, 1), (colour, 0.8), (colour, 0.25), (colour, 0), radius=radius + 18)),
        half_ring(1),
        fill(circle(radius), colour),
        place(surface(kind, radius, colour, chance), turn=tilt),
        fill(circle(radius), night),
        line(arc(radius, -140, 50), 1.2, lighter(colour, 0.8), 0.8),
        half_ring(0),
    )
    for size, angle in ((7, 42), (4, 222), (3, 318))[:moons]:
        picture.add(place(fill(circle(size), "#56618a") + fill(circle(size * 0.8, -size / 7, -size / 7), "#d8e2fa"), *polar(58, angle)))
    return picture


def crest(colour, emblem):
    picture = Picture(PIXELS)
    return picture.add(
        fill(circle(64), picture.radial((colour, 0.9), (colour, 0.7), (colour, 0.4), (colour, 0))),
        fill(regular(6, 52), picture.vertical(darker(colour, 0.5), darker(colour, 0.92))),
        line(regular(6, 52), 3, picture.vertical(lighter(colour, 0.6), colour)),
        line(regular(6, 46), 0.8, colour, 0.6),
        place(ink(picture.vertical("#ffffff", lighter(colour, 0.4)), emblem), scale=0.56),
    )


def pictures():
    for index, look in enumerate(WORLDS, 1):
        yield f"stageIcon/mission_{index}", world(index, *look)
    for name, look in CRESTS.items():
        yield f"stageIcon/{name}", crest(*look)
    for name, look in BOSSES.items():
        yield f"Boss/{name}", crest(*look)
