#!/usr/bin/env python3
"""Writes the six skill tables, the skill classes, the handbook table and their texts.

Every skill is described once, below. Upgrade rows add to the base row, and their descriptions are
worded from their numbers, so a text cannot disagree with its row. Run from anywhere; the output goes
to assets/Cfg and assets/Language.
"""

import json
from dataclasses import dataclass, field
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
MISSION, SURVIVAL, BATTLE = "Mssion", "Survive", "Battle"
EVERYWHERE = (MISSION, SURVIVAL, BATTLE)
STAGES = (MISSION, SURVIVAL)
ITEM, ACTIVE, PASSIVE = 0, 1, 2
COMMON, FINE, EPIC, LEGENDARY = 1, 2, 3, 4
COLUMNS = ("id,name,desc,iconResName,ResName,bulletAtk,skillshootShipCount,skillCD,needSkillRiseCount,"
           "inEggBox,inSkillPool,canUse,handTiggerPos,playerLvNeed,lv").split(",")


@dataclass
class Step:
    """One upgrade row: what it adds, and how many rows of the skill must be owned first."""
    need: int
    attack: float = 0
    count: int = 0
    cooldown: int = 0  # milliseconds
    grade: int = COMMON
    reward_in: tuple = ()  # modes in which only a bond grants the row


@dataclass
class Skill:
    """A skill and its base row. Texts are (Chinese, English); "@" breaks a line."""
    short: str
    family: str
    name: tuple
    description: tuple
    modes: tuple
    attack: float = 0
    count: int = 1
    cooldown: int = 0  # milliseconds
    use: int = ACTIVE
    grade: int = FINE
    level: int = 0  # the in-war level from which it is offered
    buttons: dict = field(default_factory=dict)
    offered_in: tuple = EVERYWHERE
    egg: bool = False
    own_icon: str = ""  # when the picture of its short name is something else's
    attack_text: tuple = ("伤害 +{0}", "Damage +{0}")
    count_text: tuple = ("开火舰船 +{0}", "Firing ships +{0}")
    steps: list = field(default_factory=list)

    @property
    def icon(self):
        return self.own_icon or self.short


def repeats(times, grade=COMMON):
    """Further rows of an item skill; each has the base row's effect again."""
    return [Step(need, grade=grade) for need in range(1, times + 1)]


def power(short, name, description, attack=0, count=1):
    """A fleet's survival power. The gauge limits it; the cooldown only swallows a double tap."""
    return Skill(short, "power", name, description, (SURVIVAL,), attack, count, 1000, grade=LEGENDARY,
                 buttons={SURVIVAL: 3}, offered_in=())


def area(short, name, description, attack, attack_text, gain, upgrades):
    return Skill(short, "ly", name, description, (SURVIVAL,), attack, use=PASSIVE, attack_text=attack_text,
                 steps=[Step(need, gain, grade=FINE) for need in range(1, upgrades + 1)])


