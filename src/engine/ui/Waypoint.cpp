/*
 * Draws a pulsing arrow for each live waypoint that the camera does not show. Every paint collects
 * the scene's waypoints afresh and asks arrowFor for a place on the rectangle's edge, so waypoints
 * need not register with the arrows.
 */
#include "engine/ui/Waypoint.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace starwake {
namespace {

constexpr float pulsesPerSecond = 1.6f;
constexpr float pulseDepth = 0.12f;
constexpr float haloOpacity = 0.55f;

}  // namespace

void Waypoint::describe(Schema<Waypoint>& s) {
    s.field("color", &Waypoint::color);
    s.field("size", &Waypoint::size);
}
REGISTER_COMPONENT(Waypoint);

void WaypointArrows::describe(Schema<WaypointArrows>& s) {
    s.base<Graphic>();
    s.field("sprite", &WaypointArrows::sprite);
    s.field("halo", &WaypointArrows::halo);
}
REGISTER_COMPONENT(WaypointArrows);

std::optional<WaypointArrows::Arrow> WaypointArrows::arrowFor(Vec3 worldPoint) const {
    const Handle<Camera> camera = Canvas::rootOf(node())->camera();
    if (!camera) return std::nullopt;
    const Vec3 seen = camera->worldToScreen(worldPoint);
    // Both tests are needed, since a point behind the camera can still project into the screen's
    // area.
    if (seen.z > 0 && Canvas::screenArea().contains(seen)) return std::nullopt;

    // In the camera's own space the direction is right for points behind it too.
    Vec2 direction = normalized(Vec2(camera->node().toLocal(worldPoint)));
    // A point exactly on the camera's axis has no sideways direction, so it gets a fixed one.
    if (direction == Vec2(0)) direction = {0, -1};
    const Area edges = rect().worldArea();
    // Distances along the direction to the side edges and to the top or bottom edge; the nearer is
    // met first. For 800 by 600 and direction (0.6, 0.8) they are about 667 and 375, so the arrow
    // sits at (225, 300) from the centre.
    const Vec2 reach = edges.size() * 0.5f / glm::abs(direction);
    return Arrow{edges.center() + direction * std::min(reach.x, reach.y), direction};
}

void WaypointArrows::paint(Brush& brush, const Area& area) {
    const float pulse = 1 + pulseDepth * std::sin(2 * pi * pulsesPerSecond * Time::now());
    for (const Handle<Waypoint>& waypoint : Scene::findAll<Waypoint>()) {
        const std::optional<Arrow> arrow =
            waypoint->isLive() ? arrowFor(waypoint->node().position()) : std::nullopt;
        if (!arrow) continue;
        brush.moveTo(ScreenMap::at(arrow->position, Canvas::screenScale(), arrow->direction), pulse);
        const Vec2 size(waypoint->size);
        const Color tint = waypoint->color * color;
        // The halo spans twice the sprite's width and is drawn first, so that the sprite lies on
        // top.
        if (halo)
            brush.drawSprite(*halo, {-size, size},
                             {.color = tint.withAlpha(tint.a * haloOpacity), .additive = true});
        if (sprite) brush.drawSprite(*sprite, {-size / 2.0f, size / 2.0f}, {.color = tint});
    }
}

}  // namespace starwake
