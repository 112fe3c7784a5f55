#pragma once

#include <array>

#include "engine/scene/Layers.h"
#include "framework/fsm/FsmStatusTimer.h"
#include "stage/GameStageDAO.h"

namespace starwake {

class Collider;

/// The side that a fire timer plays, and what it needs for that.
struct FiringSide {
    StagePtr stage;
    std::shared_ptr<InStageSkillDomain> skills;
    Force own = Force::ForcePlayer;
    Force enemy = Force::ForceComputer;
    LayerMask enemyLayer;
    Handle<SkillTiggerMgr> trigger;
    Handle<UnitRegiterMgr> registry;
    Handle<ShipMover_Leader> playerLeader;
};

/// Fires those of the player's skills that have no button at the nearest enemy on screen.
class FsmStatusTimer_Player : public FsmStatusTimer {
public:
    StagePtr currStage;
    std::shared_ptr<InStageSkillDomain> skillDomain;
    Handle<SkillTiggerMgr> skillMgr;
    Handle<UnitRegiterMgr> unitRegiterMgr;
    Force forceSrc;
    Force forceEmeny;
    LayerMask emenyLayer;
    Handle<ShipMover_Leader> playerLeader;
    float lastRunTimeTryShot = 0;  // war time

    FsmStatusTimer_Player(std::string id, std::string name, float interval, FiringSide side);

    void Run() override;

protected:
    /// Whether `period` seconds of war have passed since `lastRun`, which then becomes now.
    static bool isDue(float& lastRun, float period);
    /// Takes the side's trigger from the scene, and starts all its cooldowns.
    void findSkillTrigger();
    /// At most once in `period` seconds, looks for a target round that leader and fires at it.
    virtual void TryShot(float period, Handle<ShipMover_Leader> leader);
    /// Requests every skill that is ready and fires by itself.
    void TryShot(Handle<GunShipCtrl> target);
    Handle<GunShipCtrl> GetNeedestOne(std::span<const Handle<Collider>> colliders) const;

private:
    std::array<Handle<Collider>, 50> hitColliders;
};

/// All that the computer decides: it warns of its main gun, keeps its waves after the player, fires, and
/// spurs its swarms on.
class FsmStatusTimer_Emeny : public FsmStatusTimer_Player {
public:
    float lastRunTimeTryWarnning = 0;  // war times
    float lastRunTimeTryFollow = 0;
    float lastRunTimeTry2AddSpeed = 0;

    using FsmStatusTimer_Player::FsmStatusTimer_Player;

    void Run() override;

protected:
    void TryShot(float period, Handle<ShipMover_Leader> leader) override;

private:
    void warnOfMainGun() const;
    void followPlayer() const;
    void spurSwarm() const;
};

}  // namespace starwake
