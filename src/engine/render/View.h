#pragma once

#include "engine/math/Math.h"

namespace starwake {

class Camera;

/// What a camera sees at one moment.
struct View {
    explicit View(const Camera& camera);

    Vec3 eye, right, up, forward;
    Vec2 halfExtent;  // of the picture at distance 1
    float nearClip, farClip;
    float pixelsPerUnit;  // at distance 1

    float depthOf(Vec3 point) const { return dot(point - eye, forward); }
    /// World units to a pixel, at that point.
    float pixelSizeAt(Vec3 point) const { return std::max(depthOf(point), nearClip) / pixelsPerUnit; }

    /// Whether any of the sphere may be in view.
    bool sees(Vec3 center, float radius) const {
        const Vec3 offset = center - eye;
        const float depth = dot(offset, forward);
        return depth + radius > nearClip && depth - radius < farClip &&
               std::abs(dot(offset, right)) - depth * halfExtent.x < radius * slant_.x &&
               std::abs(dot(offset, up)) - depth * halfExtent.y < radius * slant_.y;
    }

    /// Where the line of sight meets a level, or the point of that level `furthest` ahead.
    Vec3 focusAt(float level, float furthest) const {
        const float ahead =
            forward.y < 0 ? std::clamp((level - eye.y) / forward.y, 0.0f, furthest) : furthest;
        return {eye.x + forward.x * ahead, level, eye.z + forward.z * ahead};
    }

    /// From the world to clip space.
    Mat4 matrix() const;

private:
    Vec2 slant_;  // a sphere reaches this much further sideways towards the slanted edges of the view
};

}  // namespace starwake
