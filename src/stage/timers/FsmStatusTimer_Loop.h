#pragma once

#include <deque>
#include <unordered_map>

#include "combat/units/MotherShips.h"
#include "framework/events/EventBus.h"
#include "framework/fsm/FsmStatusTimer.h"
#include "stage/GameStageDAO.h"

namespace starwake {

/// Keeps a battle going: it brings the waves in, brings dead enemies back ever tougher, and revives the
/// player's mother-ships from the reserve. The dead are listed every few seconds and come back a few in each
/// frame.
class FsmStatusTimer_Loop : public FsmStatusTimer, public Object, public IEvtHandle {
public:
    /// The role of the mother-ships that are revived from now on; the war panel sets it.
    static inline BattleMShipType nextBattleMShipType = BattleMShipType::Huwei;
    /// The player has bought the supply that refills the reserve.
    static inline bool IsMShipRemindUp = false;

    StagePtr currStage;
    Handle<ShipMover_Leader> playerLeaderShip;
    Handle<SkillTiggerMgr> skillMgrP;
    Handle<SkillTiggerMgr> skillMgrE;
    std::vector<Handle<GunShipCtrl>> bShipSXObjs;  // the chosen big ships
    std::deque<Handle<GunShipCtrl>> deadShipP;
    std::vector<Handle<GunShipCtrl>> deadShipE;  // a ship may stand in it more than once
    std::vector<ShipType> rebornType4Emeny{ShipType::S, ShipType::M, ShipType::B};
    std::vector<ShipType> rebornType4Player{ShipType::M};
    float CQ_Plus_DEF = 0;  // the enemy's defence bonus
    int remaindShipCount;   // the reserve; the last ship taken from it may cost more than is left
    int maxRemaindShipCount;
    std::unordered_map<std::int64_t, int> initHpByShipUuid;  // full life before any bonus

    // War times
    float st_Try2StartWave = 0;
    float st_SaveDeadShipE = 0;
    float st_SaveDeadShipP = 0;
    float lastTime_HPPlus = 0;

    /// Takes the leader and both skill triggers from the stage.
    FsmStatusTimer_Loop(std::string id, std::string name, float interval, StagePtr stage, int reserve,
                        int maxReserve, std::vector<Handle<GunShipCtrl>> bigShips);

    void Run() override;
    void OnUpdate(float toNextTimeLen) override { Try2ResetShipsPerFrame(); }
    void OnEvt(RvmMsg& msg) override;
    Handle<Node> GetObj() override;

private:
    void Try2StartWave();
    static Handle<ShipMover_Slave> createSlave(Handle<GunShipCtrl> ship, WaveDAO& wave,
                                               Handle<ShipMover_Leader> waveLeader);
    void SaveDeadShipE(float period);
    void SaveDeadShipP(float period);
    void HPPlus(float period);
    void MShipRemindUp();
    void ReflushRemaindShip() const;

    void Try2ResetShipsPerFrame();
    void reviveMotherShips();
    void respawnEnemies();
    void Try2ChangeMShipType(Handle<GunShipCtrl> ship, BattleMShipType role);
    void restoreFleet();
};

}  // namespace starwake