PLAYER = [
    Skill("qishe", "jingong", ("舰队齐射", "Broadside"),
          ("舰队向前方齐射炮弹", "The fleet fires volleys of shells at the enemy ahead"),
          EVERYWHERE, 12, 8, 500, grade=COMMON, buttons={MISSION: 0, SURVIVAL: 0},
          steps=[Step(1, count=6), Step(1, 5), Step(2, cooldown=-80), Step(3, count=8, grade=FINE),
                 Step(4, 7, grade=FINE), Step(5, cooldown=-90, grade=FINE), Step(6, count=12, grade=EPIC),
                 Step(7, 12, grade=EPIC), Step(8, 18, 16, grade=LEGENDARY)]),
    Skill("jiguangjuji", "jingong", ("激光狙击", "Laser Sniper"),
          ("旗舰与巡洋舰的激光@可贯穿敌舰", "Flagship and cruisers fire lasers that pierce ships"),
          EVERYWHERE, 45, 3, 1300,
          steps=[Step(1, 15), Step(1, cooldown=-200), Step(2, 20), Step(3, 25, grade=FINE),
                 Step(4, cooldown=-200, grade=FINE), Step(5, 35, grade=FINE), Step(6, cooldown=-200, grade=EPIC),
                 Step(7, 70, grade=LEGENDARY), Step(8, 60, 3, grade=LEGENDARY)]),
    Skill("daodan", "jingong", ("追踪导弹", "Homing Missiles"),
          ("旗舰发射六枚导弹@自行追踪目标", "The flagship launches six missiles that seek their own targets"),
          EVERYWHERE, 60, 1, 3200,
          steps=[Step(1, 20), Step(1, cooldown=-500), Step(2, 30), Step(3, cooldown=-500, grade=FINE),
                 Step(4, 40, grade=FINE), Step(5, 50, grade=FINE), Step(6, cooldown=-600, grade=EPIC),
                 Step(7, 100, grade=LEGENDARY), Step(8, 80, cooldown=-400, grade=LEGENDARY)]),
    Skill("chuanciyu", "jingong", ("穿刺雨", "Piercing Rain"),
          ("飞针向两侧散开@再贯穿目标", "Needles fan out and then dive through the target"),
          EVERYWHERE, 32, 1, 4500, level=2,
          steps=[Step(1, 12), Step(1, cooldown=-600), Step(2, 16), Step(3, cooldown=-600, grade=FINE),
                 Step(4, 22, grade=FINE), Step(5, 28, grade=FINE), Step(6, cooldown=-800, grade=EPIC),
                 Step(7, 55, grade=LEGENDARY), Step(8, 45, cooldown=-500, grade=LEGENDARY)]),
    Skill("qijianzhupao", "jingong", ("旗舰主炮", "Main Gun"),
          ("可手动瞄准的巨炮@摧毁一线之敌", "Aim this huge gun by hand to clear a whole line"),
          EVERYWHERE, 900, 1, 8000, grade=EPIC, buttons={MISSION: 1, SURVIVAL: 1},
          steps=[Step(1, 300), Step(1, 150, cooldown=-500), Step(2, 400), Step(3, 200, cooldown=-500, grade=FINE),
                 Step(4, 600, grade=FINE), Step(5, cooldown=-1500, grade=EPIC),
                 Step(6, 400, cooldown=-1500, grade=EPIC), Step(7, 800, cooldown=-2000, grade=LEGENDARY),
                 Step(8, 2000, grade=LEGENDARY, reward_in=(SURVIVAL,))]),
    Skill("hedan", "jingong", ("核弹", "Nuclear Bomb"),
          ("引发巨大的冲击波@横扫整片战场", "A vast shock wave sweeps the field"),
          EVERYWHERE, 400, 1, 45000, grade=LEGENDARY, level=6, buttons={MISSION: 2}, egg=True,
          steps=[Step(1, 200, grade=FINE), Step(2, cooldown=-7000, grade=FINE), Step(3, 400, grade=EPIC),
                 Step(4, cooldown=-10000, grade=LEGENDARY)]),
    Skill("wurenji", "zhanjian", ("无人机", "Drones"),
          ("旗舰放出无人机@自主作战", "The flagship launches drones that fight by themselves"),
          STAGES, 14, 3, 2500, count_text=("无人机 +{0}", "Drones +{0}"),
          steps=[Step(1, count=1), Step(1, 6), Step(2, count=1), Step(3, 8, grade=FINE),
                 Step(4, count=2, grade=FINE), Step(5, 12, grade=FINE), Step(6, count=3, grade=EPIC),
                 Step(7, 25, grade=LEGENDARY)]),
    Skill("hudun", "zhanjian", ("能量护盾", "Energy Shield"),
          ("在前方升起护盾墙@阻挡敌方炮火", "Raises a wall of shields ahead to stop enemy fire"),
          EVERYWHERE, 0, 1, 16000, level=2,
          steps=[Step(need, cooldown=-2500, grade=grade)
                 for need, grade in enumerate((COMMON, FINE, FINE, EPIC), 1)]),
    Skill("xyj", "zhanjian", ("巡洋舰增援", "Cruiser Support"),
          ("最多 2 艘巡洋舰@加入舰队", "Up to 2 more cruisers join the fleet"),
          STAGES, count=2, use=ITEM, steps=repeats(5, FINE)),
    Skill("huwei", "zhanjian", ("护卫舰增援", "Frigate Support"),
          ("最多 15 艘损失的@护卫舰归队", "Up to 15 lost frigates return to formation"),
          STAGES, count=15, use=ITEM, grade=COMMON, level=3, steps=repeats(7)),
    Skill("reborn", "zhanjian", ("舰队重生", "Fleet Rebirth"),
          ("所有损失的@护航舰归队", "Every lost escort rejoins the fleet"),
          STAGES, use=ITEM, grade=EPIC, level=7, steps=repeats(3, EPIC)),
    Skill("speed", "zhanjian", ("引擎强化", "Engine Boost"),
          ("舰队航速 +8%", "Fleet speed +8%"), STAGES, 8, use=ITEM, grade=COMMON, steps=repeats(5)),
    Skill("yushi", "other", ("陨石打击", "Meteor Strike"),
          ("召唤燃烧的陨石@碾过敌群", "Calls down a burning meteor that ploughs through the enemy"),
          EVERYWHERE, 260, 1, 9000, grade=EPIC, level=4,
          steps=[Step(1, 90), Step(1, cooldown=-1000), Step(2, 120), Step(3, cooldown=-1200, grade=FINE),
                 Step(4, 180, grade=FINE), Step(5, cooldown=-1400, grade=EPIC), Step(6, 250, grade=EPIC),
                 Step(7, 400, cooldown=-1400, grade=LEGENDARY)]),
    Skill("heidong", "other", ("黑洞", "Black Hole"),
          ("打开黑洞@无差别吞噬附近舰船", "Opens a black hole that swallows friend and foe nearby"),
          STAGES, 500, 1, 40000, grade=LEGENDARY, level=8, egg=True,
          steps=[Step(need, cooldown=-6000, grade=EPIC) for need in (1, 2, 3)]),
    Skill("shuidi", "other", ("水滴", "Water Drop"),
          ("坚不可摧的探测器@逐一撞毁中小型敌舰", "An unbreakable probe rams small and medium ships one after another"),
          EVERYWHERE, 800, 1, 30000, grade=LEGENDARY, level=7, egg=True,
          steps=[Step(1, 500, grade=FINE), Step(2, cooldown=-5000, grade=FINE), Step(3, 1200, grade=EPIC),
                 Step(4, cooldown=-7000, grade=LEGENDARY)]),
    Skill("gl", "other", ("引力收集", "Gravity Collector"),
          ("拾取范围 +250", "Pick-up range +250"), STAGES, 250, 1, 2000, grade=COMMON,
          attack_text=("拾取范围 +{0}", "Pick-up range +{0}"),
          steps=[Step(1, 150), Step(2, 150), Step(3, 200, grade=FINE), Step(4, 300, grade=EPIC)]),
    Skill("gold", "other", ("军费", "War Chest"),
          ("获得 300 金币", "Gain 300 gold"), STAGES, 300, use=ITEM, grade=COMMON, level=5, own_icon="warchest",
          steps=repeats(9)),
    area("lygr", ("干扰领域", "Jamming Field"),
         ("残骸可能生成领域@其中的敌方护卫舰@无法开火", "Wrecks may leave a field that silences enemy frigates"),
         1, ("领域可干扰@更大一级的舰船", "The field silences the next larger class"), 1, 2),
    area("lyjs", ("减速领域", "Slowing Field"),
         ("残骸可能生成领域@其中敌舰减速至 60%", "Wrecks may leave fields that slow enemies to 60%"),
         60, ("敌舰航速再降低 {0}%", "Slows enemies by a further {0}%"), -12, 4),
    area("lysl", ("撕裂领域", "Rending Field"),
         ("残骸可能生成领域@每秒造成 40 点伤害", "Wrecks may leave a field that deals 40 damage a second"),
         40, ("每秒伤害 +{0}", "Damage / s +{0}"), 40, 6),
    area("lyld", ("充能领域", "Charging Field"),
         ("残骸可能生成领域@旗舰身处其中@可为绝技充能", "Wrecks may leave a field that charges your power while the flagship is inside"),
         6, ("充能更快", "Charges faster"), 3, 4),
    power("timestop", ("环形冲击", "Ring Blast"),
          ("冲击环清除小型敌舰@并吸取掉落物", "A ring wipes out small ships and pulls in pick-ups")),
    power("kysj", ("狂热射击", "Frenzied Fire"),
          ("12 秒内@主炮冷却缩短 85%", "For 12 seconds the main gun's cooldown is 85% shorter"), 12, 85),
    power("boom", ("幻影旗舰", "Phantom Flagship"),
          ("召唤旗舰分身@并肩作战", "A copy of the flagship comes to fight beside you")),
    power("nizhuan", ("逆转", "Reversal"), ("所有损失的护航舰@立即归队", "Every lost escort returns at once"), 2),
    power("wdlc", ("无敌力场", "Invincible Field"),
          ("10 秒内力场吸收炮火@并撞毁敌舰", "For 10 seconds a field absorbs shots and crushes ships"), 10),
    power("swlh", ("死亡莲花", "Death Lotus"),
          ("8 秒内旋转的光刃@切开周围敌舰", "For 8 seconds whirling beams cut down the ships nearby"), 8),
]

