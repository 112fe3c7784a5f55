/*
 * Movers that wait for `StartMove` to give them a goal and then act by themselves, in `update` or
 * in a routine. One flies straight on, one keeps asking over the bus for objects around its
 * target, and one repeats a cycle of waiting, warning and charging. The charge flips the sign of
 * `acceleration` to brake, so whatever ends an attack has to turn it back. The clone ships' mover
 * has no goal and takes its poses from outside.
 */
#include "combat/movement/SpecialMovers.h"

#include "engine/render/Lines.h"
#include "framework/events/EventBus.h"
#include "framework/fsm/WarTimer.h"
#include "framework/util/Utils.h"

namespace starwake {

namespace {
constexpr float mineScatter = 1000;
constexpr int mineObjectIndex = 0;
constexpr float warningLineWidth = 100;
}  // namespace

void IShipMover::StartMove(Handle<Node> goal) {
    target = goal;
    moving = true;
}

void BossMover::describe(Schema<BossMover>& s) {
    s.field("speed", &BossMover::speed);
}
REGISTER_COMPONENT(BossMover);

void BossMover::StartMove(Handle<Node> goal) {
    IShipMover::StartMove(goal);
    // Aimed once, so `goal` must not be empty. `update` then flies along this heading and does not
    // follow the goal.
    node().lookAt(goal->position());
}

void BossMover::update() {
    if (moving) node().translate(axis::forward * speed * Time::smoothDelta());
}

REGISTER_COMPONENT(Bomber);

void Bomber::start() {
    cd_.CD(WarTimer::now());
}

void Bomber::update() {
    // If the target is gone the drops stop, though `moving` stays set.
    if (!target || !moving) return;
    const auto dropMine = [this] {
        broadcast(
            {.name = Evts::MsgStr_TargetRanObjCreate,
             .dataObj = Utils::SetCircleRanPos(target->position(), Random::range(-mineScatter, mineScatter)),
             .intP1 = mineObjectIndex});
    };
    cd_.Try2Func(dropMine, WarTimer::now());
}

void ImpactMover::describe(Schema<ImpactMover>& s) {
    s.field("attackInterval", &ImpactMover::attackInterval);
    s.field("warnningTime", &ImpactMover::warnningTime);
    s.field("lineRenderer", &ImpactMover::lineRenderer);
    s.field("maxSpeed", &ImpactMover::maxSpeed);
    s.field("acceleration", &ImpactMover::acceleration);
}
REGISTER_COMPONENT(ImpactMover);

void ImpactMover::StartMove(Handle<Node> goal) {
    IShipMover::StartMove(goal);
    run(attackCycle());
}

// The cycle ends with the ship's death, and nobody starts a pooled ship's mover a second time.
void ImpactMover::onEnable() {
    // `moving` is false before the first `StartMove`, so a new ship does not start a cycle without
    // a goal, and it outlasts `onDisable`.
    if (moving) run(attackCycle());
}

void ImpactMover::onDisable() {
    // Stopped first; a charge cut off while braking leaves `acceleration` negative, which
    // `endAttack` puts right.
    stopAllRoutines();
    currentSpeed = 0;
    endAttack();
}

Routine ImpactMover::attackCycle() {
    while (true) {
        co_await waitSeconds(attackInterval);
        if (!target) co_return;
        // Fixed when the warning starts: the ship keeps turning to the target, but the line and
        // the charge go to this spot, so the target can move out of the way.
        const Vec3 spot = target->position();
        IsAttacking = true;
        lineRenderer->setEnabled(true);
        lineRenderer->setWidth(warningLineWidth);
        for (float warned = 0; warned < warnningTime; warned += Time::delta()) {
            if (target) node().lookAt(target->position());
            lineRenderer->points = {node().position(), spot};
            co_await nextFrame();
        }
        // Not awaited, so the next `attackInterval` counts from the start of the charge, not from
        // its end.
        run(charge(spot));
    }
}

// Steers at the spot in every frame, and never steps past it: a ship that has reached it brakes there.
Routine ImpactMover::charge(Vec3 spot) {
    constexpr float arrived = 1e-5f;  // world units
    while (true) {
        // The speed changes by the frame, so a pause must not count.
        if (Time::delta() > 0) currentSpeed = std::min(currentSpeed + acceleration, maxSpeed);
        const Vec3 toSpot = spot - node().position();
        const float left = length(toSpot);
        if (left > arrived) {
            // With 6 units to go in this frame and 4 left, it moves 4 and lands on the spot.
            const float step = std::min(currentSpeed * Time::delta(), left);
            node().translate(toSpot / left * step, Space::World);
        }
        // From here the speed falls frame by frame while the ship stands on the spot: 30 with a
        // change of 10 goes 20, 10, 0, -10, and the charge ends.
        if (length(spot - node().position()) <= arrived) acceleration = -std::abs(acceleration);
        // Braking leaves the speed below 0 for the next charge to start from, so the sign of
        // `acceleration` is tested as well.
        if (currentSpeed < 0 && acceleration < 0) break;
        co_await nextFrame();
    }
    endAttack();
}

void ImpactMover::endAttack() {
    IsAttacking = false;
    acceleration = std::abs(acceleration);
    HidePathWarning();
}

void ImpactMover::HidePathWarning() {
    if (lineRenderer) lineRenderer->setEnabled(false);
}

REGISTER_COMPONENT(ShipMoverOption);

void ShipMoverOption::MoveToPosition(Vec3 position, Quat rotation) {
    // Set without smoothing, as the poses already come from a path recorded step by step.
    node().setPosition(position);
    node().setRotation(rotation);
}

}  // namespace starwake
