/*
 * Turns a direction, a speed and perhaps a target into one frame of flight. In the basic mover
 * StartMove prepares the direction and speed and raises `started`, OnUpdate homes, moves and then
 * gains speed, and StopMove lowers the flag. The other movers replace parts of this with a spring,
 * a travelling child, a separate steering component, an arc or a delayed turn. Some of them skip
 * the base StartMove, so what it prepares cannot be counted on there.
 */
#include "weapons/bullets/ZdMover.h"

#include "engine/physics/Physics.h"
#include "framework/util/PhysicsUtil.h"
#include "weapons/missile/Vexel.h"

namespace starwake {

namespace {
/// A mover without a top speed of its own gains speed for this many frames.
constexpr float accelerationFrames = 150;
}  // namespace

void ZdMover::describe(Schema<ZdMover>& s) {
    s.base<Mover>();
    s.field("UseJobs", &ZdMover::UseJobs);
    s.field("direct", &ZdMover::direct);
    s.field("speed", &ZdMover::speed);
    s.field("maxSpeed", &ZdMover::maxSpeed);
    s.field("aSpeed", &ZdMover::aSpeed);
    s.field("currSpeed", &ZdMover::currSpeed);
}
REGISTER_COMPONENT(ZdMover);
REGISTER_COMPONENT(ZdMover_BH);
REGISTER_COMPONENT(ZdMover_NBomb);
REGISTER_COMPONENT(ZdMover_WP);
REGISTER_COMPONENT(StarMover);

void ZdMover::setTarget(Handle<Node> obj) {
    target = obj;
    if (!obj) started = false;
}

void ZdMover::StartMove() {
    started = true;
    srcDirect = direct;
    currSpeed = speed;
    direct = normalized(direct);
    // A speed of 100 that gains 2 per frame gets a top speed of 400. The result is stored, so
    // later starts keep it even if `speed` has changed.
    if (maxSpeed == 0) maxSpeed = speed + aSpeed * accelerationFrames;
}

void ZdMover::StartMoveLookAtButNoLock(Handle<Node> obj) {
    StartMoveLookAtButNoLock(obj->position());
}

void ZdMover::StartMoveLookAtButNoLock(Vec3 position) {
    StartMove();
    body().lookAt(position);
}

// The order matters: setTarget clears `started` when there is no object, so locking on nothing
// leaves the bullet at rest.
void ZdMover::StartMoveLock(Handle<Node> obj) {
    StartMove();
    setTarget(obj);
}

void ZdMover::StopMove() {
    started = false;
    currSpeed = speed;
}

void ZdMover::OnUpdate(int idx) {
    if (!started) return;
    home();
    // With a callback set the node is not moved here; the callback gets this frame's direction and
    // speed, before the gain.
    if (mMoveActonFuncEvts) {
        mMoveActonFuncEvts(idx, direct, currSpeed, Time::smoothDelta());
    } else {
        advance(currSpeed);
    }
    accelerate();
}

void ZdMover::home() {
    if (!target) return;
    direct = normalized(target->position() - node().position());
    node().lookAt(target->position());
}

void ZdMover::advance(float unitsPerSecond) {
    node().translate(direct * unitsPerSecond * Time::smoothDelta(), Space::World);
}

// The check comes before the gain, so the speed can end above the limit by less than one step: 9
// with a gain of 2 and a limit of 10 ends at 11.
void ZdMover::accelerate() {
    if (currSpeed < maxSpeed) currSpeed += aSpeed;
}

void ZDMover_CCY_GZ::describe(Schema<ZDMover_CCY_GZ>& s) {
    s.base<ZdMover>();
    s.field("rb", &ZDMover_CCY_GZ::rb);
    s.field("f", &ZDMover_CCY_GZ::f);
}
REGISTER_COMPONENT(ZDMover_CCY_GZ);

void ZDMover_CCY_GZ::OnUpdate(int idx) {
    if (!std::exchange(thrown_, true)) rb->velocity = node().forward() * speed;
    if (!src) return;
    rb->addForce(f * (src->position() - node().position()) * Time::smoothDelta(), ForceKind::VelocityChange);
    rb->velocity = clampLength(rb->velocity, maxSpeed);
}

void ZDMover_CCY_GZ::StopMove() {
    ZdMover::StopMove();
    thrown_ = false;
}

void ZdMover_DHP::describe(Schema<ZdMover_DHP>& s) {
    s.base<ZdMover>();
    s.field("sonObj", &ZdMover_DHP::sonObj);
}
REGISTER_COMPONENT(ZdMover_DHP);

void ZdMover_DHP::StartMove() {
    ZdMover::StartMove();
    // Saved at the first start only, so a start without a stop before it cannot take a point along
    // the way for the home.
    if (!sonHome_) sonHome_ = sonObj->localPosition();
}

void ZdMover_DHP::OnUpdate(int idx) {
    if (!started) return;
    home();
    // home() turns the root only when there is a target; this aims it along `direct` in both
    // cases. The child then moves along its own forward, which turns with the root.
    node().lookAt(node().position() + direct);
    sonObj->translate(sonObj->forward() * currSpeed * Time::smoothDelta(), Space::World);
    currSpeed += aSpeed;
}

void ZdMover_DHP::StopMove() {
    ZdMover::StopMove();
    if (sonHome_) sonObj->setLocalPosition(*sonHome_);
}

void ZdMover_LockRocket::describe(Schema<ZdMover_LockRocket>& s) {
    s.base<ZdMover>();
    s.field("vexel", &ZdMover_LockRocket::vexel);
}
REGISTER_COMPONENT(ZdMover_LockRocket);

// Does not touch `started`, as OnUpdate is empty here and the steering does the flying. Without a
// target the steering is switched off.
void ZdMover_LockRocket::setTarget(Handle<Node> obj) {
    target = obj;
    vexel->setEnabled(static_cast<bool>(obj));
    vexel->FollowTarget = vexel->MainFollowTarget = obj;
    vexel->IsInSight = vexel->IsFollowStart = true;
}

void ZdMover_LockRocket::StartMove() {
    logWarning("ZdMover_LockRocket调用StartMove没有意义");
}

void ZdMover_LockRocket::StartMoveLock(Handle<Node> obj) {
    setTarget(obj);
    StartMove();
}

void ZdMover_LockRocket::onDisable() {
    // The steering is a component of its own and would not stop just because this mover is
    // disabled.
    if (vexel) vexel->setEnabled(false);
}

void ZdMover_Missile::describe(Schema<ZdMover_Missile>& s) {
    s.base<ZdMover>();
    s.field("hight", &ZdMover_Missile::hight);
    s.field("gravity", &ZdMover_Missile::gravity);
    s.field("delay", &ZdMover_Missile::delay);
    s.field("weaponPos", &ZdMover_Missile::weaponPos);
}
REGISTER_COMPONENT(ZdMover_Missile);

// Needs a target already set. The node is turned towards the next point of the arc, so that the
// missile faces along its path.
void ZdMover_Missile::Init() {
    dest = target->position();
    position = node().position();
    velocity = PhysicsUtil::GetParabolaInitVelocity(position, dest, gravity, hight, 0);
    node().lookAt(PhysicsUtil::GetParabolaNextPosition(position, velocity, gravity, Time::delta()));
}

Routine ZdMover_Missile::leaveLauncher() {
    // While `started` is down and `delaying` is up, OnUpdate only keeps the missile on
    // `weaponPos`.
    started = false;
    delaying = true;
    co_await waitSeconds(delay);
    delaying = false;
    started = true;
}

void ZdMover_Missile::OnUpdate(int idx) {
    if (delaying && weaponPos) node().setPosition(weaponPos->position());
    if (!started) return;
    const float step = Time::smoothDelta();
    position = PhysicsUtil::GetParabolaNextPosition(position, velocity, gravity, step);
    node().setPosition(position);
    time += step;
    // Gravity is negative and comes after the move, so the step uses the speed from the frame's
    // start and lookAt the one for the next frame. At -9.8, a step of 0.02 seconds takes 0.196 off
    // `velocity.y`.
    velocity.y += gravity * step;
    node().lookAt(PhysicsUtil::GetParabolaNextPosition(position, velocity, gravity, step));
}

void ZdMover_NBomb::StartMove() {
    ZdMover::StartMove();
    islookAted = false;
}

void ZdMover_NBomb::OnUpdate(int idx) {
    ZdMover::OnUpdate(idx);
    // Waits until the body is shown, then turns once; StartMove clears the flag for the next
    // flight.
    if (islookAted || !body().activeInTree()) return;
    node().lookAt(node().position() + srcDirect);
    islookAted = true;
}

void ZdMover_RocketRain::describe(Schema<ZdMover_RocketRain>& s) {
    s.base<ZdMover>();
    s.field("rainTime", &ZdMover_RocketRain::rainTime);
    s.field("dirs", &ZdMover_RocketRain::dirs);
}
REGISTER_COMPONENT(ZdMover_RocketRain);

void ZdMover_RocketRain::StartMove() {
    // A dive still waiting from an earlier flight would otherwise turn the reused rocket too
    // early. The base StartMove is not called, so `currSpeed` is not reset here and a `maxSpeed`
    // of 0 means no gain in speed.
    stopAllRoutines();
    started = true;
    run(fanOutAndDive());
}

Routine ZdMover_RocketRain::fanOutAndDive() {
    headAlong(randomSide());
    co_await waitSeconds(rainTime);
    // Aimed once, so a target that moves on afterwards can be missed; without a target the rocket
    // keeps to its side.
    if (target) headAlong(normalized(target->position() - node().position()));
}

Vec3 ZdMover_RocketRain::randomSide() const {
    if (dirs.empty()) return node().forward();
    // Relies on the upper bound being left out: four entries give 0 to 3. Repeated entries raise
    // the odds, so 0, 0, 2 goes up two times in three.
    switch (dirs[Random::range(0, static_cast<int>(dirs.size()))]) {
        case 0: return node().up();
        case 1: return -node().up();
        case 2: return node().right();
        case 3: return -node().right();
        default: return node().forward();
    }
}

void ZdMover_RocketRain::headAlong(Vec3 direction) {
    direct = direction;
    // Only the model turns; the node keeps the axes that randomSide reads.
    if (model) model->lookAt(model->position() + direction);
}

// Leaves out home(), which would steer at the target from the first frame and undo the fan.
void ZdMover_RocketRain::OnUpdate(int idx) {
    if (!started) return;
    advance(currSpeed);
    accelerate();
}

void StarMover::StartMove() {
    started = true;
    direct = normalized(direct);
}

void StarMover::OnUpdate(int idx) {
    // Reads `speed` and not `currSpeed`, which this StartMove does not set.
    if (started) advance(speed);
}

}  // namespace starwake
