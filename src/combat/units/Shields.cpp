/*
 * Runs shield walls as a tree: the manager keeps one group per side and ship, a group holds areas,
 * and an area holds panels that are units with life of their own. Panels are registered and killed
 * at once, so a new wall stays down until a refresh revives them. A forced refresh restores all
 * panels immediately, while a gentle one revives only the dead, and waits for the unfolding clip
 * when none is left alive.
 */
#include "combat/units/Shields.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/ClipPlayer.h"
#include "framework/events/EventBus.h"
#include "framework/scenery/Decoration.h"

namespace starwake {

namespace {
constexpr float damagedOpacity = 0.5f;  // of a panel that has been hit but has all of its life
}

REGISTER_COMPONENT(ShieldKillable);

bool ShieldKillable::OnHit(int damage, int buffId, Handle<GunShipCtrl> srcObj, Handle<GunShipCtrl> hitObj,
                           int) {
    const bool killed = Killable::OnHit(damage, buffId, srcObj, hitObj, noFingerId);
    // At 100 of 200 life the opacity is 0.25. An unhurt panel has 1, so even a slight first hit
    // drops it to about half. The casts avoid an integer division, which would give 0 for any
    // partial life.
    setAlpha(static_cast<float>(life) / static_cast<float>(initLife) * damagedOpacity);
    return killed;
}

void ShieldKillable::OnDead(int fingerId, bool ani) {
    Killable::OnDead(fingerId, ani);
    stopAllRoutines();
}

Color ShieldKillable::GetColor() const {
    return node().getInChildren<MeshRenderer>()->material.color;
}

void ShieldKillable::setAlpha(float alpha) {
    node().getInChildren<MeshRenderer>()->material.color.a = alpha;
}

REGISTER_COMPONENT(ShieldCtrl);

// Stands in for `GunShipCtrl::Init` and does not call it, so a step added there does not reach the
// panels.
void ShieldCtrl::Init(bool isRoot) {
    findBody();
    shipType = ShipType::Shield;
    if (isRoot) initSubUnits();
    node().setActive(true);
    recordPose();
}

void ShieldArea::describe(Schema<ShieldArea>& s) {
    s.field("startAni", &ShieldArea::startAni);
    s.field("liveAni", &ShieldArea::liveAni);
}
REGISTER_COMPONENT(ShieldArea);

void ShieldArea::Init(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry) {
    startAni->stop();
    liveAni->stop();
    // Dead panels have their nodes switched off, so a search of active nodes alone would miss
    // them.
    shields = node().getAllInChildren<ShieldCtrl>(Inactive::Include);
    for (const Handle<ShieldCtrl>& panel : shields) {
        panel->Init(true);
        panel->SetMgrs(bullets, registry);
        // Explodes by default, which is the flash seen when a wall is created.
        panel->Killable_->forceDead();
        broadcast({.name = Evts::MsgStr_InitShield, .dataObj = panel});
    }
    startAniEvent = startAni->node().get<AniEvent>();
}

void ShieldArea::unfold(std::function<void()> onUnfolded) {
    startAni->setEnabled(true);
    liveAni->setEnabled(false);
    startAni->play();
    // Replaces the handler of an unfolding still under way, so a forced refresh drops the revival
    // that was waiting for it.
    startAniEvent->aniEvent = guarded(this, [this, onUnfolded] {
        startAni->setEnabled(false);
        liveAni->setEnabled(true);
        liveAni->play();
        if (onUnfolded) onUnfolded();
    });
}

void ShieldArea::ForceRefreshShieldArea() {
    unfold({});
    ForceRestShields();
}

void ShieldArea::ForceRestShields() {
    for (const Handle<ShieldCtrl>& panel : shields) panel->ResetCtrl();
}

void ShieldArea::TryRefreshShieldArea() {
    // The running clip's event finishes the job; starting again would only put it off.
    if (startAni->isPlaying()) return;
    // Also true for an area without panels, which then unfolds and revives nothing.
    if (std::ranges::all_of(shields, [](const Handle<ShieldCtrl>& panel) { return panel->IsDead(); })) {
        unfold([this] { RestShields(); });
    } else {
        RestShields();
    }
}

void ShieldArea::RestShields() {
    for (const Handle<ShieldCtrl>& panel : shields) {
        // Living panels are passed over and keep the damage they have.
        if (panel->IsDead()) panel->TryResetCtrl();
    }
}

REGISTER_COMPONENT(ShieldGroup);

void ShieldGroup::Init(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry) {
    shieldAreas = node().getAllInChildren<ShieldArea>(Inactive::Include);
    for (const Handle<ShieldArea>& area : shieldAreas) area->Init(bullets, registry);
}

void ShieldGroup::ForceRestShields() {
    for (const Handle<ShieldArea>& area : shieldAreas) area->ForceRefreshShieldArea();
}

void ShieldGroup::RestShields() {
    for (const Handle<ShieldArea>& area : shieldAreas) area->TryRefreshShieldArea();
}

void ShieldGroupMgr::describe(Schema<ShieldGroupMgr>& s) {
    s.field("parentG1", &ShieldGroupMgr::parentG1);
    s.field("parentG2", &ShieldGroupMgr::parentG2);
}
REGISTER_COMPONENT(ShieldGroupMgr);

void ShieldGroupMgr::RestShield(Force force, Handle<GunShipCtrl> ship, float dir, Handle<Node> wall) {
    // A first request inserts an empty handle, which the next line fills. Side and id together
    // form the key, so equal ids on two sides do not share a wall.
    Handle<ShieldGroup>& group = sgs[{force, ship->GetId()}];
    if (!group) group = CreatShield(force, ship, wall);
    group->node().setPosition(ship->node().position() + ship->node().forward() * dir);
    group->node().setRotation(ship->node().rotation());
    // Has to follow the creation, because `Init` leaves the panels dead. It restores a reused wall
    // in the same way.
    group->ForceRestShields();
}

// At the ship, so that the flash of the new panels is seen where it makes sense.
Handle<ShieldGroup> ShieldGroupMgr::CreatShield(Force force, Handle<GunShipCtrl> ship, Handle<Node> wall) {
    const Handle<Node> parent = force == Force::ForcePlayer ? parentG2 : parentG1;
    const auto group =
        wall->clone(ship->node().position(), ship->node().rotation(), parent)->get<ShieldGroup>();
    // The clone's list of areas is filled here; without it the refresh in `RestShield` would find
    // nothing to restore.
    group->Init(ship->containerZD, UnitRegiterMgr::instance);
    return group;
}

void ShieldGroupMgr::Clear() {
    // The map is emptied before the nodes go, so no entry is left pointing at a destroyed wall.
    for (const auto& [owner, group] : std::exchange(sgs, {})) {
        if (group) group->node().destroy();
    }
}

}  // namespace starwake
