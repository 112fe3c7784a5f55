#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Solid.h"

namespace starwake {

/// What the physics world keeps of one collider.
struct detail::ColliderState {
    Collider* collider = nullptr;
    physics::Solid solid;
    physics::Box bounds;
    int layer = 0;
    int place = -1;            // among the live colliders
    std::uint32_t serial = 0;  // new at each enabling; it orders results and names contacts
    std::optional<Vec3> centerAtLastStep;
    Vec3 lastMove;

    static ColliderState& of(Collider& collider) { return *collider.state_; }
    /// Takes over the collider's shape and its node's pose.
    void refresh();
};

namespace physics {

using detail::ColliderState;

Solid solidOf(const Collider& collider);

void enter(Collider& collider);
void leave(Collider& collider);
/// The live colliders, brought up to date with the nodes that have moved.
const std::vector<ColliderState*>& currentColliders();

}  // namespace physics

}  // namespace starwake
