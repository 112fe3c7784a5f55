/*
 * Moves an escort by one step per call, towards its formation marker or towards a ship that it
 * chases. The variants differ in how they pick the goal and how their speed changes, but share the
 * last step: if the registry has set its callback, they pass it heading and speed, and otherwise
 * they write their own position. The batched move is given the ship's forward direction, so the
 * escort's facing decides where it goes. The chasing variants with their own speed curve set that
 * facing in `fixedUpdate`.
 */
#include "combat/movement/ShipMover_Slave.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/movement/SpecialMovers.h"
#include "combat/units/GunShipCtrl.h"
#include "engine/render/Lines.h"

namespace starwake {

namespace {
// At 60 frames a second, about 8 percent of the gap in a frame.
constexpr float speedEasing = 5;  // share of the gap to the top speed closed per second
}

void ShipMover_Slave::describe(Schema<ShipMover_Slave>& s) {
    s.field("UseJobs", &ShipMover_Slave::UseJobs);
    s.field("speed", &ShipMover_Slave::speed);
}
REGISTER_COMPONENT(ShipMover_Slave);

void ShipMover_Slave::OnUpdate(int idx) {
    if (!enabled()) return;
    // In the batched move the marker's position is not used here: the escort flies along its nose,
    // as the last call left it.
    if (targetPos && !flyInJob(idx)) {
        node().setPosition(lerpClamped(node().position(), targetPos->position(), speed * Time::delta()));
    }
    if (targetObjF) node().lookAt(targetObjF->position());
}

bool ShipMover_Slave::flyInJob(int idx) {
    // An empty callback means that the escort is not in the batched move.
    if (!mMoveActonFuncEvts) return false;
    mMoveActonFuncEvts(idx, node().forward(), speed, Time::smoothDelta());
    return true;
}

void ShipMover_Slave::chase(int idx, const Node& target) {
    if (!flyInJob(idx))
        node().setPosition(moveTowards(node().position(), target.position(), speed * Time::smoothDelta()));
}

Handle<ShipMover_Leader> ShipMover_Slave::lockedLeader() const {
    return leader ? leader->Locked : nullptr;
}

void ShipMover_Slave::SetInitTargetTo(Handle<Node> slotMarker, Handle<Node> facingMarker) {
    // Kept twice, because `LookAt` replaces `targetObjF` alone and `Reset2Init` needs the original
    // to go back to.
    targetPos = bakByInit.slot = slotMarker;
    targetObjF = bakByInit.facing = facingMarker;
}

// The initial markers, because what the escort faces at the moment may be another ship.
void ShipMover_Slave::ClearInitTargetTo() {
    if (bakByInit.slot) bakByInit.slot->destroy();
    if (bakByInit.facing) bakByInit.facing->destroy();
    // Empties the working handles and the backup together, so that none is left on a destroyed
    // marker.
    SetInitTargetTo({}, {});
}

void ShipMover_Slave::Reset2Init() {
    SetInitTargetTo(bakByInit.slot, bakByInit.facing);
}

REGISTER_COMPONENT(ShipMover_Slave_TargetLock);

void ShipMover_Slave_TargetLock::OnUpdate(int idx) {
    const Handle<ShipMover_Leader> locked = lockedLeader();
    // `targetPos` serves only as a switch here; the goal is the locked leader. Without a lock the
    // escort stays where it is.
    if (!locked || !targetPos) return;
    const Vec3 goal = locked->node().position();
    // Turns before moving, since the batched move takes the new forward direction.
    node().lookAt(goal);
    if (!flyInJob(idx)) node().setPosition(lerpClamped(node().position(), goal, speed * Time::smoothDelta()));
}

void ShipMover_Slave_TargetLockMany::describe(Schema<ShipMover_Slave_TargetLockMany>& s) {
    s.base<ShipMover_Slave>();
    s.field("aSpeed", &ShipMover_Slave_TargetLockMany::aSpeed);
    s.field("maxSpeed", &ShipMover_Slave_TargetLockMany::maxSpeed);
}
REGISTER_COMPONENT(ShipMover_Slave_TargetLockMany);

void ShipMover_Slave_TargetLockMany::SetData(float initialSpeed, float acceleration, float topSpeed) {
    initSpeed = initialSpeed;
    aSpeed = acceleration;
    maxSpeed = topSpeed;
    TargetEmeny = nullptr;
}

void ShipMover_Slave_TargetLockMany::OnUpdate(int idx) {
    if (TargetEmeny && !TargetEmeny->IsDead() && !TargetEmeny->IsFlying()) {
        chase(idx, TargetEmeny->node());
    } else {
        // Once dropped, the target does not come back by itself; the escort stays put until it is
        // given another.
        TargetEmeny = nullptr;
    }
}

void ShipMover_Slave_TargetLockMany::fixedUpdate() {
    if (TargetEmeny) node().lookAt(TargetEmeny->node().position());
    // Added per fixed step, not per second, and also without a target. From 2, with a gain of 0.5
    // and a top speed of 10, it takes 16 steps.
    speed = std::min(speed + aSpeed, maxSpeed);
}

void ShipMover_Slave_TargetLock_SF::describe(Schema<ShipMover_Slave_TargetLock_SF>& s) {
    using Self = ShipMover_Slave_TargetLock_SF;
    s.base<ShipMover_Slave>();
    s.field("SpeedK", &Self::SpeedK);
    s.field("bakMaxSpeed", &Self::bakMaxSpeed);
    s.field("maxSpeed", &Self::maxSpeed);
    s.field("mTrailRenderer", &Self::mTrailRenderer);
    s.field("toTargetLine", &Self::toTargetLine);
    s.field("moveEnable", &Self::moveEnable);
    s.field("shipMover", &Self::shipMover);
}
REGISTER_COMPONENT(ShipMover_Slave_TargetLock_SF);

void ShipMover_Slave_TargetLock_SF::SetData(float initialSpeed, float, float topSpeed) {
    initSpeed = initialSpeed;
    // Both are set, so the top speed and the value that `RestoreMaxSpeed` returns to agree: a
    // factor of 1.5 and a top speed of 10 give 15.
    bakMaxSpeed = maxSpeed = SpeedK * topSpeed;
}

void ShipMover_Slave_TargetLock_SF::OnUpdate(int idx) {
    const Handle<ShipMover_Leader> locked = lockedLeader();
    if (!locked || !locked->node().active()) return;
    // Taken once and kept: if the lock moves to another leader, the chase still goes to the first.
    // It does pause while there is no active locked leader.
    if (!leaderT) {
        leaderT = locked->node();
        if (!moveEnable && shipMover) shipMover->StartMove(leaderT);
    }
    if (moveEnable) {
        chase(idx, *leaderT);
        speed = lerpClamped(speed, maxSpeed, speedEasing * Time::smoothDelta());
        // Easing closes a share of the gap and may not hit the value exactly, so whole numbers are
        // compared. On the way down to 10, a speed of 10.9 already counts as normal.
        if (truncateToInt(speed) == truncateToInt(bakMaxSpeed)) ClearTrail();
    }
    if (toTargetLine) toTargetLine->points = {node().position(), leaderT->position()};
}

void ShipMover_Slave_TargetLock_SF::fixedUpdate() {
    if (moveEnable && leaderT) node().lookAt(leaderT->position());
}

void ShipMover_Slave_TargetLock_SF::SetMaxSpeedTemp(float newMaxSpeed, float ttl) {
    if (isSpeedChange || newMaxSpeed == maxSpeed) return;
    isSpeedChange = true;
    if (newMaxSpeed > maxSpeed && mTrailRenderer) {
        mTrailRenderer->setEnabled(true);
        // Drops old points, so the trail starts from the ship's present place.
        mTrailRenderer->clear();
    }
    maxSpeed = newMaxSpeed;
    // A lower limit bites at once, while a higher one is reached by easing.
    speed = std::min(speed, maxSpeed);
    restoreCall_ = callAfter(ttl, [this] { RestoreMaxSpeed(); });
}

void ShipMover_Slave_TargetLock_SF::RestoreMaxSpeed() {
    // Also reached from `onDisable`, with the timer still pending. Left running, it would cut
    // short a change made later.
    cancelCall(std::exchange(restoreCall_, {}));
    isSpeedChange = false;
    maxSpeed = bakMaxSpeed;
}

void ShipMover_Slave_TargetLock_SF::ClearTrail() {
    if (mTrailRenderer) mTrailRenderer->setEnabled(false);
}

void ShipMover_Slave_TargetLock_SF::onDisable() {
    if (!mTrailRenderer) return;
    ClearTrail();
    if (isSpeedChange) RestoreMaxSpeed();
}

}  // namespace starwake
