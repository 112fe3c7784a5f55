"""Skill medallions, named by the skill's short name, and the badges of the skill classes."""

from .glyphs import BOLT, GLYPHS, SHIELD, SHIP
from .shapes import *

CYAN, BLUE, VIOLET, PINK = "#35d6ff", "#4f8bff", "#a56bff", "#ff5fc1"
RED, ORANGE, GOLD, GREEN, TEAL = "#ff4d55", "#ff8a30", "#ffc83d", "#5fe07a", "#2fe6c4"

TRACER = fill("M0 -50Q9 -38 8 -18H-8Q-9 -38 0 -50Z") + fill("M-7 -12H7L0 54Z", opacity=0.6)
MISSILE = (
    fill("M0 -62Q15 -44 14 -30H-14Q-15 -44 0 -62Z" + box(-14, -25, 28, 50))
    + both_sides(fill("M18 0L32 20V36L18 25Z"))
    + fill("M-10 31H10Q10 48 0 68Q-10 48 -10 31Z", opacity=0.65)
)
DRONE = fill(symmetric(0, -32, 9, -10, 32, 10, 32, 24, 10, 14, 0, 24) + circle(4.5, 0, -2))
DART = fill(symmetric(0, -56, 12, -26, 4, -30, 3, 30, 0, 52))
FIELD = around(12, line(arc(54, -8, 8), 5))
WARSHIP = symmetric(0, -58, 11, -42, 13, -12, 22, -8, 24, -28, 33, -14, 36, 38, 22, 32, 14, 52, 0, 46)
DROP = "M0 -62C6 -24 32 0 32 24A32 32 0 0 1 -32 24C-32 0 -6 -24 0 -62Z"
SMALL_PLUS = line("M0 -13V13M-13 0H13", 9)


def field(emblem):
    """An emblem inside the dashed ring that stands for an area around the fleet."""
    return FIELD + place(emblem, scale=0.66)


EMBLEMS = {
    "qishe": (CYAN, place(place(TRACER, y=-6) + both_sides(place(TRACER, 28, 8, 0.86)), turn=45)),
    "wurenji": (TEAL, place(DRONE, y=-26, scale=0.95) + both_sides(place(DRONE, 29, 27, 0.72))),
    "jiguangjuji": (
        BLUE,
        line("M-44 44L14 -14", 16, opacity=0.35) + line("M-44 44L14 -14", 7) + place(line(circle(26), 5) + around(4, line("M0 -36V-20", 5)) + fill(star(4, 17, 6)), 16, -16),
    ),
    "daodan": (ORANGE, place(MISSILE, turn=45)),
    "qijianzhupao": (
        GOLD,
        place(
            fill(symmetric(0, 26, 9, 26, 9, -6, 17, -14, 22, 22, 31, 32, 27, 54, 0, 60))
            + fill("M-4 20L-8 -30H8L4 20Z", opacity=0.75)
            + place(fill(star(8, 30, 11)) + fill(star(4, 36, 8)), y=-34),
            turn=45,
        ),
    ),
    "chuanciyu": (PINK, place(DART + both_sides(place(DART, 24, 10, 0.8) + place(DART, 45, 6, 0.5)), turn=150)),
    "hudun": (CYAN, line(SHIELD, 7) + fill(SHIELD, opacity=0.25) + place(fill(SHIP), scale=0.6)),
    "hedan": (GOLD, around(3, fill(f"{arc(56, -30, 30)}L{point(polar(18, 30))}A18 18 0 0 0 {point(polar(18, -30))}Z"), 60) + fill(circle(11))),
    "yushi": (
        RED,
        place(
            fill("M-30 20L-28 -38L-17 -18L-8 -66L4 -26L16 -54L21 -12L30 -28V20Z", opacity=0.55)
            + place(fill(regular(7, 33) + circle(7, -10, -6) + circle(5, 12, 4) + circle(4, -2, 16)), y=26),
            turn=45,
        ),
    ),
    "heidong": (VIOLET, around(5, fill("M0 -20C16 -46 42 -42 56 -22C38 -34 24 -26 18 -8Z")) + fill(circle(21), "#05030f") + line(circle(21), 4)),
    "shuidi": (BLUE, place(fill(DROP + "M-22 22A22 22 0 0 0 2 46A34 34 0 0 1 -22 22Z") + both_sides(line("M30 -46V-22M44 -20V0", 4, opacity=0.6)), turn=-135)),
    "speed": (GREEN, place(place(fill(SHIP), y=-16, scale=0.78) + line("M0 30V62M-22 30V48M22 30V48", 7, opacity=0.65), turn=45)),
    # Not "gold": paths ignore case, and that is the currency's picture.
    "warchest": (
        GOLD,
        "".join(fill(f"M-40 {y}A40 15 0 0 0 40 {y}v13A40 15 0 0 1 -40 {y + 13}Z") for y in (-22, -2, 18)) + fill(ellipse(40, 15, 0, -28)),
    ),
    "reborn": (GREEN, place(GLYPHS["refresh"], scale=1.16) + place(SMALL_PLUS, scale=1.5)),
    "xyj": (BLUE, place(fill(WARSHIP + box(-4, -8, 8, 30, 4)), -8, 4, 0.94) + place(SMALL_PLUS, 37, -33)),
    "huwei": (TEAL, place(fill(SHIP), -8, -20, 0.6) + place(fill(SHIP), -34, 30, 0.46) + place(fill(SHIP), 18, 30, 0.46) + place(SMALL_PLUS, 37, -27)),
    "gl": (PINK, place(GLYPHS["magnet"], -6, 6, 0.86, 45) + fill(circle(5, 44, -26) + circle(5, 26, -44) + circle(4, 43, -43))),
    "qggr": (VIOLET, fill(circle(13)) + both_sides(line(arc(31, 45, 135), 8) + line(arc(52, 48, 132), 8, opacity=0.65))),
    "lyjs": (BLUE, field(around(6, line("M0 0V-56M-15 -44L0 -30L15 -44", 8)))),
    "lygr": (VIOLET, field(line("M-54 0H-34L-20 -38L0 42L18 -26L30 0H54", 11))),
    "lysl": (RED, field(GLYPHS["flame"])),
    "lyld": (GOLD, field(rounded(BOLT, 4))),
    "timestop": (CYAN, fill(star(8, 26, 11)) + line(circle(36), 7) + around(6, line(arc(54, -20, 20), 6, opacity=0.7))),
    "kysj": (ORANGE, place(line(arc(44, 30, 330), 9) + line("M-12 -54H12M0 -54V-42", 9) + place(rounded(BOLT, 4), scale=0.55), y=5)),
    "boom": (VIOLET, place(line(SHIP, 6, opacity=0.6), 20, -8, 0.8) + place(fill(SHIP), -18, 8, 0.84)),
    "nizhuan": (GREEN, flipped(line(arc(50, 0, 290), 8) + place(rounded("M0 -61L19 -50L0 -39Z", 4), turn=290)) + place(fill(SHIP), y=-2, scale=0.58)),
    "wdlc": (GOLD, line(regular(6, 56), 6) + around(6, line("M0 -54V-42", 5)) + place(fill(SHIELD + star(4, 34, 11)), y=1, scale=0.62)),
    "swlh": (RED, around(8, fill("M0 -62C16 -44 14 -28 0 -17C-6 -30 -10 -44 0 -62Z")) + fill(circle(11))),
    "hull": (BLUE, fill(WARSHIP + box(-4, -8, 8, 30, 4))),
    "mori": (RED, GLYPHS["skull"]),
}

