/*
 * Slides a node from a point behind it to its parent's origin, and reports the arrival once.
 * `PlayAt` shrinks the node to nothing and switches the collider off, `update` waits for the start
 * time and then closes in, and `OnEnd` puts the node exactly in place and the collider back on.
 */
#include "combat/movement/FastMoveFrom.h"

#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

namespace {
constexpr float shortestDelay = 0.1f;  // seconds
constexpr float longestDelay = 2.5f;
constexpr float arrivalDistance = 10;
}  // namespace

void FastMoveFrom::describe(Schema<FastMoveFrom>& s) {
    s.base<Mover>();
    s.field("trailRenderer", &FastMoveFrom::trailRenderer);
    s.field("colliderShip", &FastMoveFrom::colliderShip);
    s.field("speed", &FastMoveFrom::speed);
    s.field("playImm", &FastMoveFrom::playImm);
    s.field("trailShowOnEnd", &FastMoveFrom::trailShowOnEnd);
}
REGISTER_COMPONENT(FastMoveFrom);

void FastMoveFrom::PlayAt(float distance, bool delay) {
    if (colliderShip) colliderShip->setEnabled(false);
    // The scale is read on the first flight only. Later it could be the zero that a flight still
    // waiting to start has set.
    if (!inited) srcScale = node().localScale();
    inited = true;

    to = Vec3(0);
    from = node().localPosition() - axis::forward * distance;
    node().setLocalPosition(from);
    node().setLocalScale(0);
    const float wait = Random::range(shortestDelay, longestDelay);
    // Without a delay `st` is left alone; it is 0 after a finished flight, so the next one starts
    // at once.
    if (delay) st = WarTimer::now() + wait;

    setEnabled(true);
    running = true;
    ShowTrail(true);
    node().setActive(true);
}

void FastMoveFrom::update() {
    if (!running || WarTimer::now() < st) return;
    node().setLocalScale(srcScale);
    // Each frame covers a share of what is left, so the node slows down and would never quite
    // arrive; `arrivalDistance` ends the flight. At speed 1, a start 4000 away takes about six
    // seconds.
    node().setLocalPosition(lerpClamped(node().localPosition(), to, Time::delta() * speed));
    if (distance(node().localPosition(), to) < arrivalDistance) OnEnd();
}

void FastMoveFrom::OnEnd() {
    setEnabled(false);
    running = false;
    st = 0;
    if (colliderShip) colliderShip->setEnabled(true);
    ShowTrail(trailShowOnEnd);
    node().setLocalPosition(to);
    // The callback is cleared before it is called, so it can set a new one for another flight
    // without losing it.
    if (const auto onEnd = std::exchange(OnEndEvt, nullptr)) onEnd();
}

void FastMoveFrom::ShowTrail(bool show) {
    for (const Handle<TrailRenderer>& trail : trailRenderer) {
        if (trail) trail->node().setActive(show);
    }
}

}  // namespace starwake
