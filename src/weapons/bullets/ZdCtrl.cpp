/*
 * Runs a bullet from launch to its return, with the hits in between. start or ResetPoolObj opens a
 * life by setting deadTime, and StartFire launches it. Contacts go through HitEvt to HitUnit,
 * which damages a ship and decides whether the bullet flies on. Ending a bullet only marks it: the
 * removal happens in Try2Dead, which its container calls. The file also holds the target search
 * that seekers use.
 */
#include "weapons/bullets/ZdCtrl.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "weapons/bullets/HitEffects.h"
#include "weapons/bullets/ZdMover.h"

namespace starwake {

namespace {

/// Ships can be hit this far outside the screen, as a share of its size.
constexpr float screenMargin = 0.02f;
constexpr float killSpin = 1;
/// For a hit effect that does not say how long it lasts.
constexpr int defaultEffectSeconds = 2;

}  // namespace

void ZdCtrl::describe(Schema<ZdCtrl>& s) {
    s.base<IPoolable>();
    s.field("boomObj", &ZdCtrl::boomObj);
    s.field("force", &ZdCtrl::force);
    s.field("AddForceTo", &ZdCtrl::AddForceTo);
    s.field("ttl", &ZdCtrl::ttl);
    s.field("damage", &ZdCtrl::damage);
    s.field("missAfterHit", &ZdCtrl::missAfterHit);
    s.field("damageWait", &ZdCtrl::damageWait);
    s.field("mover", &ZdCtrl::mover);
    s.field("maxDamageCount", &ZdCtrl::maxDamageCount);
    s.field("model", &ZdCtrl::model);
    s.field("models", &ZdCtrl::models);
    s.field("trail", &ZdCtrl::trail);
    s.field("noAtkShipType", &ZdCtrl::noAtkShipType);
    s.field("Unstoppable", &ZdCtrl::Unstoppable);
}
REGISTER_COMPONENT(ZdCtrl);

void ZdCtrl::start() {
    beginLife();
    Init();
}

void ZdCtrl::beginLife() {
    if (!mover) mover = node().get<ZdMover>();
    isDead = false;
    // With a ttl of 3, a life begun at war time 10 ends at the first Try2Dead after 13.
    deadTime = WarTimer::now() + ttl;
}

void ZdCtrl::ResetPoolObj() {
    ShowTrail(false);  // forgets the last flight
    ShowTrail(true);
    // Comes before EnableZD, which can only switch on a mover that has been found.
    beginLife();
    EnableZD(true);
    damageCount = 0;
}

void ZdCtrl::Ready2ReturnObj() {
    EnableZD(false);
    if (mover) mover->StopMove();
}

void ZdCtrl::EnableZD(bool enable) {
    if (mover) mover->setEnabled(enable);
    // The parts in models are switched only when model is set.
    if (!model) return;
    model->setActive(enable);
    for (const Handle<Node>& part : models) part->setActive(enable);
}

void ZdCtrl::ShowTrail(bool show) {
    for (const Handle<TrailRenderer>& wake : trail) {
        if (!wake) continue;
        if (!show) wake->clear();
        wake->setEnabled(show);
        wake->emitting = show;
    }
}

void ZdCtrl::StartFire(Handle<Node> shooter) {
    // Set before Fire, since overrides of Fire may need the shooter.
    src = shooter;
    node().setActive(true);
    Fire();
}

void ZdCtrl::Fire() {
    if (moveAction) moveAction();
}

void ZdCtrl::Bounce() {
    if (mover) mover->direct = -mover->direct;
}

void ZdCtrl::ForceDead() {
    // Hides the bullet and makes it deaf to further contacts, but leaves the removal to Try2Dead,
    // so a hit can still be finished on it.
    EnableZD(false);
    isDead = true;
    deadTime = WarTimer::now();
}

void ZdCtrl::forceDead() {
    // Unlike ForceDead, this leaves isDead and the visible parts alone, so contacts count until
    // the bullet is removed.
    deadTime = WarTimer::now();
}

bool ZdCtrl::Try2Dead() {
    // The end must lie strictly in the past: a bullet ended at this very war time stays until the
    // clock moves on.
    if (WarTimer::now() <= deadTime) return false;
    Return2Pool();
    return true;
}

void ZdCtrl::Return2Pool() {
    if (objName.empty()) {
        node().destroy();  // a plain copy, such as a meteor: the pool names all that it makes
    } else if (ObjPool::instance) {
        ObjPool::instance->ReturnObj(this);
    }
}

void ZdCtrl::onContactBegin(const Contact& contact) {
    if (!isDead) HitEvt(contact.otherNode(), contact.point);
}

void ZdCtrl::onOverlapBegin(Collider& other) {
    if (isDead) return;
    const Collider::Bounds box = other.bounds();
    // An overlap brings no contact point, so the nearest point of the collider's box is used. For
    // a box from 0 to 10 along x and a bullet at 12, that is 10.
    HitEvt(other.node(), glm::clamp(node().position(), box.center - box.extents, box.center + box.extents));
}

void ZdCtrl::HitEvt(Handle<Node> hitObj, Vec3 hitPoint) {
    // A bullet starts at its shooter and must not hit it.
    if (src && hitObj == src) return;
    if (const Handle<GunShipCtrl> ship = UnitRegiterMgr::unitOf(hitObj)) {
        HitUnit(hitPoint, *ship);
    } else {
        OnNotShip();
    }
}

void ZdCtrl::OnNotShip() {
    Boom(node().position());
    EnableZD(false);
    if (Unstoppable) return;
    isDead = true;
    deadTime = WarTimer::now();
}

bool ZdCtrl::spares(ShipType type) const {
    return std::ranges::count(noAtkShipType, type) > 0;
}

bool ZdCtrl::mayHurt(const GunShipCtrl& ship) const {
    // With a margin of 0.02, a ship at 1.01 of the screen's width can be hit and one at 1.05
    // cannot.
    return ship.force != force && !ship.IsDead() &&
           ship.IsInScreen(-screenMargin, -screenMargin, 1 + screenMargin, 1 + screenMargin) &&
           !spares(ship.shipType);
}

bool ZdCtrl::HitUnit(Vec3 hitPoint, GunShipCtrl& ship) {
    // Recorded before the test, so it may also name a ship that is then spared.
    LastHitShip = ship;
    if (!mayHurt(ship)) return false;
    Boom(node().position());

    // Works on a copy, so what happens to this hit's damage does not carry over to the next ship.
    int dealt = damage;
    int buffId = BuffId::none;
    ship.Buffs.OnHit(dealt, buffId, *this);
    // Asked before any damage is dealt. With a damageWait this forecast is the result; without
    // one, the answer of tryKill replaces it.
    bool isTargetKill = ship.Killable_->WillKill(dealt);
    if (isTargetKill) OnTargetWillKill(ship, hitPoint);
    if (damageWait != 0) {
        ship.killIt(damageWait, dealt, buffId, this);
    } else {
        isTargetKill = ship.tryKill(dealt, buffId, this);
    }
    if (isTargetKill && AddForceTo > 0 && ship.IsCanAddForce) {
        // The push comes from the shooter, or from the bullet itself when there is no shooter.
        ship.ForceFrom(src ? src->position() : node().position(), killSpin, AddForceTo, damageWait);
    }

    // A bounce leaves early, so it neither ends the bullet nor counts towards maxDamageCount.
    if (ship.bounce) {
        Bounce();
        return isTargetKill;
    }
    // Without missAfterHit the bullet flies on through a ship that it kills or that is
    // penetratable.
    if (missAfterHit || (!isTargetKill && !ship.penetratable)) ForceDead();
    ++damageCount;
    // A limit of 3 ends the bullet at its third counted hit; 0 means no limit.
    if (maxDamageCount > 0 && damageCount >= maxDamageCount) ForceDead();
    return isTargetKill;
}

void ZdCtrl::Boom(Vec3 position) {
    if (!boomObj || !ObjPool::instance) return;
    if (boomObjName.empty()) boomObjName = boomObj->name();
    if (const Handle<IPoolable> effect = ObjPool::instance->GetObj(boomObjName, {}, position, true)) {
        const Handle<PooledEffect> timed = effect.as<PooledEffect>();
        effect->node().setActive(true);
        // Fractions are cut off, so a ttl of 1.5 returns the effect after 1 second.
        ObjPool::instance->ReturnObjLater(effect, timed ? truncateToInt(timed->ttl) : defaultEffectSeconds);
    }
    Die();
}

Handle<GunShipCtrl> TargetSelector::GetNeedShip(const Node& from, float reach, LayerMask hitMask) {
    const Vec3 position = from.position();
    // A collider straight ahead wins even when another lies closer to the side; the sphere is
    // searched only when the ray meets nothing.
    const std::optional<CastHit> ahead = Physics::castRay({position, from.forward()}, reach, hitMask);
    const Handle<Collider> found =
        ahead
            ? ahead->collider
            : TryGetMinDistanceObj(Physics::overlapSphere(position, reach, hitColliders, hitMask), position);
    return found ? UnitRegiterMgr::unitOf(found->node()) : nullptr;
}

Handle<Collider> TargetSelector::TryGetMinDistanceObj(int count, Vec3 position) const {
    Handle<Collider> best;
    float bestDistance = 0;
    for (int i = 0; i < count && hitColliders.at(i); ++i) {
        const float away = distance(hitColliders[i]->node().position(), position);
        // Distances of 30, 12 and 20 leave the second collider as the result. They are measured to
        // the node's position, not to the collider's surface.
        if (away < bestDistance || bestDistance == 0) {
            best = hitColliders[i];
            bestDistance = away;
        }
    }
    return best;
}

}  // namespace starwake
