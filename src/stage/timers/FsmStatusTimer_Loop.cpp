/*
 * Feeds a battle with ships in two steps. Run starts waves, lists the dead of both sides, raises
 * the enemy's bonus and refills the reserve; OnUpdate then resets a few of the listed ships at a
 * time, so that a long list is spread over frames. The two meet in deadShipE, deadShipP and
 * remaindShipCount, which Run leaves alone while the leader's node is inactive. Events change the
 * same state in between: a loss of the player's can lower the bonus, and a rebirth fills the
 * reserve.
 */
#include "stage/timers/FsmStatusTimer_Loop.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "framework/fsm/WarTimer.h"
#include "weapons/bullets/ZdCtrl_Ship.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {

namespace {

// Indexed by the numeric value of the role, so the order has to follow the enum; `at` throws for a
// role without an entry.
constexpr std::array reserveCostByRole{1, 6, 3, 0};
constexpr std::size_t mostQueuedAtOnce = 50;
constexpr int revivalsPerFrame = 5;
constexpr int respawnsPerFrame = 3;
constexpr int mostLiveEnemies = 600;
constexpr int mostRamDamage = 100;
constexpr float defencePeriod = 2;  // seconds
constexpr float plainEscortSpeed = 6;

// Statics outlive the timer, and its constructor clears only IsMShipRemindUp, so the chosen role
// would otherwise be kept.
const FrameHook forgetting(FramePhase::Reset, 270, [] {
    FsmStatusTimer_Loop::nextBattleMShipType = BattleMShipType::Huwei;
    FsmStatusTimer_Loop::IsMShipRemindUp = false;
});

const BattleCfg& settings() {
    return MainCfg::instance->battleCfg;
}

void scaleBossByRank(GameStageDAO&, Handle<GunShipCtrl> ship) {
    if (ship->shipType != ShipType::Boss) return;
    // With a bossHpK of 0.25 and rank 2 the factor is 1.5, so 1000 life becomes 1500; rank 0
    // changes nothing.
    const float factor = settings().warEmeny.bossHpK * static_cast<float>(PlayerData::curr->battleRankLv) + 1;
    ship->Killable_->ResetHP(truncateToInt(factor * static_cast<float>(ship->Killable_->initLife)));
}

/// The loop runs on whole seconds too, so without half a frame's grace a rounding error would cost a second.
bool hasReached(float warTime) {
    // With frames of 0.02 seconds, 11.995 already passes for 12.
    return WarTimer::now() + Time::delta() / 2 >= warTime;
}

/// Whether the war has reached `due`. If so, the next time is `period` from now, and the panel hears of it.
bool beginReinforcement(float& due, float period) {
    if (!hasReached(due)) return false;
    const float now = WarTimer::now();
    due = now + period;
    broadcast({.name = Evts::MsgStr_Battle_ResetShipCD, .dataObj = now});
    return true;
}

}  // namespace

// The leader and the triggers are read through currStage because `stage` has been moved from by
// then, which relies on currStage being declared before them.
FsmStatusTimer_Loop::FsmStatusTimer_Loop(std::string id, std::string name, float interval, StagePtr stage,
                                         int reserve, int maxReserve,
                                         std::vector<Handle<GunShipCtrl>> bigShips)
    : FsmStatusTimer(std::move(id), std::move(name), interval),
      currStage(std::move(stage)),
      playerLeaderShip(currStage->tempDataPlayer.playerLeaderShip),
      skillMgrP(currStage->SkillTiggerMgrPlayer),
      skillMgrE(currStage->SkillTiggerMgrAI),
      bShipSXObjs(std::move(bigShips)),
      remaindShipCount(reserve),
      maxRemaindShipCount(maxReserve) {
    listenOn(EventBus::DefaultTopic, this);
    IsMShipRemindUp = false;
}

Handle<Node> FsmStatusTimer_Loop::GetObj() {
    return playerLeaderShip->node();
}

