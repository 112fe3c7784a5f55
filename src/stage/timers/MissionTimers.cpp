/*
 * Paces a mission: its waves, the movers and life of their ships, the pick-ups and the hazards. A
 * run of the wave timer either begins the next wave or looks whether the current one is wiped out.
 * To begin one, it hands createSlave and SetHp to the stage as callbacks, then gives out auras
 * among the ships the stage has put into the wave; the due time is kept in st. Many steps are
 * virtual, so a derived timer can replace the life, the movers or the enemy limit and keep the
 * course of a run.
 */
#include "stage/timers/MissionTimers.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/MotherShips.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "framework/fsm/WarTimer.h"
#include "framework/util/Utils.h"
#include "stage/drops/DropObjMgr.h"

namespace starwake {

namespace {

constexpr float magnetSpeed = 1500;
constexpr float waveDistanceFactor = 1.8f;
constexpr int longestHurriedTtl = 3600;  // seconds; a wave with a longer one always runs its time
constexpr float bigShipSpeedShare = 0.3f;
constexpr float drifterSpeed = 0.04f;
constexpr float nearestHazard = 2000;
constexpr float farthestHazard = 3000;

/// The screen is wide, so most waves come from the sides.
constexpr Vec3 waveDirections[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0},  {1, 0, 0},
                                   {1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}};

const MssionCfg& settings() {
    return MainCfg::instance->mssionCfg;
}

int GetHpByType(ShipType type) {
    const WarCfgEmeny& enemies = settings().warEmeny;
    switch (type) {
        case ShipType::B: return enemies.b_base_hp;
        case ShipType::M: return enemies.m_base_hp;
        case ShipType::S: return enemies.s_base_hp;
        case ShipType::Boss: return enemies.boss_base_hp;
        default: fail("GetHpByType,没有这个类型的船只={0}", type);
    }
}

}  // namespace

FsmStatusTimer_DropObjsCome::FsmStatusTimer_DropObjsCome(std::string id, std::string name, float interval,
                                                         Handle<DropObjMgr> drops,
                                                         Handle<ShipMover_Leader> playerLeader)
    : FsmStatusTimer(std::move(id), std::move(name), interval), dropObjMgr(drops), leader(playerLeader) {}

void FsmStatusTimer_DropObjsCome::Run() {
    if (coming && leader->node().activeInTree()) {
        dropObjMgr->AllDropsMoveToByLoopCall(leader->node(), Force::ForcePlayer, magnetSpeed);
    }
}

// Works whether or not `coming` is on, and does not ask if the leader's node is active.
void FsmStatusTimer_DropObjsCome::FroceComeOnce() {
    dropObjMgr->AllDropsMoveTo(leader->node(), Force::ForcePlayer, magnetSpeed);
}

FsmStatusTimer_WaveStart::FsmStatusTimer_WaveStart(std::string id, std::string name, float interval,
                                                   StagePtr stage, Handle<ShipMover_Leader> playerLeader)
    : FsmStatusTimer(std::move(id), std::move(name), interval),
      currStage(std::move(stage)),
      playerLeaderShip(playerLeader) {}

void FsmStatusTimer_WaveStart::Run() {
    if (!PlayerData::curr || !MainCfg::instance || !playerLeaderShip->node().activeInTree()) return;
    if (WarTimer::now() > st) {
        const int liveEnemies = UnitRegiterMgr::instance->liveShipCount1;
        // A full field puts the wave off without touching st, so later runs try again. While there
        // is no current wave the limit does not count.
        if (liveEnemies < GetMaxEmenyCount() || !currStage->GetCurrWave()) {
            startNextWave();
            return;
        }
        logInfo("敌人剩余太多不刷怪：{0}", liveEnemies);
    }
    hurryIfWipedOut();
}

