"""One-colour interface symbols. They are written in white, to be tinted, and reused as emblems."""

from .shapes import *

CHEVRON = line("M-18 -40L22 0L-18 40", 15)
ARROW = line("M0 44V-42M-34 -8L0 -42L34 -8", 14)
SHIP = symmetric(0, -56, 10, -26, 14, 2, 44, 26, 44, 44, 16, 34, 10, 46, 0, 40)
SHIELD = "M0 -54L44 -38V-2C44 26 24 44 0 56C-24 44 -44 26 -44 -2V-38Z"
HEART = "M0 50C-22 32 -52 12 -52 -16C-52 -48 -12 -56 0 -26C12 -56 52 -48 52 -16C52 12 22 32 0 50Z"
BOLT = "M14 -56L-36 10H-6L-16 56L36 -14H6Z"
FLAME = "M2 -56C8 -28 40 -16 40 16C40 40 22 54 0 54C-22 54 -40 40 -40 16C-40 0 -32 -12 -22 -20C-20 -10 -16 -6 -12 -4C-16 -24 -10 -44 2 -56Z"
SPEAKER = rounded("M-50 -16H-30L-4 -40V40L-30 16H-50Z", 6)
NOTE = line("M-20 32V-36L40 -48V20", 10) + fill("M-20 -38L40 -50V-26L-20 -14Z") + fill(ellipse(18, 15, -33, 34) + ellipse(18, 15, 27, 22))
SWORD = fill(symmetric(0, -66, 9, -52, 9, 24, 0, 24)) + line("M-19 28H19M0 30V56", 10)
PADLOCK = fill(box(-40, -10, 80, 62, 10) + "M-5 20A10 10 0 1 1 5 20V36H-5Z")
CYCLE_HALF = line(arc(40, -70, 52), 12) + place(rounded("M-2 -54L20 -40L-2 -26Z", 5), turn=52)
GEAR_TEETH = [(r, 45 * i + a) for i in range(8) for r, a in ((41, -14), (55, -9), (55, 9), (41, 14))]

