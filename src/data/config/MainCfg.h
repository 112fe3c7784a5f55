#pragma once

#include <memory>

#include "data/config/MenuCfg.h"
#include "data/config/SkillClassTypeData.h"
#include "data/config/WarCfg.h"

namespace starwake {

/// The typed main configuration, built once from the configuration texts and then read by everything.
struct MainCfg {
    static inline std::shared_ptr<MainCfg> instance;

    int initG = 0;  // the gold, diamonds and time gems of a new player
    int initD = 0;
    int initTimeD = 0;
    std::vector<ActivityVO> activity;
    GiftKill gift_kill;
    GiftMission gift_mission;
    GiftAdCount gift_adcount;
    GiftDaliy gift_daliy;
    GiftDouyin gift_Douyin;
    UpdateFeet updateFeet;
    SkillItemPool skillItem;
    std::vector<ShipInfo> ship;  // fleets A to F, in that order
    std::vector<CaptainInfo> captain;

    // Each from a text of its own
    BattleCfg battleCfg;
    MssionCfg mssionCfg;
    std::vector<MssionByCfg> mssionByCgs;
    SkillClasses mSkillClassTypeData;
    SurviveCfg surviveCfg;

    /// Builds `instance`; the survival bosses come from `GameConfig::curr`. Throws for a faulty text.
    static MainCfg& Load(std::string_view data, std::string_view dataMission, std::string_view dataMissionBy,
                         std::string_view dataSur, std::string_view dataBattle,
                         std::string_view skillClassData);

    // These throw for an unknown fleet, skill or class.
    int GetInitFeetSize(FleetType mFleetType) const;
    const SkillClassTypeData& GetSkillClassDataBySkillId(SkillType type) const;
    const std::string& GetSkillClassName(const std::string& classId) const;
    const OrderedMap<std::string, SkillClassTypeDataJbInfo>& GetSkillJB(const std::string& classId) const;

    static void describe(Schema<MainCfg>& s);
};

}  // namespace starwake
