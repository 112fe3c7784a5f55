#pragma once

#include "engine/Core.h"

// Components for trying things out. The game uses none of them; they act when placed in a scene by hand.
namespace starwake {

/// Places copies of a ship in a sloping block around itself.
class DiamondFormation : public Component {
public:
    Handle<Node> shipPrefab;
    int formationSize = 0;
    float spacing = 0;
    float heightRatio = 1;
    Vec3 formationCenter;

    static void describe(Schema<DiamondFormation>& s);
    void start() override;
};

/// Draws a wheel of debug rays.
class ClcLerp : public Component {
public:
    static void describe(Schema<ClcLerp>& s);
    void start() override { Test(); }

    void Test();
    void DrawClc(int c, float r);
    void DrawLine(float r, float angle);
    static Vec3 CircleLerpZ(Vec3 center, float radius, float angle);
};

/// Empty places for experiments with the debug panel and with the language tables.
class GuiTest : public Component {};
class LocalizationTest : public Component {};

}  // namespace starwake
