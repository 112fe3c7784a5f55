#!/usr/bin/env python3
"""Writes the wave tables of the missions and of the battle to assets/Cfg/waves.

A wave's counts multiply: its big ships gather round the boss, its medium ships round every ship placed
so far, and its small ships round all of those. Two B, four M and ten S therefore make 110 ships. Run with
--sizes to see what each wave comes to.

A stage's last wave always arrives at the world's origin, however far away the player is. So the boss
comes two waves before the end, and those after it hold its reinforcements.
"""

import sys
from dataclasses import dataclass
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "Cfg" / "waves"
MOST_SHIPS_IN_A_WAVE = 300

# Seconds. The spawner looks every five, so waves come 10 or 15 apart: the next is closing in while one is fought.
SHORT, LONG, ENDLESS = 9, 14, 9999

RAIDER, GUNBOAT, LANCER, FRIGATE = "G1-S-0", "G1-S-1", "G1-S-2", "G1-M-0"
CRUISER, CARRIER, SIEGE, ANY_WARSHIP = "G1-B-0", "G1-B-1", "G1-B-2", "G1-B-{0}"
BATTLESHIP, SUPERCARRIER, DREADNOUGHT = "G1-Boss-0", "G1-Boss-1", "G1-Boss-2"
# The swarm has no aura ships of its own: an aura ship goes by the names of its aura, which the panel of enemy
# ships gives to the Empire's frigates, so Empire frigates carry the auras in the swarm's waves too.
MITE, STINGER, MANTA = "G1-S-Alien-0", "G1-S-Alien-1", "G1-M-Alien"
CRAB, BROOD, SPINE = "G1-B-Alien-0", "G1-B-Alien-1", "G1-B-Alien-2"
KRAKEN, QUEEN, LEVIATHAN = "G1-Boss-Alien-0", "G1-Boss-Alien-1", "G1-Boss-Alien-2"

# SkillType numbers of the skills that a wave can hand out.
DRONES, MISSILES, MAIN_GUN, PIERCING_RAIN, SHIELD = 2, 6, 8, 10, 12

# Border, icon and text of the markers on the wave bar.
BANNERS = {
    "": ("", "", ""),
    "swarm": ("border", "many", "KEY_Wave_Swarm"),
    "elite": ("border", "elite", "KEY_Wave_Elite"),
    "skill": ("border", "skill", "KEY_Wave_Supply"),
    "boss": ("borderBoss", "boss", "KEY_Wave_Flagship"),
}


@dataclass
class Wave:
    seconds: int  # until the next wave is due
    ships: dict
    banner: str = ""
    skill: object = ""

    def size(self):
        placed = 0
        for layer in ("-Boss-", "-B-", "-M-", "-S-"):
            placed += max(placed, 1) * sum(count for name, count in self.ships.items() if layer in name)
        return placed


def plain(ships):
    return Wave(SHORT, ships)


def swarm(ships):
    return Wave(SHORT, ships, "swarm")


def elite(ships):
    return Wave(LONG, ships, "elite")


def supply(ships, skill):
    return Wave(SHORT, ships, "skill", skill)


def finale(with_boss, reinforcements):
    return [Wave(LONG, with_boss, "boss"), Wave(LONG, reinforcements), Wave(ENDLESS, reinforcements)]


