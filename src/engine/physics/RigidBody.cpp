/*
 * Forces and torques are gathered here and turned into motion by integrate(). The kinds that act
 * at once change the velocities directly; the others add to accelerations that integrate() uses up
 * in one step. Torques that depend on mass are divided by the inertia of a solid box, worked out
 * afresh on each call, so a change of collider or scale counts at once.
 */
#include "engine/assets/Schema.h"
#include "engine/physics/World.h"
#include "engine/system/Time.h"

namespace starwake {

namespace {

constexpr Vec3 gravity{0, -9.81f, 0};
constexpr float leastMass = 1e-7f;

bool dependsOnMass(ForceKind kind) {
    return kind == ForceKind::Force || kind == ForceKind::Impulse;
}
bool actsAtOnce(ForceKind kind) {
    return kind == ForceKind::Impulse || kind == ForceKind::VelocityChange;
}

/// The moments of inertia about the node's own axes, for a mass of 1.
Vec3 unitInertia(const Node& node) {
    const Handle<Collider> collider = node.get<Collider>();
    if (!collider) return Vec3(1);
    const physics::Solid solid = physics::solidOf(*collider);
    const Vec3 half = solid.halfSize + solid.radius;
    const Vec3 square = half * half;
    // A third of the sum of the other two squared half sizes: 1, 2, 3 give 13/3, 10/3, 5/3. The
    // floor keeps the division in spinFrom() finite for a collider without size.
    return glm::max(Vec3(square.y + square.z, square.x + square.z, square.x + square.y) / 3.0f, Vec3(1e-4f));
}

Vec3 spinFrom(Vec3 torque, const Node& node) {
    return node.rotation() * (glm::conjugate(node.rotation()) * torque / unitInertia(node));
}

}  // namespace

void RigidBody::describe(Schema<RigidBody>& s) {
    s.field("mass", &RigidBody::mass);
    s.field("drag", &RigidBody::drag);
    s.field("angularDrag", &RigidBody::angularDrag);
    s.field("useGravity", &RigidBody::useGravity);
    s.field("kinematic", &RigidBody::kinematic);
    s.field("frozenPosition", &RigidBody::frozenPosition);
    s.field("frozenRotation", &RigidBody::frozenRotation);
    s.field("maxAngularVelocity", &RigidBody::maxAngularVelocity);
}
REGISTER_COMPONENT(RigidBody);

void RigidBody::addForce(Vec3 force, ForceKind kind) {
    if (kinematic) return;
    (actsAtOnce(kind) ? velocity : acceleration_) +=
        dependsOnMass(kind) ? force / std::max(mass, leastMass) : force;
}

void RigidBody::addTorque(Vec3 torque, ForceKind kind) {
    if (kinematic) return;
    (actsAtOnce(kind) ? angularVelocity : angularAcceleration_) +=
        dependsOnMass(kind) ? spinFrom(torque, node()) / std::max(mass, leastMass) : torque;
}

void RigidBody::addForceAt(Vec3 force, Vec3 worldPoint, ForceKind kind) {
    const Vec3 torque = cross(worldPoint - node().position(), force);
    addForce(force, kind);
    // addTorque() applies the inertia itself only for kinds that depend on mass; for the others it
    // must be done here, or the body's size would not count.
    addTorque(dependsOnMass(kind) ? torque : spinFrom(torque, node()), kind);
}

void RigidBody::integrate() {
    constexpr float step = Time::fixedDelta;
    // Emptied before the kinematic check, so that forces gathered earlier do not act once the body
    // is freed.
    const Vec3 acceleration = std::exchange(acceleration_, {}) + (useGravity ? gravity : Vec3(0));
    const Vec3 angularAcceleration = std::exchange(angularAcceleration_, {});
    if (kinematic) return;

    // Without the clamp, a drag * step of 1.5 would reverse the motion at half speed; with it the
    // body stops.
    velocity = (velocity + acceleration * step) * clamp01(1 - drag * step) * (1.0f - frozenPosition);
    angularVelocity = (angularVelocity + angularAcceleration * step) * clamp01(1 - angularDrag * step);
    // Frozen axes go first, so that they take no share of the limit: (0, 6, 8) with z frozen keeps
    // its 6 under a limit of 7, instead of dropping to 4.2.
    angularVelocity = clampLength(angularVelocity * (1.0f - frozenRotation), maxAngularVelocity);

    if (velocity != Vec3(0)) node().translate(velocity * step, Space::World);
    if (angularVelocity != Vec3(0)) {
        node().setRotation(aroundAxis(length(angularVelocity) * step * radiansToDegrees, angularVelocity) *
                           node().rotation());
    }
}

// A body that is put away does not take its motion into its next use.
void RigidBody::onDisable() {
    velocity = angularVelocity = acceleration_ = angularAcceleration_ = {};
}

}  // namespace starwake
