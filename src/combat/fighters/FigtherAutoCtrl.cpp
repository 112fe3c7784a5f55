/*
 * Runs a carrier's fighters from a pool that is cloned in advance and reused. `Init` supplies the
 * managers and must come before `InitFigther`, which passes them to the clones; `LaunchFigther`
 * then sends out idle ones. The frame callbacks serve only launched fighters: `update` chooses
 * targets and moves them, `fixedUpdate` seeks something to shoot at, `lateUpdate` turns them, and
 * the `attack` routine lets them fire in turn. Resets reach the pool through events, and the
 * carrier's death through its death callback.
 */
#include "combat/fighters/FigtherAutoCtrl.h"

#include "combat/fighters/FigtherAutoMover.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "framework/events/EventBus.h"

namespace starwake {

namespace {
constexpr float pauseBetweenRounds = 0.005f;  // seconds
}

void FigtherAutoCtrl::describe(Schema<FigtherAutoCtrl>& s) {
    s.field("srcObj", &FigtherAutoCtrl::srcObj);
    s.field("initCount", &FigtherAutoCtrl::initCount);
    s.field("hitTypes", &FigtherAutoCtrl::hitTypes);
}
REGISTER_COMPONENT(FigtherAutoCtrl);
REGISTER_COMPONENT(FigtherAutoCtrlG1);
REGISTER_COMPONENT(FigtherAutoCtrlG2);

void FigtherAutoCtrl::Init(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry) {
    mShipCtrl = node().get<GunShipCtrl>();
    containerZD = bullets;
    buildingKill = registry;
}

void FigtherAutoCtrl::InitFigther() {
    if (!figtherAutos.empty()) return;
    const Node& original = srcObj->node();
    for (int i = 0; i < initCount; ++i) {
        const Handle<Node> copy = original.clone(node().position(), Quat());
        GunShipCtrl& unit = *copy->get<GunShipCtrl>();
        unit.SetMgrs(containerZD, buildingKill);
        unit.Init(false);
        unit.objName = original.name();
        unit.Killable_->Init();

        FigtherAutoMover& fighter = *figtherAutos.emplace_back(copy->get<FigtherAutoMover>());
        fighter.motherShip = this;
        fighter.OnInit();
    }
}

Handle<FigtherAutoMover> FigtherAutoCtrl::LaunchFigther(Handle<GunShipCtrl> shipCtrl, int maxCount, int,
                                                        Vec3 startPos, Vec3 dir) {
    maxCount = std::min(maxCount, static_cast<int>(figtherAutos.size()));
    if (maxCount <= 0 || currLaunched > maxCount) return {};
    // Searching only the first `maxCount` of the pool is what limits how many are out at once:
    // with 3, fighters beyond the third stay in.
    for (const Handle<FigtherAutoMover>& fighter : std::span(figtherAutos).first(maxCount)) {
        if (!fighter || fighter->launch) continue;
        fighter->Launch(shipCtrl, startPos, dir);
        fighter->onWeapon =
            guarded(this, [this](BaseWeapon& weapon, ZdCtrl& zd) { OnWeaponFire(weapon, zd); });
        ++currLaunched;
        return fighter;
    }
    return {};
}

void FigtherAutoCtrl::OnWeaponFire(BaseWeapon& weapon, ZdCtrl& zd) const {
    if (onWeapon) onWeapon(weapon, zd);
}

void FigtherAutoCtrl::ForceDeadAll() {
    for (const Handle<FigtherAutoMover>& fighter : figtherAutos) {
        if (!fighter) continue;
        // One that is in the hangar explodes there, not where it was made or last shot down.
        if (!fighter->launch) fighter->node().setPosition(node().position());
        fighter->killable->forceDead(true);
    }
}

void FigtherAutoCtrl::start() {
    listenOn(EventBus::DefaultTopic, this);
    ResetCtrl();
    node().get<Killable>()->mEvtOnDead = guarded(this, [this] { ForceDeadAll(); });
}

void FigtherAutoCtrl::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_ShipReset) {
        const auto unit = msg.dataObj_0.as<Handle<Component>>();
        // Resets of other ships come by the same message, so the node decides.
        if (!unit || &unit->node() != &node()) return;
        currLaunched = 0;  // a revived or reused carrier is a new ship, with a full hangar
        ResetCtrl();
    } else if (msg.name == Evts::ShipEditor_FigtherAutoCtrlCreate && msg.data == &node()) {
        // `InitFigther` does nothing while the list has entries, so it is emptied first.
        figtherAutos.clear();
        InitFigther();
    }
}

void FigtherAutoCtrl::ResetCtrl() {
    // The old loop must go first, or two would fire the fighters side by side.
    stopAllRoutines();
    run(attack());
}

Routine FigtherAutoCtrl::attack() {
    while (true) {
        // With no fighter ready, this wait is the only point where the loop yields; without it the
        // frame would never end.
        co_await waitSeconds(pauseBetweenRounds);
        // By index: the hangar can be rebuilt between two frames.
        for (std::size_t i = 0; i < figtherAutos.size(); ++i) {
            const Handle<FigtherAutoMover> fighter = figtherAutos[i];
            if (!fighter || !fighter->AttackChk()) continue;
            fighter->Try2Attack();
            // Ten ready fighters thus need ten frames for one round.
            co_await nextFrame();
        }
    }
}

void FigtherAutoCtrl::steer(FigtherAutoMover& fighter) const {
    // A lost target costs one update: the fighter gets no push now and looks for a new one in the
    // next.
    if (fighter.target && (fighter.target->IsDead() || !fighter.target->IsInScreen())) {
        fighter.target = nullptr;
        return;
    }
    const Force enemySide = GunShipCtrl::GetEmenyForceByTargetForce(mShipCtrl->force);
    // The draw is repeated in each update; an enemy off screen leaves the present target as it is.
    const Handle<GunShipCtrl> enemy = buildingKill->TryGetRanLiveShipByType(enemySide, hitTypes);
    if (enemy && enemy->IsInScreen()) fighter.target = enemy;
    fighter.OnUpdate();
}

void FigtherAutoCtrl::update() {
    for (const Handle<FigtherAutoMover>& fighter : figtherAutos) {
        if (fighter && fighter->launch) steer(*fighter);
    }
}

void FigtherAutoCtrl::lateUpdate() {
    for (const Handle<FigtherAutoMover>& fighter : figtherAutos) {
        if (fighter && fighter->launch) fighter->OnLateUpdate();
    }
}

void FigtherAutoCtrl::fixedUpdate() {
    for (const Handle<FigtherAutoMover>& fighter : figtherAutos) {
        if (fighter && fighter->launch) fighter->Try2Lock();
    }
}

}  // namespace starwake
