/*
 * Turns a skill command into shots by ships that are ready for it. SkillExecor finds the skill by
 * its command and calls Action, which picks shooters and targets and puts the shots into a queue;
 * nothing fires until the queue is run. fireFrom then hands each shot to the ship's strategy, and
 * OnWeaponFire sets the bullet's damage. The skill's property must be set first, since it gives
 * the number of shots.
 */
#include "weapons/skills/ISkillAct.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/weapons/Strategy.h"

namespace starwake {

namespace {

ISkillAct::Ships passing(std::span<const Handle<GunShipCtrl>> ships, const ISkillAct::ChkSkill& chk) {
    ISkillAct::Ships passed;
    for (const Handle<GunShipCtrl>& ship : ships) {
        if (ship && chk(*ship)) passed.push_back(ship);
    }
    return passed;
}

}  // namespace

ISkillAct::ISkillAct(std::string baseId, Handle<UnitRegiterMgr> registry, Handle<ContainerZD> bullets)
    : buildingKill(registry), skillId(std::move(baseId)), containerZD(bullets) {}

bool ISkillAct::Action(Handle<Node> target, Force srcforce, ShotQueue& queue, int fingerId) {
    const std::string key = GetStrategyID();
    const Ships canshoot = GetCanshootNotGC(srcforce, readyWith(key));
    if (canshoot.empty()) return reportNoShip(fingerId);

    for (int shots = shooterCount(canshoot); shots > 0; --shots) {
        // The draw is made anew for each shot, so one ship may fire several times.
        const Handle<GunShipCtrl> shooter = randomOf(canshoot);
        const Handle<GunShipCtrl> enemy =
            target ? buildingKill->Try2GetByObj(target) : GetTargetByShip(*shooter);
        // A shot without an enemy is used up, not retried, and Action still returns true.
        if (!enemy) continue;
        // The handles and the key are copied, but the skill is held by a plain pointer and has to
        // outlive the queue. The enemy is checked when the shot runs, as it may have died or taken
        // off since.
        queue.push_back([=, this] {
            if (enemy && !enemy->IsDead() && !enemy->IsFlying())
                fireFrom(shooter, key, enemy->node(), srcforce, fingerId);
        });
    }
    return true;
}

void ISkillAct::OnWeaponFire(BaseWeapon& weapon, ZdCtrl& zd) const {
    zd.damage = truncateToInt(bulletAtk());
}

// A skill that relies on this Action has to override this method, because Action asks for the key
// first.
std::string ISkillAct::GetStrategyID() const {
    fail("the skill {0} has no strategy key", skillId);
}

SkillProperty ISkillAct::AddProperty(const SkillProperty& property) {
    // The sum replaces the stored property, so repeated calls add up. A property must already be
    // set.
    skillProperty = skillProperty.value() + property;
    return *skillProperty;
}

ISkillAct::Ships ISkillAct::GetCanshoot(Force srcforce, const ChkSkill& chk,
                                        const std::vector<ShipType>& excludeShipType) const {
    return passing(buildingKill->GetLiveShips(srcforce), [&](const GunShipCtrl& ship) {
        return std::ranges::count(excludeShipType, ship.shipType) == 0 && chk(ship);
    });
}

ISkillAct::Ships ISkillAct::GetCanshootNotGC(Force srcforce, const ChkSkill& chk) const {
    const Ships& live = buildingKill->GetLiveShips(srcforce);
    // The list is cut before the test. With a limit of 3 and five live ships of which only the
    // last two are ready, the result is empty. The minimum keeps `first` within the list.
    return passing(std::span(live).first(std::min(live.size(), maxCandidates)), chk);
}

ISkillAct::ChkSkill ISkillAct::readyWith(std::string key) {
    return [key = std::move(key)](const GunShipCtrl& ship) {
        return ship.strategy && ship.strategy->HasStrategy(key) && !ship.IsFlying();
    };
}

Handle<GunShipCtrl> ISkillAct::TryGetEmenyShipRan(Force force) const {
    return buildingKill->TryGetRanLiveShip(GunShipCtrl::GetEmenyForceByTargetForce(force));
}

Handle<GunShipCtrl> ISkillAct::TryGetEmenyShipRan(Force force, const std::vector<ShipType>& shipTypes) const {
    return buildingKill->TryGetRanLiveShipByType(GunShipCtrl::GetEmenyForceByTargetForce(force), shipTypes);
}

Handle<Node> ISkillAct::targetOrAnyEnemy(Handle<Node> target, Force force) const {
    if (target) return target;
    const Handle<GunShipCtrl> enemy = TryGetEmenyShipRan(force);
    return enemy ? &enemy->node() : nullptr;
}

Handle<GunShipCtrl> ISkillAct::GetTargetByShip(const GunShipCtrl& shouter) const {
    // The enemy side comes from the ship's own force, and the ship's own list sets the order of
    // types.
    return buildingKill->TryGetRanLiveShipByTypeSort(GunShipCtrl::GetEmenyForceByTargetForce(shouter.force),
                                                     shouter.TargetTypeSortList);
}

int ISkillAct::shooterCount(const Ships& candidates) const {
    // A count of 3 with 2 ready ships gives 2 shots. A count of zero or less queues none.
    return std::min(truncateToInt(skillProperty.value().skillshootShipCount.value()),
                    static_cast<int>(candidates.size()));
}

Handle<GunShipCtrl> ISkillAct::randomOf(const Ships& ships) {
    // The upper bound has to be exclusive, as an index equal to the size would make `at` throw.
    // The list must not be empty, which Action checks beforehand.
    return ships.at(Random::range(0, static_cast<int>(ships.size())));
}

void ISkillAct::fireFrom(Handle<GunShipCtrl> shooter, const std::string& key, Handle<Node> target,
                         Force force, int fingerId) {
    if (!shooter || !shooter->strategy) return;
    const auto arm = guarded(this, [this](BaseWeapon& weapon, ZdCtrl& zd) { OnWeaponFire(weapon, zd); });
    shooter->strategy->Execute(key, skillId, skillProperty, target, force, arm, fingerId);
}

bool ISkillAct::reportNoShip(int fingerId) {
    // A negative fingerId keeps the failure silent.
    if (fingerId >= 0) broadcast({.name = Evts::MsgStr_Skill_NoShip});
    return false;
}

// Only `cmd` selects the skill; `force` serves the error message.
ISkillAct& SkillExecor::actionOf(const std::string& cmd, Force force) {
    if (const std::shared_ptr<ISkillAct>* action = find(cmd)) return **action;
    fail("找不到技能cmd={0},force={1}", cmd, force);
}

bool SkillExecor::Try2Act(const std::string& cmd, Handle<Node> target, Handle<ShipMover_Leader> Player,
                          ShotQueue& action, Force force, int fingerId) {
    ISkillAct& skill = actionOf(cmd, force);
    // This is set before Action so that the skill can use it, and it stays set until the next call
    // for the same command.
    skill.Player = Player;
    return skill.Action(target, force, action, fingerId);
}

void SkillExecor::SetSkillProperty(const std::string& cmd, Force force, const SkillProperty& p) {
    actionOf(cmd, force).SetProperty(p);
}

SkillProperty SkillExecor::AddSkillProperty(const std::string& cmd, Force force, const SkillProperty& p) {
    return actionOf(cmd, force).AddProperty(p);
}

}  // namespace starwake
