/*
 * Picks targets and asks for shots, for the player and for the computer alike. A run throttles
 * itself with isDue, gathers colliders round a leader, lets GetNeedestOne pick one ship and
 * broadcasts a request for each skill that is ready; it launches nothing itself. The computer's
 * timer overrides the timed TryShot to search round the leaders of its started waves, then goes
 * back through the player's version, so both use the same filter and the same throttle.
 */
#include "stage/timers/FireTimers.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "engine/physics/Physics.h"
#include "framework/fsm/WarTimer.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"
#include "weapons/weapons/Strategy.h"

namespace starwake {

namespace {

constexpr float searchRangeFactor = 1.5f;  // times the leader's `hitRang`

// Seconds
constexpr float playerFirePeriod = 0.2f;
constexpr float computerFirePeriod = 0.1f;
constexpr float warningPeriod = 0.05f;
constexpr float followPeriod = 0.5f;
constexpr float burstPeriod = 0.1f;
constexpr float mainGunWarningLead = 3;
constexpr float burstLength = 0.04f;

constexpr float burstSpeedFactor = 70;

// A missing or negative handTiggerPos means no button, and a missing needSkillRiseCount counts as
// 0. A row at position 0 is therefore left to its button, while an active skill at -1 with no rise
// count fires by itself.
bool firesByItself(const SkillInfo& row) {
    const bool onButton = row.handTiggerPos && *row.handTiggerPos >= 0;
    return row.canUse == CanUseType::SkillActive && row.needSkillRiseCount.value_or(0) <= 0 && !onButton;
}

}  // namespace

FsmStatusTimer_Player::FsmStatusTimer_Player(std::string id, std::string name, float interval,
                                             FiringSide side)
    : FsmStatusTimer(std::move(id), std::move(name), interval),
      currStage(std::move(side.stage)),
      skillDomain(std::move(side.skills)),
      skillMgr(side.trigger),
      unitRegiterMgr(side.registry),
      forceSrc(side.own),
      forceEmeny(side.enemy),
      emenyLayer(side.enemyLayer),
      playerLeader(side.playerLeader) {}

bool FsmStatusTimer_Player::isDue(float& lastRun, float period) {
    const float now = WarTimer::now();
    if (now < lastRun + period) return false;
    lastRun = now;
    return true;
}

void FsmStatusTimer_Player::findSkillTrigger() {
    for (const Handle<SkillTiggerMgr>& trigger : Scene::findAll<SkillTiggerMgr>()) {
        if (trigger->force != forceSrc) continue;
        skillMgr = trigger;
        skillMgr->AllCD();
        return;
    }
}

void FsmStatusTimer_Player::Run() {
    if (playerLeader->node().activeInTree())
        TryShot(playerFirePeriod, currStage->tempDataPlayer.playerLeaderShip);
}

void FsmStatusTimer_Player::TryShot(float period, Handle<ShipMover_Leader> leader) {
    // The empty list is tested first, so that a side without skills does not use up the period.
    if (skillDomain->mSkillHadList.empty() || !isDue(lastRunTimeTryShot, period)) return;
    const int found = Physics::overlapSphere(leader->node().position(), searchRangeFactor * leader->hitRang,
                                             hitColliders, emenyLayer);
    // Only the first `found` entries belong to this search; the rest of the array must not be
    // read.
    TryShot(GetNeedestOne(std::span(hitColliders).first(found)));
}

Handle<GunShipCtrl> FsmStatusTimer_Player::GetNeedestOne(std::span<const Handle<Collider>> colliders) const {
    // Measured from the player's leader even when the search ran round a wave's leader.
    const Vec3 origin = playerLeader->node().position();
    Handle<GunShipCtrl> nearest;
    float nearestDistance = 0;
    for (const Handle<Collider>& collider : colliders) {
        const Handle<GunShipCtrl> ship = unitRegiterMgr->Try2GetByObj(collider->node());
        if (!ship || ship->force == forceSrc || ship->IsDead() || ship->IsFlying() || !ship->IsInScreen())
            continue;
        const float away = distance(origin, ship->node().position());
        // nearestDistance starts at 0, so the first ship has to be taken without comparing.
        if (!nearest || away < nearestDistance) {
            nearest = ship;
            nearestDistance = away;
        }
    }
    return nearest;
}

void FsmStatusTimer_Player::TryShot(Handle<GunShipCtrl> target) {
    if (!target || !target->IsInScreen()) return;
    for (const SkillInfoPtr& row : skillDomain->mSkillHadList) {
        if (!firesByItself(*row) || skillMgr->IsCD(row->Id)) continue;
        RvmMsg request = SkillTiggerMgr::request(row->Id, forceSrc, target->node(), playerLeader);
        request.dataObj_2 = target;
        broadcast(std::move(request));
    }
}

void FsmStatusTimer_Emeny::Run() {
    if (!playerLeader->node().activeInTree()) return;
    if (!skillMgr) findSkillTrigger();
    if (isDue(lastRunTimeTryWarnning, warningPeriod)) warnOfMainGun();
    if (isDue(lastRunTimeTryFollow, followPeriod)) followPlayer();
    TryShot(computerFirePeriod, {});
    if (isDue(lastRunTimeTry2AddSpeed, burstPeriod)) spurSwarm();
}

void FsmStatusTimer_Emeny::warnOfMainGun() const {
    const std::string& mainGun = SkillIDTemplate::G1_QijianZhuPao;
    if (skillMgr->GetCD(mainGun) < mainGunWarningLead &&
        unitRegiterMgr->HaveLiveShipsByWeapon(Force::ForceComputer, StrategyID::Strategy23)) {
        // Nothing remembers that the warning was given, so it is repeated at each due run while
        // both conditions hold.
        broadcast({.name = Evts::MsgStr_SkillWarnning, .dataObj_0 = mainGun, .dataObj_1 = playerLeader});
    }
}

void FsmStatusTimer_Emeny::followPlayer() const {
    for (const WavePtr& wave : currStage->mWaves) {
        if (!wave->IsStarted) continue;
        wave->ComputerLeaderShip->InitWayPoint(named<"P/Mission/WayPoint/wp_leader">());
        wave->TargetTo(playerLeader, wave->ComputerLeaderShip->hitRang);
    }
}

void FsmStatusTimer_Emeny::TryShot(float period, Handle<ShipMover_Leader>) {
    // The waves share one period, so the first of them does the searching for all.
    for (const WavePtr& wave : currStage->mWaves) {
        // Named with its class, because a plain call would come back to this override without end.
        if (wave->IsStarted) FsmStatusTimer_Player::TryShot(period, wave->ComputerLeaderShip);
    }
}

void FsmStatusTimer_Emeny::spurSwarm() const {
    const WavePtr wave = currStage->TryGetWaveDAO(currStage->tempData.CurrWaveIdx);
    if (!wave || !wave->isSwarm()) return;
    const Handle<GunShipCtrl> ship =
        unitRegiterMgr->TryGetRanLiveShipByType(Force::ForceComputer, ShipType::S);
    if (!ship) return;
    if (const auto chaser = ship->slaveCtrl.as<ShipMover_Slave_TargetLock_SF>()) {
        // A maxSpeed of 2 becomes 140 for 0.04 seconds; a ship with another kind of mover is
        // passed over.
        chaser->SetMaxSpeedTemp(chaser->maxSpeed * burstSpeedFactor, burstLength);
    }
}

}  // namespace starwake
