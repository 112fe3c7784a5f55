/*
 * Flies one fighter from its carrier to a target and lets it shoot at enemies nearby. `Launch`
 * resets the ship and starts `runPhases`, which only switches the state by time; the carrier's
 * calls to `OnUpdate` then push the body as the present state demands. Flight and fire have
 * separate targets: `target` steers, while `attackTarget` is found by `Try2Lock` and used or
 * dropped by `Try2Attack`. Death ends in `ResetShip`, which hides the fighter and frees it for
 * another launch. The two derived classes change the pushes of single phases.
 */
#include "combat/fighters/FigtherAutoMover.h"

#include "combat/fighters/FigtherAutoCtrl.h"
#include "combat/units/GunShipCtrl.h"
#include "combat/units/HurtUtils.h"
#include "engine/physics/Physics.h"
#include "framework/fsm/WarTimer.h"
#include "weapons/skills/SkillInfo.h"
#include "weapons/weapons/Strategy.h"

namespace starwake {

namespace {

constexpr int offsetValue = 100;  // how far from its target a fighter may aim, along each axis
constexpr int lockColliderLimit = 3;
constexpr float turningOffsetSeconds = 1;
constexpr float cruisingOffsetSeconds = 5;

float durationOf(const Curve& phase) {
    // A phase lasts until its curve's last key: keys at 0 and 0.8 give 0.8 seconds.
    return phase.keys.empty() ? 0 : phase.keys.back().time;
}

}  // namespace

void FigtherAutoMover::describe(Schema<FigtherAutoMover>& s) {
    s.base<Mover>();
    s.field("speed", &FigtherAutoMover::speed);
    s.field("maxSpeed", &FigtherAutoMover::maxSpeed);
    s.field("outCurve", &FigtherAutoMover::outCurve);
    s.field("outCurve2", &FigtherAutoMover::outCurve2);
    s.field("sc", &FigtherAutoMover::sc);
}
REGISTER_COMPONENT(FigtherAutoMover);

void FigtherAutoMover::OnInit() {
    mRigidbody = node().get<RigidBody>();
    mShipCtrl = node().get<GunShipCtrl>();
    killable = node().get<KillableWithEvt>();
    killable->onDeadEvt = guarded(this, [this] { ResetShip(); });
    lastPoint = node().position();
    ResetShip();
}

void FigtherAutoMover::ResetShip() {
    launch = false;
    node().setActive(false);
}

// Launching

void FigtherAutoMover::Launch(Handle<GunShipCtrl> enemy) {
    Launch(enemy, motherShip->node().position(), motherShip->node().forward());
}

void FigtherAutoMover::Launch(Handle<GunShipCtrl> enemy, float acceleration) {
    // Checked before `speed` is set, so that a fighter in flight keeps its acceleration.
    if (launch) return;
    speed = acceleration;
    Launch(enemy);
}

void FigtherAutoMover::Launch(Handle<GunShipCtrl> enemy, Vec3 startPos, Vec3 direction) {
    if (launch) return;
    launch = true;
    target = enemy;
    outDir = direction;
    emenyForce = GunShipCtrl::GetEmenyForceByTargetForce(mShipCtrl->force);
    // The reset stills the body and shows the fighter, so it comes before the push.
    mShipCtrl->ResetCtrl(startPos);
    node().setRotation(lookRotation(direction));
    // `faceTravel` measures from here; an older point would turn the fighter along the jump to its
    // start.
    lastPoint = startPos;
    push(normalized(direction));
    run(runPhases());
}

Routine FigtherAutoMover::runPhases() {
    outTime = 0;
    state = State::OutMove;
    co_await waitSeconds(durationOf(outCurve));
    outTime = 0;
    state = State::OutMove2;
    co_await waitSeconds(durationOf(outCurve2));
    state = State::LockMove;
}

// Flying

void FigtherAutoMover::OnUpdate() {
    if (!launch || !target || motherShip->mShipCtrl->IsDead()) return;
    switch (state) {
        case State::OutMove: OutMove(); break;
        case State::OutMove2: OutMove2(); break;
        case State::LockMove: LockMove(); break;
        case State::Die: break;
    }
}

void FigtherAutoMover::OutMove() {
    const float turned = advance(outCurve);
    // At `turned` 0 the push is along `outDir`, at 1 straight to the target. Normalizing the mix
    // keeps its strength the same in between.
    push(normalized(normalized(outDir) * (1 - turned) + towardsTarget() * turned));
}

void FigtherAutoMover::OutMove2() {
    renewOffsetAfter(turningOffsetSeconds);
    push(towardsTarget());
}

void FigtherAutoMover::LockMove() {
    renewOffsetAfter(cruisingOffsetSeconds);
    accelerate();
}

void FigtherAutoMover::OnLateUpdate() {
    if (target && state == State::LockMove) faceTravel();
}

float FigtherAutoMover::advance(const Curve& phase) {
    // Moves the phase's clock on, so it may be called only once per update.
    outTime += Time::delta();
    return phase.evaluate(outTime);
}

Vec3 FigtherAutoMover::towardsTarget() const {
    return normalized(target->node().position() + offset - node().position());
}

void FigtherAutoMover::push(Vec3 velocityChange) {
    mRigidbody->addForce(velocityChange * Time::scale(), ForceKind::VelocityChange);
}

bool FigtherAutoMover::renewOffsetAfter(float seconds) {
    // `st` is shared by the phases, so a new phase may keep the last offset for a while.
    if (WarTimer::now() - st <= seconds) return false;
    st = WarTimer::now();
    for (int part = 0; part < 3; ++part)
        offset[part] = static_cast<float>(Random::range(-offsetValue, offsetValue));
    return true;
}

void FigtherAutoMover::accelerate() {
    // The limit only withholds more push; it does not brake, so the last one can carry the fighter
    // past `maxSpeed`.
    if (length(mRigidbody->velocity) >= maxSpeed) return;
    mRigidbody->addForce(towardsTarget() * speed * Time::scale(), ForceKind::Acceleration);
}

void FigtherAutoMover::faceTravel() {
    const Vec3 position = node().position();
    // Looks ahead by the last step: after moving from z 8 to z 10 it faces z 12. `lastPoint` moves
    // on in the same expression.
    node().lookAt(position + (position - std::exchange(lastPoint, position)));
}

// Shooting

void FigtherAutoMover::Try2Lock() {
    // A found target is kept until `Try2Attack` lets it go.
    if (attackTarget) return;
    std::array<Handle<Collider>, lockColliderLimit> cols;
    const LayerMask enemies = LayerMask::of(GunShipCtrl::GetShipLayerIdByForce(emenyForce));
    for (const Handle<GunShipCtrl>& unit : HurtUtils::unitsNear(node().position(), sc, cols, enemies)) {
        if (unit->force == mShipCtrl->force || unit->IsDead()) continue;
        attackTarget = unit;
        return;
    }
}

bool FigtherAutoMover::AttackChk() const {
    return attackTarget && launch && !mShipCtrl->IsDead();
}

void FigtherAutoMover::Try2Attack() {
    if (!AttackChk() || attackTarget->IsDead() ||
        distance(attackTarget->node().position(), node().position()) > sc) {
        attackTarget = nullptr;
        return;
    }
    const auto passOn = guarded(this, [this](BaseWeapon& weapon, ZdCtrl& zd) { OnWeaponFire(weapon, zd); });
    mShipCtrl->strategy->Execute(StrategyID::Strategy12, {}, {}, attackTarget->node(), mShipCtrl->force,
                                 passOn, noFingerId, 0);
}

void FigtherAutoMover::OnWeaponFire(BaseWeapon& weapon, ZdCtrl& zd) const {
    if (onWeapon) onWeapon(weapon, zd);
}

// The two sides' fighters

void FigtherAutoMoverG1::describe(Schema<FigtherAutoMoverG1>& s) {
    s.base<FigtherAutoMover>();
    s.field("outMove2_up_speed", &FigtherAutoMoverG1::outMove2_up_speed);
}
REGISTER_COMPONENT(FigtherAutoMoverG1);

void FigtherAutoMoverG1::OutMove2() {
    const float turned = advance(outCurve2);
    // The part against `outDir` fades as the curve rises: with a speed of 2 and the curve at 0.5
    // it is 1, as strong as the pull to the target.
    push(normalized(normalized(outDir) * -outMove2_up_speed * (1 - turned) + towardsTarget()));
}

REGISTER_COMPONENT(FigtherAutoMoverG2);

void FigtherAutoMoverG2::Launch(Handle<GunShipCtrl> enemy) {
    if (!launch) lockMoveTime = 0;
    FigtherAutoMover::Launch(enemy);
}

void FigtherAutoMoverG2::OutMove() {
    push(normalized(outDir) * advance(outCurve));
}

void FigtherAutoMoverG2::OutMove2() {
    // Not normalized: before the curve's factor, the push is zero when the target lies straight
    // along `outDir` and greatest when it lies behind.
    push((towardsTarget() - normalized(outDir)) * advance(outCurve2));
}

void FigtherAutoMoverG2::LockMove() {
    // From 0 the interval grows by a second with each new offset up to 5, so the aim shifts often
    // at first and seldom later.
    if (renewOffsetAfter(lockMoveTime) && lockMoveTime < cruisingOffsetSeconds) lockMoveTime += 1;
    accelerate();
}

void FigtherAutoMoverG2::OnLateUpdate() {
    // Without a target on screen the fighter heads for its carrier, until `steer` finds it an
    // enemy.
    if (!launch || !target || !target->IsInScreen()) target = motherShip->mShipCtrl;
    if (state != State::Die) faceTravel();
}

}  // namespace starwake
