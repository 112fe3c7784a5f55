/*
 * Fits canvases to the window or turns them with a camera, and tells which canvas a node belongs
 * to and whether it is shown. Both questions are answered by walking up the parents. fit uses the
 * first answer: the outermost canvas gets the window's size in units, while an inner one is left
 * as an ordinary rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/Rect.h"

namespace starwake {

void Canvas::describe(Schema<Canvas>& s) {
    s.field("mode", &Canvas::mode);
    s.field("sortOrder", &Canvas::sortOrder);
    s.field("worldCamera", &Canvas::worldCamera);
    s.field("facesCamera", &Canvas::facesCamera);
}
REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Mask);

Area Canvas::screenArea() {
    return {{0, 0}, Vec2(Display::width(), Display::height())};
}

float Canvas::screenScale() {
    const Vec2 ratio = screenArea().size() / referenceSize;
    // The smaller ratio lets the reference size fit both ways. A window of 1280 by 1024 gives
    // 0.667 and 0.948, so the scale is 0.667 and the canvas is 1920 by 1536 units.
    return std::min(ratio.x, ratio.y);
}

Handle<Canvas> Canvas::rootOf(const Node& node) {
    Handle<Canvas> outermost;
    for (const Node* above = &node; above; above = above->parent().get()) {
        if (const Handle<Canvas> canvas = above->get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

bool Canvas::shows(const Node& node) {
    if (!node.activeInTree()) return false;
    bool inCanvas = false;
    for (const Node* above = &node; above; above = above->parent().get()) {
        const Handle<Canvas> canvas = above->get<Canvas>();
        if (canvas && !canvas->enabled()) return false;
        inCanvas = inCanvas || canvas;
    }
    return inCanvas;
}

Handle<Camera> Canvas::camera() const {
    return worldCamera ? worldCamera : Camera::main();
}

void Canvas::fit() {
    Node& own = node();
    if (mode == CanvasMode::World) {
        if (const Handle<Camera> viewer = facesCamera ? camera() : nullptr)
            own.setRotation(viewer->node().rotation());
        return;
    }
    Rect& rect = Rect::of(own);
    if (rootOf(own) != this) {
        // No imposed size means nothing to undo, so the rectangle keeps its own layout.
        if (!rect.imposedSize_) return;
        // It covered the screen, and has been put inside another canvas since.
        rect.imposeSize(std::nullopt);
        rect.setAnchoredPosition({0, 0});
        own.setLocalScale(1);
        return;
    }

    const float scale = screenScale();
    rect.imposeSize(screenArea().size() / scale);
    const Vec3 position(screenArea().pointAt(rect.pivot()), 0);
    // As this runs in each frame, a pose that already fits is not written again.
    if (own.position() == position && own.worldScale() == Vec3(scale) && own.rotation() == Quat()) return;
    // Divides out the parent's scale: under a parent of scale 2, a world scale of 1 needs 0.5
    // here.
    own.setLocalScale(scale / (own.parent() ? own.parent()->worldScale() : Vec3(1)));
    own.setRotation(Quat());
    own.setPosition(position);
}

}  // namespace starwake
