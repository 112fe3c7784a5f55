#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace starwake::physics {

/// A box along the world's axes.
struct Box {
    Vec3 low, high;

    bool overlaps(const Box& other) const {
        return low.z <= other.high.z && other.low.z <= high.z && low.x <= other.high.x &&
               other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
    }
    /// Grown to hold itself after that move too.
    Box along(Vec3 move) const { return {glm::min(low, low + move), glm::max(high, high + move)}; }
};

/// A shape placed in the world. Boxes, spheres, capsules and points are all a core box rounded by a radius.
struct Solid {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    Box bounds() const;
    Vec3 closestPointOfCore(Vec3 point) const;
};

struct Touch {
    Vec3 point;          // on the second solid
    Vec3 normal;         // from the second solid towards the first
    float fraction = 0;  // of the move
};

/// Where `moving` first touches `still` as it is carried by `move`, which may be zero.
std::optional<Touch> firstTouch(Solid moving, Vec3 move, const Solid& still);

}  // namespace starwake::physics