CLASSES = {
    "jingong": (RED, GLYPHS["target"]),
    "zhanjian": (BLUE, GLYPHS["ship"]),
    "ly": (VIOLET, EMBLEMS["qggr"][1]),
    "power": (CYAN, GLYPHS["bolt"]),
    "other": (GOLD, GLYPHS["sparkle"]),
}

REFITS = {
    "daodan_gz": place(place(MISSILE, -19, 4, 0.8) + place(MISSILE, 21, -6, 0.8), turn=45),
    "jiguangjuji_gz": EMBLEMS["jiguangjuji"][1],
    "qijianzhupao_gz": EMBLEMS["qijianzhupao"][1],
    "hull_gz": place(line(SHIP, 6, opacity=0.6), 14, 0, 0.9) + place(fill(SHIP), -10, 0, 0.9),
    "chuanciyu_gz": around(4, fill("M-8 -22C-2 -56 30 -60 50 -36C28 -42 16 -36 12 -18Z")) + line(circle(11), 6),
}


def medallion(colour, emblem):
    picture = Picture()
    return picture.add(
        fill(circle(62), picture.radial(darker(colour, 0.3), darker(colour, 0.72), darker(colour, 0.93), radius=78, y=-14)),
        line(circle(61), 3.5, picture.vertical(lighter(colour, 0.45), darker(colour, 0.35))),
        line(arc(55, -58, 58), 1.5, "#ffffff", 0.22),
        place(ink(DARK, emblem), y=2.5, scale=0.76),
        place(ink(picture.vertical("#ffffff", lighter(colour, 0.82), lighter(colour, 0.35)), emblem), scale=0.76),
    )


def badge(colour, emblem):
    picture = Picture()
    return picture.add(
        fill(regular(6, 60), picture.vertical(darker(colour, 0.45), darker(colour, 0.85))),
        line(regular(6, 59), 6, colour),
        place(ink(lighter(colour, 0.8), emblem), scale=0.62),
    )


def pictures():
    for name, (colour, emblem) in EMBLEMS.items():
        yield f"ItemIcon/{name}", medallion(colour, emblem)
    refit_mark = place(fill(circle(19), DARK) + line(circle(18), 2.5, GOLD) + place(ink(GOLD, GLYPHS["wrench"]), scale=0.22), 43, 43)
    for name, emblem in REFITS.items():
        yield f"ItemIcon/{name}", medallion(RED, emblem).add(refit_mark)
    for name, (colour, emblem) in CLASSES.items():
        yield f"SkillClass/{name}", badge(colour, emblem)
