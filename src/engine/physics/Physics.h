#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/system/Enum.h"

namespace starwake {

namespace detail {
struct ColliderState;
}

/// A shape that follows its node's world pose and scale. Colliders whose layers meet (Layers.h) call the
/// contact or overlap hooks of the components on their own nodes in each fixed step; they need no rigid
/// body for that, and do not push each other apart. A collider that is switched off leaves its contacts
/// without an end hook. The fields may be changed at any time.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    /// For fast movers: the way from the last step's position is tested too, so that nothing is passed
    /// through. Enabling starts it afresh.
    bool swept = true;

    static void describe(Schema<Collider>& s);
    Collider();
    ~Collider() override;

    /// The box around the shape along the world's axes.
    struct Bounds {
        Vec3 center;
        Vec3 extents;  // half sizes
    };
    Bounds bounds() const;

    /// The shape in world units: a box, rounded by `radius`.
    struct Extent {
        Vec3 halfSize;
        float radius = 0;
        bool operator==(const Extent&) const = default;
    };
    virtual Extent extent(Vec3 worldScale) const = 0;

private:
    friend detail::ColliderState;

    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<detail::ColliderState> state_;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    static void describe(Schema<BoxCollider>& s);
    Extent extent(Vec3 worldScale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    static void describe(Schema<SphereCollider>& s);
    Extent extent(Vec3 worldScale) const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;   // from tip to tip
    int direction = 1;  // the long axis: 0 x, 1 y, 2 z

    static void describe(Schema<CapsuleCollider>& s);
    Extent extent(Vec3 worldScale) const override;
};

/// One collider touching another, as the first one's node is told of it.
struct Contact {
    Handle<Collider> collider;
    Handle<Collider> other;
    Vec3 point;
    Vec3 normal;  // from the other collider towards this one

    Node& otherNode() const { return other->node(); }
};

NAMED_ENUM(ForceKind, Force, Acceleration, Impulse, VelocityChange);

/// Moves its node by forces, in the fixed step. It turns like a solid box the size of its node's collider.
class RigidBody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = false;
    /// Moved by its node alone; forces do nothing.
    bool kinematic = false;
    /// Constraints: 1 for each world axis along, or about, which the body must not move.
    Vec3 frozenPosition;
    Vec3 frozenRotation;
    Vec3 velocity;
    Vec3 angularVelocity;          // radians a second
    float maxAngularVelocity = 7;  // radians a second

    static void describe(Schema<RigidBody>& s);

    /// `Force` and `Acceleration` act through the next fixed step; the other two kinds at once.
    void addForce(Vec3 force, ForceKind kind = ForceKind::Force);
    void addForceAt(Vec3 force, Vec3 worldPoint, ForceKind kind = ForceKind::Force);
    void addTorque(Vec3 torque, ForceKind kind = ForceKind::Force);

    /// Advances by one fixed step; the physics step calls it.
    void integrate();

private:
    void onDisable() override;

    Vec3 acceleration_;
    Vec3 angularAcceleration_;
};

struct CastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    Node& node() const { return collider->node(); }
};

/// Queries see the live colliders, triggers included, where their nodes are now. Casts answer nearest
/// first; a shape that overlaps a collider at its start hits it at distance 0, but a ray does not.
namespace Physics {

inline constexpr float farthest = 1e6f;

std::optional<CastHit> castRay(Ray ray, float maxDistance = farthest, LayerMask layers = LayerMask::all());
std::vector<CastHit> castRayAll(Ray ray, float maxDistance = farthest, LayerMask layers = LayerMask::all());
std::vector<CastHit> castBox(Ray ray, Vec3 halfSize, Quat rotation, float maxDistance = farthest,
                             LayerMask layers = LayerMask::all());
/// With `a` equal to `b` it is a sphere.
std::vector<CastHit> castCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance = farthest,
                                 LayerMask layers = LayerMask::all());

/// Nearest first.
std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::all());
/// Fills as much of the buffer as it can, nearest first, and answers how many it wrote.
int overlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> buffer,
                  LayerMask layers = LayerMask::all());

}  // namespace Physics

}  // namespace starwake
