// The control panel's lock, its fire loop and the main gun's aim.

#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/MotherShips.h"
#include "data/player/PlayerData.h"
#include "engine/physics/Physics.h"
#include "stage/GameStageDAO.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/controls/UICtrl_Scroll.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "ui_battle/dialogs/WarDialogs.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {
namespace {

// The lock's reach, in multiples of the leader's hit range
constexpr float automaticReach = 2;
constexpr float stickReach = 5;
// A plain distance, not a multiple of the hit range like the two above.
constexpr float survivalCapitalRange = 1200;

bool isAutomatic() {
    return PlayerData::curr->ctrlMode == ControlMode::automatic;
}

}  // namespace

// The null test comes first because the rest reads the skill. A missing needSkillRiseCount counts
// as 0 and does not block; a count of 2 blocks the skill until it has fallen to 0.
bool UICtrl_Skill::isReady(const SkillInfoPtr& skill) const {
    return skill && skill->canUse == CanUseType::SkillActive && skill->needSkillRiseCount.value_or(0) <= 0 &&
           !shoter->IsCD(skill->Id);
}

// The order of the data objects is the contract with whoever handles the request. The ship is null
// for an aimed shot, where the target is only a point.
void UICtrl_Skill::requestShot(const SkillInfo& skill, Handle<Node> target, Handle<GunShipCtrl> ship) const {
    broadcast({.name = Evts::MsgStr_Skill_Try2Tigger,
               .dataObj = leader,
               .dataObj_0 = skill.Id,
               .dataObj_1 = target,
               .dataObj_2 = ship,
               .dataObj_3 = Force::ForcePlayer,
               .dataObj_4 = noFingerId});
}

// Uses the lock as it stands and never searches. The target is tested again because it may have
// died or left the screen since keepLock last ran.
bool UICtrl_Skill::ActionSkill(const SkillInfoPtr& s) {
    if (!leader || !IsTargetCanUse(targetShip) || !isReady(s)) return false;
    requestShot(*s, targetShip->node(), targetShip);
    return true;
}

bool UICtrl_Skill::ActionZP(const SkillInfoPtr& s, Vec3 point) {
    if (!isReady(s)) return false;
    // All aimed shots share this node. It is moved only after the readiness test, so a refused
    // shot leaves it where the previous one put it.
    ZPDirectionPoint->setPosition(point);
    requestShot(*s, ZPDirectionPoint, nullptr);
    return true;
}

// Firing comes before the lock is renewed, so a target that keepLock finds in this step is first
// fired at by the loop in the next.
void UICtrl_Skill::fixedUpdate() {
    if (loopAtk) fireLoop();
    keepLock();
}

void UICtrl_Skill::fireLoop() {
    ActionSkill(handSkills[0]);
    // Without loop4All the loop ends before its first pass and only slot 0 fires. The main gun's
    // slot takes part as well, unless its button has awayOn.
    for (int slot = 1; loop4All && slot < slotCount; ++slot) {
        if (!skillBtn[slot]->awayOn) ActionSkill(handSkills[slot]);
    }
}

void UICtrl_Skill::keepLock() {
    if (targetShip && !IsTargetCanUse(targetShip)) {
        // Sent before the lock is cleared, because the message needs the ship's node.
        broadcast(RvmMsg::ofFloats(Evts::MsgStr_UnLockUnit, targetShip->node(), 1, 0));
        targetShip = nullptr;
    }
    // A usable target is kept even when a better one appears. The search, which also refreshes
    // leader, runs only while there is no lock, and then in every fixed step until it succeeds.
    if (!targetShip && !LockTarget(leader, targetShip)) return;
    // Repeated in every fixed step while a lock holds, not only when it changes, so receivers have
    // to cope with repeats.
    broadcast({.name = Evts::MsgStr_SetPlayerTarget, .dataObj = targetShip});
    if (showsReticle()) broadcast(RvmMsg::ofFloats(Evts::MsgStr_LockUnit, targetShip->node(), 100, 0));
}

bool UICtrl_Skill::showsReticle() const {
    const std::string& mainGunId = SkillIDTemplate::G2_QijianZhuPao;
    return isAutomatic() || (skillDomain_Player->hadSkill(mainGunId) && !shoter->IsCD(mainGunId));
}

bool UICtrl_Skill::LockTarget(Handle<ShipMover_Leader>& foundLeader, Handle<GunShipCtrl>& foundTarget) {
    // Both results are overwritten at once, so a false answer leaves foundTarget null, though
    // foundLeader may still be set.
    foundTarget = nullptr;
    foundLeader = currStage ? currStage->tempDataPlayer.playerLeaderShip : nullptr;
    if (!foundLeader) return false;

    const Node& from = foundLeader->node();
    // With a hit range of 300 the lock reaches 600 in automatic mode and 1500 otherwise.
    const float reach = foundLeader->hitRang * (isAutomatic() ? automaticReach : stickReach);
    const LayerMask enemies = Layers::mask({"G1"});
    if (const auto ahead = Physics::castRay({from.position(), from.forward()}, reach, enemies)) {
        foundTarget = UnitRegiterMgr::unitOf(ahead->node());
    }
    // A missed ray leaves a null target, which fails this test too. A ship ahead that is turned
    // down is not kept as a fallback, but it can still be chosen from the sphere.
    if (!IsTargetCanShout(foundLeader, foundTarget)) {
        const int count = Physics::overlapSphere(from.position(), reach, hitColliders, enemies);
        // Only the first count entries belong to this search; the rest of the array may hold
        // colliders from earlier ones.
        foundTarget = GetNeedestOne(std::span(hitColliders).first(count), foundLeader);
    }
    return static_cast<bool>(foundTarget);
}

