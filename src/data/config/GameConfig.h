#pragma once

#include "framework/config/GameConfigMgr.h"

namespace starwake {

/// The configuration texts as they were read. Each field is named after its file under assets/Cfg; the
/// formats belong to their readers.
class GameConfig : public GameConfigBase {
public:
    static inline std::shared_ptr<GameConfig> curr;

    std::string Game;
    std::string Gz;
    std::string Qiandao;
    std::string IAP;
    std::string IAP_iOS;
    std::string BattleInfo;
    std::string EmenyInfo;
    std::string GameBattle;
    std::string GameMission;
    std::string GameMissionBYCfg;
    std::string GameSurvive;
    std::string StageData;
    std::string StageDataBak;
    std::string LvInStage;
    std::string LvInStageSurvive;
    std::string SkillProperties_Mssion_Player;
    std::string SkillProperties_Mssion_Emeny;
    std::string SkillProperties_Battle_Player;
    std::string SkillProperties_Battle_Emeny;
    std::string ItemCfg;
    std::string DropObj;
    std::string BattleRanksCfg;
    std::string SkillProperties_Survive_Emeny;
    std::string SkillProperties_Survive_Player;
    std::string uiSkillInfo;
    std::string SkillClass;
    std::string SurviveBossInfo;
    std::string LiBao;

    std::vector<CfgFileInfo> getCfgFileInfo() override;

    /// The purchase catalogue of this platform.
    const std::string& GetIAPInfoByPlatform() const;
};

}  // namespace starwake
