#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/system/OrderedMap.h"
#include "framework/Enums.h"

// The tuning of the three kinds of play. Times are seconds, distances world units, chances percent.
namespace starwake {

template <class T>
class Schema;

/// The enemies of a mission.
struct WarCfgEmeny {
    float emenyPlusP = 0;  // added to their strength with each stage
    float sf_initSpeed = 0;
    float sf_aSpeed = 0;
    float sf_maxSpeed = 0;
    int s_base_hp = 0;
    int m_base_hp = 0;
    int b_base_hp = 0;
    int boss_base_hp = 0;
    int maxEmeny = 0;  // alive at once

    static void describe(Schema<WarCfgEmeny>& s);
};

/// The player in a mission.
struct WarCfgPlayer {
    int timeD4All = 1;           // time gems for taking all offered skills
    std::vector<float> fsSpeed;  // this and `fsHp` are indexed by fleet type
    std::vector<int> fsHp;
    float starsHp2 = 0.5f;  // the share of hit points left that earns two stars
    float starsHp3 = 0.95f;

    static void describe(Schema<WarCfgPlayer>& s);
};

/// Offsets from the player's leader in a mission.
struct PostionParams {
    Vec3 eggExitPos{0, 0, -4000};
    Vec3 rebornOffset{0, 0, -4000};
    Vec3 emenyComeOffset{0, 0, 2000};

    static void describe(Schema<PostionParams>& s);
};

/// When and where the hidden egg appears.
struct EggParams {
    int minWaveIdx = 5;
    int maxWaveIdx = 7;
    float posXOffsetRange = 2000;
    float posZOffsetMin = 2000;
    float posZOffsetMax = 3000;

    static void describe(Schema<EggParams>& s);
};

/// The mission settings.
struct MssionCfg {
    int maxFleetSize = 0;
    int maxReBorned = 0;
    bool warCountNeed = true;  // whether the menu's unlock gates apply
    int winK = 3;
    int lose_gold = 600;
    float dropGetSize = 150;
    WarCfgEmeny warEmeny;
    WarCfgPlayer warPlayer;
    PostionParams postionParams;
    EggParams eggParams;
    int leaveWarCD_Lose = 20;
    int leaveWarCD_Win = 6;
    int shipSpecialSpawnChance = 10;
    int shipSpecialNeedStageNo = 4;   // from here on ships with the dodge aura appear
    int shipSpecialNeedStageNo2 = 9;  // and from here on those with the speed aura
    float ranObjPerSecond = 20;
    float ranObj_bomb_time = 4;
    int ranObjNeedStageNo = 5;
    int ranObjNeedStageNo2 = 7;
    float cirRanPosR = 3000;  // the `cirRanPos` members are about waves that come from any side
    int cirRanPosStageNo = 3;
    int cirRanPosWaveIdx = 3;
    int cirRanPosWeight = 20;

    static void describe(Schema<MssionCfg>& s);
};

/// A mutation: a special rule set under which a finished mission is replayed.
struct MssionByCfg {
    std::string id;
    int type = 0;  // only type 0 is drawn as the daily challenge
    std::string subModeName;
    std::string byName;
    std::string byDesc;
    std::string byFullDesc;
    std::string byIconResPath;
    std::string byNewTargetMsg;

    static void describe(Schema<MssionByCfg>& s);
};

/// A boss that the player can call in survival.
struct BossVo {
    std::string id;  // its template's name
    std::string name;
    std::string desc;
    float jiangli = 0;  // the seconds that killing it earns
    std::string icon;

    static void describe(Schema<BossVo>& s);
};

/// The enemies of survival.
struct WarCfgEmenySur {
    float sf_initSpeed = 0;
    float sf_aSpeed = 0;
    float sf_maxSpeed = 0;
    float plasDefK = 0.3f;
    int maxEmenyCount = 1000;
    OrderedMap<ShipType, int> hp;

    static void describe(Schema<WarCfgEmenySur>& s);
};

/// The player in survival.
struct WarCfgPlayerSur {
    float damage2powerK = 300;  // damage for each unit of power
    float dropGetSize = 100;
    int timeD4All = 1;

    static void describe(Schema<WarCfgPlayerSur>& s);
};

/// The survival settings. A `Sur_..._time` is the war time from which that danger appears.
struct SurviveCfg {
    std::vector<BossVo> bossInfos;
    WarCfgEmenySur warEmeny;
    WarCfgPlayerSur warPlayer;
    float reviveIntervalE = 10;
    float cirRanPosR = 3500;
    int shipSpecialSpawnChance = 80;
    float ranObjPerSecond = 20;
    float Sur_JiaSu_time = 240;
    float Sur_shuilei_time = 300;
    float Sur_SanBi_time = 360;
    float Sur_Blackhold_time = 600;
    float BossCD = 60;

    static void describe(Schema<SurviveCfg>& s);
};

/// The enemies of a battle.
struct WarCfgEmenyBattle {
    float sf_maxSpeed = 300;
    float sf_initSpeed = 1;
    float sf_aSpeed = 1;
    Vec3 emenyComeOffsetBattle{0, 0, 8000};
    Vec3 emenyFormatMax{1800, 750, 1200};
    float plasDefK = 0.3f;
    float plusDefKOnDead = 0.5f;
    float bossHpK = 0.15f;

    static void describe(Schema<WarCfgEmenyBattle>& s);
};

/// The player in a battle.
struct WarCfgPlayerBattle {
    Vec3 cameraInitPos{-4900, 540, -6500};
    float getSkillCD = 30;
    OrderedMap<std::string, int> bShipHps;  // by ship name
    Vec3 initPlayerPos{0, 0, -4000};
    float MShipCountUpSpeed = 0.05f;
    float rebornAddTime = 90;

    static void describe(Schema<WarCfgPlayerBattle>& s);
};

/// The settings of battle mode and of its lobby.
struct BattleCfg {
    WarCfgEmenyBattle warEmeny;
    WarCfgPlayerBattle warPlayer;
    float reviveIntervalE = 10;
    float reviveIntervalP = 10;
    int needStars = 4;
    int MaxBattleMShipCount = 2000;  // that a player can hold
    int MaxAtWarMShipCount = 1000;
    int maxTributeCount = 10;
    int minTributeMShipGet = 100;
    int maxTributeMShipGet = 1000;  // excluded
    int mShipTributeLvRanK = 25;    // the chance that a tribute is a big ship
    float dropD_d2k = 0.075f;
    int drop_smallATK = 100;
    int drop_smallAtkK = 15;
    int drop_dMax = 40;
    int drop_dMin = 1;
    int MinBattleStartMShipCount = 500;
    int MaxAtWarBShipCount = 2;
    int selectedBShipCount = 1;

    static void describe(Schema<BattleCfg>& s);
};

}  // namespace starwake