bool UICtrl_Skill::IsTargetCanUse(Handle<GunShipCtrl> ship) {
    return ship && !ship->IsDead() && ship->IsInScreen();
}

bool UICtrl_Skill::IsTargetCanShout(Handle<ShipMover_Leader> from, Handle<GunShipCtrl> ship) const {
    // Also rejects null, so the ship's type may be read below.
    if (!IsTargetCanUse(ship)) return false;
    if (isCapitalShip(ship->shipType)) return true;
    const auto auraShip = ship.as<GunShipCtrl_MissionMShip>();
    return ship->shipType == ShipType::M && auraShip &&
           (auraShip->missionMShipType == MissionMShipType::JiaSu ||
            auraShip->missionMShipType == MissionMShipType::SanBi);
}

// A capital ship in range ends the pass at once, so of two the first in the list wins, not the
// nearer. With a range of 1200 and an ordinary ship at 300, then capital ships at 1500 and 900,
// the ship at 300 becomes nearest, 1500 is out of range and farther, and 900 is returned. Without
// the last, the result is the ship at 300.
Handle<GunShipCtrl> UICtrl_Skill::chooseTarget(std::span<const Handle<Collider>> colliders, Vec3 from,
                                               float capitalRange) {
    Handle<GunShipCtrl> nearest;
    float least = 0;
    for (const Handle<Collider>& collider : colliders) {
        const auto ship = UnitRegiterMgr::unitOf(collider->node());
        if (!IsTargetCanUse(ship)) continue;
        const float away = distance(from, ship->node().position());
        if (isCapitalShip(ship->shipType) && away < capitalRange) return ship;
        if (!nearest || away < least) {
            nearest = ship;
            least = away;
        }
    }
    return nearest;
}

Handle<GunShipCtrl> UICtrl_Skill::GetNeedestOne(std::span<const Handle<Collider>> colliders,
                                                Handle<ShipMover_Leader> from) const {
    return chooseTarget(colliders, from->node().position(), Physics::farthest);
}

Handle<GunShipCtrl> UICtrl_Skill_Survive::GetNeedestOne(std::span<const Handle<Collider>> colliders,
                                                        Handle<ShipMover_Leader> from) const {
    return chooseTarget(colliders, from->node().position(), survivalCapitalRange);
}

// The callbacks capture this panel, so it has to live as long as the stick can call them. In one
// gesture the press resets the distance, drags add to it and the release decides between tap and
// aim.
void UICtrl_Skill::connectMainGun() {
    zp_Scroll->clickDownEvent = [this](const PointerEvent&) { zp_ClickDown(); };
    zp_Scroll->dragEvent = [this](const PointerEvent& event, Vec3 offset) { zp_DragEvent(event, offset); };
    zp_Scroll->clickUpEvent = [this](const PointerEvent& event, Vec3 offset) { zp_ClickUp(event, offset); };
}

void UICtrl_Skill::zp_ClickDown() {
    const SkillInfoPtr& gun = handSkills[mainGunSlot];
    if (gun && !shoter->IsCD(gun->Id)) scrollMoveDis = 0;
}

bool UICtrl_Skill::isDecided() const {
    return mUICtrl_WinOrLose && mUICtrl_WinOrLose->showsOutcome();
}

void UICtrl_Skill::zp_DragEvent(const PointerEvent& event, Vec3 offset) {
    const SkillInfoPtr& gun = handSkills[mainGunSlot];
    if (!gun || shoter->IsCD(gun->Id) || isDecided()) return;
    // Adds up the path, not the distance from the start: 30 pixels out and 30 back make 60, which
    // passes the default checkDis of 50.
    scrollMoveDis += length(event.delta);
    if (scrollMoveDis < checkDis) return;
    CancelScroll->node().setActive(true);
    broadcast({.name = Evts::MsgStr_Rocker_ZP_Drag, .dataObj_0 = event, .dataObj_1 = offset});
}

void UICtrl_Skill::zp_ClickUp(const PointerEvent& event, Vec3 offset) {
    const SkillInfoPtr& gun = handSkills[mainGunSlot];
    if (!gun) return;
    // Asked while the area is still shown: a hidden one is never hit.
    const auto underFinger = Pointer::hitsAt(event.position);
    const bool cancelled = std::ranges::count(underFinger, Handle(&CancelScroll->node())) > 0;
    CancelScroll->node().setActive(false);
    // An aim held while the war was won or lost fires nothing when it is let go.
    if (shoter->IsCD(gun->Id) || isDecided()) return dropAim();

    // Reads the distance and resets it in one step. At the default threshold 60 pixels count as an
    // aim and 20 as a tap.
    const bool aimed = std::exchange(scrollMoveDis, 0) >= checkDis;
    if (aimed && !cancelled) {
        // The aim is not dropped here: OnEvt fires and then drops it when MsgStr_Rocker_UseSkill
        // arrives with the point.
        return broadcast({.name = Evts::MsgStr_Rocker_ZP_HandUp, .dataObj_0 = event, .dataObj_1 = offset});
    }
    // Only a tap gets here uncancelled, and it fires at the locked target.
    if (!cancelled) ActionSkill(gun);
    dropAim();
}

// May run with no aim in progress, as on a pause; the message is sent all the same.
void UICtrl_Skill::dropAim() {
    CancelScroll->node().setActive(false);
    broadcast({Evts::MsgStr_Rocker_CancelSkill});
}

}  // namespace starwake