void FsmStatusTimer_WaveStart::startNextWave() {
    const int number = currStage->tempData.CurrWaveIdx + 1;
    const Vec3 position = Try2FromPlayerForward();
    GameStageDAO::ShipStep surroundPlayer;
    if (IsRanPos(number)) {
        // The centre is copied here, so the whole wave is spread round one point, wherever the
        // player goes afterwards.
        surroundPlayer = [center = playerLeaderShip->node().position()](GameStageDAO&,
                                                                        Handle<GunShipCtrl> ship) {
            ship->node().setPosition(Utils::SetCircleRanPos(center, settings().cirRanPosR));
        };
    }

    // The bound pointers name virtual members, so the stage still reaches the overrides of a
    // derived timer.
    const WavePtr wave =
        currStage->StartWave(std::bind_front(&FsmStatusTimer_WaveStart::createSlave, this), number,
                             static_cast<int>(PlayerData::curr->mFleetType), position,
                             std::bind_front(&FsmStatusTimer_WaveStart::SetHp, this), surroundPlayer);
    // Without a wave st keeps its old value, so the next run can try again instead of waiting for
    // a ttl.
    if (!wave) return;
    // Goes through shipsInWave, so it has to follow StartWave.
    ShipSpecial(*wave);
    st = WarTimer::now() + static_cast<float>(wave->ttl);
    if (wave->isSwarm()) broadcast({.name = Evts::MsgStr_Warnning_Other, .dataStr = wave->tipes->desc});
}

void FsmStatusTimer_WaveStart::hurryIfWipedOut() {
    const WavePtr wave = currStage->GetCurrWave();
    if (!wave || wave->HasLiveEmety() || !currStage->GetNextWave() || wave->ttl > longestHurriedTtl) return;
    OnNoEmeny();
    logInfo("敌人已经全部消灭，提前刷波 id={0}", wave->id);
}

void FsmStatusTimer_WaveStart::OnNoEmeny() {
    st = WarTimer::now() + 1;
}

// Draws one of eight directions, six of them sideways, along the world's axes and not the player's
// heading. An emenyComeOffset.z of 1000 puts the wave 1800 away.
Vec3 FsmStatusTimer_WaveStart::Try2FromPlayerForward() const {
    if (!currStage->GetNextWave()) return Vec3();
    const Vec3 direction = waveDirections[Random::range(0, static_cast<int>(std::size(waveDirections)))];
    return playerLeaderShip->node().position() +
           direction * (waveDistanceFactor * settings().postionParams.emenyComeOffset.z);
}

// The draw comes last and is made only once stage and wave are far enough on. A weight of 30
// accepts 0 to 29, a weight of 0 nothing.
bool FsmStatusTimer_WaveStart::IsRanPos(int waveNumber) const {
    return currStage->stageNo >= settings().cirRanPosStageNo && waveNumber >= settings().cirRanPosWaveIdx &&
           Random::range(0, 100) < settings().cirRanPosWeight;
}

void FsmStatusTimer_WaveStart::SetHp(GameStageDAO& stage, Handle<GunShipCtrl> ship) {
    const auto base = static_cast<float>(GetHpByType(ship->shipType));
    ship->plusPropertyHP = stage.plusProperty4Enemy.hostHp.value();
    // The bonus is a share on top of the base: 200 with 0.5 gives 300.
    ship->Killable_->ResetHP(truncateToInt(base * (ship->plusPropertyHP + 1)));
}

int FsmStatusTimer_WaveStart::GetMaxEmenyCount() const {
    return settings().warEmeny.maxEmeny;
}

// The kind is drawn once for the whole wave, after which each ship rolls for itself. From
// shipSpecialNeedStageNo2 on, both kinds are equally likely; before that it is SanBi. Progress is
// the player's currStageNo, not the stage's own stageNo as in IsRanPos.
void FsmStatusTimer_WaveStart::ShipSpecial(WaveDAO& wave) {
    const int progress = PlayerData::curr->currStageNo;
    if (progress < settings().shipSpecialNeedStageNo) return;
    const bool speedAura = progress >= settings().shipSpecialNeedStageNo2 && Random::range(0, 2) == 0;
    const MissionMShipType kind = speedAura ? MissionMShipType::JiaSu : MissionMShipType::SanBi;
    for (const auto& [instanceId, ship] : wave.shipsInWave)
        Try2ChangeM(ship, kind, settings().shipSpecialSpawnChance);
}

void FsmStatusTimer_WaveStart::Try2ChangeM(Handle<GunShipCtrl> ship, MissionMShipType kind,
                                           int chancePercent) {
    const auto auraShip = ship.as<GunShipCtrl_MissionMShip>();
    if (auraShip && ship->shipType == ShipType::M && Random::range(0, 100) < chancePercent)
        auraShip->ChangeTo(kind);
}

