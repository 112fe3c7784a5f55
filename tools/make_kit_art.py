#!/usr/bin/env python3
"""Draws the frames and shapes of the interface kit into assets/UI/Kit/Art.

One SVG unit is one unit of the 1920x1080 reference screen. A frame's `data-slice` attribute gives the
left, top, right and bottom borders that keep their size when the frame is stretched.
"""

import math
import random
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "UI" / "Kit" / "Art"
CYAN = "#4FD8FF"
WHITE = "#FFFFFF"


def save(name, width, height, *shapes, borders=None):
    sliced = f' data-slice="{" ".join(map(str, borders))}"' if borders else ""
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{sliced}>'
    (OUTPUT / f"{name}.svg").write_text("\n  ".join([head, *shapes]) + "\n</svg>\n")


def stops(entries):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                   for at, colour, alpha in entries)


def linear(name, start, end, *entries):
    return (f'<defs><linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{start[0]}" '
            f'y1="{start[1]}" x2="{end[0]}" y2="{end[1]}">{stops(entries)}</linearGradient></defs>')


def downward(name, height, *entries):
    return linear(name, (0, 0), (0, height), *entries)


def radial(name, x, y, radius, *entries):
    return (f'<defs><radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" '
            f'r="{radius}">{stops(entries)}</radialGradient></defs>')


def outline(points, closed=True):
    return "M" + "L".join(f"{x:.4g} {y:.4g}" for x, y in points) + ("Z" if closed else "")


def plate(width, height, inset, cut):
    """The kit's basic shape: the top left and bottom right corners are cut deep, the others slightly."""
    left, top, right, bottom = inset, inset, width - inset, height - inset
    nick = min(4, cut / 3)
    return outline([(left + cut, top), (right - nick, top), (right, top + nick), (right, bottom - cut),
                    (right - cut, bottom), (left + nick, bottom), (left, bottom - nick), (left, top + cut)])


def disc(x, y, radius):
    return (f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0"
            f"a{radius} {radius} 0 1 0 {-2 * radius} 0Z")


def box(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}Z"


def fill(path, paint=WHITE, alpha=1):
    return f'<path d="{path}" fill="{paint}" fill-opacity="{alpha}" fill-rule="evenodd"/>'


def stroke(path, colour=WHITE, width=2, alpha=1, cap="butt"):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-opacity="{alpha}" stroke-linecap="{cap}"/>')


def halo(path, colour, reach, strength):
    """A soft glow along a path, made of ever wider faint strokes."""
    return [stroke(path, colour, 2 * step, strength) for step in range(reach, 1, -1)]


def brackets(width, height, inset, cut, arm, colour=CYAN, weight=3.5):
    """Bright marks on the two deeply cut corners of a plate."""
    first = [(inset, inset + cut + arm), (inset, inset + cut), (inset + cut, inset), (inset + cut + arm, inset)]
    second = [(width - x, height - y) for x, y in first]
    return stroke(outline(first, False) + outline(second, False), colour, weight)


