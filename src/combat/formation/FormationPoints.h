#pragma once

#include "engine/Core.h"

namespace starwake {

/// Points on a ring in the x-y plane.
namespace CircleUtils {
/// Evenly spaced, from one step past the x axis round to it.
std::vector<Vec3> GetPos(Vec3 mid, int count, float radius);
Vec3 GetPoint(Vec3 mid, float radius, float degrees);
/// As `GetPoint`, but a negative radius gives the opposite side.
Vec3 CircleLerpZ(Vec3 center, float radius, float degrees);
}  // namespace CircleUtils

/// Points of a grid: columns along x, which run fastest, rows along y, layers along z.
namespace MatrixUtils {
std::vector<Vec3> GetPos(int rowSize, int rowCount, int depth, float spacing, Vec3 centerPosition);
}

/// Points on a spiral over a sphere.
namespace DiamondUtils {
std::vector<Vec3> GetPos(Vec3 midPoint, int count, float radius);
}

/// Spreads its node's children over a sphere, each facing the centre.
class SpherePoint4Son : public Component {
public:
    float radius = 5;

    static void describe(Schema<SpherePoint4Son>& s);

    void start() override;
};

}  // namespace starwake
