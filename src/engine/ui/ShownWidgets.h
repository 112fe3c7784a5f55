#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Graphic.h"

namespace starwake {

class Camera;

/// Takes the points of a flat widget to screen pixels, in perspective if it lies in the world.
struct ScreenMap {
    glm::mat3 matrix{1};

    /// For a node of a screen canvas or, with a camera, of a world canvas.
    static ScreenMap of(const Node& node, const Camera* camera);
    /// Puts the origin at a screen point and the x axis along `direction`, with `scale` pixels to the unit.
    static ScreenMap at(Vec2 screenPoint, float scale, Vec2 direction = {1, 0});

    Vec2 operator()(Vec2 point) const {
        const Vec3 mapped = matrix * Vec3(point, 1);
        return Vec2(mapped) / mapped.z;
    }
    /// None when the widget is seen edge on.
    std::optional<Vec2> inverted(Vec2 screenPoint) const;
    /// The upright box around an area's corners; none if one of them is behind the camera.
    std::optional<Area> bounds(const Area& area) const;
    /// Pixels to the unit, at the origin.
    float scale() const;
    /// Neither turned, mirrored, squeezed nor in perspective.
    bool isUpright() const;
};

/// A node of a canvas that is on, as a walk finds it.
struct ShownWidget {
    Node& node;
    Area area;  // in the node's space
    ScreenMap map;
    Area bounds;  // on the screen
    Area clip;    // what the screen and the masks above leave
    PaintStyle style;
    ScreenMap zoom;  // of the effects above: from screen to screen
};

/// Visits, back to front, every active node of every canvas that is on, unless it is wholly out of view.
void forEachShownWidget(const std::function<void(const ShownWidget&)>& visit);

}  // namespace starwake
