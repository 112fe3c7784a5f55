#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/render/Picture.h"

namespace starwake {

/// Looks along its node's z axis in perspective. Its maths needs no window.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right, screen points are pixels
/// from the bottom left, and z is in both the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 40;  // vertical, degrees
    float nearClip = 30;
    float farClip = 120000;
    Vec4 viewport{0, 0, 1, 1};  // x, y, width and height, as shares of the screen
    int order = 0;              // a higher one is drawn later
    LayerMask layers = LayerMask::all();
    Color background{0.01f, 0.015f, 0.04f, 1};  // shows where the node has no `SkyBox`
    bool clears = true;                         // false draws over the cameras before it
    /// Drawn instead of the screen, and only in frames in which the interface shows it.
    Asset<Texture> target;

    static void describe(Schema<Camera>& s);

    /// Of the live cameras that draw to the screen and are in no diorama, the one with the highest order;
    /// among equals, the one enabled last.
    static Handle<Camera> main();
    static const std::vector<Camera*>& live();

    /// The viewport in pixels of the screen or target: x, y, width and height.
    Vec4 pixelRect() const;
    float aspect() const;

    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec2 screenToViewport(Vec2 point) const;
    /// These start on the near plane.
    Ray viewportRay(Vec2 point) const;
    Ray screenRay(Vec2 point) const { return viewportRay(screenToViewport(point)); }

    /// Half the width and height of what is seen at distance 1.
    Vec2 halfExtent() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace starwake
