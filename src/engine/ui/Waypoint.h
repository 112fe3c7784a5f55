#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace starwake {

/// Asks for an arrow at the edge of the screen for as long as its node is active and out of view.
class Waypoint : public Component {
public:
    Color color{1, 0.35f, 0.3f, 1};
    float size = 64;  // canvas units

    static void describe(Schema<Waypoint>& s);
};

/// Draws the arrows of all waypoints along the edges of its rectangle, on a screen canvas.
class WaypointArrows : public Graphic {
public:
    struct Arrow {
        Vec2 position;   // screen pixels
        Vec2 direction;  // of length 1
    };

    Asset<Sprite> sprite;  // points right
    Asset<Sprite> halo;

    static void describe(Schema<WaypointArrows>& s);

    /// None while the point is in view.
    std::optional<Arrow> arrowFor(Vec3 worldPoint) const;
    void paint(Brush& brush, const Area& area) override;
};

}  // namespace starwake
