#!/usr/bin/env python3
"""Writes survival's wave table and its level table.

Every ship that a wave brings comes back after each death, so a wave adds to the enemy for good. No wave starts
while the enemy is at its limit (`maxEmenyCount`), and without waves the player picks no skills: so the enemy
grows fast only at first, and later the life that it gains each minute makes the war harder.

A wave's flagship is of type FS, because the death of a ship of type Boss would win the war.
"""

from wave_tables import (BROOD, CARRIER, CRAB, CRUISER, FRIGATE, GUNBOAT, LANCER, MAIN_GUN, MITE,
                         OUTPUT, RAIDER, SIEGE, SPINE, Wave, table)

WARLORD, KRAKEN = "G1-FS-Boss-Warlord", "G1-FS-Boss-Kraken"
# The missions give the auras to Empire frigates, whose names the panel of enemy ships gives to the auras. A
# survival war loads no such panel, so here the swarm keeps an aura ship of its own.
AURA_MANTA = "G1-M-Alien-Aura"

# The wave timer looks every five seconds, so a wave of 29 seconds lasts 30.
SHORT, USUAL, LONG = 19, 29, 44
LATE_ROUNDS = 6  # with the opening, 55 minutes: enough for the highest rank
LEVELS = 300  # more than the skill table has rows

OPENING = [
    Wave(SHORT, {RAIDER: 20}),
    Wave(SHORT, {FRIGATE: 2, RAIDER: 4}, "skill", MAIN_GUN),  # a fleet power and a bond need it
    Wave(USUAL, {FRIGATE: 2, GUNBOAT: 4}),
    Wave(USUAL, {MITE: 22}, "swarm"),
    Wave(USUAL, {CRUISER: 1, FRIGATE: 2, GUNBOAT: 4}),
    Wave(USUAL, {AURA_MANTA: 3, MITE: 5}),
    Wave(USUAL, {RAIDER: 14, LANCER: 5}),
    Wave(USUAL, {CARRIER: 1, FRIGATE: 2, RAIDER: 4}),
    Wave(USUAL, {MITE: 30}, "swarm"),
    Wave(USUAL, {WARLORD: 1, FRIGATE: 3, GUNBOAT: 4}),
    Wave(USUAL, {CRAB: 1, AURA_MANTA: 2, MITE: 4}),
    Wave(USUAL, {RAIDER: 26, LANCER: 4}, "swarm"),
    Wave(USUAL, {SIEGE: 1, FRIGATE: 2, GUNBOAT: 4}),
    Wave(USUAL, {AURA_MANTA: 4, MITE: 4}),
    Wave(USUAL, {BROOD: 1, AURA_MANTA: 2, MITE: 4}),
    Wave(USUAL, {GUNBOAT: 26}, "swarm"),
    Wave(USUAL, {FRIGATE: 4, LANCER: 2}),
    Wave(USUAL, {SPINE: 1, AURA_MANTA: 2, MITE: 3}),
    Wave(USUAL, {MITE: 24}, "swarm"),
    Wave(USUAL, {KRAKEN: 1, AURA_MANTA: 2, MITE: 3}),
]

LATE_WARSHIPS = [(CRUISER, CRAB), (SIEGE, BROOD), (CARRIER, SPINE)]


def late_round(index):
    human, alien = LATE_WARSHIPS[index % len(LATE_WARSHIPS)]
    crowd = 10 if index == 0 else 1  # the first round is the last to add much
    return [
        Wave(LONG, {RAIDER: 4 * crowd}),
        Wave(LONG, {human: 1, LANCER: 2 * crowd}),
        Wave(LONG, {FRIGATE: 2}),
        Wave(LONG, {LANCER: 2 * crowd}),
        Wave(LONG, {WARLORD: 1, GUNBOAT: 2 * crowd}),
        Wave(LONG, {MITE: 4 * crowd}),
        Wave(LONG, {alien: 1, MITE: 2 * crowd}),
        Wave(LONG, {AURA_MANTA: 2}),
        Wave(LONG, {GUNBOAT: 2 * crowd}),
        Wave(LONG, {KRAKEN: 1, MITE: 2 * crowd}),
    ]


def experience_to_leave(level):
    return 5 * round((40 + 22 * level + 2 * level * level) / 5)


def main():
    waves = OPENING + [wave for index in range(LATE_ROUNDS) for wave in late_round(index)]
    (OUTPUT / "survival-1.csv").write_text(table("Survival", waves), encoding="utf-8")
    levels = "".join(f"{level},{experience_to_leave(level)}\n" for level in range(1, LEVELS + 1))
    (OUTPUT.parent / "LvInStageSurvive.csv").write_text("lv,exp\n" + levels, encoding="utf-8")


if __name__ == "__main__":
    main()
