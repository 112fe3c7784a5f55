/*
 * Plays a cutting light and deals its damage as one delayed strike along a line. The light fixes
 * that line when it starts and hands it to a BlitzkriegAction, which waits, casts a box along it
 * and hurts the ships it finds. The moving beam is for show: it follows a tweened marker and takes
 * no part in the damage.
 */
#include "weapons/bullets/LineAttack.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/HurtUtils.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "engine/tween/Tween.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

namespace {

/// A doomed ship is thrown away from a point this far below it.
constexpr float pushDepth = 100;

Vec3 onPlane(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void BlitzkriegAction::describe(Schema<BlitzkriegAction>& s) {
    s.field("damage", &BlitzkriegAction::damage);
    s.field("damageWait", &BlitzkriegAction::damageWait);
    s.field("AddForceTo", &BlitzkriegAction::AddForceTo);
    s.field("halfExtents", &BlitzkriegAction::halfExtents);
    s.field("waitTime", &BlitzkriegAction::waitTime);
}
REGISTER_COMPONENT(BlitzkriegAction);

void BlitzkriegAction::Play(Ray ray, int strikeDamage, Handle<GunShipCtrl> attacker) {
    // The routine reads these members after its wait, so a second Play before the strike would
    // change the first one too.
    r = ray;
    damage = strikeDamage;
    damageFrom = attacker;
    run(strikeLater());
}

Routine BlitzkriegAction::strikeLater() {
    co_await waitSeconds(waitTime);
    AttckAsLine(r);
}

void BlitzkriegAction::AttckAsLine(Ray ray) const {
    for (const Handle<Node>& touched : GetGameObjByLine(ray)) HurtShip(UnitRegiterMgr::unitOf(touched));
}

std::vector<Handle<Node>> BlitzkriegAction::GetGameObjByLine(Ray ray) const {
    std::vector<Handle<Node>> lineHited;
    for (const CastHit& hit : Physics::castBox(ray, halfExtents, Quat())) {
        // Colliders that belong to no ship use up places as well, because they are only sorted out
        // later in HurtShip.
        if (lineHited.size() == maxHits) break;
        lineHited.emplace_back(hit.node());
    }
    return lineHited;
}

void BlitzkriegAction::HurtShip(Handle<GunShipCtrl> ship) const {
    if (!ship || ship == damageFrom) return;
    // A ship at height 0 is pushed from height -100, and so upwards.
    const Vec3 below = ship->node().position() - axis::up * pushDepth;
    HurtUtils::TryHurt(BuffId::none, damage, damageWait, AddForceTo, below, ship);
}

void CuttingLightAni::describe(Schema<CuttingLightAni>& s) {
    s.field("mBlitzkriegAction", &CuttingLightAni::mBlitzkriegAction);
    s.field("cycleLine", &CuttingLightAni::cycleLine);
    s.field("target", &CuttingLightAni::target);
    s.field("warnningLine", &CuttingLightAni::warnningLine);
    s.field("distance", &CuttingLightAni::distance);
    s.field("damageK", &CuttingLightAni::damageK);
    s.field("offset", &CuttingLightAni::offset);
}
REGISTER_COMPONENT(CuttingLightAni);

void CuttingLightAni::Play(float reach, int damage, const Node& fromObj, const Node& targetObj,
                           float aniSpeed, float ttl) {
    started = true;
    et = WarTimer::now() + ttl;
    const Vec3 from = fromObj.position();
    // The root is placed before the marker, so that a marker parented to it is not shifted
    // afterwards.
    node().setPosition(from);
    if (cycleLine) cycleLine->node().setLocalPosition(Vec3(0));
    // With the default offset, a reach of 10000 and a target at height 0, the marker runs from
    // -10000 to 10000.
    target->setPosition(targetObj.position() - offset * reach);
    TargetMoveTo(target, targetObj.position() + offset * reach, aniSpeed);

    // Dropping the height makes the line point at the target although the marker starts far below
    // it. The line stays fixed from here on, even if the target moves away before the strike.
    const Ray line{onPlane(from), normalized(onPlane(target->position() - from))};
    mBlitzkriegAction->Play(line, damage * damageK, fromObj.get<GunShipCtrl>());
}

void CuttingLightAni::TargetMoveTo(Handle<Node> obj, Vec3 position, float time) {
    // The even pace brings the marker level with the target halfway through, at 1 second of a
    // 2-second sweep.
    Tween::moveTo(obj, position, {.seconds = time, .ease = Ease::Linear});
}

void CuttingLightAni::update() {
    // A light that has not been played has et at 0 and would otherwise destroy itself at once.
    if (!started) return;
    DrawCycLine();
    if (et < WarTimer::now()) node().destroy();
}

void CuttingLightAni::DrawCycLine() {
    const Vec3 from = node().position();
    const Vec3 way = target->position() - from;
    if (cycleLine) cycleLine->points = {from, from + normalized(way) * distance};
    // Both lines start at the light's own height; only the direction of this one is flattened.
    if (warnningLine) warnningLine->points = {from, from + normalized(onPlane(way)) * distance};
}

}  // namespace starwake
