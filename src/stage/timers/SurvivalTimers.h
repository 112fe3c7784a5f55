#pragma once

#include <unordered_map>

#include "framework/events/EventBus.h"
#include "stage/timers/FireTimers.h"
#include "stage/timers/MissionTimers.h"

namespace starwake {

/// Raises the player's best damage per second and best time to those of the running war, and saves.
void saveSurvivalRecords();

// These three work in survival as they do in a mission.
using FsmStatusTimer_Sur_DropObjsCome = FsmStatusTimer_DropObjsCome;
using FsmStatusTimer_Sur_Emeny = FsmStatusTimer_Emeny;
using FsmStatusTimer_Sur_Player = FsmStatusTimer_Player;

/// Starts the waves of survival. Each runs its full time, and its ships come with their base life and no
/// aura.
class FsmStatusTimer_Sur_WaveStart : public FsmStatusTimer_WaveStart {
public:
    using FsmStatusTimer_WaveStart::FsmStatusTimer_WaveStart;

    /// The mover with which a ship of survival closes on the player.
    static Handle<ShipMover_Slave> CreateSlave(GunShipCtrl& ship);
    /// Does nothing for a ship that can carry no aura.
    static void Try2ChangeMByRan(Handle<GunShipCtrl> ship, MissionMShipType kind);

protected:
    void OnNoEmeny() override {}
    void SetHp(GameStageDAO& stage, Handle<GunShipCtrl> ship) override;
    int GetMaxEmenyCount() const override;
    void ShipSpecial(WaveDAO& wave) override;
    Handle<ShipMover_Slave> createSlave(Handle<GunShipCtrl> ship, WaveDAO& wave,
                                        Handle<ShipMover_Leader> waveLeader) override;
};

/// The once-a-second tasks of survival, whose hazards unlock with the war's time, not the player's progress.
class FsmStatusTimer_Sur_StagePerSecond : public FsmStatusTimer_StagePerSecond {
public:
    std::vector<int> RanObjsIdx;  // the unlocked hazards

    using FsmStatusTimer_StagePerSecond::FsmStatusTimer_StagePerSecond;

protected:
    void Try2CreateRanObj() override;
    void CreateRanObjsAtPos(Vec3 position) override;
};

/// What makes survival endless. It counts the enemy's dead, readies as many ships again every few seconds,
/// and feeds those in, stronger, on a ring round the player. It also brings in the bosses that the player
/// calls.
class FsmStatusTimer_Sur_Loop : public FsmStatusTimer, public Object, public IEvtHandle {
public:
    StagePtr currStage;
    Handle<ShipMover_Leader> playerLeaderShip;
    OrderedMap<std::string, int> shipDeadName;   // the dead that are not readied yet, by template name
    std::vector<Handle<GunShipCtrl>> deadShipE;  // readied, and waiting for room in the war
    WavePtr firstWave;                           // takes in the revived ships that follow no leader
    float st_SaveDeadShipE = 0;                  // the war times at which these steps are next due
    float st_SavePlayerRank = 0;
    std::vector<MissionMShipType> mMissionMShipTypes;  // the auras that revived ships draw from

    FsmStatusTimer_Sur_Loop(std::string id, std::string name, float interval, StagePtr stage,
                            Handle<ShipMover_Leader> playerLeader);

    void Run() override;
    void OnUpdate(float toNextTimeLen) override { Try2ResetShipsPerFrame(); }
    void OnEvt(RvmMsg& msg) override;
    Handle<Node> GetObj() override;
    /// Grows a small ship's model with the war's time, to twice its first size after ten minutes.
    void SetScaleByHp(const GunShipCtrl& ship);

private:
    void SaveDeadObjName(const GunShipCtrl& ship);
    void SaveDeadShipE(float period);
    void InitShipAfterLoaded(Handle<GunShipCtrl> ship) const;
    void SavePlayerRank(float period);
    void Try2ResetShipsPerFrame();
    void revive(Handle<GunShipCtrl> ship);
    void Try2AddMissionMShipType();
    void Try2CreateBoss(const std::string& templateId, const std::string& bossName) const;

    std::unordered_map<int, Vec3> firstScales_;  // of the grown models, by instance id
};

}  // namespace starwake
