/*
 * Ties each configuration text to its name, its format and the string that holds it, and picks the
 * purchase catalogue for the platform. The content check walks the same list, so a text left out
 * of it goes untested.
 */
#include "data/config/GameConfig.h"

#include "framework/util/Utils.h"

namespace starwake {
namespace {

// Code that keeps a reference to one of the texts across a reset must hold its own shared pointer
// to the configuration.
const FrameHook resetting(FramePhase::Reset, 170, [] { GameConfig::curr.reset(); });

}  // namespace

// The entries point into this object, so they must not outlive it. The format decides how the
// content check reads a text: `StageData` is split as CSV, `StageDataBak` is parsed as JSON.
std::vector<CfgFileInfo> GameConfig::getCfgFileInfo() {
    using enum CfgFileType;
    return {
        {"Game", json, &Game},
        {"Gz", json, &Gz},
        {"Qiandao", json, &Qiandao},
        {"IAP", json, &IAP},
        {"IAP_iOS", json, &IAP_iOS},
        {"BattleInfo", json, &BattleInfo},
        {"EmenyInfo", json, &EmenyInfo},
        {"GameBattle", json, &GameBattle},
        {"GameMission", json, &GameMission},
        {"GameMissionBYCfg", json, &GameMissionBYCfg},
        {"GameSurvive", json, &GameSurvive},
        {"StageData", csv, &StageData},
        {"StageDataBak", json, &StageDataBak},
        {"LvInStage", csv, &LvInStage},
        {"LvInStageSurvive", csv, &LvInStageSurvive},
        {"SkillProperties_Mssion_Player", csv, &SkillProperties_Mssion_Player},
        {"SkillProperties_Mssion_Emeny", csv, &SkillProperties_Mssion_Emeny},
        {"SkillProperties_Battle_Player", csv, &SkillProperties_Battle_Player},
        {"SkillProperties_Battle_Emeny", csv, &SkillProperties_Battle_Emeny},
        {"ItemCfg", json, &ItemCfg},
        {"DropObj", json, &DropObj},
        {"BattleRanksCfg", csv, &BattleRanksCfg},
        {"SkillProperties_Survive_Emeny", csv, &SkillProperties_Survive_Emeny},
        {"SkillProperties_Survive_Player", csv, &SkillProperties_Survive_Player},
        {"uiSkillInfo", csv, &uiSkillInfo},
        {"SkillClass", json, &SkillClass},
        {"SurviveBossInfo", json, &SurviveBossInfo},
        {"LiBao", json, &LiBao},
    };
}

const std::string& GameConfig::GetIAPInfoByPlatform() const {
    return Utils::IsApple() ? IAP_iOS : IAP;
}

}  // namespace starwake