# The computer's skills: (bullet damage, firing ships, cooldown in milliseconds) by mode.
# A battle has a hundred mother-ships, and two ships that carry heavy weapons, so more of them fire at once.
FIRING_SHIPS_IN_BATTLE = {"qishe": 60, "jiguangjuji": 8, "daodan": 2, "qijianzhupao": 2, "chuanciyu": 2,
                          "hedan": 2, "yushi": 2, "shuidi": 2}

COMPUTER = {
    "qishe": {MISSION: (6, 8, 800), SURVIVAL: (7, 6, 1000), BATTLE: (5, 60, 1000)},
    "wurenji": {MISSION: (6, 5, 4000), SURVIVAL: (5, 5, 4000)},
    "jiguangjuji": dict.fromkeys(STAGES, (40, 2, 4000)),
    "daodan": dict.fromkeys(STAGES, (45, 1, 8000)),
    "qijianzhupao": {MISSION: (260, 2, 12000), SURVIVAL: (260, 1, 12000), BATTLE: (1500, 1, 25000)},
    "chuanciyu": dict.fromkeys(STAGES, (25, 1, 9000)),
    "hedan": dict.fromkeys(STAGES, (150, 1, 60000)),
}

# Each class's name and its bonds: (different skills needed, action, description).
CLASSES = {
    "jingong": (("进攻", "Assault"), [
        (3, "jingong.jb.0", ("旗舰主炮伤害 +2000", "+2000 main gun damage")),
        (5, "jingong.jb.1", ("召唤一艘幻影旗舰", "Summons a Phantom Flagship"))]),
    "zhanjian": (("战舰", "Battleship"), [
        (2, "zhanjian.jb.0", ("获得水滴", "Grants Water Drop")),
        (4, "zhanjian.jb.1", ("获得舰队重生", "Grants Fleet Rebirth"))]),
    "ly": (("领域", "Field"), [
        (2, "ly.jb.0", ("获得三级引擎强化", "Grants three Engine Boosts")),
        (4, "ly.jb.1", ("获得陨石打击", "Grants Meteor Strike"))]),
    "other": (("特殊", "Special"), []),
    "power": (("绝技", "Power"), []),
}

