"""The heaps and chests of currency on the store's cards."""

from .glyphs import GLYPHS
from .items import chest, diamond
from .shapes import *
from .skills import CYAN, GOLD, VIOLET


def stack(x, y, count):
    """Coins seen from the side; (x, y) is the middle of the lowest."""
    drawing = ""
    for i in range(count):
        left, top = x + (1, -1, 0)[i % 3], y - 8 * i
        drawing += fill(ellipse(20, 8, left, top + 6), "#9a5a0c") + fill(box(left - 20, top, 40, 6), "#9a5a0c")
        drawing += fill(ellipse(20, 8, left, top + 3), "#e9a11f") + fill(ellipse(20, 8, left, top), "#ffe07a")
    return drawing + fill(ellipse(13, 4.6, left, top), "#f5b72e")


def upright_coin():
    rim = fill(circle(54, 0, 7), "#9a5a0c") + fill(circle(54), "#ffd75e") + fill(circle(41), "#e9a11f")
    return rim + fill(star(4, 34, 12), "#fff6c8")


def time_gem():
    shades = (0.35, -0.2, -0.5, -0.3, 0.15, 0.65)
    facets = "".join(
        fill(polygon([(0, 0), polar(60, 60 * i), polar(60, 60 * i + 60)]), (lighter if shade > 0 else darker)(VIOLET, abs(shade)))
        for i, shade in enumerate(shades)
    )
    table = fill(regular(6, 43), darker(VIOLET, 0.25)) + place(ink("#ffffff", GLYPHS["hourglass"]), scale=0.5)
    return facets + line(regular(6, 60), 2.5, lighter(VIOLET, 0.7)) + table


def scattered(drawing, *spots):
    """A copy at each (x, y, scale, turn)."""
    return "".join(place(drawing, *spot) for spot in spots)


def sparkles():
    return scattered(fill(star(4, 10, 2), "#ffffff"), (-46, -36, 0.7, 0), (44, -44, 1, 0), (56, -22, 0.45, 0))


def heaped_chest(colour, piece):
    """A chest with a heap of pieces behind its lid and some spilled in front."""
    heap = scattered(piece, (-26, -40, 0.27, -18), (26, -40, 0.27, 16), (0, -45, 0.32, 0))
    spilled = scattered(piece, (-44, 45, 0.26, -14), (-20, 50, 0.2, 12), (42, 45, 0.28, 16))
    return chest(colour, behind=heap).add(spilled, sparkles())


def pictures():
    coins = stack(0, 14, 7) + stack(-34, 32, 4) + stack(34, 28, 5) + place(upright_coin(), 2, 34, 0.4, -10)
    diamonds = scattered(diamond(), (-36, 24, 0.46, -20), (37, 24, 0.44, 20), (0, 4, 0.8, 0))
    time_gems = scattered(time_gem(), (-40, 28, 0.36, -16), (41, 28, 0.34, 18), (0, 2, 0.76, 0))
    for name, heap in (("coins", coins), ("diamonds", diamonds), ("time-gems", time_gems)):
        yield f"Store/{name}", Picture().add(heap, sparkles())
    yield "Store/coin-chest", heaped_chest(GOLD, upright_coin())
    yield "Store/diamond-chest", heaped_chest(CYAN, diamond())
