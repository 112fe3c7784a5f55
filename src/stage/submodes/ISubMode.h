#pragma once

#include "framework/events/RvmMsg.h"
#include "stage/GameStageDAO.h"

namespace starwake {

class FsmStatusTimer;
class ShipIniter;
class ShipMover_Leader_Player;

using TimerList = std::vector<std::shared_ptr<FsmStatusTimer>>;

/// A set of rules that changes a mission. The mission state calls the hooks, in the order they are declared.
class ISubMode : public Object {
public:
    const std::string Name;  // of the class, as the stage list and the mutation table write it
    bool Enable = true;
    StagePtr currStage;
    Handle<ShipMover_Leader_Player> playerLeaderShip;
    Handle<ShipIniter> mShipIniter;
    Handle<ContainerZD> containerZD;
    Handle<UnitRegiterMgr> targetCtrl;

    virtual void OnStageLoaded(StagePtr stage) { currStage = std::move(stage); }
    /// Answers the panels that it made, for the stage to own.
    virtual std::vector<Handle<Node>> LoadUI() { return {}; }
    /// The player's fleet stands; the war starts when this routine ends.
    virtual Routine OnStartLoaded(StagePtr stage);
    virtual void OnInitSkills(InStageSkillDomain& playerSkills, InStageSkillDomain& enemySkills) {}
    virtual void OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader);
    virtual TimerList AddTimers(StagePtr stage, Handle<ShipMover_Leader> leader,
                                Handle<UnitRegiterMgr> registry, InStageSkillDomain& enemySkills,
                                InStageSkillDomain& playerSkills) {
        return {};
    }
    virtual void OnStartPanelHide() {}
    /// Gets every message of the state, whatever `Enable` says.
    virtual void OnEvt(RvmMsg& msg) {}
    virtual void OnWin(StagePtr stage) {}
    virtual void OnLose(StagePtr stage) {}
    virtual void OnExitStage(StagePtr stage) {}
    virtual void OnStatusQuit(StagePtr stage) {}
    virtual void onDestroy() {}

    /// `OnEvt`, while the sub-mode is enabled.
    void OnEvtGet(RvmMsg& msg) {
        if (Enable) OnEvt(msg);
    }

protected:
    explicit ISubMode(std::string className);
};

/// The rules of an ordinary mission.
class SubMode_Empty : public ISubMode {
public:
    SubMode_Empty() : ISubMode("SubMode_Empty") {}

    void OnStageLoaded(StagePtr) override {}
    Routine OnStartLoaded(StagePtr) override { co_await nextFrame(); }
    void OnStarted(StagePtr, Handle<ShipMover_Leader>) override {}
};

/// Several sub-modes that act together; only the enabled ones get messages.
class ISub_ModeGroup : public ISubMode {
public:
    std::vector<std::shared_ptr<ISubMode>> modes;

    void AddMode(std::shared_ptr<ISubMode> mode) { modes.push_back(std::move(mode)); }
    void Clear() { modes.clear(); }

    void OnStageLoaded(StagePtr stage) override;
    Routine OnStartLoaded(StagePtr stage) override;
    void OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) override;
    TimerList AddTimers(StagePtr stage, Handle<ShipMover_Leader> leader, Handle<UnitRegiterMgr> registry,
                        InStageSkillDomain& enemySkills, InStageSkillDomain& playerSkills) override;
    void OnEvt(RvmMsg& msg) override;
    void OnStatusQuit(StagePtr stage) override;
    void onDestroy() override;

protected:
    using ISubMode::ISubMode;

    /// Fills `modes`.
    virtual void InitSubModeGroup() = 0;

private:
    /// Calls the hook of every member, even when some of them fail.
    void LogIfErr(const std::function<void(ISubMode&)>& hook);
};

namespace SubModeFactory {
/// The empty sub-mode for an empty or unknown name.
std::shared_ptr<ISubMode> NewSubMode(std::string_view name);
}  // namespace SubModeFactory

}  // namespace starwake
