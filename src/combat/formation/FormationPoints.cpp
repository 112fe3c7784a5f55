/*
 * Computes the places of ships as plain points: rings, grids and spirals over a sphere, each from
 * a centre, a count and a size. Both sphere layouts share `onSpiral` and differ in how they spread
 * the polar angle. A count of zero gives no points.
 */
#include "combat/formation/FormationPoints.h"

namespace starwake {

namespace {

/// The direction at `polar` radians from the z axis, on a spiral that is dense enough for that many points.
Vec3 onSpiral(float polar, float pointCount) {
    // The turn grows in step with `polar`. For 100 points the factor is about 17.7, which makes
    // nearly nine turns from pole to pole.
    const float around = std::sqrt(pointCount * pi) * polar;
    return {std::sin(polar) * std::cos(around), std::sin(polar) * std::sin(around), std::cos(polar)};
}

}  // namespace

std::vector<Vec3> CircleUtils::GetPos(Vec3 mid, int count, float radius) {
    std::vector<Vec3> points;
    float degrees = 0;
    for (int i = 0; i < count; ++i) {
        // Stepping before the point is placed puts four points at 90, 180, 270 and 360 degrees.
        degrees += 360 / static_cast<float>(count);
        points.push_back(GetPoint(mid, radius, degrees));
    }
    return points;
}

Vec3 CircleUtils::GetPoint(Vec3 mid, float radius, float degrees) {
    return CircleLerpZ(mid, std::abs(radius), degrees);
}

Vec3 CircleUtils::CircleLerpZ(Vec3 center, float radius, float degrees) {
    const float angle = degrees * degreesToRadians;
    return center + Vec3(std::cos(angle), std::sin(angle), 0) * radius;
}

std::vector<Vec3> MatrixUtils::GetPos(int rowSize, int rowCount, int depth, float spacing,
                                      Vec3 centerPosition) {
    std::vector<Vec3> points;
    for (int layer = 0; layer < depth; ++layer) {
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < rowSize; ++column) {
                // The halves are whole numbers, so an even size lies off centre: four columns get
                // -2, -1, 0 and 1, while three get -1, 0 and 1.
                const Vec3 cell(column - rowSize / 2, row - rowCount / 2, layer - depth / 2);
                points.push_back(centerPosition + cell * spacing);
            }
        }
    }
    return points;
}

std::vector<Vec3> DiamondUtils::GetPos(Vec3 midPoint, int count, float radius) {
    std::vector<Vec3> points;
    const auto total = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Spaces the points evenly in height, half a step away from the poles: for four points the
        // cosines are -0.75, -0.25, 0.25 and 0.75.
        points.push_back(midPoint +
                         onSpiral(std::acos(static_cast<float>(2 * i + 1) / total - 1), total) * radius);
    }
    return points;
}

void SpherePoint4Son::describe(Schema<SpherePoint4Son>& s) {
    s.field("radius", &SpherePoint4Son::radius);
}
REGISTER_COMPONENT(SpherePoint4Son);

void SpherePoint4Son::start() {
    const Vec3 center = node().position();
    // Counting one more than there are children keeps the last one off the pole: three children
    // get the cosines 0.5, 0 and -0.5.
    const auto total = static_cast<float>(node().childCount() + 1);
    for (int i = 0; i < node().childCount(); ++i) {
        Node& child = *node().child(i);
        child.setPosition(center +
                          onSpiral(std::acos(1 - static_cast<float>(2 * i + 2) / total), total) * radius);
        child.lookAt(center);
    }
}

}  // namespace starwake
