/*
 * Trial components: one clones a prefab into a centred block of rows, another draws and logs rays
 * all round its node, and two are registered without behaviour of their own.
 */
#include "devtools/Experiments.h"

#include "engine/render/Lines.h"

namespace starwake {

void DiamondFormation::describe(Schema<DiamondFormation>& s) {
    s.field("shipPrefab", &DiamondFormation::shipPrefab);
    s.field("formationSize", &DiamondFormation::formationSize);
    s.field("spacing", &DiamondFormation::spacing);
    s.field("heightRatio", &DiamondFormation::heightRatio);
}
REGISTER_COMPONENT(DiamondFormation);

void DiamondFormation::start() {
    formationCenter = node().position();
    // Also keeps the column count from being 0, by which the next lines divide.
    if (formationSize <= 0) return;
    const float count = static_cast<float>(formationSize);
    const int columns = roundToInt(std::sqrt(count));
    // Rounds up, so an incomplete last row counts: 10 ships give 3 columns and 4 rows.
    const int rows = (formationSize + columns - 1) / columns;
    const float side = spacing * std::sqrt(count / heightRatio);
    for (int i = 0; i < formationSize; ++i) {
        const int row = i / columns, column = i % columns;
        // With 9 ships, spacing 2 and ratio 1, side is 6: x and y run over -2, 0, 2 and z over -3,
        // -1, 1. The product with side comes first, which keeps row / rows from being an integer
        // division.
        const Vec3 offset{column * spacing - (side - spacing) / 2,
                          row * spacing - (heightRatio * side - spacing) / 2, side * row / rows - side / 2};
        shipPrefab->clone(formationCenter + offset, Quat());
    }
}

void ClcLerp::describe(Schema<ClcLerp>& s) {
    s.method("Test", &ClcLerp::Test);
}
REGISTER_COMPONENT(ClcLerp);

void ClcLerp::Test() {
    constexpr int rays = 200;
    constexpr float radius = 30;
    DrawClc(rays, radius);
}

void ClcLerp::DrawClc(int c, float r) {
    // Starts at 1 and ends at 360 degrees, so the direction of 0 is drawn once. 200 rays are 1.8
    // degrees apart.
    for (int i = 1; i <= c; ++i) DrawLine(r, 360.0f / c * i);
}

void ClcLerp::DrawLine(float r, float angle) {
    constexpr float visibleSeconds = 100;
    constexpr Color rayColor{1, 0.92156863f, 0.015686275f, 1};  // 255, 235, 4
    logInfo("{0}", angle);
    // The centre is zero because the ray wants a direction from the node, not a point in the
    // scene.
    drawDebugRay(node().position(), CircleLerpZ({}, r, angle), rayColor, visibleSeconds);
}

Vec3 ClcLerp::CircleLerpZ(Vec3 center, float radius, float angle) {
    return center + Vec3(std::cos(angle * degreesToRadians), std::sin(angle * degreesToRadians), 0) * radius;
}

REGISTER_COMPONENT(GuiTest);
REGISTER_COMPONENT(LocalizationTest);

}  // namespace starwake
