#pragma once

#include "driver/GameState.h"
#include "stage/GameStageDAO.h"
#include "stage/timers/FireTimers.h"

namespace starwake {

class AnalysisMgr;
class AudioListener;

/// What the states of all three kinds of play share: the stage with its services, the steps of loading that
/// do not differ, and the clearing up afterwards.
class WarState : public GameState {
public:
    using GameState::GameState;

    StagePtr stage;
    Handle<ShipMover_Leader> playerLeaderShip;  // none until the player's fleet stands
    Handle<GunShipCtrl> playerShip;
    std::shared_ptr<InStageSkillDomain> skillDomainP;
    std::shared_ptr<InStageSkillDomain> skillDomainE;
    std::shared_ptr<InStageItemDomain> itemDomain;
    std::shared_ptr<InStageShipDomain> shipDomain;
    std::shared_ptr<InStageSkyBoxDomain> skyBoxDomain;
    Handle<UnitRegiterMgr> unitRegiterMgr;
    Handle<SkillTiggerMgr> playerSkillMgr;
    Handle<SkillTiggerMgr> aiSkillMgr;
    Handle<AudioListener> mAudioListener;
    std::shared_ptr<AnalysisMgr> analysisMgr;
    Handle<ObjPool> mPoolMgr;
    std::vector<Handle<Node>> mgrObjs;

    // The shares that the player's upgrades add: a hundredth for each upgrade, times the factor.
    static float GetPlusHP(FleetType fleet, float factor);
    static float GetPlusSpeed(FleetType fleet, float factor);
    static float GetPlusExp(FleetType fleet, float factor);
    static void KillAllEmenySShip();

protected:
    /// Starts fresh statistics, listens on both topics, and takes the stage that the parameters name.
    void openStage();
    static std::shared_ptr<InStageSkillDomain> createSkillDomain(const std::string& table, Force force);
    void createDomains();
    /// Makes a manager object, which the state destroys when it exits.
    Handle<Node> addManager(std::string_view path, std::string name);
    /// Adds a manager made elsewhere to those destroyed on exit. The states live for the whole run.
    std::function<void(Handle<Node>)> keepManager();
    /// Gives the stage its tables and managers. It hands back the registry and the skill triggers once it is
    /// built.
    void connectStage();
    void loadWaveTable() const;
    /// The formation slots of the player's fleet; fills in the formation's measures and the side.
    std::vector<ShipCfg> layOutPlayerFleet(CreateShipData request) const;
    void closeLoadingScreen() const;
    /// Tells the host that the war has started.
    void reportStageStarted() const;
    static void reportExperience(int needed, int held);
    FiringSide firingSide(Force force) const;

    /// Stops the war, destroys all that belongs to it, counts it and saves.
    void closeWar();
    void CtrlDefaultCamera(bool enabled);
    void ClearMgrsObjs();

private:
    Handle<Node> defaultCamera_;
};

}  // namespace starwake
