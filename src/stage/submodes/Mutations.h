#pragma once

#include "stage/submodes/ISubMode.h"
#include "stage/submodes/SubModePanel.h"

// The daily mutation challenges.
namespace starwake {

/// What all mutations share: a panel explains the rules, a win ends the day's challenge, and a loss forfeits
/// the spoils.
class ISubMode_DG_BY : public ISubMode {
public:
    explicit ISubMode_DG_BY(std::string className = "ISubMode_DG_BY") : ISubMode(std::move(className)) {}

    std::vector<Handle<Node>> LoadUI() override;
    void OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) override;
    void OnStartPanelHide() override { subModeInfoUI.show(true); }
    void OnWin(StagePtr stage) override;
    void OnLose(StagePtr stage) override { stage->ClearItem(); }

private:
    SubModePanel subModeInfoUI;
};

/// Sinking a bank ship wins the war; other ships drop nothing.
class SubMode_DG_1 : public ISubMode_DG_BY {
public:
    Handle<GunShipCtrl> bankShip;

    explicit SubMode_DG_1(std::string className = "SubMode_DG_1") : ISubMode_DG_BY(std::move(className)) {}

    void OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) override;
    void OnEvt(RvmMsg& msg) override;

protected:
    /// Also disables the sub-mode, so that the win is forced once.
    virtual void EndGameAndPayGold(int gold);
    virtual void CreateShips(Handle<ShipMover_Leader> leader);
    /// Throws when the pool lacks the template.
    virtual Handle<GunShipCtrl> Try2CreateBoss(const std::string& templateName,
                                               Handle<ShipMover_Leader> leader, float radius);
};

/// Minelayers hound a player who has only the main gun; the win pays by the mission's number.
class SubMode_DG_2 : public SubMode_DG_1 {
public:
    Handle<SkillTiggerMgr> skillTiggerMgr;  // the player's

    SubMode_DG_2() : SubMode_DG_1("SubMode_DG_2") {}

    Routine OnStartLoaded(StagePtr stage) override;
    void OnInitSkills(InStageSkillDomain& playerSkills, InStageSkillDomain& enemySkills) override;
    void OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) override;
    void OnEvt(RvmMsg&) override {}
    void OnWin(StagePtr stage) override;

protected:
    virtual int CountGoldPay(int stageNo, int goldPerStage) const { return stageNo * goldPerStage; }
    void CreateShips(Handle<ShipMover_Leader> leader) override;
    Handle<GunShipCtrl> Try2CreateBoss(const std::string& templateName, Handle<ShipMover_Leader> leader,
                                       float radius) override;
};

/// Sinking a whole convoy of cargo ships wins the war.
class SubMode_DG_3 : public SubMode_DG_1 {
public:
    std::vector<Handle<GunShipCtrl>> huochuanList;

    SubMode_DG_3() : SubMode_DG_1("SubMode_DG_3") {}

    void OnEvt(RvmMsg& msg) override;

protected:
    void CreateShips(Handle<ShipMover_Leader> leader) override;
};

}  // namespace starwake
