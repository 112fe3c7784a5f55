#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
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

constexpr std::string_view mainFile = "Cfg/Game.json", missionFile = "Cfg/GameMission.json";

void require(bool holds, std::string_view file, std::string_view rule) {
    if (!holds) logError("{0}: {1}", file, rule);
}

/// A missing picture logs a warning, which fails the check.
void requirePicture(std::string_view folder, std::string_view name) {
    Assets::load<Sprite>(formatText("{0}{1}", folder, name));
}

void checkSettings(const MainCfg& cfg) {
    const MssionCfg& mission = cfg.mssionCfg;
    require(std::ssize(cfg.ship) == playerFleets, mainFile, "ship must list six fleets");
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
    require(
        std::min({enemy.maxEmeny, enemy.s_base_hp, enemy.m_base_hp, enemy.b_base_hp, enemy.boss_base_hp}) > 0,
        missionFile, "maxEmeny and the base hit points must be set");
    for (const BossVo& boss : cfg.surviveCfg.bossInfos) requirePicture("T/Boss/", boss.icon);
}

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
    if (file.type == CfgFileType::json) {
        const Json table = Json::parse(*file.text);
        return table.isObject() ? table.members().size() : table.items().size();
    }
    const CsvTable rows = CsvHelper::splitTable(replaceAll(*file.text, "\r", ""), "\n");
    return static_cast<std::size_t>(std::ranges::count_if(
        std::span(rows).subspan(std::min<std::size_t>(rows.size(), 1)),
        [](const std::vector<std::string>& row) { return row.size() > 1 || !trimmed(row[0]).empty(); }));
}

void checkRows(GameConfig& texts) {
    for (const CfgFileInfo& file : texts.getCfgFileInfo()) {
        if (std::ranges::count(tablesNeedingRows, file.name) == 0) continue;
        runLogged("Cfg/" + file.name, [&file] {
            if (rowsOf(file) == 0) logError("Cfg/{0} has no rows, and the game needs some", file.name);
        });
    }
}

void checkConfiguration() {
    GameConfig::curr = std::make_shared<GameConfig>();
    GameConfig& texts = *GameConfig::curr;
    GameConfigMgr({}, "", "", GameConfig::curr).LoadByRes("Cfg/{0}", [](GameConfigBase&) {});
    for (const CfgFileInfo& file : texts.getCfgFileInfo()) {
        if (file.type == CfgFileType::json)
            runLogged("Cfg/" + file.name, [&file] { Json::parse(*file.text); });
    }
    checkRows(texts);
    checkSettings(MainCfg::Load(texts.Game, texts.GameMission, texts.GameMissionBYCfg, texts.GameSurvive,
                                texts.GameBattle, texts.SkillClass));
    checkShips(EmenyShipInfoService(texts.EmenyInfo).shipList);
    checkShips(BattleShipService(texts.BattleInfo).ships);
    checkStore(IapService(texts.IAP, texts.LiBao));
    checkStore(IapService(texts.IAP_iOS, texts.LiBao));
}

const ContentCheck configuration("configuration", checkConfiguration);

}  // namespace
}  // namespace starwake
