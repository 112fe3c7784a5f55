/*
 * Loads the configuration texts into GameConfig::curr and tests them in steps, from raw text to
 * built objects. JSON syntax and row counts come first, then the settings and the rank growth, and
 * last the pictures that ships and store entries name. A broken rule is logged and the pass goes
 * on, so one run can report several faults. checkConfiguration sets the order, and the object at
 * the end hands it to the content checks.
 */
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/player/SaveCheck.h"
#include "data/services/IapService.h"
#include "data/services/ShipInfoServices.h"
#include "engine/ui/Sprite.h"
#include "framework/config/Csv.h"

// The content check of the main configuration and the catalogues: they parse, hold what has no usable
// default, and name pictures that exist.
namespace starwake {
namespace {

constexpr int playerFleets = 6;
constexpr int pooledEscorts = 200;

constexpr std::string_view mainFile = "Cfg/Game.json", missionFile = "Cfg/GameMission.json",
                           battleFile = "Cfg/GameBattle.json";

// Only logs, so the caller carries on after a broken rule. Code that follows a call must not count
// on the rule being true.
void require(bool holds, std::string_view file, std::string_view rule) {
    if (!holds) logError("{0}: {1}", file, rule);
}

/// A missing picture logs a warning, which fails the check.
void requirePicture(std::string_view folder, std::string_view name) {
    // The sprite itself is not used; the load is made for the warning that a missing picture
    // causes. An empty folder means that the name already holds the whole path.
    Assets::load<Sprite>(formatText("{0}{1}", folder, name));
}

// A gift or a start amount is added to what the player holds: below 0 it takes, and near the largest whole
// number it wraps. No gift of the game comes near these.
constexpr int mostInAGift = 1'000'000;
// 604,800 seconds, and a cooldown of exactly that length still passes.
constexpr int longestCooldown = 7 * 24 * 3600;  // seconds

/// Each amount is from 0 to the most that one gift may hold.
void requireAmounts(std::string_view file, std::initializer_list<std::pair<std::string_view, int>> amounts) {
    for (const auto& [name, amount] : amounts) {
        // Both ends are allowed: 0 and 1,000,000 pass, -1 and 1,000,001 are logged.
        if (amount < 0 || amount > mostInAGift)
            logError("{0}: {1} must be from 0 to {2}, not {3}", file, name, mostInAGift, amount);
    }
}

// Tests the entries one at a time so that the message can name the place, such as
// `gift_kill.reward_d[3]`. An empty list passes.
void requireAmounts(std::string_view file, std::string_view name, const std::vector<int>& amounts) {
    for (std::size_t i = 0; i < amounts.size(); ++i)
        requireAmounts(file, {{formatText("{0}[{1}]", name, i), amounts[i]}});
}

void checkAmounts(const MainCfg& cfg) {
    requireAmounts(mainFile, {{"initG", cfg.initG}, {"initD", cfg.initD}, {"initTimeD", cfg.initTimeD}});
    requireAmounts(mainFile, "gift_kill.reward_g", cfg.gift_kill.reward_g);
    requireAmounts(mainFile, "gift_kill.reward_d", cfg.gift_kill.reward_d);
    requireAmounts(mainFile, "gift_mission.reward_g", cfg.gift_mission.reward_g);
    requireAmounts(mainFile, "gift_mission.reward_d", cfg.gift_mission.reward_d);
    requireAmounts(mainFile, "gift_mission.reward_timeD", cfg.gift_mission.reward_timeD);
    const GiftAdCount& adverts = cfg.gift_adcount;
    requireAmounts(mainFile, {{"gift_adcount.count", adverts.count},
                              {"gift_adcount.reward_g", adverts.reward_g},
                              {"gift_adcount.reward_d", adverts.reward_d}});
    const GiftDaliy& daily = cfg.gift_daliy;
    requireAmounts(mainFile, {{"gift_daliy.daliy_g", daily.daliy_g},
                              {"gift_daliy.daliy_td", daily.daliy_td},
                              {"gift_daliy.daliy_d", daily.daliy_d},
                              {"gift_daliy.daliy_ad_d_min", daily.daliy_ad_d_min},
                              {"gift_daliy.daliy_ad_d_max", daily.daliy_ad_d_max},
                              {"gift_daliy.daliy_ad_g_min", daily.daliy_ad_g_min},
                              {"gift_daliy.daliy_ad_g_max", daily.daliy_ad_g_max}});
    // Cooldowns are tested apart from the amounts because they have a limit of their own, in
    // seconds.
    for (const auto& [name, seconds] : {std::pair{"daliy_g_cd", daily.daliy_g_cd},
                                        {"daliy_td_cd", daily.daliy_td_cd},
                                        {"daliy_td_cd_hadIAP", daily.daliy_td_cd_hadIAP},
                                        {"daliy_d_cd", daily.daliy_d_cd},
                                        {"daliy_ad_d_cd", daily.daliy_ad_d_cd},
                                        {"daliy_ad_g_cd", daily.daliy_ad_g_cd}}) {
        if (seconds < 0 || seconds > longestCooldown)
            logError("{0}: gift_daliy.{1} must be from 0 to {2} seconds, not {3}", mainFile, name,
                     longestCooldown, seconds);
    }
    if (daily.daliy_ad_d_min > daily.daliy_ad_d_max || daily.daliy_ad_g_min > daily.daliy_ad_g_max)
        logError("{0}: a daily advert gift's minimum must not be above its maximum", mainFile);
    // Starts at the second entry, so a list with one entry or none passes. Equal neighbours pass
    // too.
    for (std::size_t i = 1; i < cfg.gift_kill.count.size(); ++i) {
        if (cfg.gift_kill.count[i] < cfg.gift_kill.count[i - 1])
            logError("{0}: gift_kill.count must not fall, and entry {1} is below the one before", mainFile,
                     i);
    }
}

/// The highest rank of the rank table, or 0. Its rows are checked with the lobby.
int topRank(const std::string& ranks) {
    int top = 0;
    const CsvTable rows = CsvHelper::splitTable(replaceAll(ranks, "\r", ""), "\n");
    // Row 0 is the heading. A first cell that is not a number counts as 0, so a blank last line
    // does no harm, and the rows need not be sorted.
    for (std::size_t row = 1; row < rows.size(); ++row)
        top = std::max(top, tryParseInt(rows[row][0]).value_or(0));
    return top;
}

/// Every rank of the rank table must be one that a battle can be won at, or those above it are out of reach.
void checkRankGrowth(const MainCfg& cfg, const std::string& ranks) {
    const float growth = cfg.battleCfg.warEmeny.bossHpK;
    const int top = topRank(ranks);
    // The sign is tested first, so mostBattleRank is not called with a growth below 0.
    if (growth >= 0 && mostBattleRank(growth) >= top) return;
    const std::string why =
        growth < 0 ? std::string("below 0 the flagship's life shrinks with the rank, to nothing")
                   : formatText(
                         "the flagship at rank {0} would have more than {1} times its first life, and "
                         "no battle is won there",
                         top, mostFlagshipGrowth);
    // The limit is the growth at which 1 + growth × top rank equals mostFlagshipGrowth. At a top
    // rank of 20 that is a twentieth of mostFlagshipGrowth - 1. A table without ranks gives 0,
    // which is raised to 1 to avoid dividing by zero.
    logError("{0}: warEmeny.bossHpK must be from 0 to {1}, not {2}: {3}", battleFile,
             (mostFlagshipGrowth - 1) / static_cast<float>(std::max(top, 1)), growth, why);
}

void checkSettings(const MainCfg& cfg) {
    checkAmounts(cfg);
    const MssionCfg& mission = cfg.mssionCfg;
    require(std::ssize(cfg.ship) == playerFleets, mainFile, "ship must list six fleets");
    // Runs over the ships that are there and not up to playerFleets, since a wrong count has been
    // logged but has not ended the check.
    for (int fleet = 0; fleet < std::ssize(cfg.ship); ++fleet) {
        const ShipInfo& ship = cfg.ship[fleet];
        require(ship.fleetType == static_cast<FleetType>(fleet), mainFile,
                "ship must list the fleets in the order A to F");
        require(ship.feetSize > 0, mainFile, "every ship needs a captain with a fleet size");
        requirePicture("T/face/", ship.face);
    }
    require(std::ssize(mission.warPlayer.fsHp) >= playerFleets &&
                std::ssize(mission.warPlayer.fsSpeed) >= playerFleets,
            missionFile, "fsHp and fsSpeed need an entry for each fleet");
    require(mission.maxFleetSize > 0 && mission.maxFleetSize <= pooledEscorts, missionFile,
            "maxFleetSize must fit the pool");
    const WarCfgEmeny& enemy = mission.warEmeny;
    // The smallest of the five stands for them all: if it is above 0, so are the others. The
    // message therefore does not say which one failed.
    require(
        std::min({enemy.maxEmeny, enemy.s_base_hp, enemy.m_base_hp, enemy.b_base_hp, enemy.boss_base_hp}) > 0,
        missionFile, "maxEmeny and the base hit points must be set");
    for (const BossVo& boss : cfg.surviveCfg.bossInfos) requirePicture("T/Boss/", boss.icon);
}

// A template because the enemy and the battle ships come from different services. It needs only
// `shipName` and a list of `weapons` with a `skillResIcon`.
template <class Ship>
void checkShips(const std::vector<Ship>& ships) {
    for (const Ship& ship : ships) {
        requirePicture("T/Ships/", ship.shipName);
        for (const auto& weapon : ship.weapons) requirePicture("T/ItemIcon/", weapon.skillResIcon);
    }
}

void checkStore(const IapService& catalogue) {
    for (const IapVo& product : catalogue.GetData()) {
        requirePicture("", product.res_icon);
        requirePicture("", product.box_icon);
    }
    for (const IapsVo& pack : catalogue.GetData_LiBao()) {
        requirePicture("", pack.box_icon);
        for (const LiBaoItemVo& line : pack.items) requirePicture("", line.res_icon);
    }
}

/// The tables that the game reads rows from, and that it cannot do without: an empty one leaves a page blank
/// or fails a war as it loads. The shop's catalogues may be empty, as on a device without purchases.
constexpr std::string_view tablesNeedingRows[] = {
    "StageData",
    "LvInStage",
    "LvInStageSurvive",
    "BattleRanksCfg",
    "uiSkillInfo",
    "SkillProperties_Mssion_Player",
    "SkillProperties_Mssion_Emeny",
    "SkillProperties_Battle_Player",
    "SkillProperties_Battle_Emeny",
    "SkillProperties_Survive_Player",
    "SkillProperties_Survive_Emeny",
    "BattleInfo",
    "EmenyInfo",
    "SurviveBossInfo",
    "Qiandao",
    "Gz",
    "SkillClass",
    "DropObj",
};

/// Data rows of a table: lines after the heading of a CSV text, entries of a JSON array or object.
std::size_t rowsOf(const CfgFileInfo& file) {
    // An object has members where an array has items, so each kind is counted by its own list.
    if (file.type == CfgFileType::json) {
        const Json table = Json::parse(*file.text);
        return table.isObject() ? table.members().size() : table.items().size();
    }
    const CsvTable rows = CsvHelper::splitTable(replaceAll(*file.text, "\r", ""), "\n");
    // An empty table has no heading to skip, and the min keeps the subspan within its bounds. A
    // row with a single blank cell is not counted, so a heading, one data row and a trailing line
    // break give 1.
    return static_cast<std::size_t>(std::ranges::count_if(
        std::span(rows).subspan(std::min<std::size_t>(rows.size(), 1)),
        [](const std::vector<std::string>& row) { return row.size() > 1 || !trimmed(row[0]).empty(); }));
}

void checkRows(GameConfig& texts) {
    for (const CfgFileInfo& file : texts.getCfgFileInfo()) {
        // Names are compared exactly, so an entry of tablesNeedingRows must be spelt as in
        // GameConfig::getCfgFileInfo, or its table is not tested.
        if (std::ranges::count(tablesNeedingRows, file.name) == 0) continue;
        runLogged("Cfg/" + file.name, [&file] {
            if (rowsOf(file) == 0) logError("Cfg/{0} has no rows, and the game needs some", file.name);
        });
    }
}

void checkConfiguration() {
    // Replaces the current configuration, and the new one stays current when the check returns.
    // `texts` refers into it, so `curr` must not be replaced or reset while the steps below run.
    GameConfig::curr = std::make_shared<GameConfig>();
    GameConfig& texts = *GameConfig::curr;
    GameConfigMgr({}, "", "", GameConfig::curr).LoadByRes("Cfg/{0}", [](GameConfigBase&) {});
    for (const CfgFileInfo& file : texts.getCfgFileInfo()) {
        if (file.type == CfgFileType::json)
            runLogged("Cfg/" + file.name, [&file] { Json::parse(*file.text); });
    }
    checkRows(texts);
    // The six texts are all plain strings, so the compiler would not notice two of them swapped.
    const MainCfg& settings = MainCfg::Load(texts.Game, texts.GameMission, texts.GameMissionBYCfg,
                                            texts.GameSurvive, texts.GameBattle, texts.SkillClass);
    checkSettings(settings);
    checkRankGrowth(settings, texts.BattleRanksCfg);
    checkShips(EmenyShipInfoService(texts.EmenyInfo).shipList);
    checkShips(BattleShipService(texts.BattleInfo).ships);
    // Both catalogues are tested whatever the platform, which is why GetIAPInfoByPlatform is not
    // used here.
    checkStore(IapService(texts.IAP, texts.LiBao));
    checkStore(IapService(texts.IAP_iOS, texts.LiBao));
}

const ContentCheck configuration("configuration", checkConfiguration);

}  // namespace
}  // namespace starwake
