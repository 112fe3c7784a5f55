/*
 * Runs a survival war: starts its waves, unlocks hazards as time passes and keeps the enemy coming
 * by bringing its dead back. In FsmStatusTimer_Sur_Loop a death event raises a count per template
 * name, Run turns the counts into inactive ships from the pool, held in deadShipE, and OnUpdate
 * draws from that list at random while the enemy has room. A revived ship that dies is counted
 * again, which closes the circle. Waves and revivals share the choice of mover, the aura change
 * and the limit on enemies. Run must have found firstWave before a ship without a leader can be
 * revived.
 */
#include "stage/timers/SurvivalTimers.h"

#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/movement/ShipMover_Slave.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/MotherShips.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "stage/AnalysisMgr.h"
#include "stage/WarShips.h"

namespace starwake {

namespace {

constexpr float mediumShipSpeed = 0.01f;  // share of the way to the player, per second
constexpr int mineHazard = 0;
constexpr int blackHoleHazard = 1;
// Spreads the return of many ships over several updates: ten waiting ships need at least four.
constexpr int revivalsPerTick = 3;
constexpr float recordSeconds = 60;
constexpr float secondsToDoubleSize = 600;

/// Bosses are of type FS, and stay dead.
constexpr ShipType rebornType4Emeny[] = {ShipType::S, ShipType::M, ShipType::B};

const SurviveCfg& settings() {
    return MainCfg::instance->surviveCfg;
}

/// Answers whether the value was new.
template <class T>
bool addOnce(std::vector<T>& values, T value) {
    if (std::ranges::count(values, value) > 0) return false;
    values.push_back(value);
    return true;
}

// Needs a list with at least one value. Try2CreateRanObj and Try2ResetShipsPerFrame check for
// that, and the list of auras starts out with Normal.
template <class T>
int randomIndex(const std::vector<T>& values) {
    return Random::range(0, static_cast<int>(values.size()));
}

}  // namespace

void saveSurvivalRecords() {
    PlayerData& player = *PlayerData::curr;
    // One reading serves both records, so the damage per second and the time belong to the same
    // moment.
    const float seconds = WarTimer::now();
    player.Sur_DpsMax =
        recordUpTo(player.Sur_DpsMax, static_cast<float>(AnalysisMgr::curr->GetTopDps(seconds)),
                   SaveBounds::mostSurvival);
    player.Sur_TimePassMax = recordUpTo(player.Sur_TimePassMax, seconds, SaveBounds::mostSurvival);
    player.Save();
}

// Waves

Handle<ShipMover_Slave> FsmStatusTimer_Sur_WaveStart::CreateSlave(GunShipCtrl& ship) {
    // The type picks the mover: B and S chase at the configured speeds, M closes in by a share of
    // the distance, and any other type goes to keepOrCreateDrifter.
    const WarCfgEmenySur& enemies = settings().warEmeny;
    if (ship.shipType == ShipType::B || ship.shipType == ShipType::S) {
        return createChaser(ship, enemies.sf_initSpeed, enemies.sf_aSpeed, enemies.sf_maxSpeed);
    }
    if (ship.shipType != ShipType::M) return keepOrCreateDrifter(ship);
    // A ship from the pool may have this mover already; getOrAdd then reuses it instead of adding
    // a second one.
    const auto drifter = ship.node().getOrAdd<ShipMover_Slave_TargetLock>();
    drifter->speed = mediumShipSpeed;
    return drifter;
}

void FsmStatusTimer_Sur_WaveStart::Try2ChangeMByRan(Handle<GunShipCtrl> ship, MissionMShipType kind) {
    const auto auraShip = ship.as<GunShipCtrl_MissionMShip>();
    // Both tests are needed: a ship of the aura class whose type is not M stays as it is.
    if (auraShip && ship->shipType == ShipType::M) auraShip->ChangeTo(kind);
}

void FsmStatusTimer_Sur_WaveStart::SetHp(GameStageDAO&, Handle<GunShipCtrl> ship) {
    // The life depends on the ship's type alone. revive goes through timeScaledLife instead.
    ship->Killable_->ResetHP(settings().warEmeny.hp.at(ship->shipType));
}

int FsmStatusTimer_Sur_WaveStart::GetMaxEmenyCount() const {
    // Try2ResetShipsPerFrame holds the revivals to the same number.
    return settings().warEmeny.maxEmenyCount;
}

void FsmStatusTimer_Sur_WaveStart::ShipSpecial(WaveDAO& wave) {
    for (const auto& [instanceId, ship] : wave.shipsInWave) Try2ChangeMByRan(ship, MissionMShipType::Normal);
}

Handle<ShipMover_Slave> FsmStatusTimer_Sur_WaveStart::createSlave(Handle<GunShipCtrl> ship, WaveDAO&,
                                                                  Handle<ShipMover_Leader> waveLeader) {
    waveLeader->MoveSpeed = waveLeaderSpeed;
    // This is the static CreateSlave, whose name differs only in its capital. The loop calls it
    // too, so ships of a wave and revived ships get their movers by the same rule.
    return CreateSlave(*ship);
}

// Hazards

void FsmStatusTimer_Sur_StagePerSecond::Try2CreateRanObj() {
    // A call adds one hazard at most, and the black hole is asked about first. With mines due at
    // 60 and black holes at 180, say, regular calls add the mines just after 60 and the black
    // holes just after 180; the mines then stay in the list.
    if (WarTimer::now() > settings().Sur_Blackhold_time) {
        addOnce(RanObjsIdx, blackHoleHazard);
    } else if (WarTimer::now() > settings().Sur_shuilei_time) {
        addOnce(RanObjsIdx, mineHazard);
    }
    // Until something is unlocked the base is not called, so that CreateRanObjsAtPos has a hazard
    // to draw.
    if (!RanObjsIdx.empty()) FsmStatusTimer_StagePerSecond::Try2CreateRanObj(settings().ranObjPerSecond);
}

void FsmStatusTimer_Sur_StagePerSecond::CreateRanObjsAtPos(Vec3 position) {
    broadcast({.name = Evts::MsgStr_RanObjCreate,
               .dataObj = position,
               .dataObj_0 = RanObjsIdx[randomIndex(RanObjsIdx)]});
}

// The endless loop

FsmStatusTimer_Sur_Loop::FsmStatusTimer_Sur_Loop(std::string id, std::string name, float interval,
                                                 StagePtr stage, Handle<ShipMover_Leader> playerLeader)
    : FsmStatusTimer(std::move(id), std::move(name), interval),
      currStage(std::move(stage)),
      playerLeaderShip(playerLeader),
      mMissionMShipTypes{MissionMShipType::Normal} {
    // Deaths are counted from here on, even while Run is held back by an inactive player ship.
    listenOn(EventBus::DefaultTopic, this);
}

Handle<Node> FsmStatusTimer_Sur_Loop::GetObj() {
    return playerLeaderShip->node();
}

void FsmStatusTimer_Sur_Loop::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Dead) {
        // A message that leads to no unit gives an empty handle and is not counted.
        if (const Handle<GunShipCtrl> ship = UnitRegiterMgr::unitOf(msg.data)) SaveDeadObjName(*ship);
    } else if (msg.name == Evts::MsgStr_Sur_BossCreate) {
        const auto boss = msg.dataObj.as<BossVo>();
        Try2CreateBoss(boss.id, boss.name);
    }
}