// The order decides the numbers: dead enemies are listed before HPPlus raises the bonus, and the
// reserve is refilled before ReflushRemaindShip reports it.
void FsmStatusTimer_Loop::Run() {
    if (!playerLeaderShip->node().activeInTree()) return;
    Try2StartWave();
    SaveDeadShipE(settings().reviveIntervalE);
    SaveDeadShipP(settings().reviveIntervalP);
    HPPlus(defencePeriod);
    MShipRemindUp();
    ReflushRemaindShip();
}

// Waves

void FsmStatusTimer_Loop::Try2StartWave() {
    const int number = currStage->tempData.CurrWaveIdx + 1;
    // The due time begins at 0, so the first run may already start a wave. With three waves,
    // number 4 starts nothing.
    if (!hasReached(st_Try2StartWave) || number > std::ssize(currStage->mWaves)) return;
    const Vec3 position = playerLeaderShip->node().position() + settings().warEmeny.emenyComeOffsetBattle;
    const WavePtr wave = currStage->StartWave(
        createSlave, number, static_cast<int>(PlayerData::curr->mFleetType), position, scaleBossByRank);
    if (number == 1) {
        skillMgrP->StartCD(SkillIDTemplate::G2_QijianZhuPao);
        skillMgrE->StartCD(SkillIDTemplate::G1_QijianZhuPao);
    }
    // Time alone decides here: a ttl of 30 at 12 makes 42 the next start, however many enemies are
    // left.
    st_Try2StartWave = WarTimer::now() + static_cast<float>(wave->ttl);
}

Handle<ShipMover_Slave> FsmStatusTimer_Loop::createSlave(Handle<GunShipCtrl> ship, WaveDAO&,
                                                         Handle<ShipMover_Leader> waveLeader) {
    waveLeader->MoveSpeed = 0;
    if (ship->shipType == ShipType::S) {
        const auto chaser = ship->node().getOrAdd<ShipMover_Slave_TargetLockMany>();
        const WarCfgEmenyBattle& enemies = settings().warEmeny;
        chaser->SetData(enemies.sf_initSpeed, enemies.sf_aSpeed, enemies.sf_maxSpeed);
        return chaser;
    }
    if (ship->slaveCtrl) return ship->slaveCtrl;
    const auto escort = ship->node().add<ShipMover_Slave>();
    escort->speed = plainEscortSpeed;
    return escort;
}

// Listing the dead

void FsmStatusTimer_Loop::SaveDeadShipE(float period) {
    if (!beginReinforcement(st_SaveDeadShipE, period)) return;
    const float factor = CQ_Plus_DEF * settings().warEmeny.plasDefK + 1;
    for (const Handle<GunShipCtrl>& ship :
         UnitRegiterMgr::instance->GetDeadShips(Force::ForceComputer, rebornType4Emeny)) {
        deadShipE.push_back(ship);
        int& fullLife = ship->Killable_->initLife;
        // try_emplace keeps the life from the first listing, so bonuses do not pile up on one
        // another. From 101, a factor of 1.5 gives 151.5, rounded up to 152; a later factor of 2
        // gives 202, not 304. fullLife is a reference, so the result goes straight into initLife.
        const int firstLife = initHpByShipUuid.try_emplace(ship->uuid, fullLife).first->second;
        fullLife = truncateToInt(std::ceil(factor * static_cast<float>(firstLife)));
        if (const auto ram = ship->node().get<ZdCtrl_Ship_SelfDead>())
            ram->damage = std::min(mostRamDamage, fullLife);
    }
}

void FsmStatusTimer_Loop::SaveDeadShipP(float period) {
    if (!beginReinforcement(st_SaveDeadShipP, period)) return;
    const ShipList& dead = UnitRegiterMgr::instance->GetDeadShips(Force::ForcePlayer, rebornType4Player);
    std::copy_n(dead.begin(), std::min(dead.size(), mostQueuedAtOnce), std::back_inserter(deadShipP));
}

// The enemy's defence and the player's reserve

void FsmStatusTimer_Loop::HPPlus(float period) {
    if (!hasReached(lastTime_HPPlus + period)) return;
    lastTime_HPPlus = WarTimer::now();
    ++CQ_Plus_DEF;
    broadcast({.name = Evts::MSgStr_Battle_CQHpUp, .floatP1 = CQ_Plus_DEF});
}

