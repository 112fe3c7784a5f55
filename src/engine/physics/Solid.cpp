/*
 * Finds when a moving solid meets another by carrying it forward in stages, each too short to pass
 * the first touch. A solid is handled as a sharp core box plus a radius: distances are measured
 * between cores, and the radii are taken off afterwards. A core that is a single point needs only
 * a clamp; Bullet's GJK solver serves the rest.
 */
#include "engine/physics/Solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace starwake::physics {

namespace {

/// The nearest points of two cores; both the same when they overlap.
struct Nearest {
    Vec3 onFirst, onSecond;
};

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform poseOf(const Solid& solid, Vec3 origin) {
    const Quat& q = solid.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(solid.center - origin));
}

Nearest nearestPoints(const Solid& first, const Solid& second) {
    if (first.halfSize == Vec3(0)) return {first.center, second.closestPointOfCore(first.center)};
    if (second.halfSize == Vec3(0)) return {first.closestPointOfCore(second.center), second.center};

    // setImplicitShapeDimensions() takes the half sizes as they are, where the constructor takes
    // off Bullet's margin. Both shapes are shared by all calls, so two calls must not run at the
    // same time.
    static btBoxShape firstCore({1, 1, 1}), secondCore({1, 1, 1});
    firstCore.setImplicitShapeDimensions(toBullet(first.halfSize));
    secondCore.setImplicitShapeDimensions(toBullet(second.halfSize));
    // Measured from the first solid, which keeps precision far from the world's origin.
    const Vec3 origin = first.center;
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&firstCore, poseOf(first, origin), &secondCore, poseOf(second, origin),
                                  toBullet(second.center - origin), result)) {
        return {origin + fromBullet(result.witnesses[0]), origin + fromBullet(result.witnesses[1])};
    }
    // The solver gives no distance for overlapping cores; one shared point makes the core gap 0
    // for firstTouch().
    const Vec3 inside = second.closestPointOfCore(first.center);
    return {inside, inside};
}

}  // namespace

Box Solid::bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                       glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Vec3 Solid::closestPointOfCore(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 held = glm::clamp(local, -halfSize, halfSize);
    // A point inside comes back unchanged, not turned there and back, so that its distance is
    // exactly 0.
    return held == local ? point : center + rotation * held;
}

std::optional<Touch> firstTouch(Solid moving, Vec3 move, const Solid& still) {
    constexpr int mostAdvances = 32;
    constexpr float touching = 0.01f;  // world units
    const Vec3 start = moving.center;
    // Used while the cores overlap or nearly do, when their nearest points give no usable
    // direction.
    Vec3 normal = normalized(start - still.center);
    float fraction = 0;
    // Each advance goes as far as the plane that separates the two, and so never beyond the first touch.
    for (int advance = 0; advance < mostAdvances; ++advance) {
        const Nearest nearest = nearestPoints(moving, still);
        const float coreGap = distance(nearest.onFirst, nearest.onSecond);
        if (coreGap > touching) normal = (nearest.onFirst - nearest.onSecond) / coreGap;
        const float gap = coreGap - moving.radius - still.radius;
        if (gap <= touching)
            return Touch{nearest.onSecond + normal * std::min(still.radius, coreGap), normal, fraction};
        const float closing = -dot(move, normal);
        // Too little way is left along the normal to close the gap. This also ends a zero move or
        // one that leads away, so closing is above 0 in the division below.
        if (closing * (1 - fraction) < gap - touching) break;
        // With a gap of 4 and a move of 10 straight at the other, the fraction becomes 0.4, and
        // the next round finds the touch there.
        fraction = std::min(1.0f, fraction + gap / closing);
        moving.center = start + move * fraction;
    }
    return std::nullopt;
}

}  // namespace starwake::physics
