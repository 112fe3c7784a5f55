/*
 * Turns the death and hit messages of a war into running totals. OnEvt hands each kind to its
 * counter and ignores other messages; the damage that countHit adds up is what GetTopDps later
 * divides by the war's time.
 */
#include "stage/AnalysisMgr.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "framework/events/EvtPayloads.h"
#include "stage/WarShips.h"
#include "weapons/weapons/Weapons.h"

namespace starwake {

namespace {
const FrameHook forgetting(FramePhase::Reset, 250, [] { AnalysisMgr::curr = nullptr; });
}

void AnalysisMgr::OnEvt(const RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Dead) countDeath(msg);
    if (msg.name == Evts::MsgStr_UnitHit) countHit(msg);
}

void AnalysisMgr::countDeath(const RvmMsg& msg) {
    if (msg.data && msg.data->tag() == computerShipTag) {
        ++killCount;
        // A victim without a registered ship still counts in killCount, so the types can sum to
        // less.
        if (const Handle<GunShipCtrl> ship = UnitRegiterMgr::unitOf(msg.data)) ++killType[ship->shipType];
    }
    // Until the main gun first fires its shot id is "none", like that of every kill by another weapon.
    if (msg.intP1 != noFingerId && msg.intP1 == Weapon23::FingerId) ++killOnShotBang[msg.intP1];
}

void AnalysisMgr::countHit(const RvmMsg& msg) {
    const auto victim = UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>();
    if (!victim) return;
    const int lifeBefore = UnitHitPayload::lifeBefore(msg).as<int>();
    const bool survived = !victim->IsDead() && lifeBefore != 0 && victim->Killable_->life > 0;
    // A fatal hit counts only the life that was left: 50 damage on 30 life adds 30, and a hit on 0
    // life adds nothing.
    const int amount = survived ? UnitHitPayload::damage(msg).as<int>() : lifeBefore;

    if (victim->force == Force::ForceComputer) {
        damageType2Emeny[victim->shipType] += amount;
        damage2Emeny += amount;
    } else if (victim->force == Force::ForcePlayer) {
        if (const auto attacker = UnitHitPayload::source(msg).as<Handle<GunShipCtrl>>()) {
            damageType2Player[attacker->shipType] += amount;
        }
        damage2Player += amount;
    }
}

int AnalysisMgr::GetTopKillOnShot() const {
    int most = 0;
    for (const auto& [shotId, kills] : killOnShotBang) most = std::max(most, kills);
    return most;
}

int AnalysisMgr::GetTopDps(float warSeconds) {
    // At zero seconds nothing is divided and the earlier best stands. 900 damage in 60 seconds
    // gives 15; 1000 in 100 gives 10, so 15 stays.
    if (warSeconds > 0)
        maxDps = std::max(maxDps, truncateToInt(static_cast<float>(damage2Emeny) / warSeconds));
    return maxDps;
}

void AnalysisMgr::Clear() {
    killCount = 0;
    killOnShotBang.clear();
}

}  // namespace starwake