texts = {}


def key(name, text):
    """Files a text and returns its key. Keys are replaced as substrings, so each ends in a word."""
    texts[f"KEY_Skill_{name}"] = text
    return f"KEY_Skill_{name}"


def name_key(skill):
    return key(f"{skill.short}_Name", skill.name)


def description_key(skill):
    return key(f"{skill.short}_Desc", skill.description)


def step_key(skill, level, step):
    if skill.use == ITEM:
        return description_key(skill)
    gains = [(skill.attack_text, abs(step.attack)), (skill.count_text, step.count),
             (("冷却 -{0} 秒", "Cooldown -{0} s"), -step.cooldown / 1000)]
    # Where the lines are shown as one, "@" becomes a bare comma; hence the space.
    text = tuple("@ ".join(pattern[language].format(f"{amount:g}") for pattern, amount in gains if amount)
                 for language in (0, 1))
    return key(f"{skill.short}_{level}_Desc", text)


def player_rows(skill, mode):
    offered = mode in skill.offered_in
    in_battle = mode == BATTLE  # where the player gains no levels
    count = FIRING_SHIPS_IN_BATTLE.get(skill.short, skill.count) if in_battle else skill.count
    shared = dict(name=name_key(skill), iconResName=skill.icon, canUse=skill.use,
                  playerLvNeed=0 if in_battle else skill.level)
    yield dict(shared, id=f"G2.{skill.short}.0", desc=description_key(skill), bulletAtk=skill.attack,
               skillshootShipCount=count, skillCD=skill.cooldown, needSkillRiseCount=0,
               inEggBox=int(skill.egg), inSkillPool=int(offered), handTiggerPos=skill.buttons.get(mode, ""),
               lv=skill.grade)
    for level, step in enumerate(skill.steps, 1):
        yield dict(shared, id=f"G2.{skill.short}.{level}", desc=step_key(skill, level, step),
                   bulletAtk=step.attack, skillshootShipCount=step.count, skillCD=step.cooldown,
                   needSkillRiseCount=step.need, inEggBox=0,
                   inSkillPool=int(offered and mode not in step.reward_in), lv=step.grade)


