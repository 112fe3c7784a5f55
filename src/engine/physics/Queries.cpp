/*
 * Casts build one Solid and go through cast(), which rules out colliders by layer and bounding box
 * before it runs firstTouch() on the rest; overlapSphere() filters the same way but then measures
 * a plain distance. Both read physics::currentColliders(), which first refreshes colliders whose
 * nodes have moved, so answers fit the present poses and not those of the last step. Results pass
 * through nearestFirst(), where the serial settles equal distances and keeps the order repeatable.
 */
#include "engine/physics/World.h"

namespace starwake::Physics {

using physics::Box;
using physics::ColliderState;
using physics::Solid;

namespace {

/// Sorts by distance, and by age where distances are equal.
template <class Result>
std::vector<Result> nearestFirst(std::vector<std::tuple<float, std::uint32_t, Result>> found) {
    std::ranges::sort(found, {},
                      [](const auto& entry) { return std::pair(std::get<0>(entry), std::get<1>(entry)); });
    std::vector<Result> results;
    results.reserve(found.size());
    for (const auto& entry : found) results.push_back(std::get<2>(entry));
    return results;
}

std::vector<CastHit> cast(const Solid& shape, Vec3 direction, float maxDistance, LayerMask layers) {
    // Keeps the move finite even for an infinite limit; a negative one becomes 0, which leaves a
    // plain overlap test at the start.
    maxDistance = std::clamp(maxDistance, 0.0f, farthest);
    const Vec3 move = normalized(direction) * maxDistance;
    const Box reach = shape.bounds().along(move);
    std::vector<std::tuple<float, std::uint32_t, CastHit>> found;
    for (const ColliderState* state : physics::currentColliders()) {
        if (!layers.contains(state->layer) || !reach.overlaps(state->bounds)) continue;
        if (const auto touch = physics::firstTouch(shape, move, state->solid)) {
            const float way = touch->fraction * maxDistance;
            found.emplace_back(way, state->serial,
                               CastHit{state->collider, touch->point, touch->normal, way});
        }
    }
    return nearestFirst(std::move(found));
}

}  // namespace

std::optional<CastHit> castRay(Ray ray, float maxDistance, LayerMask layers) {
    const std::vector<CastHit> hits = castRayAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> castRayAll(Ray ray, float maxDistance, LayerMask layers) {
    std::vector<CastHit> hits = cast({.center = ray.origin}, ray.direction, maxDistance, layers);
    // A touch at the start is answered with a fraction of exactly 0, so the comparison needs no
    // tolerance. With a maxDistance of 0 no hit remains.
    std::erase_if(hits, [](const CastHit& hit) { return hit.distance == 0; });
    return hits;
}

std::vector<CastHit> castBox(Ray ray, Vec3 halfSize, Quat rotation, float maxDistance, LayerMask layers) {
    return cast({ray.origin, rotation, glm::abs(halfSize)}, ray.direction, maxDistance, layers);
}

std::vector<CastHit> castCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance,
                                 LayerMask layers) {
    // The core is a line along the local z axis, rounded by the radius: a = (0, 0, 0), b = (0, 4,
    // 0) and radius 1 give a half length of 2, and 6 from tip to tip.
    return cast({(a + b) / 2.0f, lookRotation(b - a), {0, 0, distance(a, b) / 2}, radius}, direction,
                maxDistance, layers);
}

std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Box reach{center - radius, center + radius};
    std::vector<std::tuple<float, std::uint32_t, Handle<Collider>>> found;
    for (const ColliderState* state : physics::currentColliders()) {
        if (!layers.contains(state->layer) || !reach.overlaps(state->bounds)) continue;
        // From the centre to the collider's surface: a sphere of radius 2 whose middle is 5 away
        // has a gap of 3. Inside the rounding it is negative, and such colliders sort first.
        const float gap = distance(center, state->solid.closestPointOfCore(center)) - state->solid.radius;
        if (gap <= radius) found.emplace_back(gap, state->serial, state->collider);
    }
    return nearestFirst(std::move(found));
}

int overlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> buffer, LayerMask layers) {
    const std::vector<Handle<Collider>> found = overlapSphere(center, radius, layers);
    const std::size_t count = std::min(found.size(), buffer.size());
    std::copy_n(found.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

}  // namespace starwake::Physics