void FsmStatusTimer_Loop::MShipRemindUp() {
    if (!IsMShipRemindUp) return;
    const auto missing = static_cast<float>(maxRemaindShipCount - remaindShipCount);
    // At a speed of 0.25 with 40 of 100 left, 60 are missing and 15 come back. The gain shrinks as
    // the reserve fills and is cut to whole ships, so at 97 it is 0 and the reserve stays there.
    const int gain = truncateToInt(settings().warPlayer.MShipCountUpSpeed * missing);
    remaindShipCount = std::min(remaindShipCount + gain, maxRemaindShipCount);
}

void FsmStatusTimer_Loop::ReflushRemaindShip() const {
    broadcast(
        {.name = Evts::MSgStr_Battle_RemaindShip, .intP1 = remaindShipCount, .intP2 = maxRemaindShipCount});
}

// Bringing the dead back

void FsmStatusTimer_Loop::Try2ResetShipsPerFrame() {
    reviveMotherShips();
    respawnEnemies();
}

void FsmStatusTimer_Loop::reviveMotherShips() {
    bool revived = false;
    for (int taken = 0; taken < revivalsPerFrame && !deadShipP.empty(); ++taken) {
        const Handle<GunShipCtrl> ship = deadShipP.front();
        deadShipP.pop_front();
        // The ship has left the queue already, so SaveDeadShipP must list it again before it gets
        // another chance.
        if (remaindShipCount <= 0) continue;
        // The role is set before the reset and paid for at once: 2 left minus a cost of 6 gives
        // -4, which turns away the next ship in this loop.
        Try2ChangeMShipType(ship, nextBattleMShipType);
        ship->ResetCtrl();
        revived = true;
    }
    if (revived) broadcast({.name = Evts::MsgStr_Battle_MShipCome, .dataObj = nextBattleMShipType});
}

void FsmStatusTimer_Loop::Try2ChangeMShipType(Handle<GunShipCtrl> ship, BattleMShipType role) {
    const auto motherShip = ship.as<GunShipCtrl_BattleMShip>();
    // Ships of another class come back without a role and at no cost.
    if (!motherShip) return;
    remaindShipCount -= reserveCostByRole.at(static_cast<std::size_t>(role));
    motherShip->SetBattleMShipType(role);
}

void FsmStatusTimer_Loop::respawnEnemies() {
    // Checked once for the whole batch, so 599 can grow to 602.
    if (std::ssize(UnitRegiterMgr::instance->GetLiveShips(Force::ForceComputer)) >= mostLiveEnemies) return;
    for (int taken = 0; taken < respawnsPerFrame && !deadShipE.empty(); ++taken) {
        const auto entry = deadShipE.begin() + Random::range(0, static_cast<int>(deadShipE.size()));
        (*entry)->ResetCtrl();
        // Erased only after the reset, since `entry` no longer stands for this ship afterwards.
        deadShipE.erase(entry);
    }
}

void FsmStatusTimer_Loop::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_MShipCountUpOn: IsMShipRemindUp = true; break;
        case Evts::MsgStr_Player_Reborn: restoreFleet(); break;
        case Evts::MsgStr_Dead: {
            const Handle<GunShipCtrl> ship = UnitRegiterMgr::unitOf(msg.data);
            if (ship && ship->force == Force::ForcePlayer && ship->shipType == ShipType::B) {
                // A factor of 0.5 turns a bonus of 7 into 3. Lives already raised stay so until
                // SaveDeadShipE lists the ship again.
                CQ_Plus_DEF = std::trunc(CQ_Plus_DEF * settings().warEmeny.plusDefKOnDead);
            }
            break;
        }
        default: break;
    }
}

void FsmStatusTimer_Loop::restoreFleet() {
    for (const Handle<GunShipCtrl>& ship : UnitRegiterMgr::instance->GetLiveShips(Force::ForcePlayer)) {
        if (ship->IsDead()) ship->ResetCtrl();
    }
    for (const Handle<GunShipCtrl>& ship : bShipSXObjs) {
        ship->ResetCtrl();
        ship->node().setActive(ship == bShipSXObjs.front());
    }
    remaindShipCount = maxRemaindShipCount;
}

}  // namespace starwake
