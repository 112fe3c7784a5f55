#pragma once

#include <deque>

#include "data/GzType.h"
#include "flow/WarAssets.h"
#include "flow/WarState.h"
#include "stage/StagePanels.h"
#include "stage/timers/FireTimers.h"

namespace starwake {

struct DropInfo;
class EmenyShipInfoService;
class FsmStatusTimer_DropObjsCome;
class InStageDropObjDomain;
class ISubMode;
class LockShip;
class MainCameraCtrl;
class SkillInfo;
class TouchPoint;
class UICtrl_EmenyInfoPanel;
class UICtrl_Skill;
class UICtrl_EggBox;
class UICtrl_SkillSelector;
class UICtrl_WinOrLose;

/// Runs one mission: it builds the war a piece in each frame, answers what happens in it, offers skills, and
/// sends the result on. The survival state derives from it and replaces the virtual steps.
class T_Statues_Stage : public WarState, public IWarState {
public:
    using WarState::WarState;

    static constexpr int everyEscort = 999;

    Handle<GunShipCtrl> bossShip;
    Handle<UICtrl_SkillSelector> uICtrl_SkillSelector;
    Handle<UICtrl_WinOrLose> uICtrl_WinOrLose;
    Handle<UICtrl_Skill> ui_skill;
    Handle<UICtrl_EmenyInfoPanel> mUICtrl_EmenyInfoPanel;
    Handle<LockShip> lockShip;
    std::vector<Handle<Node>> uiObjects;  // the war's screens while they load, until the stage takes them
    Handle<TouchPoint> touchPoint;
    Handle<MainCameraCtrl> mMainCameraCtrl;
    std::shared_ptr<FsmStatusTimer_DropObjsCome> mFsmStatusTimer_DropObjsCome;
    std::shared_ptr<EmenyShipInfoService> emenyShipInfoService;
    std::shared_ptr<InStageDropObjDomain> inStageDropObjDomain;
    std::shared_ptr<ISubMode> subModeMgr;
    float plusProperty4PlayerExp = 0;  // bonus share
    int ReBorned = 0;                  // rebirths left
    std::deque<std::function<void()>> ShowSkillSelectorQueue;

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    /// Runs the timers on the battle clock.
    void OnIng(float now) override;
    void OnEvt(RvmMsg& msg) override;
    void LeaveWar(float len, StageResult result, bool isDebug) override;

    /// Ship counts by template name.
    static OrderedMap<std::string, int> GetPlayerFleetData();
    static int GetHpByType4Player(FleetType fleet);
    static float GetSpeedByType4Player(FleetType fleet);
    static void PrintShipCfg(const std::vector<ShipCfg>& slots);

    /// Brings back at most `count` dead escorts of that type; `ShipType::None` brings back all.
    static void RebornSlaves(Handle<ShipMover_Leader> leader, ShipType type, int count);
    /// Reports when the flagship's life crosses a tenth.
    void OnPlayerHpLow(int hp, int maxHp);

protected:
    // Loading

    virtual void SendStatusMsg_Start();
    virtual std::string GetStageTypePath() const { return std::string(WarAssets::missionType); }
    virtual Handle<ObjPool> InitObjPool();
    virtual Routine LoadStage();
    virtual std::shared_ptr<InStageSkillDomain> CreateInStageSkillDomainP();
    virtual std::shared_ptr<InStageSkillDomain> CreateInStageSkillDomainE();
    virtual Routine LoadMgrObjs();
    virtual void InitStageLv();
    virtual Routine LoadUI();
    virtual void InitDropObjMgr();
    virtual void SendStatusMsg_Success();
    virtual Routine AddTimers();