def panels():
    shape = plate(128, 128, 2, 20)
    save("Panel", 128, 128, downward("body", 128, (0, "#122644", 0.9), (1, "#081325", 0.9)),
         fill(shape, "url(#body)"), stroke(shape, CYAN, 1.6, 0.42), brackets(128, 128, 2, 20, 16),
         borders=(42, 42, 42, 42))

    shape = plate(320, 320, 8, 34)
    header = outline([(42, 8), (308, 8), (312, 12), (312, 104), (8, 104), (8, 42)])
    ticks = [fill(outline([(x + 8, 292), (x + 18, 292), (x + 10, 302), (x, 302)]), CYAN, alpha)
             for x, alpha in ((22, 0.7), (38, 0.45), (54, 0.22))]
    save("Dialog", 320, 320, downward("body", 320, (0, "#10243F", 0.98), (1, "#070F1F", 0.98)),
         downward("header", 104, (0, "#2C7DB8", 0.5), (1, "#16406B", 0.3)), *halo(shape, CYAN, 7, 0.03),
         fill(shape, "url(#body)"), fill(header, "url(#header)"), stroke("M8 104H312", CYAN, 2, 0.55),
         stroke(shape, CYAN, 2, 0.6), brackets(320, 320, 8, 34, 44, weight=5), *ticks,
         borders=(92, 112, 92, 92))

    shape = plate(128, 192, 2, 18)
    save("Card", 128, 192, downward("body", 192, (0, "#1B3A62", 0.94), (0.5, "#0F2340", 0.94), (1, "#0A172C", 0.94)),
         fill(shape, "url(#body)"), stroke(shape, "#6FB6E8", 1.8, 0.55), brackets(128, 192, 2, 18, 12, weight=3),
         borders=(36, 36, 36, 36))

    shape = plate(128, 128, 12, 18)
    save("Highlight", 128, 128, *halo(shape, WHITE, 11, 0.05), stroke(shape, WHITE, 3.5), borders=(44, 44, 44, 44))
    save("Frame", 96, 96, stroke(plate(96, 96, 2, 18), WHITE, 3), borders=(28, 28, 28, 28))
    save("Plate", 96, 96, fill(plate(96, 96, 2, 18)), borders=(28, 28, 28, 28))
    save("Tag", 32, 32, fill(plate(32, 32, 0, 9)), borders=(12, 12, 12, 12))

    shape = plate(96, 96, 1, 12)
    save("Row", 96, 96, downward("body", 96, (0, "#24487A", 0.5), (1, "#16305A", 0.42)), fill(shape, "url(#body)"),
         stroke(shape, "#6FB6E8", 1.4, 0.28), fill(box(1, 20, 4, 56), CYAN, 0.85), borders=(24, 24, 24, 24))

    shape = plate(40, 40, 1, 7)
    save("Well", 40, 40, fill(shape, "#030914", 0.78), stroke(shape, "#6FB6E8", 1.5, 0.38), borders=(10, 10, 10, 10))
    save("Fill", 32, 32, downward("body", 32, (0, WHITE, 1), (0.45, "#EDEDED", 1), (1, "#A9A9A9", 1)),
         fill(plate(32, 32, 0, 5), "url(#body)"), borders=(6, 6, 6, 6))


def button(name, top, bottom, edge, glow):
    shape = plate(112, 104, 5, 18)
    sheen = outline([(25, 9), (102, 9), (103, 10), (103, 50), (9, 50), (9, 25)])
    save(name, 112, 104, downward("body", 104, (0, top, 0.97), (1, bottom, 0.97)),
         downward("sheen", 50, (0, WHITE, 0.2), (1, WHITE, 0.02)), *halo(shape, edge, 5, glow),
         fill(shape, "url(#body)"), fill(sheen, "url(#sheen)"), stroke(shape, edge, 2, 0.9),
         brackets(112, 104, 5, 18, 7, edge, 3.5), borders=(32, 32, 32, 32))


def buttons():
    button("ButtonPrimary", "#FFD05A", "#F58A1B", "#FFE9A8", 0.06)
    button("ButtonSecondary", "#1F5288", "#0F2A4F", "#62CFFF", 0.035)
    button("ButtonAdvert", "#1FA67C", "#0C5B52", "#86F7C8", 0.045)
    button("ButtonDanger", "#B8323E", "#5E1424", "#FF8E8E", 0.04)
    ring = disc(48, 48, 43)
    save("ButtonRound", 96, 96, downward("body", 96, (0, "#1F5288", 0.92), (1, "#0B1F3C", 0.92)),
         *halo(ring, CYAN, 5, 0.035), fill(ring, "url(#body)"), stroke(ring, "#62CFFF", 2.2, 0.9))

    shape = outline([(19, 1), (95, 1), (95, 87), (1, 87), (1, 19)])
    save("Tab", 96, 88, fill(shape, "#0C1C36", 0.82), stroke(shape, "#6FB6E8", 1.5, 0.3), borders=(24, 24, 24, 12))
    save("TabSelected", 96, 88, downward("body", 88, (0, "#17406E", 0.96), (1, "#2486C4", 0.96)),
         fill(shape, "url(#body)"), stroke(shape, CYAN, 2, 0.9), fill(box(0, 82, 96, 6), "#A8EEFF"),
         borders=(24, 24, 24, 12))
    shape = plate(36, 56, 2, 9)
    save("Knob", 36, 56, fill(shape, "#E8F8FF"), stroke(shape, CYAN, 2.5), stroke("M14 19V37M22 19V37", "#1F5288", 2.5))


