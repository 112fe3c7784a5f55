#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/system/Enum.h"
#include "engine/ui/Area.h"

namespace starwake {

class Camera;

/// `Overlay` and `Camera` canvases cover the screen; a `World` canvas lies in the scene and is seen through
/// its camera. World canvases are drawn first, then camera canvases, then overlays.
NAMED_ENUM(CanvasMode, World, Camera, Overlay);

/// The root of a tree of widgets. While it is disabled the tree is neither drawn nor hit, but still runs.
///
/// A screen canvas is 1080 units high and as wide as the window's shape makes it; in a window narrower than
/// 16:9 it is 1920 wide and grows higher. A canvas inside another is an ordinary rectangle that can be
/// switched off by itself and, with a sort order, leaves the drawing order of its tree.
class Canvas : public Component {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    CanvasMode mode = CanvasMode::Overlay;
    std::optional<int> sortOrder;  // higher is in front; equals are in scene order
    Handle<Camera> worldCamera;    // the main camera when none
    bool facesCamera = false;      // a world canvas turns with its camera

    static void describe(Schema<Canvas>& s);

    /// Screen pixels for each unit of a screen canvas.
    static float screenScale();
    static Area screenArea();
    /// The outermost canvas at or above a node.
    static Handle<Canvas> rootOf(const Node& node);
    /// The node is active, and inside a canvas, and no canvas around it is off.
    static bool shows(const Node& node);

    Handle<Camera> camera() const;

    void onAttached(bool keptWorldPose) override { fit(); }
    void onEnable() override { fit(); }
    /// Follows the window or the camera. The engine calls it in every frame.
    void fit();
};

/// Cuts off everything below its node, for drawing and for hits, at the node's rectangle.
class Mask : public Component {};

}  // namespace starwake
