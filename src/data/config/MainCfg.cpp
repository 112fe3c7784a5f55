/*
 * Turns the configuration texts into the one `MainCfg` that the lookups read. `Load` parses the
 * main text first, stretches its gift lists and joins ships with captains, and then fills the
 * members that have texts of their own. Each failure on that way is thrown again with the file it
 * concerns. `ShipInfo::GetShipId` reads the shared `instance`, so `Load` has to come before it,
 * and `GameConfig::curr` has to be set before `Load`.
 */
#include "data/config/MainCfg.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "engine/assets/Schema.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake {
namespace {

/// Gift levels go on this far past the configured ones, repeating the last.
constexpr std::size_t extraGiftLevels = 100;

// References that `Load` or the getters handed out end with the object here, unless another shared
// pointer still holds it.
const FrameHook resetting(FramePhase::Reset, 180, [] { MainCfg::instance.reset(); });

/// The first list says which level is the last.
void repeatLastLevel(std::string_view gift, std::initializer_list<std::vector<int>*> lists) {
    // Measured before the loop because the first list is itself extended there. With 3 levels it
    // grows to 103 entries, and a size read after that would reject the other lists.
    const std::size_t levels = (*lists.begin())->size();
    for (std::vector<int>* list : lists) {
        // The test for 0 also guards the index below, as `levels - 1` would wrap round to a huge
        // number.
        if (levels == 0 || list->size() < levels) fail("{0}: a list is missing or too short", gift);
        list->insert(list->end(), extraGiftLevels, (*list)[levels - 1]);
    }
}

void joinCaptains(MainCfg& cfg) {
    if (cfg.ship.empty()) fail("ship: the list is missing or empty");
    for (ShipInfo& ship : cfg.ship) {
        // `face` holds a captain's id. If two captains share an id the first one wins, and a ship
        // without a match keeps the captain fields it was parsed with.
        const auto captain = std::ranges::find(cfg.captain, ship.face, &CaptainInfo::captainId);
        if (captain != cfg.captain.end()) ship.SetData(*captain);
    }
}

// Answers a reference into `classes`, which is valid only as long as that map keeps the entry.
const SkillClassTypeData& classById(const SkillClasses& classes, const std::string& classId) {
    const SkillClassTypeData* found = classes.find(classId);
    if (!found) fail("没有找到技能类型{0}", classId);
    return *found;
}

/// Reads one configuration text; a refusal names its file, which the parser does not know.
template <class T>
T fromFile(std::string_view name, std::string_view text) {
    try {
        return fromJson<T>(text);
    } catch (const std::exception& error) {
        fail("Cfg/{0}.json: {1}", name, error.what());
    }
}

}  // namespace

SkillClasses parseSkillClasses(std::string_view text) {
    return fromJson<SkillClasses>(text);
}

const SkillClassTypeData& skillClassOf(const SkillClasses& classes, SkillType type) {
    // The order of the text decides: a skill that is listed in two classes belongs to the earlier
    // one.
    for (const auto& [id, skillClass] : classes) {
        if (std::ranges::count(skillClass.skillType, type) > 0) return skillClass;
    }
    fail("没有找到技能类型{0}", type);
}

void ShipInfo::SetData(const CaptainInfo& captainInfo) {
    faceName = captainInfo.faceName;
    feetSize = captainInfo.feetSize;
    itemSpeed = captainInfo.itemSpeed;
    itemHP = captainInfo.itemHP;
    itemExp = captainInfo.itemExp;
}

std::string ShipInfo::GetShipId(FleetType mFleetType) {
    const std::vector<ShipInfo>& ships = MainCfg::instance->ship;
    // Searches by the ship's own `fleetType`, not by its position in the list, and takes the first
    // match.
    const auto found = std::ranges::find(ships, mFleetType, &ShipInfo::fleetType);
    if (found == ships.end()) fail("找不到舰队类型对应的shipId:{0}", mFleetType);
    return found->id;
}

MainCfg& MainCfg::Load(std::string_view data, std::string_view dataMission, std::string_view dataMissionBy,
                       std::string_view dataSur, std::string_view dataBattle,
                       std::string_view skillClassData) {
    instance = std::make_shared<MainCfg>(fromFile<MainCfg>("Game", data));
    MainCfg& cfg = *instance;

    // These steps work on data from the main text, so what they refuse is reported under the same
    // file name as a parse error.
    try {
        GiftKill& kills = cfg.gift_kill;
        repeatLastLevel("gift_kill", {&kills.count, &kills.reward_d, &kills.reward_g});
        joinCaptains(cfg);
        GiftMission& missions = cfg.gift_mission;
        repeatLastLevel("gift_mission", {&missions.reward_g, &missions.reward_d, &missions.reward_timeD});
    } catch (const std::exception& error) {
        fail("Cfg/Game.json: {0}", error.what());
    }

    cfg.mssionCfg = fromFile<MssionCfg>("GameMission", dataMission);
    cfg.mssionByCgs = fromFile<std::vector<MssionByCfg>>("GameMissionBYCfg", dataMissionBy);
    cfg.surviveCfg = fromFile<SurviveCfg>("GameSurvive", dataSur);
    const std::string& bosses = GameConfig::curr->SurviveBossInfo;
    logInfo("{0}", bosses);
    // Has to follow the assignment of `surviveCfg`, which replaces the whole struct and would wipe
    // the bosses.
    cfg.surviveCfg.bossInfos = fromFile<std::vector<BossVo>>("SurviveBossInfo", bosses);
    cfg.battleCfg = fromFile<BattleCfg>("GameBattle", dataBattle);
    try {
        cfg.mSkillClassTypeData = parseSkillClasses(skillClassData);
    } catch (const std::exception& error) {
        fail("Cfg/SkillClass.json: {0}", error.what());
    }
    return cfg;
}

int MainCfg::GetInitFeetSize(FleetType mFleetType) const {
    // Uses the fleet's number as the position in the list, so reordering the ships changes the
    // answer. A number past the end makes `at` throw.
    return ship.at(static_cast<std::size_t>(mFleetType)).feetSize;
}

const SkillClassTypeData& MainCfg::GetSkillClassDataBySkillId(SkillType type) const {
    return skillClassOf(mSkillClassTypeData, type);
}

const std::string& MainCfg::GetSkillClassName(const std::string& classId) const {
    return classById(mSkillClassTypeData, classId).name;
}

const OrderedMap<std::string, SkillClassTypeDataJbInfo>& MainCfg::GetSkillJB(
    const std::string& classId) const {
    return classById(mSkillClassTypeData, classId).jb;
}

}  // namespace starwake