def shapes():
    save("Circle", 128, 128, fill(disc(64, 64, 63)))
    save("Ring", 128, 128, stroke(disc(64, 64, 60), WHITE, 5))
    save("Pill", 32, 32, fill(disc(16, 16, 16)), borders=(15, 15, 15, 15))
    save("Glow", 128, 128, radial("glow", 64, 64, 64, (0, WHITE, 1), (0.3, WHITE, 0.5), (0.65, WHITE, 0.12), (1, WHITE, 0)),
         fill(box(0, 0, 128, 128), "url(#glow)"))
    save("FadeDown", 16, 128, downward("fade", 128, (0, WHITE, 1), (1, WHITE, 0)), fill(box(0, 0, 16, 128), "url(#fade)"))
    save("FadeUp", 16, 128, downward("fade", 128, (0, WHITE, 0), (1, WHITE, 1)), fill(box(0, 0, 16, 128), "url(#fade)"))
    save("FadeRight", 128, 16, linear("fade", (0, 0), (128, 0), (0, WHITE, 1), (1, WHITE, 0)),
         fill(box(0, 0, 128, 16), "url(#fade)"))
    save("FadeSides", 128, 16, linear("fade", (0, 0), (128, 0), (0, WHITE, 0), (0.3, WHITE, 1), (0.7, WHITE, 1), (1, WHITE, 0)),
         fill(box(0, 0, 128, 16), "url(#fade)"))
    save("RedDot", 40, 40, fill(disc(20, 20, 19), "#FF4A55", 0.28), fill(disc(20, 20, 13), "#FF4A55"),
         stroke(disc(20, 20, 13), "#FFE3E3", 2.5))
    save("Pointer", 64, 64, fill("M60 32L16 58L27 32L16 6Z"), fill("M18 32L9 52L2 52L11 32L2 12L9 12Z", WHITE, 0.55))
    rays = "".join(outline([(128, 128)] + [(128 + 128 * math.cos(angle), 128 + 128 * math.sin(angle))
                                           for angle in (math.tau * ray / 14, math.tau * (ray + 0.42) / 14)])
                   for ray in range(14))
    save("Rays", 256, 256, radial("rays", 128, 128, 126, (0, WHITE, 0.9), (1, WHITE, 0)), fill(rays, "url(#rays)"))


def backdrop():
    """Deep space for screens that hide the 3D scene."""
    width, height = 1920, 1080
    whole = box(0, 0, width, height)
    chance = random.Random(7)
    stars = [fill(disc(chance.randrange(width), chance.randrange(height), chance.choice((1, 1, 1, 1.5, 2))),
                  "#CFE8FF", round(chance.uniform(0.15, 0.75), 2)) for _ in range(170)]
    save("Backdrop", width, height, downward("sky", height, (0, "#0A1730", 1), (1, "#03060F", 1)),
         radial("blue", 380, 160, 1100, (0, "#1A5C9E", 0.42), (1, "#1A5C9E", 0)),
         radial("violet", 1700, 960, 900, (0, "#4B2A8F", 0.34), (1, "#4B2A8F", 0)),
         fill(whole, "url(#sky)"), fill(whole, "url(#blue)"), fill(whole, "url(#violet)"), *stars)


if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for draw in (panels, buttons, shapes, backdrop):
        draw()