# Each mission is its music and its waves.
MISSIONS = [
    ("Mission", [
        plain({RAIDER: 30}),
        supply({FRIGATE: 2, RAIDER: 20}, MAIN_GUN),
        plain({RAIDER: 40, GUNBOAT: 13}),
        plain({FRIGATE: 4, RAIDER: 13}),
        swarm({RAIDER: 80}),
        supply({FRIGATE: 4, RAIDER: 10, GUNBOAT: 5}, MISSILES),
        elite({CRUISER: 1, FRIGATE: 4, RAIDER: 17}),
        plain({RAIDER: 65, GUNBOAT: 26}),
        plain({FRIGATE: 6, RAIDER: 14}),
        swarm({RAIDER: 115}),
        plain({CRUISER: 1, FRIGATE: 4, RAIDER: 12, GUNBOAT: 5}),
        *finale({BATTLESHIP: 1, FRIGATE: 4, RAIDER: 20}, {FRIGATE: 4, RAIDER: 23}),
    ]),
    ("Mission", [
        plain({RAIDER: 23, GUNBOAT: 10}),
        supply({FRIGATE: 3, GUNBOAT: 14}, MAIN_GUN),
        plain({RAIDER: 60}),
        elite({CARRIER: 1, FRIGATE: 3, RAIDER: 17}),
        supply({FRIGATE: 4, GUNBOAT: 17}, DRONES),
        swarm({RAIDER: 105}),
        plain({CARRIER: 1, FRIGATE: 4, RAIDER: 17}),
        plain({RAIDER: 50, GUNBOAT: 50}),
        elite({CARRIER: 2, FRIGATE: 3, RAIDER: 14}),
        swarm({RAIDER: 130}),
        plain({FRIGATE: 8, GUNBOAT: 13}),
        *finale({SUPERCARRIER: 1, FRIGATE: 5, GUNBOAT: 18}, {CARRIER: 1, FRIGATE: 4, RAIDER: 23}),
    ]),
    ("Survival", [
        plain({MITE: 35}),
        supply({MANTA: 2, MITE: 22}, MAIN_GUN),
        plain({MITE: 40, STINGER: 20}),
        supply({MANTA: 4, STINGER: 14}, MISSILES),
        swarm({MITE: 100}),
        elite({CRAB: 1, MANTA: 4, MITE: 20}),
        plain({MITE: 65, STINGER: 45}),
        plain({MANTA: 7, MITE: 14}),
        swarm({MITE: 145}),
        elite({CRAB: 2, MANTA: 3, STINGER: 16}),
        plain({MANTA: 6, MITE: 13, STINGER: 8}),
        *finale({KRAKEN: 1, MANTA: 5, MITE: 21}, {MANTA: 5, MITE: 27}),
    ]),
    ("Battle", [
        plain({FRIGATE: 2, GUNBOAT: 16}),
        supply({FRIGATE: 4, GUNBOAT: 10}, MAIN_GUN),
        plain({RAIDER: 30, GUNBOAT: 26}),
        elite({SIEGE: 1, FRIGATE: 3, GUNBOAT: 16}),
        supply({GUNBOAT: 70, LANCER: 6}, SHIELD),
        plain({FRIGATE: 8, RAIDER: 10}),
        elite({SIEGE: 2, FRIGATE: 3, GUNBOAT: 12}),
        swarm({GUNBOAT: 125}),
        plain({CRUISER: 1, FRIGATE: 6, RAIDER: 16}),
        plain({RAIDER: 65, GUNBOAT: 60, LANCER: 8}),
        elite({SIEGE: 2, FRIGATE: 4, GUNBOAT: 13}),
        *finale({BATTLESHIP: 1, SIEGE: 1, FRIGATE: 3, GUNBOAT: 16}, {CRUISER: 1, FRIGATE: 5, GUNBOAT: 18}),
    ]),
    ("Mission", [
        plain({RAIDER: 35, LANCER: 3}),
        supply({FRIGATE: 3, RAIDER: 16}, MAIN_GUN),
        plain({RAIDER: 60, LANCER: 6}),
        supply({FRIGATE: 4, RAIDER: 16, LANCER: 1}, PIERCING_RAIN),
        elite({ANY_WARSHIP: 2, FRIGATE: 2, RAIDER: 14}),
        swarm({RAIDER: 115}),
        plain({FRIGATE: 8, RAIDER: 12, LANCER: 1}),
        plain({RAIDER: 90, LANCER: 16}),
        elite({ANY_WARSHIP: 3, FRIGATE: 2, RAIDER: 14}),
        swarm({RAIDER: 155}),
        plain({FRIGATE: 9, RAIDER: 13, LANCER: 1}),
        plain({ANY_WARSHIP: 2, FRIGATE: 3, RAIDER: 16}),
        *finale({SUPERCARRIER: 1, ANY_WARSHIP: 1, FRIGATE: 3, GUNBOAT: 17}, {FRIGATE: 6, RAIDER: 22, LANCER: 2}),
    ]),
    ("Survival", [
        plain({MITE: 40}),
        supply({FRIGATE: 3, MITE: 17}, MAIN_GUN),
        supply({MITE: 40, STINGER: 26}, DRONES),
        elite({BROOD: 1, SPINE: 1, FRIGATE: 2, STINGER: 14}),
        swarm({MITE: 105}),
        plain({FRIGATE: 6, STINGER: 17}),
        elite({BROOD: 2, FRIGATE: 3, MITE: 14}),
        plain({MITE: 90, STINGER: 50}),
        plain({SPINE: 2, FRIGATE: 4, MITE: 13}),
        swarm({MITE: 170}),
        elite({BROOD: 3, FRIGATE: 3, STINGER: 12}),
        plain({MITE: 105, STINGER: 65}),
        *finale({QUEEN: 1, SPINE: 1, FRIGATE: 3, MITE: 18}, {FRIGATE: 6, MITE: 30}),
    ]),
    ("Battle", [
        plain({FRIGATE: 3, GUNBOAT: 13}),
        supply({FRIGATE: 4, GUNBOAT: 13}, MAIN_GUN),
        plain({CRUISER: 1, FRIGATE: 3, RAIDER: 16}),
        supply({GUNBOAT: 70, LANCER: 8}, MISSILES),
        plain({FRIGATE: 10, GUNBOAT: 8}),
        elite({CRUISER: 1, SIEGE: 1, FRIGATE: 3, RAIDER: 13}),
        swarm({GUNBOAT: 130}),
        plain({CARRIER: 2, FRIGATE: 4, RAIDER: 12}),
        plain({RAIDER: 80, GUNBOAT: 65, LANCER: 10}),
        plain({FRIGATE: 12, GUNBOAT: 10}),
        elite({CRUISER: 2, SIEGE: 2, FRIGATE: 3, GUNBOAT: 9}),
        swarm({RAIDER: 180}),
        *finale({DREADNOUGHT: 1, CRUISER: 1, FRIGATE: 4, GUNBOAT: 14}, {SIEGE: 1, FRIGATE: 6, GUNBOAT: 20}),
    ]),
    ("Survival", [
        plain({STINGER: 45}),
        supply({MANTA: 4, STINGER: 13}, MAIN_GUN),
        plain({MITE: 70}),
        elite({SPINE: 1, FRIGATE: 4, STINGER: 17}),
        supply({CRAB: 1, MANTA: 4, MITE: 18}, SHIELD),
        swarm({MITE: 130}),
        plain({FRIGATE: 9, STINGER: 13}),
        elite({SPINE: 2, MANTA: 4, MITE: 11}),
        plain({MITE: 105, STINGER: 60}),
        plain({BROOD: 2, FRIGATE: 4, MITE: 14}),
        swarm({MITE: 195}),
        elite({SPINE: 2, FRIGATE: 4, STINGER: 13}),
        plain({MANTA: 10, MITE: 17}),
        *finale({KRAKEN: 1, SPINE: 1, MANTA: 4, STINGER: 14}, {CRAB: 1, FRIGATE: 6, MITE: 20}),
    ]),
    ("Mission", [
        plain({RAIDER: 40, LANCER: 5}),
        supply({FRIGATE: 4, RAIDER: 14}, MAIN_GUN),
        supply({RAIDER: 70, LANCER: 8}, PIERCING_RAIN),
        elite({CARRIER: 1, SIEGE: 1, FRIGATE: 2, GUNBOAT: 16}),
        swarm({RAIDER: 125}),
        plain({FRIGATE: 8, RAIDER: 13, LANCER: 1}),
        plain({CRUISER: 1, SIEGE: 1, FRIGATE: 4, GUNBOAT: 13}),
        swarm({RAIDER: 170}),
        plain({RAIDER: 105, LANCER: 24}),
        elite({CARRIER: 2, SIEGE: 2, FRIGATE: 3, RAIDER: 10}),
        plain({FRIGATE: 12, RAIDER: 14}),
        swarm({RAIDER: 210}),
        plain({CRUISER: 2, FRIGATE: 4, RAIDER: 16, LANCER: 1}),
        *finale({SUPERCARRIER: 1, SIEGE: 2, FRIGATE: 3, GUNBOAT: 14},
                {CRUISER: 2, FRIGATE: 4, RAIDER: 18, LANCER: 1}),
    ]),
    ("Survival", [
        plain({MITE: 50}),
        supply({FRIGATE: 4, MITE: 16}, MAIN_GUN),
        supply({MITE: 45, STINGER: 40}, MISSILES),
        elite({BROOD: 2, FRIGATE: 2, MITE: 16}),
        swarm({MITE: 135}),
        plain({FRIGATE: 8, STINGER: 16}),
        plain({MITE: 115, STINGER: 50}),
        elite({BROOD: 2, CRAB: 1, FRIGATE: 3, STINGER: 13}),
        swarm({MITE: 210}),
        plain({MANTA: 14, STINGER: 12}),
        plain({MITE: 145, STINGER: 70}),
        elite({SPINE: 2, CRAB: 2, FRIGATE: 3, MITE: 12}),
        swarm({MITE: 245}),
        plain({FRIGATE: 10, MITE: 20}),
        *finale({QUEEN: 1, BROOD: 2, FRIGATE: 3, MITE: 16}, {BROOD: 2, FRIGATE: 4, MITE: 22}),
    ]),
    ("Battle", [
        plain({FRIGATE: 3, GUNBOAT: 16}),
        supply({CRUISER: 1, FRIGATE: 3, GUNBOAT: 14}, MAIN_GUN),
        plain({GUNBOAT: 70, LANCER: 8}),
        supply({FRIGATE: 9, RAIDER: 10}, SHIELD),
        elite({SIEGE: 2, FRIGATE: 3, GUNBOAT: 14}),
        swarm({GUNBOAT: 150}),
        plain({CARRIER: 3, FRIGATE: 3, RAIDER: 12}),
        plain({FRIGATE: 14, GUNBOAT: 10}),
        elite({CRUISER: 2, SIEGE: 2, FRIGATE: 3, GUNBOAT: 10}),
        swarm({RAIDER: 195, LANCER: 16}),
        plain({FRIGATE: 14, RAIDER: 13}),
        plain({RAIDER: 105, GUNBOAT: 105}),
        elite({CRUISER: 2, CARRIER: 2, SIEGE: 2, FRIGATE: 2, GUNBOAT: 10}),
        swarm({GUNBOAT: 235}),
        *finale({DREADNOUGHT: 1, SIEGE: 2, FRIGATE: 4, GUNBOAT: 13}, {CRUISER: 3, FRIGATE: 4, GUNBOAT: 14}),
    ]),
    ("Battle", [
        plain({MITE: 30, STINGER: 20}),
        supply({FRIGATE: 4, STINGER: 14}, MAIN_GUN),
        supply({MITE: 80}, PIERCING_RAIN),
        elite({CRAB: 2, FRIGATE: 3, MITE: 11}),
        swarm({MITE: 130}),
        plain({BROOD: 2, MANTA: 4, STINGER: 11}),
        supply({FRIGATE: 12, MITE: 11}, SHIELD),
        elite({SPINE: 3, MANTA: 3, STINGER: 11}),
        swarm({MITE: 125, STINGER: 55}),
        plain({CRAB: 2, BROOD: 1, FRIGATE: 3, MITE: 13}),
        plain({MANTA: 16, STINGER: 10}),
        swarm({MITE: 220}),
        elite({CRAB: 2, BROOD: 1, SPINE: 2, FRIGATE: 3, STINGER: 9}),
        plain({MITE: 135, STINGER: 90}),
        plain({FRIGATE: 14, MITE: 15}),
        *finale({LEVIATHAN: 1, SPINE: 2, FRIGATE: 4, MITE: 14}, {BROOD: 3, FRIGATE: 4, STINGER: 15}),
    ]),
]