Handle<ShipMover_Slave> FsmStatusTimer_WaveStart::createSlave(Handle<GunShipCtrl> ship, WaveDAO&,
                                                              Handle<ShipMover_Leader> waveLeader) {
    waveLeader->MoveSpeed = waveLeaderSpeed;
    // B and S ships chase; the rest drift, unless they brought a mover of their own.
    if (ship->shipType != ShipType::B && ship->shipType != ShipType::S) return keepOrCreateDrifter(*ship);
    const WarCfgEmeny& enemies = settings().warEmeny;
    return createChaser(*ship, enemies.sf_initSpeed, enemies.sf_aSpeed, enemies.sf_maxSpeed);
}

Handle<ShipMover_Slave> FsmStatusTimer_WaveStart::createChaser(GunShipCtrl& ship, float initialSpeed,
                                                               float acceleration, float topSpeed) {
    // A mover that is already there is cast and not replaced, so one of another kind gives an
    // empty handle and ends in fail.
    const auto chaser = ship.slaveCtrl ? ship.slaveCtrl.as<ShipMover_Slave_TargetLock_SF>()
                                       : ship.node().getOrAdd<ShipMover_Slave_TargetLock_SF>();
    if (!chaser) fail("{0} has an escort mover that cannot chase", ship.node().name());
    // A top speed of 100 stays 100 for an S ship and becomes 30 for a B ship; initial speed and
    // acceleration are not scaled.
    chaser->SetData(initialSpeed, acceleration,
                    ship.shipType == ShipType::B ? topSpeed * bigShipSpeedShare : topSpeed);
    return chaser;
}

Handle<ShipMover_Slave> FsmStatusTimer_WaveStart::keepOrCreateDrifter(GunShipCtrl& ship) {
    // Its speed is left alone; drifterSpeed is for new movers only.
    if (ship.slaveCtrl) return ship.slaveCtrl;
    const auto drifter = ship.node().add<ShipMover_Slave_TargetLock>();
    drifter->speed = drifterSpeed;
    return drifter;
}

FsmStatusTimer_StagePerSecond::FsmStatusTimer_StagePerSecond(std::string id, std::string name, float interval,
                                                             StagePtr stage,
                                                             Handle<ShipMover_Leader> playerLeader)
    : FsmStatusTimer(std::move(id), std::move(name), interval),
      currStage(std::move(stage)),
      playerLeaderShip(playerLeader) {}

// No time is measured here: each run stands for one second, so the timer's interval has to match.
void FsmStatusTimer_StagePerSecond::Run() {
    currStage->OnTimePassOneSeconds();
    Try2CreateRanObj();
}

void FsmStatusTimer_StagePerSecond::Try2CreateRanObj() {
    if (PlayerData::curr->currStageNo >= settings().ranObjNeedStageNo)
        Try2CreateRanObj(settings().ranObjPerSecond);
}

// The stamp begins at 0, so the first hazard waits a full period. With a period of 20 and the last
// at 40, a run at 59 does nothing and one at 60 asks for a hazard.
void FsmStatusTimer_StagePerSecond::Try2CreateRanObj(float period) {
    if (WarTimer::now() - lastRunTimeTry2CreateRanObj < period) return;
    const Node& leader = playerLeaderShip->node();
    CreateRanObjsAtPos(leader.position() + leader.forward() * Random::range(nearestHazard, farthestHazard));
    lastRunTimeTry2CreateRanObj = WarTimer::now();
}

// Checks the progress again, so a derived timer that calls it directly keeps to the same limits.
// The message carries 1 from ranObjNeedStageNo2 on and 0 before.
void FsmStatusTimer_StagePerSecond::CreateRanObjsAtPos(Vec3 position) {
    const int progress = PlayerData::curr->currStageNo;
    const bool blackHoles = progress >= settings().ranObjNeedStageNo2;
    if (!blackHoles && progress < settings().ranObjNeedStageNo) return;
    broadcast({.name = Evts::MsgStr_RanObjCreate, .dataObj = position, .dataObj_0 = blackHoles ? 1 : 0});
}

}  // namespace starwake
