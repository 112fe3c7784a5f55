#pragma once

#include "framework/fsm/FsmStatusTimer.h"
#include "stage/GameStageDAO.h"

namespace starwake {

class DropObjMgr;
enum class MissionMShipType;

/// The magnet: while it is on, it keeps pulling the pick-ups to the player.
class FsmStatusTimer_DropObjsCome : public FsmStatusTimer {
public:
    bool coming = false;
    Handle<DropObjMgr> dropObjMgr;
    Handle<ShipMover_Leader> leader;

    FsmStatusTimer_DropObjsCome(std::string id, std::string name, float interval, Handle<DropObjMgr> drops,
                                Handle<ShipMover_Leader> playerLeader);

    void Run() override;
    void FroceComeOnce();
};

/// Starts each wave when it is due and the field has room, or early when the last one is wiped out.
class FsmStatusTimer_WaveStart : public FsmStatusTimer {
public:
    float st = 0;  // war time after which the next wave is due
    StagePtr currStage;
    Handle<ShipMover_Leader> playerLeaderShip;

    FsmStatusTimer_WaveStart(std::string id, std::string name, float interval, StagePtr stage,
                             Handle<ShipMover_Leader> playerLeader);

    void Run() override;

    /// Gives a B or S ship its chasing mover; big ships fly at a fraction of `topSpeed`.
    static Handle<ShipMover_Slave> createChaser(GunShipCtrl& ship, float initialSpeed, float acceleration,
                                                float topSpeed);
    /// The mover that the ship has, or else one that slowly closes on the player.
    static Handle<ShipMover_Slave> keepOrCreateDrifter(GunShipCtrl& ship);

protected:
    /// The share of its way to the player that a wave's leader covers in a second.
    static constexpr float waveLeaderSpeed = 0.06f;

    virtual void OnNoEmeny();
    virtual void SetHp(GameStageDAO& stage, Handle<GunShipCtrl> ship);
    virtual int GetMaxEmenyCount() const;
    /// Hands out auras.
    virtual void ShipSpecial(WaveDAO& wave);
    virtual void Try2ChangeM(Handle<GunShipCtrl> ship, MissionMShipType kind, int chancePercent);
    virtual Handle<ShipMover_Slave> createSlave(Handle<GunShipCtrl> ship, WaveDAO& wave,
                                                Handle<ShipMover_Leader> waveLeader);

private:
    void startNextWave();
    void hurryIfWipedOut();
    Vec3 Try2FromPlayerForward() const;
    /// Whether the wave surrounds the player instead of coming from one side.
    bool IsRanPos(int waveNumber) const;
};

/// Raises the stage's once-a-second event, and now and then asks for a hazard ahead of the player.
class FsmStatusTimer_StagePerSecond : public FsmStatusTimer {
public:
    StagePtr currStage;
    Handle<ShipMover_Leader> playerLeaderShip;
    float lastRunTimeTry2CreateRanObj = 0;  // war time

    FsmStatusTimer_StagePerSecond(std::string id, std::string name, float interval, StagePtr stage,
                                  Handle<ShipMover_Leader> playerLeader);

    void Run() override;

protected:
    virtual void Try2CreateRanObj();
    virtual void Try2CreateRanObj(float period);
    virtual void CreateRanObjsAtPos(Vec3 position);
};

}  // namespace starwake
