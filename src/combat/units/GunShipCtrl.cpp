/*
 * Takes a pooled combat unit from set-up through damage and blasts to its revival. `SetMgrs`
 * registers it, `Init` finds its parts and records its pose, and `ResetCtrl` restores that pose
 * and its life, then broadcasts the reset on which the registry counts it as live. `Init`
 * therefore has to come before the first `ResetCtrl`. Hits go through `tryKill` to the
 * `Killable_`, and whether the unit is dead is read from there and from its node, not stored here.
 * A throw hands the node to tweens and turns its escort mover off until a reset turns it on again.
 */
#include "combat/units/GunShipCtrl.h"

#include "combat/fighters/FigtherAutoCtrl.h"
#include "combat/movement/FastMoveFrom.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventBus.h"
#include "weapons/bullets/ContainerZD.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/weapons/Strategy.h"
#include "weapons/weapons/WeaponControl.h"

namespace starwake {

namespace {

constexpr float secondsBeforeFlyIn = 0.1f;
constexpr float capitalShipFlyInDistance = 3000;
constexpr float flyInDistance = 4000;

template <class T>
void findUnlessSet(Handle<T>& field, const Node& node) {
    // A part named by the template wins over the search.
    if (!field) field = node.get<T>();
}

}  // namespace

void GunShipCtrl::describe(Schema<GunShipCtrl>& s) {
    s.base<IPoolable>();
    s.field("shipType", &GunShipCtrl::shipType);
    s.field("force", &GunShipCtrl::force);
    s.field("shipName", &GunShipCtrl::shipName);
    s.field("penetratable", &GunShipCtrl::penetratable);
    s.field("bounce", &GunShipCtrl::bounce);
    s.field("Killable_", &GunShipCtrl::Killable_);
    s.field("trails", &GunShipCtrl::trails);
    s.field("boxCollider", &GunShipCtrl::boxCollider);
    s.field("strategy", &GunShipCtrl::strategy);
    s.field("slaveCtrl", &GunShipCtrl::slaveCtrl);
    s.field("leaderCtrl", &GunShipCtrl::leaderCtrl);
    s.field("idxList", &GunShipCtrl::idxList);
    s.field("weaponControls", &GunShipCtrl::weaponControls);
    s.field("son", &GunShipCtrl::son);
    s.field("plusPropertyATK", &GunShipCtrl::plusPropertyATK);
    s.field("IsCanAddForce", &GunShipCtrl::IsCanAddForce);
    s.field("moveFrom", &GunShipCtrl::moveFrom);
    s.field("flyToPoint", &GunShipCtrl::flyToPoint);
    s.field("models", &GunShipCtrl::models);
    s.field("TargetTypeSortList", &GunShipCtrl::TargetTypeSortList);
    s.method("OnAniStart", &GunShipCtrl::OnAniStart);
    s.method("OnAniEnd", &GunShipCtrl::OnAniEnd);
}
REGISTER_COMPONENT(GunShipCtrl);
REGISTER_COMPONENT(GunSonShipCtrl);
REGISTER_COMPONENT(IBoss);

int GunShipCtrl::GetShipLayerIdByForce(Force side) {
    switch (side) {
        case Force::ForceComputer: return Layers::index("G1");
        case Force::ForcePlayer: return Layers::index("G2");
        case Force::Force3: return Layers::index("G3");
        default: fail("GetShipLayerIdByForce 找不到响应类型");
    }
}

int GunShipCtrl::GetZDLayerIdByForce(Force side) {
    switch (side) {
        case Force::ForceComputer: return Layers::index("G1ZD");
        case Force::ForcePlayer: return Layers::index("G2ZD");
        default: fail("getZDLayerIdByForce 找不到响应类型");
    }
}

Force GunShipCtrl::GetEmenyForceByTargetForce(Force side) {
    // Any side other than the computer's, the third and the neutral one included, gets the
    // computer as its enemy.
    return side == Force::ForceComputer ? Force::ForcePlayer : Force::ForceComputer;
}

// Set-up and revival

void GunShipCtrl::SetMgrs(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry) {
    if (!containerZD) containerZD = bullets;
    if (!buildingKill) buildingKill = registry;
    // Has to come before `RegShip`, which throws for a unit without a `Killable_`.
    findUnlessSet(Killable_, node());
    registry->RegShip(this);
}

void GunShipCtrl::Init(bool isRoot) {
    // The parts are searched for once, but the pose is recorded anew at every `Init`, so a reused
    // unit resets to its latest place.
    if (!initComponents) findComponents();
    findUnlessSet(slaveCtrl, node());
    recordPose();
    for (const Handle<WeaponControl>& mount : weaponControls) {
        if (mount) mount->Init(this, containerZD, buildingKill);
    }
    // Sub-units are started with `isRoot` false, so their own `son` lists are not followed.
    if (isRoot) initSubUnits();
}

void GunShipCtrl::findBody() {
    findUnlessSet(mRigidbody, node());
    findUnlessSet(Killable_, node());
}

void GunShipCtrl::findComponents() {
    findBody();
    findUnlessSet(boxCollider, node());
    findUnlessSet(figtherAuto, node());
    if (!strategy) strategy = node().getInChildren<CommonStrategy>(Inactive::Include);
    if (weaponControls.empty()) {
        weaponControls = node().getAllInChildren<WeaponControl>(Inactive::Include);
        std::erase_if(weaponControls, [this](const Handle<WeaponControl>& mount) {
            return mount->node().getInParents<GunShipCtrl>() != this;  // a sub-unit's
        });
    }

    if (slaveCtrl) {
        leaderCtrl = slaveCtrl->leader;
    } else {
        findUnlessSet(leaderCtrl, node());
    }
    // The test keeps a controller that the template already lists from being added twice.
    if (figtherAuto && std::ranges::count(idxList, Handle<Component>(figtherAuto)) == 0)
        idxList.push_back(figtherAuto);
    // Copied at the first `Init` only, so type and force have to be set before it.
    Killable_->shipType = shipType;
    Killable_->force = force;
    initComponents = true;
}

void GunShipCtrl::recordPose() {
    srcQuaternion = node().localRotation();
    srcDirect = node().localPosition();
    // Marks the body as the unit's own, which `resetRigidBody` will still but not remove. The flag
    // is not cleared again in this class.
    if (mRigidbody) haveRigidbodyByStart = true;
}

void GunShipCtrl::initSubUnits() {
    for (const Handle<GunShipCtrl>& part : son) {
        if (!part || part == this) continue;
        part->Init(false);
        if (slaveCtrl) {
            // Set after the part's `Init`, so the ship's mover replaces whatever the part found
            // for itself. The registry compares ids to tell such a shared mover from a unit's own.
            part->slaveCtrl = slaveCtrl;
            part->leaderCtrl = slaveCtrl->leader;
        }
    }
}

void GunShipCtrl::ResetCtrl() {
    // The pose comes first, so that the unit is already in place when the reset is broadcast.
    // `OnAniEnd` clears `Aning`, without which `ForceFrom` would refuse the next throw.
    ResetRig();
    ResetCtrlWithPos();
    OnAniEnd();
}

void GunShipCtrl::ResetCtrl(Vec3 pos) {
    node().setPosition(pos);
    // Without this, `ResetRig` would put the unit back at its old place. Later plain resets also
    // return to `pos`, stored as a local position.
    srcDirect = node().localPosition();
    ResetCtrl();
}

void GunShipCtrl::ResetCtrlWithPos() {
    Killable_->ResetCtrl();
    // Undoes the switching off done by `ForceFrom`.
    if (slaveCtrl) slaveCtrl->setEnabled(true);
    ResetAni();
    enableTrails(true);
    for (const Handle<IReMove>& mover : node().getAll<IReMove>()) mover->ReMoveSelf();
    outOfControl = false;
    RemoveAllBuff();
    for (const Handle<GunShipCtrl>& part : son) {
        // A unit may list itself in `son`; without the test it would reset itself without end.
        // Sub-units broadcast their resets before the ship does.
        if (part && part != this) part->ResetCtrl();
    }

    broadcast(
        {.name = Evts::MsgStr_ShipReset, .dataObj_0 = this, .dataObj_1 = son, .intP1 = Killable_->initLife});
}

void GunShipCtrl::TryResetCtrl() {
    if (Killable_->life == 0 || !node().active()) ResetCtrl();
}

void GunShipCtrl::ResetAni() {
    Tween::stop(node());
}

void GunShipCtrl::resetRigidBody() {
    // A body added after the search is not in `mRigidbody`, so the node is asked as well.
    const Handle<RigidBody> body = mRigidbody ? mRigidbody : node().get<RigidBody>();
    if (!body) return;
    body->velocity = body->angularVelocity = Vec3(0);
    if (haveRigidbodyByStart) return;
    body->removeComponent();
    mRigidbody = nullptr;
}

void GunShipCtrl::ResetRig() {
    resetRigidBody();
    node().setLocalRotation(srcQuaternion);
    node().setLocalPosition(srcDirect);
}

// Only switches the unit on; life and pose come back with `ResetCtrl`.
void GunShipCtrl::ResetPoolObj() {
    RemoveAllBuff();
    node().setActive(true);
}

void GunShipCtrl::Ready2ReturnObj() {
    // A body that a blast added must go first, or `Init` would take it for the unit's own.
    resetRigidBody();
    // Records the pose that the node has on its return, in place of the earlier one.
    Init(true);
    RemoveAllBuff();
    node().setActive(false);
}

// Queries

bool GunShipCtrl::IsDead() const {
    // A unit switched off, by itself or through a parent, counts as dead whatever its life.
    return !node().activeInTree() || (Killable_ && Killable_->isBoomed);
}

bool GunShipCtrl::IsFlying() const {
    return moveFrom && moveFrom->running;
}

bool GunShipCtrl::IsInScreen(float minX, float minY, float maxX, float maxY) const {
    const Handle<Camera> camera = Camera::main();
    // Without a main camera nothing is on screen, so `AddBuff` takes no buff and `ShowPoint` shows
    // no marker.
    if (!camera) return false;
    const Vec3 point = camera->worldToViewport(node().position());
    return minX < point.x && point.x < maxX && minY < point.y && point.y < maxY;
}

bool GunShipCtrl::IsVisableInCamera(const Camera& camera) const {
    const Vec3 point = camera.worldToViewport(node().position());
    // Unlike `IsInScreen`, this also bounds the depth and counts the edges as visible.
    return point.z >= 0 && point.z <= camera.farClip && point.x >= 0 && point.x <= 1 && point.y >= 0 &&
           point.y <= 1;
}

// Damage and buffs

bool GunShipCtrl::tryKill(int damage, int buffId, Handle<ZdCtrl> zd) {
    // False means that this hit did not kill, which covers a unit that was dead before it.
    if (!Killable_ || IsDead()) return false;
    return Killable_->OnHit(damage, buffId, zd ? zd->srcUnit : nullptr, this, zd ? zd->fingerId : noFingerId);
}

void GunShipCtrl::killIt(float damageWait, int damage, int buffId, Handle<ZdCtrl> src) {
    if (node().activeInTree()) run(hitLater(damageWait, damage, buffId, src));
}

Routine GunShipCtrl::hitLater(float seconds, int damage, int buffId, Handle<ZdCtrl> bullet) {
    co_await waitSeconds(seconds);
    // `tryKill` tests `IsDead` again, so a unit that died during the wait is not hit once more.
    tryKill(damage, buffId, bullet);
}

void GunShipCtrl::AddHp(int hp) {
    // Capped at full life: with 90 of 100, adding 25 gives 100. There is no lower bound.
    Killable_->life = std::min(Killable_->life + hp, Killable_->initLife);
}

void GunShipCtrl::AddBuff(BuffPtr buff, float ttl, float now) {
    if (!IsInScreen() || IsFlying()) return;
    // Set before the move below gives the buff away.
    buff->ship = this;
    Buffs.AddBuff(std::move(buff), ttl, now, *this);
}

// Being thrown

void GunShipCtrl::ForceFrom(Vec3 from, float rotationSpeed, float explosionForce, float deadWait) {
    // A second blast during a throw is ignored, so two moves never compete for the node.
    if (explosionForce == 0 || !IsCanAddForce || Aning) return;
    const Vec3 position = node().position();
    // A unit at (10, 0, 0) hit from the origin with a force of 50 ends at (60, 0, 0).
    MoveTo(position + normalized(position - from) * explosionForce, deadWait);
    const Vec3 turns{Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
    RotateBy(turns * rotationSpeed, 2 * deadWait);
    if (slaveCtrl) {
        slaveCtrl->ClearInitTargetTo();
        slaveCtrl->setEnabled(false);
    }
    enableTrails(false);
}

void GunShipCtrl::MoveTo(Vec3 point, float ttl) {
    Tween::moveTo(
        node(), point,
        {.seconds = ttl, .ease = Ease::Linear, .onComplete = guarded(this, [this] { OnAniEnd(); })});
    OnAniStart();
}

void GunShipCtrl::RotateBy(Vec3 turns, float ttl) {
    // The spin restarts without end, so it is the stop in `OnAniEnd`, called when the move
    // completes, that ends it. A turn value of 0.5 is 180 degrees a round.
    Tween::rotateBy(node(), turns * 360.0f,
                    {.seconds = ttl, .ease = Ease::Linear, .loop = TweenLoop::Restart});
}

void GunShipCtrl::OnAniEnd() {
    Aning = false;
    Tween::stop(node());
}

void GunShipCtrl::enableTrails(bool enable) {
    for (const Handle<TrailRenderer>& trail : trails) {
        if (trail) trail->setEnabled(enable);
    }
}

// Flying in

void GunShipCtrl::onEnable() {
    if (!moveFrom || !moveFrom->playImm) return;
    moveFrom->node().setActive(false);
    // The id is kept so that `onDisable` can cancel the flight before it starts.
    flyInCall_ = callAfter(secondsBeforeFlyIn, [this] { Try2Fly(); });
}

// Spawning switches a unit on, off and on again; only the last time may start a flight.
void GunShipCtrl::onDisable() {
    cancelCall(flyInCall_);
}

void GunShipCtrl::Try2Fly() {
    // Goes first, because it takes the marker's place from the unit's present position and sets
    // the `OnEndEvt` that hides it, both before the flight starts.
    ShowPoint();
    // Only FS and B start from 3000; the other types, Boss included, use 4000.
    const bool isCapitalShip = shipType == ShipType::FS || shipType == ShipType::B;
    moveFrom->PlayAt(isCapitalShip ? capitalShipFlyInDistance : flyInDistance, !isCapitalShip);
}

void GunShipCtrl::ShowPoint() {
    if (!flyToPoint || !IsInScreen()) return;
    const Vec3 position = node().position();
    // The marker lies at height 0: for a unit at (120, 35, -40) it is put at (120, 0, -40).
    flyToPoint->setPosition({position.x, 0, position.z});
    flyToPoint->setActive(true);
    moveFrom->OnEndEvt = guarded(this, [this] { HidePoint(); });
}

void GunShipCtrl::HidePoint() {
    if (flyToPoint) flyToPoint->setActive(false);
}

// Models

Handle<Node> GunShipCtrl::TryGetCurrModel() const {
    return models.empty() ? nullptr : models.at(ModelCurrIdx);
}

void GunShipCtrl::Change2Model(int idx) {
    // A bad index leaves the current model showing and keeps `ModelCurrIdx` valid for
    // `TryGetCurrModel`, whose `at` would throw.
    if (idx < 0 || idx >= std::ssize(models)) return;
    for (int i = 0; i < std::ssize(models); ++i) models[i]->setActive(i == idx);
    ModelCurrIdx = idx;
}

}  // namespace starwake
