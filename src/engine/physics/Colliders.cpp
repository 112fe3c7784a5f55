/*
 * Ties the collider components to the physics world and turns their fields into shapes. A collider
 * enters the world when enabled and leaves it when disabled or destroyed. Each shape's `extent`
 * answers with a half size and a radius around it: a box has only the first, a sphere only the
 * second, a capsule both.
 */
#include "engine/assets/Schema.h"
#include "engine/physics/World.h"

namespace starwake {

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}
Collider::~Collider() {
    // Runs after onDisable too, so `leave` has to bear a collider that is no longer in the world.
    physics::leave(*this);
}

void Collider::describe(Schema<Collider>& s) {
    s.field("center", &Collider::center);
    s.field("isTrigger", &Collider::isTrigger);
    s.field("swept", &Collider::swept);
}

void Collider::onEnable() {
    physics::enter(*this);
}
void Collider::onDisable() {
    physics::leave(*this);
}

Collider::Bounds Collider::bounds() const {
    const physics::Box box = physics::solidOf(*this).bounds();
    return {(box.low + box.high) / 2.0f, (box.high - box.low) / 2.0f};
}

void BoxCollider::describe(Schema<BoxCollider>& s) {
    s.base<Collider>();
    s.field("size", &BoxCollider::size);
}
REGISTER_COMPONENT(BoxCollider);

Collider::Extent BoxCollider::extent(Vec3 worldScale) const {
    return {glm::abs(size) * worldScale / 2.0f};
}

void SphereCollider::describe(Schema<SphereCollider>& s) {
    s.base<Collider>();
    s.field("radius", &SphereCollider::radius);
}
REGISTER_COMPONENT(SphereCollider);

Collider::Extent SphereCollider::extent(Vec3 worldScale) const {
    // A sphere stays round under uneven scale: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    return {Vec3(0), std::abs(radius) * std::max({worldScale.x, worldScale.y, worldScale.z})};
}

void CapsuleCollider::describe(Schema<CapsuleCollider>& s) {
    s.base<Collider>();
    s.field("radius", &CapsuleCollider::radius);
    s.field("height", &CapsuleCollider::height);
    s.field("direction", &CapsuleCollider::direction);
}
REGISTER_COMPONENT(CapsuleCollider);

Collider::Extent CapsuleCollider::extent(Vec3 worldScale) const {
    // Keeps the index within the vector's three axes whatever number was set.
    const int along = std::clamp(direction, 0, 2);
    Extent result{Vec3(0),
                  std::abs(radius) * std::max(worldScale[(along + 1) % 3], worldScale[(along + 2) % 3])};
    // The height includes the round ends: height 2 and radius 0.5 leave a half length of 0.5. A
    // height below twice the radius gives a sphere.
    result.halfSize[along] = std::max(0.0f, height * worldScale[along] / 2 - result.radius);
    return result;
}

}  // namespace starwake
