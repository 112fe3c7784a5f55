/*
 * Finds the units inside a sphere and hurts them. The overlap query fills the caller's collider
 * buffer, the registry turns those colliders into units, and `TryHurt` then settles each unit
 * separately, either as a delayed kill or as damage dealt at once.
 */
#include "combat/units/HurtUtils.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "engine/physics/Physics.h"

namespace starwake::HurtUtils {

namespace {
constexpr float tumbleTurns = 1.5f;
}

std::vector<Handle<GunShipCtrl>> unitsNear(Vec3 center, float range, std::span<Handle<Collider>> colliders,
                                           LayerMask layers) {
    const int found = Physics::overlapSphere(center, range, colliders, layers);
    std::vector<Handle<GunShipCtrl>> units;
    // Entries past `found` are not results of this query and may be left from an earlier one.
    for (const Handle<Collider>& collider : colliders.first(found)) {
        if (const Handle<GunShipCtrl> unit = UnitRegiterMgr::unitOf(collider->node())) units.push_back(unit);
    }
    return units;
}

void TryHurtNear(Vec3 center, float range, std::span<Handle<Collider>> colliders, int damage,
                 float damageWait, float addForceTo) {
    for (const Handle<GunShipCtrl>& unit : unitsNear(center, range, colliders)) {
        const bool isPlayer = unit->force == Force::ForcePlayer;
        TryHurt(BuffId::none, damage, isPlayer ? 0 : damageWait, isPlayer ? 0 : addForceTo, center, unit);
    }
}

void TryHurt(int buffId, int damage, float damageWait, float AddForceTo, Vec3 forceFrom,
             Handle<GunShipCtrl> unit) {
    if (!unit || unit->IsDead() || !unit->IsInScreen() || unit->IsFlying()) return;
    // `WillKill` is strict: at 10 life a hit of 11 takes the delayed path, while one of exactly 10
    // goes to `tryKill`. A wait of 0 goes there too.
    if (damageWait > 0 && unit->Killable_->WillKill(damage)) {
        unit->killIt(damageWait, damage, buffId);
        if (AddForceTo > 0 && unit->IsCanAddForce)
            unit->ForceFrom(forceFrom, tumbleTurns, AddForceTo, damageWait);
    } else {
        unit->tryKill(damage, buffId);
    }
}

}  // namespace starwake::HurtUtils
