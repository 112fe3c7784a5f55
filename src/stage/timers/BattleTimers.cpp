#include "stage/timers/BattleTimers.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/MotherShips.h"
#include "data/config/MainCfg.h"
#include "framework/fsm/WarTimer.h"
#include "stage/drops/DropObjMgr.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {

namespace {

constexpr float pullSpeed = 1100;
constexpr float firePeriod = 0.1f;  // seconds
constexpr float followPeriod = 0.5f;

bool isWorthChasing(Handle<GunShipCtrl> target) {
    return target && !target->IsDead() && target->shipType != ShipType::FS && !target->IsFlying();
}

}  // namespace

FsmStatusTimer_BattlePerSecond::FsmStatusTimer_BattlePerSecond(std::string id, std::string name,
                                                               float interval, StagePtr stage,
                                                               Handle<SkillTiggerMgr> computerTrigger,
                                                               int battleTimeLen)
    : FsmStatusTimer(std::move(id), std::move(name), interval),
      currStage(std::move(stage)),
      skillTiggerE(computerTrigger),
      battleET(WarTimer::now() + static_cast<float>(battleTimeLen)) {
    listenOn(EventBus::DefaultTopic, this);
}

void FsmStatusTimer_BattlePerSecond::Run() {
    remainTime = battleET - WarTimer::now();
    PowerPlus();
    currStage->OnTimePassOneSeconds();
    if (remainTime < 1) broadcast({.name = Evts::MsgStr_Battle_TimeOut});
    broadcast({.name = Evts::MSgStr_Battle_StageCD, .floatP1 = remainTime});
}

void FsmStatusTimer_BattlePerSecond::PowerPlus() const {
    const std::string& mainGun = SkillIDTemplate::G1_QijianZhuPao;
    const float charge = 1 - skillTiggerE->GetCD(mainGun) / skillTiggerE->GetMaxCD(mainGun);
    broadcast({.name = Evts::MSgStr_Battle_CQPower, .floatP1 = charge});
}

void FsmStatusTimer_BattlePerSecond::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_Player_Reborn) return;
    battleET = std::max(battleET, WarTimer::now() + MainCfg::instance->battleCfg.warPlayer.rebornAddTime);
}

FsmStatusTimer_BattleDropObjsCome::FsmStatusTimer_BattleDropObjsCome(std::string id, std::string name,
                                                                     float interval, Handle<DropObjMgr> drops,
                                                                     Handle<ShipMover_Leader> playerLeader)
    : FsmStatusTimer(std::move(id), std::move(name), interval),
      dropObjMgr(drops),
      leader(playerLeader),
      mDropBoxhook(Scene::findNode("DropBoxhook")) {}

void FsmStatusTimer_BattleDropObjsCome::Run() {
    if (coming && leader->node().activeInTree()) {
        dropObjMgr->AllDropsMoveToByLoopCall(mDropBoxhook, Force::ForcePlayer, pullSpeed);
    }
}

// The player's side

void FsmStatusTimer_Battle_Player::Run() {
    if (!playerLeader->node().activeInTree()) return;
    TryShot(firePeriod, playerLeader);
    OnBattlePlayerMShipAction();
}

void FsmStatusTimer_Battle_Player::TryShot(float period, Handle<ShipMover_Leader>) {
    if (skillDomain->mSkillHadList.empty() || !isDue(lastRunTimeTryShot, period)) return;
    for (const SkillInfoPtr& row : skillDomain->mSkillHadList) {
        const bool usable = row->canUse == CanUseType::SkillActive || std::ranges::count(noUse, row->Id) == 0;
        if (usable && row->needSkillRiseCount.value_or(0) <= 0 && !skillMgr->IsCD(row->Id)) {
            broadcast(SkillTiggerMgr::request(row->Id, forceSrc));
        }
    }
}

void FsmStatusTimer_Battle_Player::OnBattlePlayerMShipAction() const {
    for (const Handle<GunShipCtrl>& unit : unitRegiterMgr->GetLiveShips(Force::ForcePlayer)) {
        const auto ship = unit.as<GunShipCtrl_BattleMShip>();
        if (!ship) continue;
        if (ship->battleMShipType == BattleMShipType::Huwei) aim(*ship, ShipType::S);
        if (ship->battleMShipType == BattleMShipType::Juji) aim(*ship, ShipType::M);
    }
}

void FsmStatusTimer_Battle_Player::aim(GunShipCtrl_BattleMShip& ship, ShipType prey) const {
    const Handle<GunShipCtrl> target = unitRegiterMgr->TryGetRanLiveShipByType(Force::ForceComputer, prey);
    if (!ship.jujiCtrl) {
        if (ship.battleMShipType == BattleMShipType::Huwei) {
            logWarning("HuweibattleMShip.jujiCtrl==null,id={0}", ship.GetId());
        } else {
            logError("Juji.battleMShip.jujiCtrl==null,id={0}", ship.GetId());
        }
        ship.SetBattleMShipType(ship.battleMShipType);
        ship.OnResetCtrEvt(ship);
    }
    ship.jujiCtrl->Action(target);
}

// The computer's side

FsmStatusTimer_Battle_Emeny::FsmStatusTimer_Battle_Emeny(std::string id, std::string name, float interval,
                                                         FiringSide side)
    : FsmStatusTimer_Battle_Player(std::move(id), std::move(name), interval, std::move(side)) {
    noUse = {SkillIDTemplate::G1_QijianZhuPao};
}

void FsmStatusTimer_Battle_Emeny::Run() {
    if (!playerLeader->node().activeInTree()) return;
    if (!skillMgr) findSkillTrigger();
    TryFollow(followPeriod);
    TryShot(firePeriod, playerLeader);
    TrySFLock();
}

void FsmStatusTimer_Battle_Emeny::TryFollow(float period) {
    if (!isDue(lastRunTimeTryFollow, period)) return;
    for (const WavePtr& wave : currStage->mWaves) {
        if (wave->IsStarted) wave->TargetTo(playerLeader, wave->ComputerLeaderShip->hitRang);
    }
}

void FsmStatusTimer_Battle_Emeny::TryShot(float period, Handle<ShipMover_Leader> leader) {
    // One volley serves all the waves.
    if (std::ranges::any_of(currStage->mWaves, &WaveDAO::IsStarted))
        FsmStatusTimer_Battle_Player::TryShot(period, leader);
}

void FsmStatusTimer_Battle_Emeny::TrySFLock() const {
    const Handle<GunShipCtrl> charger = Try2GetChongji();
    for (const Handle<GunShipCtrl>& ship : unitRegiterMgr->GetLiveShips(Force::ForceComputer)) {
        const auto chaser = ship->slaveCtrl.as<ShipMover_Slave_TargetLockMany>();
        if (!chaser) continue;
        if (charger) {
            chaser->TargetEmeny = charger;
        } else if (!isWorthChasing(chaser->TargetEmeny)) {
            chaser->TargetEmeny =
                unitRegiterMgr->TryGetRanLiveShipByTypeSort(Force::ForcePlayer, ship->TargetTypeSortList);
        }
    }
}

Handle<GunShipCtrl> FsmStatusTimer_Battle_Emeny::Try2GetChongji() const {
    for (const Handle<GunShipCtrl>& unit : unitRegiterMgr->GetLiveShips(Force::ForcePlayer)) {
        const auto ship = unit.as<GunShipCtrl_BattleMShip>();
        if (ship && ship->battleMShipType == BattleMShipType::Chongji) return unit;
    }
    return {};
}

}  // namespace starwake
