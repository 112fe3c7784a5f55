/*
 * Lets a ship deal damage by touch, as a bullet does. Contacts and overlaps pass IgnoreHit first,
 * then the hit handling of ZdCtrl, then OnHited, where one kind kills its own ship. ZdCtrl_WP
 * hunts instead: a wave message refills its list, `update` picks prey from it, and the mover homes
 * on the choice.
 */
#include "weapons/bullets/ZdCtrl_Ship.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "engine/physics/Physics.h"
#include "weapons/bullets/ZdMover.h"

namespace starwake {

namespace {

bool isPrey(Handle<GunShipCtrl> ship) {
    return ship && (ship->shipType == ShipType::M || ship->shipType == ShipType::S);
}

}  // namespace

void ZdCtrl_Ship::describe(Schema<ZdCtrl_Ship>& s) {
    s.base<ZdCtrl>();
    s.field("ship", &ZdCtrl_Ship::ship);
}
REGISTER_COMPONENT(ZdCtrl_Ship);
REGISTER_COMPONENT(ZdCtrl_Ship_SelfDead);
REGISTER_COMPONENT(ZdCtrl_WP);

void ZdCtrl_Ship::start() {
    isDead = false;
    if (!ship) ship = node().get<GunShipCtrl>();
    killable = node().get<Killable>();
    // Fixed at the start, so later wounds do not weaken the ram. A bonus of 0.25 and a life of 30
    // give 37.5, cut to 37.
    damage = truncateToInt((ship->plusPropertyATK + 1) * static_cast<float>(killable->life));
    src = ship->node();
    srcUnit = ship;
}

bool ZdCtrl_Ship::IgnoreHit(Node& obj) const {
    if (ship->force == Force::ForceComputer) return obj.tag() != "Ship";
    if (ship->force == Force::ForcePlayer) return obj.tag() != "ComputerShip";
    return false;
}

void ZdCtrl_Ship::onContactBegin(const Contact& contact) {
    if (IgnoreHit(contact.otherNode())) return;
    ZdCtrl::onContactBegin(contact);
    OnHited();
}

void ZdCtrl_Ship::onOverlapBegin(Collider& other) {
    if (IgnoreHit(other.node())) return;
    ZdCtrl::onOverlapBegin(other);
    OnHited();
}

void ZdCtrl_Ship_SelfDead::OnHited() {
    // A ship that touches two others in one step dies once.
    if (!ship->IsDead()) killable->forceDead(true);
}

// ZdCtrl_Ship::start is not called, so `ship` may be empty here; the IgnoreHit of this class must
// not read it.
void ZdCtrl_WP::start() {
    beginLife();
    listenOn(EventBus::DefaultTopic, this);
}

void ZdCtrl_WP::onDestroy() {
    // The bus holds a pointer to this object, but may itself be gone first when the game closes.
    if (EventBus::instance) EventBus::instance->RemoveEvtListenerAtAllTopic(this);
}

void ZdCtrl_WP::AddTargetList(const std::vector<Handle<GunShipCtrl>>& ships) {
    for (const Handle<GunShipCtrl>& candidate : ships) {
        if (candidate && !spares(candidate->shipType)) liveEnemyShip.push_back(candidate);
    }
}

bool ZdCtrl_WP::IgnoreHit(Node& obj) const {
    return !isPrey(UnitRegiterMgr::unitOf(obj));
}

void ZdCtrl_WP::update() {
    if (!targetShip || targetShip->IsDead()) {
        if (const Handle<GunShipCtrl> prey = RanShip()) {
            LockNew(prey);
        } else {
            headHome();
        }
    }
    if (!node().isDoomed()) Try2Dead();
}

// Takes the first match in list order, not the nearest. Ships off screen stay in the list and can
// be chosen later.
Handle<GunShipCtrl> ZdCtrl_WP::RanShip() const {
    for (const Handle<GunShipCtrl>& candidate : liveEnemyShip) {
        if (isPrey(candidate) && !candidate->IsDead() && candidate->IsInScreen()) return candidate;
    }
    return {};
}

void ZdCtrl_WP::LockNew(Handle<GunShipCtrl> prey) {
    targetShip = prey;
    target = prey->node();
    // This restarts the mover, so each new prey is approached from the starting `speed` again.
    mover->StartMoveLock(target);
}

void ZdCtrl_WP::headHome() {
    targetShip = src ? src->get<GunShipCtrl>() : nullptr;
    // Written straight to the mover, because setTarget would stop the flight if `src` were empty;
    // this way the drop flies on along its last direction.
    target = mover->target = src;
}

void ZdCtrl_WP::fixedUpdate() {
    ShowTrail(target && isPrey(targetShip));
}

void ZdCtrl_WP::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_WaveShipsComeing) return;
    liveEnemyShip.clear();
    AddTargetList(UnitRegiterMgr::instance->GetLiveShips(Force::ForceComputer));
    mover->StartMove();
}

// Unlike the base, this returns to the pool at once, and the list is emptied so that the next use
// does not begin with old prey.
void ZdCtrl_WP::forceDead() {
    liveEnemyShip.clear();
    Return2Pool();
}

}  // namespace starwake
