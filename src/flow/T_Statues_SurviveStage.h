#pragma once

#include "flow/T_Statues_Stage.h"

namespace starwake {

class KizunaSys;
class UICtrl_SkillSelectorSurvive;
class UICtrl_SurBossSelector;

/// Runs a war of survival, which ends only with the flagship. Levels earn skill points that are spent when
/// the next wave starts, damage taken charges the fleet's power, and the bosses that the player calls earn
/// extra seconds.
class T_Statues_SurviveStage : public T_Statues_Stage {
public:
    using T_Statues_Stage::T_Statues_Stage;

    // These two carry over into the next war.
    float power = 0;      // 0 to 100
    int skillCanGet = 0;  // skill points

    Handle<UICtrl_SkillSelectorSurvive> mSkillSelectorSurvive;
    Handle<UICtrl_SurBossSelector> mUICtrl_SurBossSelector;
    Handle<KizunaSys> kizunaSys;
    float timeAdd = 0;         // seconds earned from bosses
    float nextSelectBoss = 0;  // war time after which a boss can be called

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnEvt(RvmMsg& msg) override;

    /// Gives what a bond gives. Throws for an unknown bond.
    void EvtActionKizuna(const std::string& kizunaActId) const;
    static void KillAllShip(ShipType shipType);

protected:
    // Loading

    void SendStatusMsg_Start() override;
    std::string GetStageTypePath() const override { return std::string(WarAssets::survivalType); }
    std::shared_ptr<InStageSkillDomain> CreateInStageSkillDomainP() override;
    std::shared_ptr<InStageSkillDomain> CreateInStageSkillDomainE() override;
    Routine LoadMgrObjs() override;
    void InitStageLv() override;
    Routine LoadUI() override;
    void InitDropObjMgr() override;
    void SendStatusMsg_Success() override;
    Routine AddTimers() override;

    // The war

    void OnPlayerFail() override;
    void ShowLosePanel() override;
    void ExitStage(StageResult result, bool isDebug) override;

    // Skills

    void SetSkills() override;
    void InitSkill() override;
    void OnLevelup() override { ++skillCanGet; }
    void Try2ShowNextSelector() override {}
    void ShowSkillSelector() override;

    // A war of survival is never stored or resumed.

    void Try2SetOldData() override {}
    Routine Try2RestartOldWar() override { co_await nextFrame(); }
    Routine Try2RestartOldWar_OnStarted() override { co_await nextFrame(); }
    Routine Try2RestartOldWar_DropObjs() override;
    void SaveStageData() override {}

private:
    void onUnitHit(const RvmMsg& msg);
    void Add2Power(float damage, float gain);

    void pickOffer(const std::shared_ptr<SkillInfo>& skill);
    void takeAllOffers(const std::vector<std::shared_ptr<SkillInfo>>& offers);
    void GetAllExp() const;

    void InitBossData();
    void showBossButton(bool shown) const;
    void OnDead(Handle<GunShipCtrl> ship);
};

}  // namespace starwake
