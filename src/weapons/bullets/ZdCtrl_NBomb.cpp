/*
 * Runs a bomb whose collider sphere swells while contacts push and hurt, a hole that drags ships
 * in, and the component that moves a dragged ship. `bombStatus` goes from Move to Bombing to
 * Bombed and decides what a contact means: a trigger, a blast hit or nothing. BoomBoomBoom starts
 * the blast, either from a contact in flight or from `OnBeKilled`, which `update` polls.
 * Ready2ReturnObj puts the status, the radius and the look back, so that the pooled bomb can fly
 * again.
 */
#include "weapons/bullets/ZdCtrl_NBomb.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/GunShipCtrl.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "engine/tween/Tween.h"
#include "weapons/bullets/HitEffects.h"
#include "weapons/bullets/ZdMover.h"

namespace starwake {

namespace {

constexpr float hitEffectSeconds = 1.5f;
constexpr float openingSeconds = 1;
constexpr float pullSpeed = 5;        // units per second
constexpr float swallowDistance = 5;  // a pulled ship dies this near the hole
constexpr float spinTurns = 180;      // at most, about each axis, in `spinSeconds`
constexpr float spinSeconds = 3000;

}  // namespace

REGISTER_COMPONENT(Killable_NBomb);

void ZdCtrl_NBomb::describe(Schema<ZdCtrl_NBomb>& s) {
    s.base<ZdCtrl>();
    s.field("nBoom", &ZdCtrl_NBomb::nBoom);
    s.field("hitForce", &ZdCtrl_NBomb::hitForce);
    s.field("drag", &ZdCtrl_NBomb::drag);
    s.field("angularDrag", &ZdCtrl_NBomb::angularDrag);
    s.field("targetSize", &ZdCtrl_NBomb::targetSize);
    s.field("step", &ZdCtrl_NBomb::step);
}
REGISTER_COMPONENT(ZdCtrl_NBomb);

void ZdCtrl_NBomb::findParts() {
    killable = node().get<Killable>();
    sphereCollider = node().get<SphereCollider>();
    shipCtrl = node().get<GunShipCtrl>();
}

void ZdCtrl_NBomb::start() {
    ZdCtrl::start();
    findParts();
    // The blast has to reach many ships, so the first hit must not end the bomb.
    missAfterHit = false;
}

void ZdCtrl_NBomb::StartFire(Handle<Node> shooter) {
    // Looked up here as well as in start(), so that openToFire does not depend on start() having
    // run.
    findParts();
    if (shipCtrl) openToFire();
    ZdCtrl::StartFire(shooter);
}

// `force` must be set before StartFire, because the ship part's side and the layer are both taken
// from it here.
void ZdCtrl_NBomb::openToFire() {
    shipCtrl->force = force;
    shipCtrl->RemoveAllBuff();  // only those of live ships run out
    UnitRegiterMgr::instance->RegShip(shipCtrl);
    node().setLayer(Layers::index(force == Force::ForcePlayer ? "G2Bomb" : "G1Bomb"));
}

void ZdCtrl_NBomb::Ready2ReturnObj() {
    showBlast(false);
    ZdCtrl::Ready2ReturnObj();
    bombStatus = NBombStatus::Move;
    // Empty until a first blast has saved the radius; a bomb that never went off still has its
    // own.
    if (flightRadius_) sphereCollider->radius = *flightRadius_;
    if (killable) killable->ResetCtrl();
}

// Killable_NBomb only raises `isBoomed`, so this is asked in each frame. The side flips first,
// because the layer and the ship part take the new one. BoomBoomBoom leaves Move, which keeps a
// later frame from flipping the side back.
void ZdCtrl_NBomb::OnBeKilled() {
    if (bombStatus != NBombStatus::Move || !killable || !killable->isBoomed) return;
    force = GunShipCtrl::GetEmenyForceByTargetForce(force);
    node().setLayer(GunShipCtrl::GetShipLayerIdByForce(force));
    if (shipCtrl) shipCtrl->force = force;
    BoomBoomBoom();
}

void ZdCtrl_NBomb::onContactBegin(const Contact& contact) {
    if (bombStatus == NBombStatus::Move) {
        OnMoveColl(contact);
    } else if (bombStatus == NBombStatus::Bombing) {
        // The look changes at the first contact of the blast, not when the sphere starts to grow;
        // further contacts repeat it without effect.
        ShowModel();
        OnBombingColl(contact);
        ZdCtrl::onContactBegin(contact);
    }
}

void ZdCtrl_NBomb::OnMoveColl(const Contact& collision) {
    const Node& other = collision.otherNode();
    // Having a GunShipCtrl is not enough, since a bomb can carry one too; whatever is tagged "ZD"
    // does not set it off.
    if (!other.get<GunShipCtrl>() || other.tag() == "ZD") return;
    node().setLayer(GunShipCtrl::GetZDLayerIdByForce(force));  // or the blast would catch the enemy's shots
    BoomBoomBoom();
}

void ZdCtrl_NBomb::BoomBoomBoom() {
    mover->StopMove();
    bombStatus = NBombStatus::Bombing;
    run(Bombing());
}

// Growth is counted in frames, not seconds. With 4000 and 150 the radius gains about 26.7 a frame,
// from 0 up to about 3973 in the last one, and at 60 frames a second that takes 2.5 seconds. The
// radius of flight is saved once only, or a later blast could save a swollen one.
Routine ZdCtrl_NBomb::Bombing() {
    if (!flightRadius_) flightRadius_ = sphereCollider->radius;
    const float growth = targetSize / step;
    for (float frame = 0; frame < step; ++frame) {
        sphereCollider->radius = growth * frame;
        co_await nextFrame();
    }
    bombStatus = NBombStatus::Bombed;
}

void ZdCtrl_NBomb::showBlast(bool blast) {
    if (model) model->setActive(!blast);
    for (const Handle<TrailRenderer>& wake : trail) wake->node().setActive(!blast);
    if (nBoom) nBoom->setActive(blast);
}

void ZdCtrl_NBomb::OnBombingColl(const Contact& collision) {
    Node& other = collision.otherNode();
    // Bullets are not pushed, and Froce2Unit reads the mass from Killable without a check, so
    // anything without one must stop here.
    if (other.get<ZdMover>() || !other.get<Killable>()) return;
    Froce2Unit(other, collision.point);
    OnHitFx(collision.point);
}

void ZdCtrl_NBomb::Froce2Unit(Node& obj, Vec3 point) const {
    RigidBody& body = *obj.getOrAdd<RigidBody>();
    body.mass = static_cast<float>(obj.get<Killable>()->mass);
    body.drag = drag;
    body.angularDrag = angularDrag;
    body.useGravity = false;

    const Handle<GunShipCtrl> ship = obj.get<GunShipCtrl>();
    if (!ship) return;
    ship->outOfControl = true;
    const Vec3 push = normalized(obj.position() - node().position()) * hitForce;
    // The push points away from the bomb's centre but acts at the contact point, so it can also
    // spin the ship. An impulse changes speed at once: 500 on a mass of 100 gives 5 units per
    // second. Type B gets a plain force, which acts only over the physics step and moves it far
    // less.
    body.addForceAt(push, point, ship->shipType == ShipType::B ? ForceKind::Force : ForceKind::Impulse);
}

void ZdCtrl_NBomb::OnHitFx(Vec3 point) const {
    if (boomObj) showEffect(*boomObj, point, hitEffectSeconds);
}

void ZdCtrl_BH::describe(Schema<ZdCtrl_BH>& s) {
    s.base<ZdCtrl_NBomb>();
    s.field("Scale2Size", &ZdCtrl_BH::Scale2Size);
}
REGISTER_COMPONENT(ZdCtrl_BH);

void ZdCtrl_BH::start() {
    ZdCtrl_NBomb::start();
    if (model) Tween::scaleTo(model, Scale2Size, {.seconds = openingSeconds, .ease = Ease::InOutExpo});
    // Taken once, so a ship that appears later is not pulled; the distance is measured anew in
    // each pass.
    gunShipCtrl = Scene::findAll<GunShipCtrl>();
}

bool ZdCtrl_BH::reaches(Handle<GunShipCtrl> ship) const {
    return ship && !ship->IsDead() && &ship->node() != &node() && !spares(ship->shipType) &&
           distance(ship->node().position(), node().position()) < targetSize;
}

// Each ship in reach costs one frame, even if it is already being pulled, so the third is caught
// two frames after the first. Every fixed step starts another pass and passes overlap; the check
// in Pull keeps a ship from getting a second puller.
Routine ZdCtrl_BH::pullShips() {
    if (sphereCollider) sphereCollider->setEnabled(false);
    for (std::size_t i = 0; i < gunShipCtrl.size(); ++i) {
        const Handle<GunShipCtrl> ship = gunShipCtrl[i];
        if (!reaches(ship)) continue;
        ship->outOfControl = true;
        Pull(ship->node(), pullSpeed);
        co_await nextFrame();
    }
}

void ZdCtrl_BH::Pull(Node& obj, float speed) const {
    if (obj.get<ShipMoverByBH>()) return;
    ShipMoverByBH& pull = *obj.add<ShipMoverByBH>();
    pull.pullSrc = node();
    // The point is passed once, so the ship heads for where the hole was at that moment.
    pull.StartMove(node().position(), speed);
}

REGISTER_COMPONENT(ShipMoverByBH);

void ShipMoverByBH::start() {
    stoppedMover_ = node().get<Mover>();
    if (stoppedMover_) stoppedMover_->setEnabled(false);
}

void ShipMoverByBH::StartMove(Vec3 pullPoint, float unitsPerSecond) {
    targetPos = pullPoint;
    speed = unitsPerSecond;
    // Each axis gets its own random speed and sense: 180 turns in 3000 seconds are 21.6 degrees
    // per second at most.
    const auto turns = [] { return Random::range(-spinTurns, spinTurns); };
    Tween::rotateBy(node(), Vec3{turns(), turns(), turns()} * 360.0f,
                    {.seconds = spinSeconds, .ease = Ease::Linear, .loop = TweenLoop::Restart});
}

// At 5 units per second a ship 105 units away gets within 5 units after about 20 seconds. A
// frame's step is far shorter than that limit, so the ship cannot jump over it. Something without
// a Killable is hidden instead of killed.
void ShipMoverByBH::update() {
    if (pullSrc == &node()) return;
    const Vec3 way = targetPos - node().position();
    if (length(way) < swallowDistance) {
        if (const Handle<Killable> life = node().get<Killable>()) {
            life->forceDead(true);
        } else {
            node().setActive(false);
        }
    }
    node().translate(normalized(way) * speed * Time::smoothDelta(), Space::World);
}

void ShipMoverByBH::ReMoveSelf() {
    if (stoppedMover_) stoppedMover_->setEnabled(true);
    setEnabled(false);  // or it could kill the revived ship before the frame ends
    removeComponent();
}

}  // namespace starwake
