"""Portraits of the six fleet commanders."""

from .items import FLEET_COLOURS
from .shapes import *

HEAD = "M0 -42C17 -42 24 -30 24 -14C24 6 12 22 0 22C-12 22 -24 6 -24 -14C-24 -30 -17 -42 0 -42Z"
HEAD_SHADE = "M10 -40C20 -36 24 -26 24 -14C24 6 12 22 0 22C14 8 18 -16 10 -40Z"
COAT = "M-58 62L-52 42L-18 27H18L52 42L58 62Z"


def features(hair):
    eye = fill("M5 -10Q11 -16 18 -11Q11 -6 5 -10Z", "#ffffff") + fill(circle(2.9, 11, -10.8), DARK)
    brow = line("M5 -17L18 -20", 2.6, darker(hair, 0.45))
    return both_sides(eye + brow) + line("M1 -7L3 2H-1", 1.4, DARK, 0.35) + line("M-6 10Q0 12.5 6 10", 1.8, "#7a2f35")


def admiral(colour, hair):
    cap = fill("M-34 -44Q0 -64 34 -44L26 -28H-26Z", "#eef4ff") + fill("M-27 -33H27V-26Q0 -14 -27 -26Z", "#16203e")
    behind = fill("M-27 -34H27C34 -10 32 8 26 20H-26C-32 8 -34 -10 -27 -34Z", hair)
    return behind, both_sides(fill("M17 -30H27L25 4L21 -12Z", hair)) + cap + line("M-26 -33H26", 3, colour) + place(fill(star(4, 8, 3), "#e8a820"), y=-44)


def gunner(colour, hair):
    crest = fill("M-26 -14L-30 -38L-20 -36L-18 -54L-6 -46L4 -58L10 -46L26 -50L23 -38L30 -32L25 -14L18 -30H-18Z", hair)
    patch = line("M-24 -24L24 -4", 2.4, DARK) + fill(circle(8, 11, -10), DARK) + fill(circle(3, 11, -10), colour)
    return "", crest + patch + fill("M-8 15H8L4 25H-4Z", hair)


def scientist(colour, hair):
    behind = fill("M0 -50C28 -50 33 -26 33 -6L36 24L14 28H-14L-36 24L-33 -6C-33 -26 -28 -50 0 -50Z", darker(hair, 0.25))
    fringe = fill("M-26 -6C-32 -58 32 -58 26 -6L20 -24L6 -34C0 -26 -10 -22 -21 -21Z", hair)
    return behind, fringe + fill(box(-23, -16, 46, 12, 5), colour, 0.45) + line(box(-23, -16, 46, 12, 5), 1.4, lighter(colour))


def veteran(colour, hair):
    beard = fill("M-24 -8L-16 4L0 3L16 4L24 -8C26 16 12 32 0 34C-12 32 -26 16 -24 -8Z" + "M-7 9H7Q0 15 -7 9Z", hair)
    beret = fill("M-27 -26C-38 -54 22 -58 36 -34Q34 -24 25 -24Q0 -34 -27 -26Z", darker(colour, 0.45))
    return "", beard + beret + place(fill(regular(4, 6), "#ffe08a"), -13, -38)


def ace(colour, hair):
    behind = fill("M8 -48C44 -64 50 -20 42 20C38 0 36 -22 22 -32Z", darker(hair, 0.2))
    fringe = fill("M-25 -4C-36 -60 34 -58 25 -8L19 -28L12 -22L6 -32L-8 -20L-8 -29L-20 -18Z", hair)
    return behind, fringe + fill(box(-31, -18, 9, 20, 4), "#e9f0ff") + line("M-27 0Q-24 12 -12 12", 2, "#e9f0ff") + fill(circle(3, -12, 12), colour)


def android(colour, hair):
    helmet = fill(symmetric(0, -50, 20, -45, 28, -28, 27, 2, 12, 24, 0, 26), hair) + fill("M0 -50L20 -45L28 -28L27 2L12 24L0 26Z", DARK, 0.18)
    visor = fill(symmetric(0, -16, 24, -24, 22, -6, 6, 2, 4, 16, 0, 16), DARK) + both_sides(line("M6 -9L18 -14", 3.4, colour))
    return both_sides(fill("M26 -4L40 -50L33 -2L26 8Z", colour)), helmet + visor + fill(symmetric(0, -54, 4, -48, 0, -24), colour)


# fleet: (hair and gear, skin, hair colour, coat)
COMMANDERS = {
    "A": (admiral, "#f0c4a0", "#7a3b2a", "#dfe8fa"),
    "B": (veteran, "#96603f", "#d5dae4", "#4a3038"),
    "C": (scientist, "#f6d6c0", "#252a44", "#27463f"),
    "D": (gunner, "#d9a074", "#2c2438", "#382f66"),
    "E": (ace, "#f3cdb0", "#f2d27a", "#26386a"),
    "F": (android, "#8e9ab8", "#e6ecf8", "#39415c"),
}


def portrait(colour, style, skin, hair, coat):
    picture = Picture()
    behind, in_front = style(colour, hair)
    return picture.add(
        fill(box(-62, -62, 124, 124, 8), picture.radial(darker(colour, 0.15), darker(colour, 0.65), darker(colour, 0.9), radius=92, y=-8)),
        place(line(circle(50), 1.5, "#ffffff", 0.2), y=-8),
        behind,
        fill(box(-10, 10, 20, 26), darker(skin, 0.25)),
        fill(COAT, picture.vertical(coat, darker(coat, 0.4), top=27, bottom=62)),
        fill("M-12 30H12L0 58Z", DARK),
        both_sides(fill("M12 20L22 28L14 44L2 50L11 32Z", colour) + line("M32 37L49 44", 5, "#ffd66b") + fill(ellipse(4, 7, 24, -8), skin)),
        fill(HEAD, skin),
        fill(HEAD_SHADE, DARK, 0.14),
        features(hair),
        in_front,
        line(box(-62, -62, 124, 124, 8), 3, lighter(colour, 0.2)),
    )


def pictures():
    for fleet, commander in COMMANDERS.items():
        yield f"face/{fleet}", portrait(FLEET_COLOURS[fleet], *commander)
