#pragma once

#include "framework/events/EventBus.h"
#include "stage/timers/FireTimers.h"

// The timers of a battle fall due by real time; their inner waits use the battle clock.
namespace starwake {

class DropObjMgr;
class GunShipCtrl_BattleMShip;

/// The battle's countdown, and the gauge of the enemy's main gun. Once the time is out it says so at every
/// run.
class FsmStatusTimer_BattlePerSecond : public FsmStatusTimer, public Object, public IEvtHandle {
public:
    StagePtr currStage;
    Handle<SkillTiggerMgr> skillTiggerE;
    float remainTime = 0;  // seconds
    float battleET;        // the war time at which the battle ends

    FsmStatusTimer_BattlePerSecond(std::string id, std::string name, float interval, StagePtr stage,
                                   Handle<SkillTiggerMgr> computerTrigger, int battleTimeLen);

    void Run() override;
    void OnEvt(RvmMsg& msg) override;

private:
    void PowerPlus() const;
};

/// Keeps pulling the pick-ups to the node "DropBoxhook": in a battle nobody flies out to collect them.
class FsmStatusTimer_BattleDropObjsCome : public FsmStatusTimer {
public:
    bool coming = true;
    Handle<DropObjMgr> dropObjMgr;
    Handle<ShipMover_Leader> leader;
    Handle<Node> mDropBoxhook;

    FsmStatusTimer_BattleDropObjsCome(std::string id, std::string name, float interval,
                                      Handle<DropObjMgr> drops, Handle<ShipMover_Leader> playerLeader);

    void Run() override;
};

/// Fires every skill of its side that is ready, at no target in particular, and gives the mother-ships
/// something to aim at.
class FsmStatusTimer_Battle_Player : public FsmStatusTimer_Player {
public:
    /// These fire only if their row is an active skill.
    std::vector<std::string> noUse;

    using FsmStatusTimer_Player::FsmStatusTimer_Player;

    void Run() override;

protected:
    void TryShot(float period, Handle<ShipMover_Leader> leader) override;

private:
    void OnBattlePlayerMShipAction() const;
    void aim(GunShipCtrl_BattleMShip& ship, ShipType prey) const;
};

/// The computer in a battle: it fires once a wave has started, and sends its rammers after the player's
/// ships.
class FsmStatusTimer_Battle_Emeny : public FsmStatusTimer_Battle_Player {
public:
    float lastRunTimeTryFollow = 0;  // war time

    FsmStatusTimer_Battle_Emeny(std::string id, std::string name, float interval, FiringSide side);

    void Run() override;

protected:
    void TryShot(float period, Handle<ShipMover_Leader> leader) override;

private:
    void TryFollow(float period);
    void TrySFLock() const;
    /// The first charger on the field, which draws every rammer.
    Handle<GunShipCtrl> Try2GetChongji() const;
};

}  // namespace starwake
