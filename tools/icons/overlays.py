"""White shapes that the in-battle interface tints and lays over the fight."""

from .shapes import *

WHITE = "#ffffff"


def white(drawing, pixels=256):
    return Picture(pixels).add(ink(WHITE, drawing))


def stick_base():
    picture = Picture()
    return picture.add(
        fill(circle(60), picture.radial((DARK, 0.1), (DARK, 0.25), (WHITE, 0.22))),
        ink(WHITE, line(circle(60), 1.2, opacity=0.8) + around(4, line("M-6 -47L0 -53L6 -47", 2, opacity=0.8)) + around(4, line(arc(51, 24, 66), 0.7, opacity=0.45))),
    )


def stick_knob():
    picture = Picture()
    return picture.add(
        fill(circle(64), picture.radial((WHITE, 0.9), (WHITE, 0.7), (WHITE, 0.5), (WHITE, 0))),
        fill(circle(46), picture.vertical(WHITE, "#7c93b8")),
        fill(circle(36), picture.vertical("#9db2d4", "#eef5ff")),
    )


def pictures():
    corner = line("M-56 -30V-56H-30", 5)
    yield "Hud/reticle", white(around(4, corner) + around(4, fill("M0 -42L6 -54H-6Z")) + around(4, line(arc(40, 25, 65), 2, opacity=0.7)))
    yield "Hud/danger", white(around(6, line(arc(58, -22, 22), 3)) + around(6, fill("M0 -42L6 -52H-6Z"), 30) + fill(circle(56), opacity=0.12), 384)
    yield "Hud/ring", white(line(circle(60), 6))
    yield "Hud/stick-base", stick_base()
    yield "Hud/stick-knob", stick_knob()
