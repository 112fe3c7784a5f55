#pragma once

#include <deque>

#include "engine/Core.h"
#include "weapons/skills/SkillInfo.h"
#include "weapons/weapons/WeaponFire.h"

namespace starwake {

class ContainerZD;
class GunShipCtrl;
class ShipMover_Leader;
class UnitRegiterMgr;

/// Shots that wait for their side's trigger to run them.
using ShotQueue = std::deque<std::function<void()>>;

/// What a skill does when it goes off. The general action has random ships that carry the skill's strategy
/// key fire at the given target, or each at one of its own choosing.
class ISkillAct : public Object {
public:
    using Ships = std::vector<Handle<GunShipCtrl>>;
    using ChkSkill = std::function<bool(const GunShipCtrl&)>;

    /// The general action looks for shooters among this many of the side's ships.
    static constexpr std::size_t maxCandidates = 500;

    Handle<UnitRegiterMgr> buildingKill;
    std::optional<SkillProperty> skillProperty;  // the base row's plus those of the upgrades got
    std::string skillId;
    Handle<ShipMover_Leader> Player;  // the leader named in the current request
    Handle<ContainerZD> containerZD;

    ISkillAct(std::string baseId, Handle<UnitRegiterMgr> registry, Handle<ContainerZD> bullets);

    /// Answers whether the skill went off, which starts its cooldown even if no shot comes of it. `fingerId`
    /// is that of the touch that asked, or -1.
    virtual bool Action(Handle<Node> target, Force srcforce, ShotQueue& queue, int fingerId);
    /// Gives a bullet the skill's damage.
    virtual void OnWeaponFire(BaseWeapon& weapon, ZdCtrl& zd) const;
    /// The key that the general action fires. An action with a way of its own has none, and throws.
    virtual std::string GetStrategyID() const;

    const std::string& GetSkillID() const { return skillId; }
    const std::optional<SkillProperty>& GetLastProperty() const { return skillProperty; }
    void SetProperty(const SkillProperty& property) { skillProperty = property; }
    SkillProperty AddProperty(const SkillProperty& property);

protected:
    /// The side's live ships that pass `chk` and are of none of the excluded types.
    Ships GetCanshoot(Force srcforce, const ChkSkill& chk,
                      const std::vector<ShipType>& excludeShipType = {}) const;
    /// Those that pass `chk` among the side's first `maxCandidates` live ships.
    Ships GetCanshootNotGC(Force srcforce, const ChkSkill& chk) const;
    /// The test for a ship that carries the key and is not flying in.
    static ChkSkill readyWith(std::string key);
    /// A random live ship of the other side, or none.
    Handle<GunShipCtrl> TryGetEmenyShipRan(Force force) const;
    Handle<GunShipCtrl> TryGetEmenyShipRan(Force force, const std::vector<ShipType>& shipTypes) const;
    /// `target`, or without one a random enemy's node, or none.
    Handle<Node> targetOrAnyEnemy(Handle<Node> target, Force force) const;
    /// A random enemy of the type that the shooter prefers.
    Handle<GunShipCtrl> GetTargetByShip(const GunShipCtrl& shouter) const;

    float bulletAtk() const { return skillProperty.value().bulletAtk.value(); }
    /// How many of that many candidates the skill's level lets fire.
    int shooterCount(const Ships& candidates) const;
    static Handle<GunShipCtrl> randomOf(const Ships& ships);
    /// Has the ship fire the key now, if it still can.
    void fireFrom(Handle<GunShipCtrl> shooter, const std::string& key, Handle<Node> target, Force force,
                  int fingerId);
    /// Tells a player who asked by touch that no ship can fire, and answers false.
    static bool reportNoShip(int fingerId);
};

/// A side's actions by base id, in the order of their registration. Its operations throw for any other id.
class SkillExecor : public OrderedMap<std::string, std::shared_ptr<ISkillAct>> {
public:
    bool Try2Act(const std::string& cmd, Handle<Node> target, Handle<ShipMover_Leader> Player,
                 ShotQueue& action, Force force, int fingerId);
    void SetSkillProperty(const std::string& cmd, Force force, const SkillProperty& p);
    /// Answers the sum.
    SkillProperty AddSkillProperty(const std::string& cmd, Force force, const SkillProperty& p);

private:
    ISkillAct& actionOf(const std::string& cmd, Force force);
};

}  // namespace starwake
