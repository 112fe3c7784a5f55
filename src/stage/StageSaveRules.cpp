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

constexpr int mostStars = 3;  // of a mission

/// None before the stage list is read.
std::optional<int> missionCount() {
    if (!GameStageMgr::curr) return std::nullopt;
    const auto missions = GameStageMgr::curr->GetStageDAOs(StageType::Mission);
    if (missions.empty()) return std::nullopt;
    return static_cast<int>(missions.size());
}

bool isChallenge(const std::string& missionId) {
    const auto missions = GameStageMgr::curr->GetStageDAOs(StageType::Mission);
    return std::ranges::any_of(
        missions, [&missionId](const StagePtr& stage) { return stage->canBY && stage->id == missionId; });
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

const SaveCheck progress(SaveCheck::Scope::Record, [](PlayerData& player, SaveFindings& findings) {
    const std::optional<int> missions = missionCount();
    if (!missions) return;
    // A win moves the player on to the next mission, and after the last one to the end of the list.
    keepWithin(player.currStageNo, 1, *missions + 1, 1, "currStageNo", findings);
    keepWithin(player.currStageNo4Gift, 1, player.currStageNo, 1, "currStageNo4Gift", findings);
    raiseWarCount(player, player.currStageNo - 1, findings);  // each mission is won in a war of its own
    if (player.todayBYMissionId && !player.todayBYMissionId->empty() &&
        !isChallenge(*player.todayBYMissionId)) {
        // The stored challenge is offered again until it is won: one that names no challenge never is.
        findings.add("todayBYMissionId", "todayBYMissionId names no daily challenge");
        player.todayBYMissionId.reset();
    }
    std::vector<int> dropped;
    for (auto& [stageNo, stars] : player.stageStars) {
        if (stageNo < 1 || stageNo > *missions) {
            dropped.push_back(stageNo);
        } else {
            keepWithin(stars, 0, mostStars, 0, "stageStars", findings);
        }
    }
    for (const int stageNo : dropped) player.stageStars.erase(stageNo);
    if (!dropped.empty()) findings.add("stageStars", "stars of missions that the list lacks");
});

const SaveCheck unfinishedWar(SaveCheck::Scope::UnfinishedWar, [](PlayerData& player,
                                                                  SaveFindings& findings) {
    if (const std::optional<int> missions = missionCount();
        missions && (player.wartemp_stageNo < 1 || player.wartemp_stageNo > *missions)) {
        findings.add("wartemp_stageNo",
                     formatText("its mission is {0} of {1}", player.wartemp_stageNo, *missions));
        return;
    }
    if (const std::optional<int> waves = waveCount(player.wartemp_stageNo);
        waves && player.wartemp_currWaveIdx >= *waves) {
        findings.add("wartemp_currWaveIdx",
                     formatText("its wave is {0} of {1}", player.wartemp_currWaveIdx, *waves));
    }
    if (!GameConfig::curr || GameConfig::curr->LvInStage.empty()) return;
    GameStageDAO levels;
    levels.InitLvExpData(GameConfig::curr->LvInStage);
    if (!levels.lvExp.contains(player.wartemp_lv))
        findings.add("wartemp_lv", formatText("its level is {0}", player.wartemp_lv));
});

}  // namespace
}  // namespace starwake
