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
BOSS_SECONDS = 45  # until the reinforcements come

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


def swarm(seconds, ships):
    return Wave(seconds, ships, "swarm")


def elite(seconds, ships):
    return Wave(seconds, ships, "elite")


def supply(seconds, ships, skill):
    return Wave(seconds, ships, "skill", skill)


def boss(ships):
    return Wave(BOSS_SECONDS, ships, "boss")


def reinforcements(ships):
    return Wave(9999, ships)


# Each mission is its music and its waves.
MISSIONS = [
    ("Mission", [
        Wave(20, {RAIDER: 14}),
        Wave(20, {FRIGATE: 2, RAIDER: 8}),
        supply(25, {FRIGATE: 4, RAIDER: 6}, MAIN_GUN),
        swarm(20, {RAIDER: 45}),
        elite(30, {CRUISER: 1, FRIGATE: 3, RAIDER: 7}),
        boss({BATTLESHIP: 1, FRIGATE: 2, RAIDER: 6}),
        reinforcements({FRIGATE: 2, RAIDER: 8}),
    ]),
    ("Mission", [
        Wave(20, {RAIDER: 12, GUNBOAT: 6}),
        supply(20, {FRIGATE: 3, GUNBOAT: 7}, MAIN_GUN),
        elite(30, {CARRIER: 1, FRIGATE: 2, RAIDER: 8}),
        swarm(20, {RAIDER: 60}),
        supply(25, {FRIGATE: 5, GUNBOAT: 7}, DRONES),
        Wave(30, {CARRIER: 2, FRIGATE: 2, RAIDER: 7}),
        boss({SUPERCARRIER: 1, FRIGATE: 3, GUNBOAT: 7}),
        reinforcements({FRIGATE: 3, RAIDER: 10}),
    ]),
    ("Survival", [
        Wave(15, {MITE: 22}),
        supply(20, {MANTA: 3, MITE: 9}, MAIN_GUN),
        swarm(20, {MITE: 70}),
        elite(30, {CRAB: 1, MANTA: 4, MITE: 8}),
        supply(20, {MANTA: 5, STINGER: 8}, MISSILES),
        swarm(25, {MITE: 60, STINGER: 25}),
        Wave(30, {CRAB: 2, MANTA: 3, STINGER: 6}),
        boss({KRAKEN: 1, MANTA: 4, MITE: 8}),
        reinforcements({MANTA: 3, MITE: 14}),
    ]),
    ("Battle", [
        Wave(20, {FRIGATE: 3, GUNBOAT: 7}),
        supply(25, {FRIGATE: 7, GUNBOAT: 4}, MAIN_GUN),
        elite(30, {SIEGE: 1, FRIGATE: 4, GUNBOAT: 7}),
        Wave(20, {GUNBOAT: 30, LANCER: 6}),
        supply(30, {CRUISER: 2, FRIGATE: 3, GUNBOAT: 6}, SHIELD),
        swarm(20, {GUNBOAT: 70}),
        elite(35, {SIEGE: 2, FRIGATE: 4, GUNBOAT: 6}),
        boss({BATTLESHIP: 1, SIEGE: 1, FRIGATE: 3, GUNBOAT: 6}),
        reinforcements({CRUISER: 1, FRIGATE: 4, GUNBOAT: 8}),
    ]),
    ("Mission", [
        Wave(15, {RAIDER: 24, LANCER: 4}),
        supply(15, {FRIGATE: 4, RAIDER: 9}, MAIN_GUN),
        swarm(15, {RAIDER: 70, LANCER: 6}),
        elite(25, {ANY_WARSHIP: 2, FRIGATE: 2, RAIDER: 8}),
        supply(15, {FRIGATE: 5, RAIDER: 8, LANCER: 2}, PIERCING_RAIN),
        swarm(20, {RAIDER: 100}),
        Wave(20, {FRIGATE: 8, RAIDER: 7, LANCER: 1}),
        elite(30, {ANY_WARSHIP: 3, FRIGATE: 3, RAIDER: 6}),
        boss({SUPERCARRIER: 1, ANY_WARSHIP: 1, FRIGATE: 3, RAIDER: 8}),
        reinforcements({FRIGATE: 5, RAIDER: 12, LANCER: 2}),
    ]),
    ("Survival", [
        swarm(20, {MITE: 40}),
        supply(20, {AURA_MANTA: 4, MITE: 10}, MAIN_GUN),
        elite(25, {BROOD: 1, AURA_MANTA: 4, MITE: 9}),
        swarm(20, {MITE: 100}),
        supply(25, {AURA_MANTA: 6, STINGER: 9}, DRONES),
        Wave(30, {BROOD: 2, AURA_MANTA: 3, MITE: 9}),
        swarm(25, {MITE: 90, STINGER: 40}),
        elite(30, {BROOD: 3, AURA_MANTA: 3, STINGER: 6}),
        boss({QUEEN: 1, BROOD: 1, AURA_MANTA: 3, MITE: 10}),
        reinforcements({AURA_MANTA: 5, MITE: 18}),
    ]),
    ("Battle", [
        Wave(20, {FRIGATE: 4, GUNBOAT: 7}),
        supply(30, {CRUISER: 1, FRIGATE: 5, GUNBOAT: 5}, MAIN_GUN),
        Wave(25, {FRIGATE: 12, GUNBOAT: 3}),
        elite(35, {CRUISER: 2, SIEGE: 1, FRIGATE: 3, GUNBOAT: 4}),
        supply(20, {GUNBOAT: 50, LANCER: 10}, MISSILES),
        Wave(35, {CARRIER: 2, FRIGATE: 6, GUNBOAT: 5}),
        swarm(25, {GUNBOAT: 100}),
        elite(40, {CRUISER: 2, SIEGE: 2, FRIGATE: 4, GUNBOAT: 4}),
        boss({DREADNOUGHT: 1, CRUISER: 1, FRIGATE: 4, GUNBOAT: 6}),
        reinforcements({SIEGE: 2, FRIGATE: 4, GUNBOAT: 7}),
    ]),
    ("Survival", [
        Wave(15, {STINGER: 30}),
        supply(20, {MANTA: 5, STINGER: 8}, MAIN_GUN),
        elite(25, {SPINE: 1, AURA_MANTA: 4, STINGER: 8}),
        swarm(15, {MITE: 100}),
        supply(25, {CRAB: 2, MANTA: 4, MITE: 7}, SHIELD),
        Wave(20, {AURA_MANTA: 9, STINGER: 8}),
        elite(30, {SPINE: 3, MANTA: 3, STINGER: 6}),
        swarm(20, {MITE: 100, STINGER: 40}),
        Wave(30, {BROOD: 3, AURA_MANTA: 4, MITE: 7}),
        boss({KRAKEN: 1, SPINE: 2, MANTA: 3, STINGER: 6}),
        reinforcements({CRAB: 2, AURA_MANTA: 4, MITE: 9}),
    ]),
    ("Mission", [
        Wave(15, {RAIDER: 30, LANCER: 8}),
        supply(15, {FRIGATE: 6, RAIDER: 8}, MAIN_GUN),
        swarm(15, {RAIDER: 90, LANCER: 8}),
        elite(25, {CARRIER: 2, FRIGATE: 4, RAIDER: 7}),
        supply(15, {FRIGATE: 8, RAIDER: 8, LANCER: 2}, PIERCING_RAIN),
        swarm(20, {RAIDER: 130}),
        Wave(25, {CRUISER: 3, FRIGATE: 4, RAIDER: 6}),
        Wave(15, {RAIDER: 60, LANCER: 20}),
        elite(30, {CARRIER: 2, SIEGE: 2, FRIGATE: 4, RAIDER: 5}),
        boss({SUPERCARRIER: 1, CARRIER: 2, FRIGATE: 4, RAIDER: 6}),
        reinforcements({CRUISER: 2, FRIGATE: 4, RAIDER: 9, LANCER: 1}),
    ]),
    ("Survival", [
        swarm(15, {MITE: 50}),
        supply(20, {AURA_MANTA: 6, MITE: 10}, MAIN_GUN),
        swarm(20, {MITE: 110}),
        elite(25, {BROOD: 2, AURA_MANTA: 4, MITE: 8}),
        supply(20, {AURA_MANTA: 8, STINGER: 10}, MISSILES),
        swarm(20, {MITE: 120, STINGER: 40}),
        Wave(30, {BROOD: 2, CRAB: 2, AURA_MANTA: 3, STINGER: 6}),
        swarm(25, {MITE: 190}),
        Wave(20, {MANTA: 14, STINGER: 6}),
        elite(30, {SPINE: 2, CRAB: 2, AURA_MANTA: 4, MITE: 6}),
        boss({QUEEN: 1, BROOD: 2, AURA_MANTA: 4, MITE: 8}),
        reinforcements({BROOD: 2, AURA_MANTA: 4, MITE: 13}),
    ]),
    ("Battle", [
        Wave(20, {FRIGATE: 5, GUNBOAT: 7}),
        supply(25, {CRUISER: 2, FRIGATE: 3, GUNBOAT: 5}, MAIN_GUN),
        Wave(20, {GUNBOAT: 60, LANCER: 12}),
        elite(30, {SIEGE: 3, FRIGATE: 4, GUNBOAT: 5}),
        supply(25, {FRIGATE: 14, GUNBOAT: 5}, SHIELD),
        swarm(20, {GUNBOAT: 130}),
        Wave(30, {CARRIER: 3, FRIGATE: 5, GUNBOAT: 5}),
        elite(35, {CRUISER: 3, SIEGE: 2, FRIGATE: 4, GUNBOAT: 4}),
        swarm(20, {GUNBOAT: 120, LANCER: 20}),
        Wave(35, {CRUISER: 2, CARRIER: 2, SIEGE: 2, FRIGATE: 3, GUNBOAT: 4}),
        boss({DREADNOUGHT: 1, SIEGE: 2, FRIGATE: 5, GUNBOAT: 6}),
        reinforcements({CRUISER: 3, FRIGATE: 5, GUNBOAT: 7}),
    ]),
    ("Battle", [
        Wave(15, {MITE: 30, STINGER: 20}),
        supply(20, {AURA_MANTA: 7, STINGER: 8}, MAIN_GUN),
        elite(25, {CRAB: 2, AURA_MANTA: 4, MITE: 8}),
        swarm(20, {MITE: 140}),
        supply(25, {BROOD: 3, MANTA: 4, STINGER: 6}, PIERCING_RAIN),
        Wave(20, {AURA_MANTA: 14, MITE: 8}),
        elite(30, {SPINE: 4, MANTA: 4, STINGER: 5}),
        swarm(20, {MITE: 130, STINGER: 60}),
        supply(30, {CRAB: 2, BROOD: 2, AURA_MANTA: 4, MITE: 7}, SHIELD),
        swarm(20, {MITE: 210}),
        elite(35, {CRAB: 2, BROOD: 2, SPINE: 2, AURA_MANTA: 4, STINGER: 4}),
        boss({LEVIATHAN: 1, SPINE: 2, AURA_MANTA: 5, MITE: 7}),
        reinforcements({BROOD: 3, AURA_MANTA: 5, STINGER: 8}),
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
