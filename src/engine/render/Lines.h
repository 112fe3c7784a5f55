#pragma once

#include "engine/render/PathHistory.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"

namespace starwake {

/// A band that faces the eye, with a width and a colour at each end. Widths are world units whatever the
/// node's scale.
class Ribbon : public Renderer {
public:
    LineStyle style = LineStyle::Plain;
    float startWidth = 10;
    float endWidth = 10;
    Color startColor;
    Color endColor;

    static void describe(Schema<Ribbon>& s);

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Color color) { startColor = endColor = color; }

protected:
    /// Adds a point to the list's open ribbon; `along` runs from 0 at the start to 1 at the end.
    void addPoint(DrawList& list, Vec3 position, float along, float widthFactor = 1) const;
    void finish(DrawList& list) const;
};

/// A line through given points: beams, aiming lines, circles.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  // false: the points are in the node's space
    bool loop = false;
    float dash = 0;       // length of a dash with its gap; 0 is a solid line
    float dashSpeed = 0;  // world units a second, towards the end
    float jitter = 0;     // world units by which it crackles sideways, like lightning
    float flicker = 0;    // the share by which its width throbs

    static void describe(Schema<LineRenderer>& s);

    void draw(DrawList& list) const override;

private:
    void drawDashes(DrawList& list, Vec3 from, Vec3 to, float travelled, float total) const;
};

/// The wake of a moving node. Its start is at the node. It is cleared whenever it is enabled.
class TrailRenderer : public Ribbon {
public:
    float time = 0.5f;  // seconds until a piece is gone
    bool emitting = true;

    TrailRenderer();
    static void describe(Schema<TrailRenderer>& s);

    void clear() { path_.clear(); }
    const PathHistory& path() const { return path_; }

    void draw(DrawList& list) const override;
    void onEnable() override;
    void lateUpdate() override;

private:
    PathHistory path_;
};

/// An endless grid on the level of its node, fading away from where the camera looks.
class GridOverlay : public Renderer {
public:
    float spacing = 250;
    float radius = 6000;  // at which it has faded out
    float width = 3;
    Color color{0.25f, 0.65f, 1, 0.22f};

    static void describe(Schema<GridOverlay>& s);

    void draw(DrawList& list) const override;
};

/// Shows a line from `origin` to `origin + extent` for that many seconds; for development.
Handle<LineRenderer> drawDebugRay(Vec3 origin, Vec3 extent, Color color, float seconds);

}  // namespace starwake