void FsmStatusTimer_Sur_Loop::SaveDeadObjName(const GunShipCtrl& ship) {
    if (ship.force != Force::ForcePlayer && std::ranges::count(rebornType4Emeny, ship.shipType) > 0) {
        // The name is the key with which SaveDeadShipE later asks the pool, so it must be that of
        // the template. A new key starts at 0, so the first death makes it 1.
        ++shipDeadName[ship.objName];
    }
}

void FsmStatusTimer_Sur_Loop::Run() {
    // Holds back the readying, the records and the search for the first wave. Revivals go on,
    // since they run from OnUpdate.
    if (!playerLeaderShip->node().activeInTree()) return;
    SaveDeadShipE(settings().reviveIntervalE);
    SavePlayerRank(recordSeconds);
    // Asked again on each run until the stage has the wave, and kept from then on.
    if (!firstWave) firstWave = currStage->TryGetWaveDAO(1);
}

void FsmStatusTimer_Sur_Loop::SaveDeadShipE(float period) {
    // The due time starts at 0, so the first run passes at once. With a period of 5, a pass at 12
    // makes the next one due at 17.
    if (WarTimer::now() < st_SaveDeadShipE) return;
    broadcast({.name = Evts::MsgStr_Battle_ResetShipCD, .dataObj = WarTimer::now()});
    const auto roots = currStage->mInStageShipDomain->shipIniter;
    // Leaves the due time and the counts alone, so the next Run tries again.
    if (!currStage->pool || !roots || !roots->force1) return;

    for (auto& [templateName, count] : shipDeadName) {
        for (; count > 0; --count) {
            const auto ship =
                currStage->pool->GetObj(templateName, roots->force1->node(), Vec3()).as<GunShipCtrl>();
            // Leaves before the count is lowered: with three dead and a pool that gives one ship,
            // 2 stays in the map for the next pass.
            if (!ship) break;
            InitShipAfterLoaded(ship);
            // The ship waits inactive in deadShipE, already prepared and with its mover, until
            // revive takes it.
            ship->node().setActive(false);
            deadShipE.push_back(ship);
        }
    }
    st_SaveDeadShipE = WarTimer::now() + period;
}

