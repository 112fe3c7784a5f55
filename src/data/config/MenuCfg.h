#pragma once

#include <string>
#include <vector>

#include "data/ItemVo.h"

// The records of the main configuration text: what the menus offer.
namespace starwake {

enum class Evts;

/// A one-time reward that is offered once a certain message has been reported to the host.
struct ActivityVO {
    Evts evt{};
    std::string id;
    std::string titleBig;
    std::string titleS;
    std::string desc;
    std::vector<ItemVo> itemData;

    static void describe(Schema<ActivityVO>& s);
};

/// The kill gifts, indexed by the player's `killLv`.
struct GiftKill {
    std::vector<int> count;
    std::vector<int> reward_g;
    std::vector<int> reward_d;

    static void describe(Schema<GiftKill>& s);
};

/// The mission gifts, indexed by stage number.
struct GiftMission {
    std::vector<int> reward_g;
    std::vector<int> reward_d;
    std::vector<int> reward_timeD;

    static void describe(Schema<GiftMission>& s);
};

/// The gift for a number of watched adverts.
struct GiftAdCount {
    int count = 5;
    int reward_g = 0;
    int reward_d = 0;

    static void describe(Schema<GiftAdCount>& s);
};

/// The store's daily gifts of gold (g), diamonds (d) and time gems (td). Cooldowns are seconds, and a
/// random amount excludes its maximum.
struct GiftDaliy {
    int daliy_g = 0;
    int daliy_g_cd = 0;
    int daliy_td = 0;
    int daliy_td_cd = 0;
    int daliy_td_cd_hadIAP = 0;  // used when the host offers purchases
    int daliy_d = 0;
    int daliy_d_cd = 0;
    int daliy_ad_d_min = 0;
    int daliy_ad_d_max = 0;
    int daliy_ad_d_cd = 0;
    int daliy_ad_g_min = 0;
    int daliy_ad_g_max = 0;
    int daliy_ad_g_cd = 0;

    static void describe(Schema<GiftDaliy>& s);
};

/// The gift code; an empty key turns it off.
struct GiftDouyin {
    std::string gifeKey;
    int reward_d = 0;

    static void describe(Schema<GiftDouyin>& s);
};

/// Fleet upgrades: the bonus of a level in percent, and the gold that it costs.
struct UpdateFeet {
    float plusHP_k = 1;
    float plusSpeed_k = 0.3f;
    float plusExp_k = 1;
    int goldCostK = 50;  // added for each level already bought
    int goldCost = 0;

    static void describe(Schema<UpdateFeet>& s);
};

/// The lottery of the skill slots.
struct SkillItemPool {
    float d_CostLvK = 1;
    int d_Cost = 0;            // diamonds
    std::vector<int> qz;       // the weights of levels 1, 2, ...
    std::vector<int> godPlan;  // the least level of a player's first draws
    int skillMaxLv = 0;
    std::vector<std::string> pool;

    static void describe(Schema<SkillItemPool>& s);
};

/// A fleet's captain, with the fleet's size and upgrade items.
struct CaptainInfo {
    std::string captainId;
    std::string faceName;
    int feetSize = 0;
    ItemID itemSpeed = ItemID::NO;
    ItemID itemHP = ItemID::NO;
    ItemID itemExp = ItemID::NO;

    static void describe(Schema<CaptainInfo>& s);
};

/// One of the player's flagships, joined with its captain when the configuration loads.
struct ShipInfo : CaptainInfo {
    int stageNoNeed = 0;
    bool show = false;
    std::string id;
    std::string name;
    std::string desc;
    std::string descSurvive;
    std::string face;  // the captain's id
    float atkP = 0;
    float hpP = 0;
    FleetType fleetType = FleetType::A;
    std::vector<ItemVo> itemVos;  // this and `cost` are filled by the upgrade panel
    int cost = 0;

    /// Takes everything of the captain but the id.
    void SetData(const CaptainInfo& captainInfo);
    /// Throws when no ship leads that fleet.
    static std::string GetShipId(FleetType mFleetType);

    static void describe(Schema<ShipInfo>& s);
};

}  // namespace starwake
