#!/usr/bin/env python3
"""Draws the game's icons, portraits and badges into assets/T/."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from icons import badges, faces, glyphs, items, overlays, skills, stages, store

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "T"


def main():
    for family in (glyphs, skills, items, faces, badges, stages, overlays, store):
        for name, picture in family.pictures():
            path = OUTPUT / f"{name}.svg"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(picture.text())


if __name__ == "__main__":
    main()
