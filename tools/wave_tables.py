#!/usr/bin/env python3
"""Writes the wave tables of the missions and of the battle to assets/Cfg/waves.

A wave's counts multiply: its big ships gather round the boss, its medium ships round every ship placed
so far, and its small ships round all of those. Two B, four M and ten S therefore make 110 ships. Run with
--sizes to see what each wave comes to.

A stage's last wave always arrives at the world's origin, however far away the player is. So the boss
comes in the wave before it, and the last wave holds the boss's reinforcements.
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
MITE, STINGER, MANTA, AURA_MANTA = "G1-S-Alien-0", "G1-S-Alien-1", "G1-M-Alien", "G1-M-Alien-Aura"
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
    return [Wave(LONG, with_boss, "boss"), Wave(ENDLESS, reinforcements)]


# Each mission is its music and its waves.
MISSIONS = [
    ("Mission", [
        plain({RAIDER: 24}),
        supply({FRIGATE: 2, RAIDER: 15}, MAIN_GUN),
        plain({RAIDER: 30, GUNBOAT: 10}),
        plain({FRIGATE: 4, RAIDER: 10}),
        swarm({RAIDER: 60}),
        supply({FRIGATE: 4, RAIDER: 8, GUNBOAT: 4}, MISSILES),
        elite({CRUISER: 1, FRIGATE: 4, RAIDER: 13}),
        plain({RAIDER: 50, GUNBOAT: 20}),
        plain({FRIGATE: 6, RAIDER: 11}),
        swarm({RAIDER: 90}),
        plain({CRUISER: 1, FRIGATE: 4, RAIDER: 9, GUNBOAT: 4}),
        *finale({BATTLESHIP: 1, FRIGATE: 4, RAIDER: 15}, {FRIGATE: 4, RAIDER: 18}),
    ]),
    ("Mission", [
        plain({RAIDER: 18, GUNBOAT: 8}),
        supply({FRIGATE: 3, GUNBOAT: 11}, MAIN_GUN),
        plain({RAIDER: 45}),
        elite({CARRIER: 1, FRIGATE: 3, RAIDER: 13}),
        supply({FRIGATE: 4, GUNBOAT: 13}, DRONES),
        swarm({RAIDER: 80}),
        plain({CARRIER: 1, FRIGATE: 4, RAIDER: 13}),
        plain({RAIDER: 40, GUNBOAT: 40}),
        elite({CARRIER: 2, FRIGATE: 3, RAIDER: 11}),
        swarm({RAIDER: 100}),
        plain({FRIGATE: 8, GUNBOAT: 10}),
        *finale({SUPERCARRIER: 1, FRIGATE: 5, GUNBOAT: 14}, {CARRIER: 1, FRIGATE: 4, RAIDER: 18}),
    ]),
    ("Survival", [
        plain({MITE: 28}),
        supply({MANTA: 2, MITE: 17}, MAIN_GUN),
        plain({MITE: 30, STINGER: 15}),
        supply({MANTA: 4, STINGER: 11}, MISSILES),
        swarm({MITE: 75}),
        elite({CRAB: 1, MANTA: 4, MITE: 15}),
        plain({MITE: 50, STINGER: 35}),
        plain({MANTA: 7, MITE: 11}),
        swarm({MITE: 110}),
        elite({CRAB: 2, MANTA: 3, STINGER: 12}),
        plain({MANTA: 6, MITE: 10, STINGER: 6}),
        *finale({KRAKEN: 1, MANTA: 5, MITE: 16}, {MANTA: 5, MITE: 21}),
    ]),
    ("Battle", [
        plain({FRIGATE: 2, GUNBOAT: 12}),
        supply({FRIGATE: 4, GUNBOAT: 8}, MAIN_GUN),
        plain({RAIDER: 25, GUNBOAT: 20}),
        elite({SIEGE: 1, FRIGATE: 3, GUNBOAT: 12}),
        supply({GUNBOAT: 55, LANCER: 6}, SHIELD),
        plain({FRIGATE: 8, RAIDER: 8}),
        elite({SIEGE: 2, FRIGATE: 3, GUNBOAT: 9}),
        swarm({GUNBOAT: 95}),
        plain({CRUISER: 1, FRIGATE: 6, RAIDER: 12}),
        plain({RAIDER: 50, GUNBOAT: 45, LANCER: 8}),
        elite({SIEGE: 2, FRIGATE: 4, GUNBOAT: 10}),
        *finale({BATTLESHIP: 1, SIEGE: 1, FRIGATE: 3, GUNBOAT: 12}, {SIEGE: 1, FRIGATE: 5, GUNBOAT: 17}),
    ]),
    ("Mission", [
        plain({RAIDER: 26, LANCER: 3}),
        supply({FRIGATE: 3, RAIDER: 12}, MAIN_GUN),
        plain({RAIDER: 45, LANCER: 6}),
        supply({FRIGATE: 4, RAIDER: 12, LANCER: 1}, PIERCING_RAIN),
        elite({ANY_WARSHIP: 2, FRIGATE: 2, RAIDER: 11}),
        swarm({RAIDER: 90}),
        plain({FRIGATE: 8, RAIDER: 9, LANCER: 1}),
        plain({RAIDER: 70, LANCER: 16}),
        elite({ANY_WARSHIP: 3, FRIGATE: 2, RAIDER: 11}),
        swarm({RAIDER: 120}),
        plain({FRIGATE: 9, RAIDER: 10, LANCER: 1}),
        plain({ANY_WARSHIP: 2, FRIGATE: 3, RAIDER: 12}),
        *finale({SUPERCARRIER: 1, ANY_WARSHIP: 1, FRIGATE: 3, RAIDER: 13}, {FRIGATE: 6, RAIDER: 17, LANCER: 2}),
    ]),
    ("Survival", [
        plain({MITE: 32}),
        supply({AURA_MANTA: 3, MITE: 13}, MAIN_GUN),
        supply({MITE: 30, STINGER: 20}, DRONES),
        elite({BROOD: 1, AURA_MANTA: 4, MITE: 12}),
        swarm({MITE: 80}),
        plain({AURA_MANTA: 6, STINGER: 13}),
        elite({BROOD: 2, AURA_MANTA: 3, MITE: 11}),
        plain({MITE: 70, STINGER: 40}),
        plain({AURA_MANTA: 9, MITE: 11}),
        swarm({MITE: 130}),
        elite({BROOD: 3, AURA_MANTA: 3, STINGER: 9}),
        plain({MITE: 80, STINGER: 50}),
        *finale({QUEEN: 1, BROOD: 1, AURA_MANTA: 3, MITE: 14}, {AURA_MANTA: 6, MITE: 22}),
    ]),
    ("Battle", [
        plain({FRIGATE: 3, GUNBOAT: 10}),
        supply({FRIGATE: 4, GUNBOAT: 10}, MAIN_GUN),
        plain({CRUISER: 1, FRIGATE: 3, RAIDER: 12}),
        supply({GUNBOAT: 55, LANCER: 8}, MISSILES),
        plain({FRIGATE: 10, GUNBOAT: 6}),
        elite({CRUISER: 1, SIEGE: 1, FRIGATE: 3, RAIDER: 10}),
        swarm({GUNBOAT: 100}),
        plain({CARRIER: 2, FRIGATE: 4, RAIDER: 9}),
        plain({RAIDER: 60, GUNBOAT: 50, LANCER: 10}),
        plain({FRIGATE: 12, GUNBOAT: 8}),
        elite({CRUISER: 2, SIEGE: 2, FRIGATE: 3, GUNBOAT: 7}),
        swarm({RAIDER: 140}),
        *finale({DREADNOUGHT: 1, CRUISER: 1, FRIGATE: 4, GUNBOAT: 11}, {SIEGE: 2, FRIGATE: 4, GUNBOAT: 13}),
    ]),
    ("Survival", [
        plain({STINGER: 34}),
        supply({MANTA: 4, STINGER: 10}, MAIN_GUN),
        plain({MITE: 55}),
        elite({SPINE: 1, AURA_MANTA: 4, STINGER: 13}),
        supply({CRAB: 1, MANTA: 4, MITE: 14}, SHIELD),
        swarm({MITE: 100}),
        plain({AURA_MANTA: 9, STINGER: 10}),
        elite({SPINE: 3, MANTA: 3, STINGER: 8}),
        plain({MITE: 80, STINGER: 45}),
        plain({BROOD: 2, AURA_MANTA: 4, MITE: 11}),
        swarm({MITE: 150}),
        elite({SPINE: 3, AURA_MANTA: 3, STINGER: 10}),
        plain({MANTA: 10, MITE: 13}),
        *finale({KRAKEN: 1, SPINE: 2, MANTA: 3, STINGER: 10}, {CRAB: 2, AURA_MANTA: 4, MITE: 14}),
    ]),
    ("Mission", [
        plain({RAIDER: 32, LANCER: 5}),
        supply({FRIGATE: 4, RAIDER: 11}, MAIN_GUN),
        supply({RAIDER: 55, LANCER: 8}, PIERCING_RAIN),
        elite({CARRIER: 2, FRIGATE: 2, RAIDER: 12}),
        swarm({RAIDER: 95}),
        plain({FRIGATE: 8, RAIDER: 10, LANCER: 1}),
        plain({CRUISER: 2, FRIGATE: 4, RAIDER: 10}),
        swarm({RAIDER: 130}),
        plain({RAIDER: 80, LANCER: 24}),
        elite({CARRIER: 2, SIEGE: 2, FRIGATE: 3, RAIDER: 8}),
        plain({FRIGATE: 12, RAIDER: 11}),
        swarm({RAIDER: 160}),
        plain({CRUISER: 2, FRIGATE: 4, RAIDER: 12, LANCER: 1}),
        *finale({SUPERCARRIER: 1, CARRIER: 2, FRIGATE: 3, RAIDER: 11},
                {CRUISER: 2, FRIGATE: 4, RAIDER: 14, LANCER: 1}),
    ]),
    ("Survival", [
        plain({MITE: 38}),
        supply({AURA_MANTA: 4, MITE: 12}, MAIN_GUN),
        supply({MITE: 35, STINGER: 30}, MISSILES),
        elite({BROOD: 2, AURA_MANTA: 2, MITE: 12}),
        swarm({MITE: 105}),
        plain({AURA_MANTA: 8, STINGER: 12}),
        plain({MITE: 90, STINGER: 40}),
        elite({BROOD: 2, CRAB: 1, AURA_MANTA: 3, STINGER: 10}),
        swarm({MITE: 160}),
        plain({MANTA: 14, STINGER: 9}),
        plain({MITE: 110, STINGER: 55}),
        elite({SPINE: 2, CRAB: 2, AURA_MANTA: 3, MITE: 9}),
        swarm({MITE: 190}),
        plain({AURA_MANTA: 10, MITE: 15}),
        *finale({QUEEN: 1, BROOD: 2, AURA_MANTA: 3, MITE: 12}, {BROOD: 2, AURA_MANTA: 4, MITE: 17}),
    ]),
    ("Battle", [
        plain({FRIGATE: 3, GUNBOAT: 12}),
        supply({CRUISER: 1, FRIGATE: 3, GUNBOAT: 11}, MAIN_GUN),
        plain({GUNBOAT: 55, LANCER: 8}),
        supply({FRIGATE: 9, RAIDER: 8}, SHIELD),
        elite({SIEGE: 2, FRIGATE: 3, GUNBOAT: 11}),
        swarm({GUNBOAT: 115}),
        plain({CARRIER: 3, FRIGATE: 3, RAIDER: 9}),
        plain({FRIGATE: 14, GUNBOAT: 8}),
        elite({CRUISER: 2, SIEGE: 2, FRIGATE: 3, GUNBOAT: 8}),
        swarm({RAIDER: 150, LANCER: 16}),
        plain({FRIGATE: 14, RAIDER: 10}),
        plain({RAIDER: 80, GUNBOAT: 80}),
        elite({CRUISER: 2, CARRIER: 2, SIEGE: 2, FRIGATE: 2, GUNBOAT: 8}),
        swarm({GUNBOAT: 180}),
        *finale({DREADNOUGHT: 1, SIEGE: 2, FRIGATE: 4, GUNBOAT: 10}, {CRUISER: 3, FRIGATE: 4, GUNBOAT: 11}),
    ]),
    ("Battle", [
        plain({MITE: 24, STINGER: 16}),
        supply({AURA_MANTA: 4, STINGER: 12}, MAIN_GUN),
        supply({MITE: 70}, PIERCING_RAIN),
        elite({CRAB: 2, AURA_MANTA: 3, MITE: 10}),
        swarm({MITE: 115}),
        plain({BROOD: 2, MANTA: 4, STINGER: 11}),
        supply({AURA_MANTA: 12, MITE: 10}, SHIELD),
        elite({SPINE: 4, MANTA: 3, STINGER: 8}),
        swarm({MITE: 120, STINGER: 50}),
        plain({CRAB: 2, BROOD: 2, AURA_MANTA: 3, MITE: 9}),
        plain({MANTA: 16, STINGER: 9}),
        swarm({MITE: 200}),
        elite({CRAB: 2, BROOD: 2, SPINE: 2, AURA_MANTA: 3, STINGER: 7}),
        plain({MITE: 120, STINGER: 80}),
        plain({AURA_MANTA: 14, MITE: 13}),
        *finale({LEVIATHAN: 1, SPINE: 2, AURA_MANTA: 4, MITE: 12}, {BROOD: 3, AURA_MANTA: 4, STINGER: 13}),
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