def computer_row(short, attack, count, cooldown):
    twin = next(skill for skill in PLAYER if skill.short == short)
    return dict(id=f"G1.{short}.0", name=name_key(twin), desc=description_key(twin), iconResName=short,
                bulletAtk=attack, skillshootShipCount=count, skillCD=cooldown, needSkillRiseCount=0,
                canUse=ACTIVE, lv=COMMON)


def write(path, text):
    (ASSETS / path).write_bytes(text.encode())


def write_table(name, regions):
    padding = "," * (len(COLUMNS) - 1)
    lines = ["Generated by tools/skill_tables.py" + padding, ",".join(COLUMNS)]
    for region, rows in regions.items():
        lines.append(f"{region}.S{padding}")
        lines += [",".join(str(row.get(column, "")) for column in COLUMNS) for row in rows]
        lines.append(f"{region}.E{padding}")
    write(f"Cfg/SkillProperties_{name}.csv", "\n".join(lines) + "\n")


def write_classes():
    classes = {}
    for family, (name, bonds) in CLASSES.items():
        classes[family] = {
            "id": family,
            "name": key(f"Class_{family}_Name", name),
            "skillType": [f"G2_{skill.short}" for skill in PLAYER if skill.family == family],
            "jb": {str(count): {"desc": key(f"Bond_{family}_{count}_Desc", text), "actionId": action}
                   for count, action, text in bonds},
        }
    write("Cfg/SkillClass.json", json.dumps(classes, indent=2) + "\n")


def write_handbook():
    rows = [f"G2.{skill.short}.0,{name_key(skill)},{description_key(skill)},{skill.family},{order},{skill.icon}"
            for order, skill in enumerate(PLAYER, 1)]
    write("Cfg/uiSkillInfo.csv", "\n".join(["id,Name,Desc,classId,sort,IconResName"] + rows))


def main():
    for mode in EVERYWHERE:
        write_table(f"{mode}_Player",
                    {f"G2.{skill.short}": list(player_rows(skill, mode)) for skill in PLAYER if mode in skill.modes})
        write_table(f"{mode}_Emeny", {f"G1.{short}": [computer_row(short, *numbers[mode])]
                                      for short, numbers in COMPUTER.items() if mode in numbers})
    write_classes()
    write_handbook()
    assert not any("," in text for pair in texts.values() for text in pair), "a comma would split its cell"
    rows = [f"{name},,{chinese},{english}" for name, (chinese, english) in texts.items()]
    write("Language/Skills.csv", "\r\n".join(["Key,Note,Chinese,English"] + rows) + "\r\n")


if __name__ == "__main__":
    main()