void FsmStatusTimer_Sur_Loop::InitShipAfterLoaded(Handle<GunShipCtrl> ship) const {
    currStage->prepareShip(ship);
    ship->slaveCtrl = FsmStatusTimer_Sur_WaveStart::CreateSlave(*ship);
}

void FsmStatusTimer_Sur_Loop::SavePlayerRank(float period) {
    if (WarTimer::now() < st_SavePlayerRank) return;
    saveSurvivalRecords();
    st_SavePlayerRank = WarTimer::now() + period;
}

void FsmStatusTimer_Sur_Loop::Try2ResetShipsPerFrame() {
    const ShipList& live = currStage->targetCtrl->GetLiveShips(Force::ForceComputer);
    if (std::ssize(live) >= settings().warEmeny.maxEmenyCount) return;
    for (int turn = 0; turn < revivalsPerTick && !deadShipE.empty(); ++turn) {
        const auto entry = deadShipE.begin() + randomIndex(deadShipE);
        // Copied out first, because erase makes the iterator invalid.
        const Handle<GunShipCtrl> ship = *entry;
        deadShipE.erase(entry);
        // An empty handle has left the list all the same, and has used up one turn.
        if (ship) revive(ship);
    }
}

void FsmStatusTimer_Sur_Loop::revive(Handle<GunShipCtrl> ship) {
    ship->Init(true);
    // This only reports; the revival goes on without a mover.
    if (!ship->slaveCtrl)
        logError("slaveCtrl is null, name:{1} id:{0}", ship->InstanceID(), ship->node().name());
    ship->Killable_->ResetHP(timeScaledLife(ship->shipType));
    ship->ResetCtrl(randomPointOnRing(playerLeaderShip->node().position(), settings().cirRanPosR));
    // The pool may have handed out a ship that no wave has used; only a tagged one counts as a kill.
    ship->node().setTag(computerShipTag);

    // Comes before the draw, so that the first ship revived after an unlock can already get the
    // new aura.
    Try2AddMissionMShipType();
    FsmStatusTimer_Sur_WaveStart::Try2ChangeMByRan(ship, mMissionMShipTypes[randomIndex(mMissionMShipTypes)]);
    // Only a ship without a leader is registered with firstWave, so only such a ship depends on
    // Run having found it.
    if (ship->leaderCtrl) return;
    if (!firstWave) fail("A revived ship needs a first wave to join, and a table of one wave has none");
    firstWave->RegShipGameObjInWar(ship);
}

void FsmStatusTimer_Sur_Loop::SetScaleByHp(const GunShipCtrl& ship) {
    const Handle<Node> model = ship.TryGetCurrModel();
    if (ship.shipType != ShipType::S || !model) return;
    // try_emplace stores the scale when a model is first seen and returns that same value
    // afterwards. Scaling the current size instead would compound the growth with every call.
    const Vec3 first = firstScales_.try_emplace(model->instanceId(), model->localScale()).first->second;
    // After 300 seconds this is 300 / 600 + 1 = 1.5 times the first size; from 600 on the limit of
    // 2 holds.
    model->setLocalScale(first * std::min(WarTimer::now() / secondsToDoubleSize + 1, 2.0f));
}

void FsmStatusTimer_Sur_Loop::Try2AddMissionMShipType() {
    // The time is tested first, so addOnce is not reached early, and its answer keeps the log to
    // one line per unlock. Normal stays in the list, so later ships can still come without an
    // aura.
    if (WarTimer::now() > settings().Sur_JiaSu_time && addOnce(mMissionMShipTypes, MissionMShipType::JiaSu)) {
        logInfo("阶段：允许出现加速光环");
    }
    if (WarTimer::now() > settings().Sur_SanBi_time && addOnce(mMissionMShipTypes, MissionMShipType::SanBi)) {
        logInfo("阶段：允许出现闪避光环");
    }
}

void FsmStatusTimer_Sur_Loop::Try2CreateBoss(const std::string& templateId,
                                             const std::string& bossName) const {
    const Handle<Node> player = playerLeaderShip->node();
    const Handle<GunShipCtrl> boss = spawnBoss(*currStage, templateId, player, settings().cirRanPosR);
    // The warnings come after this return, so a boss that could not be made is not announced.
    if (!boss) {
        logError("Try2CreateBoss:poolable is null, id:{0}", templateId);
        return;
    }
    startBomber(*boss, player);
    broadcast({Evts::MsgStr_BossCome});
    broadcast({Evts::MsgStr_Warnning_Boss});
    broadcast({.name = Evts::MsgStr_Warnning_Other, .dataStr = bossName});
}

}  // namespace starwake
