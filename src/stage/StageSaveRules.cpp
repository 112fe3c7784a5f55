// What a save may name of the stage list and the level table.

#include "data/config/GameConfig.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveCheck.h"
#include "engine/assets/Assets.h"
#include "framework/localisation/LocalizationManager.h"
#include "stage/GameStageDAO.h"
#include "stage/GameStageMgr.h"

namespace starwake {
namespace {

using Fault = std::optional<std::string>;

constexpr int mostStars = 3;  // of a mission

/// None before the stage list is read.
std::optional<int> missionCount() {
    if (!GameStageMgr::curr) return std::nullopt;
    const auto missions = GameStageMgr::curr->GetStageDAOs(StageType::Mission);
    if (missions.empty()) return std::nullopt;
    return static_cast<int>(missions.size());
}

/// The waves of that mission's table, or none where the table cannot be told before its war loads: its name
/// may depend on the host's version and channel.
std::optional<int> waveCount(int stageNo) {
    if (!GameStageMgr::curr || !LocalizationManager::Instance) return std::nullopt;
    for (const StagePtr& stage : GameStageMgr::curr->GetStageDAOs(StageType::Mission)) {
        if (stage->stageNo != stageNo) continue;
        const std::string file = split(stage->waveCfgUrl, '/').back();
        if (file.find('{') != std::string::npos) return std::nullopt;
        const std::optional<std::string> text = Assets::text("cfg/waves/" + replaceAll(file, ".csv", ""));
        if (!text) return std::nullopt;
        const auto waves =
            GameStageDAO::LoadWaves(LocalizationManager::Instance->LoadAndSetString(true, *text));
        return static_cast<int>(waves.size());
    }
    return std::nullopt;
}

const SaveCheck progress(SaveCheck::Scope::Record, [](const PlayerData& player) -> Fault {
    const std::optional<int> missions = missionCount();
    if (!missions) return std::nullopt;
    // A win moves the player on to the next mission, and after the last one to the end of the list.
    if (player.currStageNo > *missions + 1)
        return formatText("currStageNo is {0} of {1} missions", player.currStageNo, *missions);
    for (const auto& [stageNo, stars] : player.stageStars) {
        if (stageNo < 1 || stageNo > *missions || stars < 0 || stars > mostStars)
            return formatText("mission {0} has {1} stars", stageNo, stars);
    }
    return std::nullopt;
});

const SaveCheck unfinishedWar(SaveCheck::Scope::UnfinishedWar, [](const PlayerData& player) -> Fault {
    if (const std::optional<int> missions = missionCount();
        missions && (player.wartemp_stageNo < 1 || player.wartemp_stageNo > *missions)) {
        return formatText("its mission is {0} of {1}", player.wartemp_stageNo, *missions);
    }
    if (const std::optional<int> waves = waveCount(player.wartemp_stageNo);
        waves && player.wartemp_currWaveIdx >= *waves) {
        return formatText("its wave is {0} of {1}", player.wartemp_currWaveIdx, *waves);
    }
    if (!GameConfig::curr || GameConfig::curr->LvInStage.empty()) return std::nullopt;
    GameStageDAO levels;
    levels.InitLvExpData(GameConfig::curr->LvInStage);
    if (!levels.lvExp.contains(player.wartemp_lv)) return formatText("its level is {0}", player.wartemp_lv);
    return std::nullopt;
});

}  // namespace
}  // namespace starwake