    /// Makes the manager of that name from this kind of stage's "WarCtrl" folder.
    Handle<Node> addWarCtrl(std::string_view name);
    // The steps of `LoadUI` that survival shares
    void loadControlPanel(std::string_view path);
    void loadStageHud(std::string_view path);
    /// The egg box, the flagship's bars, tips, reticle, stick and arrows; answers those that are no panels.
    /// Adds the overlays to `uiObjects`.
    Routine loadOverlays();
    /// Hands `uiObjects` to the stage.
    void finishLoadingUI();
    void createMagnetTimer();

    // The war

    virtual void OnPlayerWin();
    virtual void OnPlayerFail();
    virtual void ShowLosePanel();
    virtual void ExitStage(StageResult result, bool isDebug);
    /// Puts the result keys that every kind of stage has, and answers the dictionary.
    EvtParamPtr putCommonResults(StageResult result, bool isDebug) const;

    // Skills

    virtual void SetSkills();
    virtual void InitSkill();
    virtual void OnLevelup();
    virtual void Try2ShowNextSelector();
    virtual void ShowSkillSelector();
    virtual void OnHaveNewSkill2Select(const RvmMsg& msg, const std::shared_ptr<SkillInfo>& skill);
    /// The skills with which both sides start every kind of stage.
    void giveFirstWeapons() const;
    /// With the torpedo refit, puts the missiles on that button.
    void moveTorpedoesToButton(int slot) const;
    /// Applies those of the skills that act once, when they are obtained.
    void Action4PropertySkill(const std::string& skillId, const std::vector<Boxed>& skills);
    /// The skill that the next offer must hold, or an empty text.
    std::string GetNeedSkillId() const;

    // An unfinished war

    virtual void Try2SetOldData();
    virtual Routine Try2RestartOldWar();
    virtual Routine Try2RestartOldWar_OnStarted();
    virtual Routine Try2RestartOldWar_DropObjs();
    virtual void SaveStageData();

private:
    Routine StartLoad();
    Routine loadWar();
    Routine InitEvts();
    Routine StartStage();
    void setFlagshipProperties(Handle<GunShipCtrl> ship, FleetType fleet) const;
    std::vector<ShipCfg> CreatePlayerFleet(const OrderedMap<std::string, int>& ships,
                                           const ShipTemplates& templates,
                                           FleetFormationType formation) const;
    static std::shared_ptr<ISubMode> NewSubModeByName(const std::string& name);
    static void SetCtrlMode4Scroll(bool follow);
    void SendReport2Ser() const;

    void onStageStarted();
    void onWaveStarted(const WaveDAO& wave);
    void onStageWon();
    void onStageLost();
    void onShipDead(Handle<Node> object);
    void onDropCaught(DropInfo drop);
    void onMagnetSwitched(bool on, bool lasting) const;
    void addSpoils(ItemID stored, ItemID shown, int count) const;
    void Reborn();
    void transferFleetTo(Vec3 position) const;

    void onStageLevelup();
    bool pickSkill(const std::shared_ptr<SkillInfo>& skill);
    void GetAllSkill(const std::vector<std::shared_ptr<SkillInfo>>& skills);
    void closeOffer();
    void applyPropertySkill(const std::string& skillId);
    void InitZD_GZ() const;
    template <class Weapon>
    void refitBullets(GzType refit, std::string_view bullet) const;
    void addRefitShield() const;

    void restoreProgress(const PlayerData& player) const;
    /// Runs a loading step; while an unfinished war is being resumed, one that fails gives the war up.
    Routine resumeOrGiveUp(Routine step);
    /// Drops a stored war that could not be rebuilt and goes back to the menu, which says so.
    void giveUpUnfinishedWar(const std::string& why);

    RoutineId pendingExit_;
    bool resuming_ = false;                                 // an unfinished war is being rebuilt
    std::pair<FleetType, FleetFormationType> chosenFleet_;  // the player's own, before the snapshot's
    bool offerOpen_ = false;
    Handle<UICtrl_EggBox> eggBox_;  // one dialog at a time: an offer waits while it is open
    Evts lastHpStatus = Evts::MsgStr_PlayerHpNotLow;
};

}  // namespace starwake
