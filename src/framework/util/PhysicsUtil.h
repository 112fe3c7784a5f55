#pragma once

#include "engine/math/Math.h"

/// Ballistic arcs. `gravity` is negative.
namespace starwake::PhysicsUtil {

/// The launch velocity of an arc that peaks `heightOff` above `to` and lands `rangeOff` beyond it.
inline Vec3 GetParabolaInitVelocity(Vec3 from, Vec3 to, float gravity, float heightOff = 0,
                                    float rangeOff = 0) {
    const Vec3 across(to.x - from.x, 0, to.z - from.z);
    const float apex = std::max(to.y + heightOff, from.y);
    const auto root = [](float value) { return std::sqrt(std::max(0.0f, value)); };
    const float flightTime = root(-2 * (apex - from.y) / gravity) + root(-2 * (apex - to.y) / gravity);
    const Vec3 level = normalized(across) * ((length(across) + rangeOff) / flightTime);
    return {level.x, root(-2 * gravity * (apex - from.y)), level.z};
}

/// One step along the arc. The caller then adds `gravity * time` to its own vertical velocity.
inline Vec3 GetParabolaNextPosition(Vec3 position, Vec3 velocity, float gravity, float time) {
    return position + (velocity + axis::up * (gravity * time)) * time;
}

}  // namespace starwake::PhysicsUtil