GLYPHS = {
    "pause": fill(box(-36, -44, 26, 88, 6) + box(10, -44, 26, 88, 6)),
    "play": rounded("M-26 -40L42 0L-26 40Z", 12),
    "settings": fill(polygon(polar(r, a) for r, a in GEAR_TEETH) + circle(19)),
    "close": line("M-34 -34L34 34M34 -34L-34 34", 15),
    "back": place(ARROW, turn=-90),
    "arrow-up": ARROW,
    "arrow-down": place(ARROW, turn=180),
    "arrow-right": CHEVRON,
    "arrow-left": flipped(CHEVRON),
    "pointer": rounded(symmetric(0, -46, 38, 40, 0, 18)),
    "lock": PADLOCK + line("M-24 -10V-24A24 24 0 0 1 24 -24V-10", 11),
    "unlock": PADLOCK + line("M-24 -10V-28A24 24 0 0 1 22 -36", 11),
    "check": line("M-42 4L-14 32L44 -30", 16),
    "plus": line("M0 -40V40M-40 0H40", 17),
    "minus": line("M-40 0H40", 17),
    "star": place(rounded(star(5, 54, 25), 6), y=5),
    "star-outline": place(line(star(5, 52, 24), 7), y=5),
    "sparkle": fill("M0 -56Q8 -8 56 0Q8 8 0 56Q-8 8 -56 0Q-8 -8 0 -56Z"),
    "play-advert": fill(box(-54, -40, 108, 80, 14) + "M-14 -22L24 0L-14 22Z"),
    "gift": both_sides(fill(box(5, -24, 45, 22, 3) + box(5, 4, 37, 48, 3)) + line("M0 -26C10 -58 40 -52 28 -34Q22 -26 0 -26", 8)),
    "calendar": fill(box(-48, -42, 96, 94, 10) + box(-39, -16, 78, 59, 3))
    + line("M-24 -52V-40M24 -52V-40", 10)
    + line("M-18 14L-5 27L20 0", 10),
    "store": line("M-54 -44H-38L-24 22H36", 9) + rounded("M-32 -26H48L38 6H-26Z") + fill(circle(10, -16, 43) + circle(10, 30, 43)),
    "ship": fill(SHIP),
    "fleet": place(fill(SHIP), y=-14, scale=0.76) + both_sides(place(fill(SHIP), 39, 38, 0.42)),
    "mission": line("M-36 52V-50", 10) + rounded("M-24 -44H46L28 -18L46 8H-24Z", 5),
    "survival": line("M0 0C-14 -30 -52 -32 -52 0C-52 32 -14 30 0 0C14 -30 52 -32 52 0C52 32 14 30 0 0Z", 13),
    "battle": both_sides(place(SWORD, turn=45)),
    "book": both_sides(rounded("M7 -30Q26 -44 52 -40V34Q26 30 7 44Z", 4)),
    "refresh": around(2, CYCLE_HALF),
    "magnet": fill("M-46 -20H-18V6A18 18 0 0 0 18 6V-20H46V6A46 46 0 0 1 -46 6Z") + fill(box(-46, -50, 28, 23, 3) + box(18, -50, 28, 23, 3)),
    "heart": fill(HEART),
    "shield": line(SHIELD, 7) + place(fill(SHIELD), scale=0.66),
    "speed": place(CHEVRON, -22) + place(CHEVRON, 22),
    "bolt": rounded(BOLT, 4),
    "flame": fill(FLAME + "M0 8C8 18 16 24 16 32C16 48 -16 48 -16 32C-16 24 -6 18 0 8Z"),
    "skull": fill(
        "M0 -52C30 -52 48 -32 48 -8C48 8 42 20 28 26V50H15V38H7V50H-7V38H-15V50H-28V26C-42 20 -48 8 -48 -8C-48 -32 -30 -52 0 -52Z"
        "M-36 -16L-8 -4C-10 14 -40 12 -36 -16ZM36 -16L8 -4C10 14 40 12 36 -16ZM0 10L7 25H-7Z"
    ),
    "clock": line(circle(47), 10) + line("M0 -26V2L20 16", 10),
    "hourglass": line("M-36 -50H36M-36 50H36", 9)
    + both_sides(line("M28 -48C28 -16 6 -12 6 0C6 12 28 16 28 48", 7))
    + fill("M-16 -28H16L0 -8ZM-20 44L0 20L20 44Z"),
    "target": line(circle(38), 9) + around(4, line("M0 -54V-26", 9)) + fill(circle(9)),
    "info": fill(circle(52) + circle(8, 0, -25) + box(-7, -9, 14, 42, 4)),
    "question": line("M-24 -24C-24 -56 26 -56 26 -24C26 -4 0 -6 0 16", 14) + fill(circle(9, 0, 44)),
    "warning": fill("M-7 -48Q0 -58 7 -48L55 36Q60 48 46 48H-46Q-60 48 -55 36Z" + box(-6, -22, 12, 38, 4) + circle(7, 0, 31)),
    "sound": SPEAKER + place(line(arc(26, 50, 130) + arc(50, 48, 132), 9), 2),
    "sound-off": SPEAKER + line("M20 -16L52 16M52 -16L20 16", 9),
    "music": NOTE,
    "music-off": place(NOTE, scale=0.8) + line("M-48 -48L48 48", 9),
    "rank": fill(symmetric(0, -8, 42, 14, 42, 30, 0, 8) + symmetric(0, 18, 42, 40, 42, 56, 0, 34)) + place(fill(star(5, 24, 11)), y=-34),
    "trophy": fill("M-30 -50H30V-16C30 4 18 14 7 17V34H26V52H-26V34H-7V17C-18 14 -30 4 -30 -16Z") + both_sides(line("M30 -38H50C50 -12 42 -4 26 0", 7)),
    "crown": rounded(symmetric(0, -42, 22, -4, 50, -28, 40, 24, 0, 24), 6) + line("M-38 43H38", 10),
    "wrench": place(fill("M-11 -62V-38L0 -30L11 -38V-62A30 30 0 0 1 11 -6V52A11 11 0 0 1 -11 52V-6A30 30 0 0 1 -11 -62Z"), turn=45),
    "chip": fill(box(-34, -34, 68, 68, 9) + box(-19, -19, 38, 38, 3) + box(-10, -10, 20, 20, 2)) + around(4, line("M-20 -52V-42M0 -52V-42M20 -52V-42", 8)),
    "upgrade": fill(symmetric(0, -54, 44, -6, 19, -6, 19, 18, 0, 18)) + fill(box(-19, 26, 38, 11) + box(-19, 44, 38, 9)),
    "camera": fill(box(-54, -30, 74, 60, 10)) + rounded("M30 -6L52 -22V22L30 6Z", 6),
    "stick": line(circle(50), 7) + fill(circle(19)) + around(4, fill("M0 -41L10 -28H-10Z")),
    "auto": around(2, line(arc(50, -66, 62), 8) + place(rounded("M0 -59L15 -50L0 -41Z", 4), turn=62)) + line("M-19 22L0 -26L19 22M-12 9H12", 9),
    "touch": place(line(arc(26, -105, 105), 7), -8, -28)
    + fill("M-18 -28A10 10 0 0 1 2 -28V0L34 6Q44 9 42 20L36 56H-10L-40 22Q-34 8 -18 22Z"),
    "radar": line(circle(50), 7) + line(circle(26), 5, opacity=0.6) + fill("M0 0L0 -50A50 50 0 0 1 43 -25Z", opacity=0.7) + fill(circle(7) + circle(7, -26, 24)),
    "exit": line("M2 -46H-44V46H2", 10) + line("M-12 0H50M28 -22L50 0L28 22", 11),
    "home": rounded(symmetric(0, -50, 52, -2, 36, -2, 36, 46, 13, 46, 13, 14, 0, 14), 6),
    "user": fill(circle(25, 0, -26) + "M-46 52C-46 -8 46 -8 46 52Z"),
    "cloud": fill("M-28 36A27 27 0 0 1 -32 -17A33 33 0 0 1 31 -12A24 24 0 0 1 31 36Z"),
    "globe": line(circle(48) + ellipse(21, 48) + "M-44 -17H44M-44 17H44", 7),
    "trash": line("M-42 -34H42M-14 -36V-50H14V-36", 9) + fill("M-34 -20H34L28 54H-28Z" + box(-16, -6, 8, 46, 3) + box(8, -6, 8, 46, 3)),
    "grid": around(4, fill(box(6, 6, 42, 42, 8))),
    "list": line("M-18 -32H46M-18 0H46M-18 32H46", 12) + fill(circle(8, -44, -32) + circle(8, -44, 0) + circle(8, -44, 32)),
    "dice": fill(box(-48, -48, 96, 96, 18) + "".join(circle(9, x, y) for x, y in ((-23, -23), (23, -23), (0, 0), (-23, 23), (23, 23)))),
    "sun": fill(circle(24)) + around(8, line("M0 -53V-39", 9)),
    "egg": fill("M0 -54C24 -54 42 -14 42 12C42 38 24 54 0 54C-24 54 -42 38 -42 12C-42 -14 -24 -54 0 -54Z" + "M0 -18Q4 4 24 8Q4 12 0 34Q-4 12 -24 8Q-4 4 0 -18Z"),
    "planet": fill(circle(32)) + place(line("M-26 -13C-76 -4 -66 17 0 17C66 17 76 -4 26 -13", 7), turn=-22),
    "mutation": both_sides(line("M-28 -52C-28 -14 28 -30 28 0C28 30 -28 14 -28 52", 9)) + line("M-26 -44H26M-24 0H24M-26 44H26", 6),
    "crate": fill("M0 -54L44 -31L0 -8L-44 -31Z") + both_sides(fill("M4 -1L48 -24V30L4 54Z", opacity=0.8)),
    "swarm": "".join(place(rounded(symmetric(0, 18, 15, -14, 0, -6), 3), x, y) for x, y in ((0, 36), (-21, 2), (21, 2), (-42, -32), (0, -32), (42, -32))),
    "formation-circle": around(8, fill(circle(9, 0, -46))) + place(fill(SHIP), scale=0.46),
    "formation-diamond": around(4, fill(circle(8, 0, -54) + circle(8, 28, -28))) + place(fill(SHIP), y=-2, scale=0.42),
    "formation-rectangle": fill("".join(circle(9, x, y) for x in (-42, -14, 14, 42) for y in (14, 44))) + place(fill(SHIP), y=-28, scale=0.5),
    "formation-loose": fill("".join(circle(8, x, y) for x, y in ((-44, -26), (38, -40), (48, 8), (-38, 26), (-6, 48), (30, 42)))) + place(fill(SHIP), y=-6, scale=0.5),
}


def pictures():
    for name, drawing in GLYPHS.items():
        yield f"Icons/{name}", Picture(128).add(ink("#ffffff", drawing))
