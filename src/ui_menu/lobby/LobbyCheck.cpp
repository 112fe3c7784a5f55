// The content check of what the battle lobby finds by names that it builds: the rank badges, the tribute
// icons and the battle's stage. A missing picture logs a warning, which fails the check.
#include "data/config/GameConfig.h"
#include "data/services/ShipInfoServices.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/SmallPanels.h"
#include "ui_menu/lobby/BattleFleet.h"
#include "ui_menu/lobby/UICtrl_Battle.h"
#include "ui_menu/lobby/UICtrl_Ranks.h"

namespace starwake {
namespace {

constexpr int lowestTributeLevel = 1, highestTributeLevel = 4;  // a tribute of no big ship has the lowest

void checkRanks() {
    const RanksModel ranks(Assets::text("Cfg/BattleRanksCfg").value_or(""));
    for (const auto& [level, rank] : ranks) {
        Assets::load<Sprite>(UICtrl_RankIcons::facePath(rank.rankIdx));
        if (UICtrl_RankIcons::hasWings(rank.subLv))
            Assets::load<Sprite>(UICtrl_RankIcons::wingsPath(rank.rankIdx));
    }
}

void checkTributes() {
    std::vector<int> levels{lowestTributeLevel};
    for (const BattleShipWeaponInfo& ship :
         BattleShipService(Assets::text("Cfg/BattleInfo").value_or("[]")).ships)
        levels.push_back(ship.lv);
    for (const int level : levels) {
        if (level < lowestTributeLevel || level > highestTributeLevel) {
            logError("Cfg/BattleInfo: a tribute's level must be from {0} to {1}, not {2}", lowestTributeLevel,
                     highestTributeLevel, level);
        } else {
            Assets::load<Sprite>(UICtrl_BattleTributeItem::iconPath(level));
        }
    }
}

void checkBattleStage() {
    const std::string stages = Assets::text("Cfg/StageData").value_or("");
    for (const std::string& line : split(replaceAll(stages, "\r", ""), '\n')) {
        const std::vector<std::string> cells = split(line, ',');
        if (cells.size() > 1 && cells[1] == UICtrl_Battle_FSSelect::battleStageId) return;
    }
    logError("Cfg/StageData lacks the stage {0}, on which every battle is fought",
             UICtrl_Battle_FSSelect::battleStageId);
}

const ContentCheck lobby("the battle lobby", [] {
    runLogged("Cfg/BattleRanksCfg", checkRanks);
    runLogged("Cfg/BattleInfo", checkTributes);
    checkBattleStage();
});

}  // namespace
}  // namespace starwake
