#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layers.h"

namespace starwake {

class Collider;
class GunShipCtrl;

/// Area damage.
namespace HurtUtils {

/// The registered units whose colliders lie within `range`, nearest first. The size of `colliders` limits how
/// many colliders are looked at.
std::vector<Handle<GunShipCtrl>> unitsNear(Vec3 center, float range, std::span<Handle<Collider>> colliders,
                                           LayerMask layers = LayerMask::all());

/// `TryHurt` for every unit in range. The player's units are hurt at once and never thrown.
void TryHurtNear(Vec3 center, float range, std::span<Handle<Collider>> colliders, int damage,
                 float damageWait, float addForceTo);

/// Skips a unit that is dead, off screen or flying in. A lethal hit with a `damageWait` throws the unit
/// `AddForceTo` away from `forceFrom` and lands at the end of the flight.
void TryHurt(int buffId, int damage, float damageWait, float AddForceTo, Vec3 forceFrom,
             Handle<GunShipCtrl> unit);

}  // namespace HurtUtils

}  // namespace starwake