# In a battle the enemy flagship is there from the start, and the dead come back, so the waves add up. They hold
# no big ships, whose death would count as the player's. The pool has 200 of each M and 600 of each S.
ARMADA_FLAGSHIP = "G1-Boss-Battle"
BATTLE = [
    Wave(30, {ARMADA_FLAGSHIP: 1, FRIGATE: 14, RAIDER: 3}),
    Wave(30, {FRIGATE: 4, RAIDER: 8}),
    Wave(40, {FRIGATE: 8, GUNBOAT: 3}),
    Wave(40, {FRIGATE: 3, RAIDER: 14}),
    Wave(50, {FRIGATE: 10, GUNBOAT: 3}),
    Wave(50, {FRIGATE: 4, RAIDER: 10}),
    Wave(70, {FRIGATE: 8, GUNBOAT: 4}),
    Wave(70, {FRIGATE: 8, RAIDER: 7}),
    Wave(70, {FRIGATE: 10, GUNBOAT: 5}),
    Wave(70, {FRIGATE: 8, RAIDER: 8}),
    Wave(9999, {FRIGATE: 12, GUNBOAT: 5}),
]


def table(music, waves):
    """The text of a wave table: one column for each wave."""
    blank = [""] * len(waves)
    first_boss = next((index for index, wave in enumerate(waves) if wave.banner == "boss"), len(waves))
    names = dict.fromkeys(name for wave in waves for name in wave.ships)
    if ANY_WARSHIP in names and names.keys() & {CRUISER, CARRIER, SIEGE}:
        sys.exit("a table that draws its warships at random may not name one of them too")
    rows = [["Generated by tools/wave_tables.py", *range(1, len(waves) + 1)], ["ShipResName.S", *blank]]
    rows += [[name, *(wave.ships.get(name, 0) for wave in waves)] for name in names]
    rows += [
        ["ShipResName.E", *blank],
        ["Var.S", *blank],
        ["FleetFormationType", *(0 for _ in waves)],
        ["MusicResName", *(music if index < first_boss else "Boss" for index in range(len(waves)))],
        ["Loop", *(0 for _ in waves)],
        ["TTL", *(wave.seconds for wave in waves)],
        ["SliderItem.border", *(BANNERS[wave.banner][0] for wave in waves)],
        ["SliderItem.icon", *(BANNERS[wave.banner][1] for wave in waves)],
        ["SliderItem.desc", *(BANNERS[wave.banner][2] for wave in waves)],
        ["SkillGet", *(wave.skill for wave in waves)],
        ["Var.E", *blank],
        ["Spoils.S", *blank],
        ["Spoils.E", *blank],
    ]
    return "".join(",".join(map(str, row)) + "\n" for row in rows)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    stages = {f"mission-{number}": mission for number, mission in enumerate(MISSIONS, start=1)}
    stages["battle-1"] = ("Battle", BATTLE)
    for stage, (music, waves) in stages.items():
        sizes = [wave.size() for wave in waves]
        if max(sizes) > MOST_SHIPS_IN_A_WAVE:
            sys.exit(f"{stage} has a wave of {max(sizes)} ships")
        if "--sizes" in sys.argv:
            print(f"{stage}: {sizes}, {sum(sizes)} in all")
        (OUTPUT / f"{stage}.csv").write_text(table(music, waves), encoding="utf-8")


if __name__ == "__main__":
    main()
