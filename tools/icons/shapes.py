"""A small vocabulary for drawing SVG pictures on a 128-unit square centred on the origin (y down).

It keeps to what the game's SVG reader understands: paths, groups, opacity and gradients.
"""

import math

DARK = "#0a1226"


def number(value):
    return f"{round(value, 2) + 0:g}"


def polar(radius, degrees):
    """The point at that distance and angle; 0 degrees is up and angles run clockwise."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def point(xy):
    return f"{number(xy[0])} {number(xy[1])}"


# Outlines: each returns path data, so that outlines can be joined with "+" to cut holes.


def polygon(points):
    return "M" + "L".join(map(point, points)) + "Z"


def symmetric(*half):
    """A polygon from its right half (x, y, x, y, ...), mirrored about the vertical axis."""
    points = list(zip(half[::2], half[1::2]))
    return polygon(points + [(-x, y) for x, y in reversed(points) if x])


def ellipse(rx, ry, x=0, y=0):
    radii = point((rx, ry))
    return f"M{point((x - rx, y))}A{radii} 0 1 0 {point((x + rx, y))}A{radii} 0 1 0 {point((x - rx, y))}Z"


def circle(radius, x=0, y=0):
    return ellipse(radius, radius, x, y)


def box(x, y, width, height, corner=0):
    if not corner:
        return f"M{x} {y}h{width}v{height}h{-width}Z"
    c, w, h = corner, width - 2 * corner, height - 2 * corner
    turn = f"a{c} {c} 0 0 1"
    return f"M{x + c} {y}h{w}{turn} {c} {c}v{h}{turn} {-c} {c}h{-w}{turn} {-c} {-c}v{-h}{turn} {c} {-c}Z"


def regular(corners, radius, start=0):
    return polygon(polar(radius, start + 360 * i / corners) for i in range(corners))


def star(tips, outer, inner):
    return polygon(polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips))


def arc(radius, start, end):
    large = int(end - start > 180)
    return f"M{point(polar(radius, start))}A{radius} {radius} 0 {large} 1 {point(polar(radius, end))}"


# Elements: without a colour they take the ink of the group around them.


def _paint(name, colour, opacity):
    return (f' {name}="{colour}"' if colour else "") + (f' opacity="{opacity}"' if opacity < 1 else "")


def fill(outline, colour=None, opacity=1):
    return f'<path d="{outline}" stroke="none"{_paint("fill", colour, opacity)}/>'


def line(outline, width=10, colour=None, opacity=1):
    return f'<path d="{outline}" fill="none" stroke-width="{width}"{_paint("stroke", colour, opacity)}/>'


def rounded(outline, width=8):
    """A filled shape whose corners are rounded by stroking it too."""
    return f'<path d="{outline}" stroke-width="{width}"/>'


def ink(colour, drawing):
    return f'<g fill="{colour}" stroke="{colour}">{drawing}</g>'


def place(drawing, x=0, y=0, scale=1, turn=0):
    steps = [f"translate({point((x, y))})"] * bool(x or y)
    steps += [f"rotate({number(turn)})"] * bool(turn) + [f"scale({number(scale)})"] * (scale != 1)
    return f'<g transform="{" ".join(steps)}">{drawing}</g>' if steps else drawing


def flipped(drawing):
    return f'<g transform="scale(-1 1)">{drawing}</g>'


def both_sides(drawing):
    return drawing + flipped(drawing)


def around(count, drawing, start=0):
    return "".join(place(drawing, turn=start + 360 * i / count) for i in range(count))


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.5):
    return mix(colour, "#ffffff", share)


def darker(colour, share=0.5):
    return mix(colour, DARK, share)


class Picture:
    """One SVG file: collects gradients and drawings."""

    def __init__(self, pixels=256):
        self._pixels = pixels
        self._gradients = []
        self._drawings = []

    def _gradient(self, tag, geometry, stops):
        name = f"g{len(self._gradients)}"
        text = ""
        for i, stop in enumerate(stops):
            colour, opacity = stop if isinstance(stop, tuple) else (stop, 1)
            offset = number(i / (len(stops) - 1))
            text += f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        self._gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{text}</{tag}>')
        return f"url(#{name})"

    def vertical(self, *stops, top=-56, bottom=56):
        """A gradient through evenly spaced stops; a stop is a colour or a (colour, opacity) pair."""
        return self._gradient("linearGradient", f'x1="0" y1="{top}" x2="0" y2="{bottom}"', stops)

    def radial(self, *stops, radius=64, x=0, y=0):
        return self._gradient("radialGradient", f'cx="{x}" cy="{y}" r="{radius}"', stops)

    def add(self, *drawings):
        self._drawings += drawings
        return self

    def text(self):
        return "\n".join(
            [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self._pixels}" height="{self._pixels}" viewBox="0 0 128 128">']
            + [f"<defs>{''.join(self._gradients)}</defs>"] * bool(self._gradients)
            + ['<g transform="translate(64 64)" fill-rule="evenodd" stroke-linecap="round" stroke-linejoin="round">']
            + self._drawings
            + ["</g></svg>", ""]
        )
