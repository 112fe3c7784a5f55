/*
 * Specialises the common bullet by overriding single steps of its life: how it finds a target,
 * what it does to a ship it hits, where its blast appears and what ends it. Rockets remember a
 * target ship and hand its node to the mover. The refits put a momentary buff on the ship and then
 * run the base hit, which consults the ship's buffs. Lifetime, damage and pooling stay with the
 * base, so the place of the base call within an override matters.
 */
#include "weapons/bullets/BulletKinds.h"

#include "combat/buffs/Buffs.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "framework/fsm/WarTimer.h"
#include "weapons/bullets/HitEffects.h"
#include "weapons/bullets/LineAttack.h"
#include "weapons/bullets/ZdMover.h"
#include "weapons/missile/Vexel.h"

namespace starwake {

namespace {

constexpr float mainGunRefitFactor = 2;
constexpr float torpedoFactor = 4;
constexpr float laserRefitFactor = 6;
/// The cutting light sweeps from this far below its target to this far above it.
constexpr float sweepReach = 10000;
constexpr float meteorBlastSeconds = 2;

/// A buff without duration shapes the hits of this instant only.
template <class Buff>
void exposeToThisHit(GunShipCtrl& ship, float factor) {
    ship.AddBuff(std::make_shared<Buff>(factor), 0, WarTimer::now());
}

}  // namespace

void ZdCtrl_LockRockets::describe(Schema<ZdCtrl_LockRockets>& s) {
    s.base<ZdCtrl>();
    s.field("vexel", &ZdCtrl_LockRockets::vexel);
}
REGISTER_COMPONENT(ZdCtrl_LockRockets);
REGISTER_COMPONENT(ZdCtrl_LockRockets_GZ);
REGISTER_COMPONENT(Zd_Son_Collider);
REGISTER_COMPONENT(ZdCtrl_DHP_GZ);
REGISTER_COMPONENT(ZDCtrl_JJGJ_GZ);
REGISTER_COMPONENT(ZdCtrl_RocketRain);

void ZdCtrl_LockRockets::ResetPoolObj() {
    // The base call comes first because it looks up a missing mover, which ClearTarget uses
    // without a check.
    ZdCtrl::ResetPoolObj();
    if (vexel) vexel->Init();
    ClearTarget();
}

void ZdCtrl_LockRockets::StartFire(Handle<Node> shooter) {
    if (vexel) vexel->Init();
    ZdCtrl::StartFire(shooter);
}

void ZdCtrl_LockRockets::SetTarget(Handle<Node> obj) {
    if (!mover) mover = node().get<ZdMover_LockRocket>();
    // A null node takes the mover's target away but leaves targetShip as it was. A dead ship left
    // there still makes fixedUpdate search again.
    if (obj) targetShip = obj->get<GunShipCtrl>();
    mover->setTarget(obj);
}

void ZdCtrl_LockRockets::ClearTarget() {
    targetShip = nullptr;
    mover->setTarget(nullptr);
}

Handle<Node> ZdCtrl_LockRockets::GetRanNewTarget() const {
    if (!UnitRegiterMgr::instance) return {};
    const Force enemy = GunShipCtrl::GetEmenyForceByTargetForce(force);
    const Handle<GunShipCtrl> ship = UnitRegiterMgr::instance->TryGetRanLiveShipByType(enemy, lockType);
    return ship ? &ship->node() : nullptr;
}

void ZdCtrl_LockRockets::fixedUpdate() {
    // With no live enemy to be had, the search is repeated on the next physics step.
    if (!targetShip || targetShip->IsDead()) SetTarget(GetRanNewTarget());
}

void ZdCtrl_GL::describe(Schema<ZdCtrl_GL>& s) {
    s.base<ZdCtrl_LockRockets>();
    s.field("TiggerDistance", &ZdCtrl_GL::TiggerDistance);
}
REGISTER_COMPONENT(ZdCtrl_GL);

void ZdCtrl_GL::start() {
    ZdCtrl_LockRockets::start();
    // The mask depends on the bullet's force, so force must be set before start runs.
    mask = LayerMask::of(GunShipCtrl::GetShipLayerIdByForce(GunShipCtrl::GetEmenyForceByTargetForce(force)));
}

void ZdCtrl_GL::fixedUpdate() {
    // Replaces the random choice of the base class with a search on each physics step. When
    // nothing is in reach, the last target is kept.
    const Handle<GunShipCtrl> ship = targetSelector.GetNeedShip(node(), TiggerDistance, mask);
    // The call names the base class because this class's own SetTarget discards the node it is
    // given.
    if (ship) ZdCtrl_LockRockets::SetTarget(ship->node());
}

bool ZdCtrl_LockRockets_GZ::HitUnit(Vec3 hitPoint, GunShipCtrl& ship) {
    // The buff must be on the ship before the base call, which passes the damage through the
    // ship's buffs.
    exposeToThisHit<Buff_XR>(ship, torpedoFactor);
    return ZdCtrl::HitUnit(hitPoint, ship);
}

void Zd_Son_Collider::onContactBegin(const Contact& contact) {
    if (Zd_Event) Zd_Event(contact);
}

void Zd_Son_Collider::onOverlapBegin(Collider& other) {
    if (Zd_TriggerEvent) Zd_TriggerEvent(other);
}

void ZdCtrl_DHP::describe(Schema<ZdCtrl_DHP>& s) {
    s.base<ZdCtrl>();
    s.field("zd_Son_Collider", &ZdCtrl_DHP::zd_Son_Collider);
}
REGISTER_COMPONENT(ZdCtrl_DHP);

void ZdCtrl_DHP::Init() {
    // The child's contacts enter the bullet's own handlers, so they pass the same isDead test and
    // HitEvt as direct ones. Zd_Son_Collider drops contacts that arrive before this is set.
    zd_Son_Collider->Zd_Event = guarded(this, [this](const Contact& contact) { onContactBegin(contact); });
    zd_Son_Collider->Zd_TriggerEvent = guarded(this, [this](Collider& other) { onOverlapBegin(other); });
}

void ZdCtrl_DHP::Boom(Vec3 position) {
    ZdCtrl::Boom(zd_Son_Collider->node().position());
}

bool ZdCtrl_DHP_GZ::HitUnit(Vec3 hitPoint, GunShipCtrl& ship) {
    exposeToThisHit<Buff_BJ>(ship, mainGunRefitFactor);
    return ZdCtrl::HitUnit(hitPoint, ship);
}

bool ZDCtrl_JJGJ_GZ::HitUnit(Vec3 hitPoint, GunShipCtrl& ship) {
    exposeToThisHit<Buff_BJ>(ship, laserRefitFactor);
    return ZdCtrl::HitUnit(hitPoint, ship);
}

void ZdCtrl_BossZP_Alien::describe(Schema<ZdCtrl_BossZP_Alien>& s) {
    s.base<ZdCtrl>();
    s.field("aniSrc", &ZdCtrl_BossZP_Alien::aniSrc);
    s.field("aniSpeed", &ZdCtrl_BossZP_Alien::aniSpeed);
}
REGISTER_COMPONENT(ZdCtrl_BossZP_Alien);

void ZdCtrl_BossZP_Alien::Fire() {
    ZdCtrl::Fire();
    // StartFire stores src before it calls Fire, so a bullet fired with a shooter has it here.
    if (!aniSrc || !src || !target) return;
    // The duration is passed twice, as the time of the sweep and as the life of the light. With
    // aniSpeed 2 the marker travels 20000 units in 2 seconds, and the light goes once those 2
    // seconds of war time have passed.
    aniSrc->node().clone()->get<CuttingLightAni>()->Play(sweepReach, damage, *src, *target, aniSpeed,
                                                         aniSpeed);
}

void ZdCtrl_BossZP_Alien::Boom(Vec3 position) {
    // HitUnit records LastHitShip before it calls Boom, so the blast sits on the ship instead of
    // at the bullet's position.
    ZdCtrl::Boom(LastHitShip ? LastHitShip->node().position() : position);
}

void ZdCtrl_Star::describe(Schema<ZdCtrl_Star>& s) {
    s.base<ZdCtrl>();
    s.field("DeadBoom", &ZdCtrl_Star::DeadBoom);
    s.field("coll2DeadShipType", &ZdCtrl_Star::coll2DeadShipType);
}
REGISTER_COMPONENT(ZdCtrl_Star);

void ZdCtrl_Star::HitEvt(Handle<Node> hitObj, Vec3 hitPoint) {
    // The base call deals the normal damage first; the test for the final blast comes on top of
    // it.
    ZdCtrl::HitEvt(hitObj, hitPoint);
    if (hitObj->tag() == "ComputerShip") Try2Boom4Dead(UnitRegiterMgr::unitOf(hitObj));
}

void ZdCtrl_Star::Try2Boom4Dead(Handle<GunShipCtrl> ship) {
    // An empty coll2DeadShipType means that no ship sets off this blast.
    if (ship && std::ranges::count(coll2DeadShipType, ship->shipType) > 0) Boom4Dead();
}

void ZdCtrl_Star::Boom4Dead() {
    if (DeadBoom) showEffect(*DeadBoom, node().position(), meteorBlastSeconds);
    // Only the lifetime is cut short here. The meteor is removed when Try2Dead next runs at a
    // later war time.
    forceDead();
}

}  // namespace starwake
