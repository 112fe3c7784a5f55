#pragma once

#include "engine/system/Enum.h"

namespace starwake {

/// The side that a unit fights for.
NAMED_ENUM(Force, Neutral = 0, ForceComputer = 1, ForcePlayer = 2, Force3 = 3);

/// The class of a unit: FS is a flagship; B, M, S and SS are big, medium, small and tiny ships.
NAMED_ENUM(ShipType, FS = 0, B = 1, M = 2, S = 3, SS = 4, Fighter = 5, Shield = 6, Boss = 9, W = 100,
           None = 999);

/// The player's six fleets, the computer's fleet and the fleet of battle mode.
NAMED_ENUM(FleetType, A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, Enemy = 800, BattleFS = 990);

/// How escorts are arranged around their leader.
NAMED_ENUM(FleetFormationType, Debunching = 0, Cycle = 1, Diamond = 2, Rectangle = 3, RectangleBattle = 11);

/// The kind of play that a stage belongs to.
NAMED_ENUM(StageType, Mission = 0, Battle = 1, EasterEgg = 2, Desserts = 3, Survival = 4, Test = 99);

/// How a war ended.
NAMED_ENUM(StageResult, ExitByPlayer = 0, Win = 1, Lose = 2);

/// What a pick-up gives.
NAMED_ENUM(DropType, Exp = 0, Skill = 1, SkillSelector = 2, HpFull = 3, Item = 4);

/// The quality of an item or skill: common, fine, epic and legendary.
NAMED_ENUM(PzLv, Unknown = 0, PT = 1, YX = 2, SS = 3, CS = 4);

/// The main menu's tabs and full-screen panels.
NAMED_ENUM(MainMenuType, None = -1, Menu_Mission = 0, Menu_BlackTech = 1, Menu_FleetUp = 2, Menu_Store = 3,
           Menu_Battle = 4, Menu_Gz = 8, Start2Play = 99, Panel_FleetSelector = 1001,
           Panel_Battle_FleetCfg = 1002, Panel_Battle_FsList = 1003, Panel_SkillHandBook = 1004,
           Panel_Settings = 1005);

/// What the player can own. A fleet's upgrades are 101 + 10 x fleet index + kind; a big ship's unlock is
/// its item + 100.
NAMED_ENUM(ItemID, NO = 0, Gold = 1, Diamond = 2, TimeD = 3, Item = 30, WangShiBuJi = 31, InStageExp = 90,
           InStageSkillLvup = 91, Item_ShipA_Speed = 101, Item_ShipA_HP = 102, Item_ShipA_Exp = 103,
           Item_ShipB_Speed = 111, Item_ShipB_HP = 112, Item_ShipB_Exp = 113, Item_ShipC_Speed = 121,
           Item_ShipC_HP = 122, Item_ShipC_Exp = 123, Item_ShipD_Speed = 131, Item_ShipD_HP = 132,
           Item_ShipD_Exp = 133, Item_ShipE_Speed = 141, Item_ShipE_HP = 142, Item_ShipE_Exp = 143,
           Item_ShipF_Speed = 151, Item_ShipF_HP = 152, Item_ShipF_Exp = 153, Item_RanSkillItemBase = 10000,
           Item_BattleShip_M = 20001, Item_BattleShip_B_3 = 20100, Item_BattleShip_B_4 = 20101,
           Item_BattleShip_B_5 = 20102, Item_BattleShip_B_6 = 20103, Item_BattleShip_B_7 = 20104,
           Item_BattleShip_unlock_B_3 = 20200, Item_BattleShip_unlock_B_4 = 20201,
           Item_BattleShip_unlock_B_5 = 20202, Item_BattleShip_unlock_B_6 = 20203,
           Item_BattleShip_unlock_B_7 = 20204, NoAd = 700001, AllShip = 700002, AD_R = 8888888,
           UnKonw = 9999999);

}  // namespace starwake
