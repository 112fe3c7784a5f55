#pragma once

#include <array>

#include "engine/math/Math.h"

namespace starwake {

class Json;

/// An upright rectangle, y up.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 pointAt(Vec2 fraction) const { return min + size() * fraction; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area intersection(const Area& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Area including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners() const { return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}; }
    bool operator==(const Area&) const = default;
};

/// Distances from the four edges. Templates write one number, `[sides, topAndBottom]` or
/// `[left, top, right, bottom]`.
struct Insets {
    Vec2 low;   // left, bottom
    Vec2 high;  // right, top

    Vec2 total() const { return low + high; }
    Area shrink(const Area& area) const { return {area.min + low, area.max - high}; }
    void readJson(const Json& json);
};

/// A point or a span of a rectangle, in fractions of its size. Templates write `[x, y]`,
/// `[minX, minY, maxX, maxY]` or a name: "center", "left", "top", "bottom-right"... and, for spans,
/// "stretch", "stretch-top", "stretch-bottom", "stretch-left", "stretch-right", "stretch-x" and "stretch-y".
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 point() const { return (min + max) * 0.5f; }
    bool stretches(int axisIndex) const { return min[axisIndex] != max[axisIndex]; }
    bool operator==(const Anchor&) const = default;
    void readJson(const Json& json);
};

}  // namespace starwake
