/*
 * Finds what the canvases show and paints it as the painter's overlay. Canvases are gathered as
 * layers, sorted, and walked from parent to child, so that later visits lie on top. Each node
 * starts from its parent's area, clip, style and zoom and changes its own copy. One kind of map
 * takes nodes of screen and world canvases alike to pixels, which gives the bounds that are tested
 * against the clip. Painting is one visitor of this walk and is registered when the program
 * starts.
 */
#include "engine/ui/ShownWidgets.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugPanel.h"
#include "engine/ui/Rect.h"

namespace starwake {
namespace {

constexpr float probeLength = 100;  // units; a longer probe keeps precision far from the camera
constexpr float tiny = 1e-4f;

/// The walk through one canvas.
class Walk {
public:
    Walk(const Canvas& canvas, const Camera* camera, const std::function<void(const ShownWidget&)>& visit)
        : canvas_(canvas), camera_(camera), visit_(visit) {}

    void run() const {
        Node& root = canvas_.node();
        enter(root, {.node = root, .area = Rect::areaOf(root), .clip = Canvas::screenArea()});
    }

private:
    void enter(Node& node, const ShownWidget& parent) const {
        ShownWidget widget{.node = node,
                           .area = parent.area,
                           .clip = parent.clip,
                           .style = parent.style,
                           .zoom = parent.zoom};
        bool masks = false;
        for (Component* component : node.components()) {
            if (const auto* rect = componentCast<Rect>(component)) {
                widget.area = rect->area();
            } else if (const auto* inner = componentCast<Canvas>(component)) {
                // A nested canvas with its own sort order is a layer of its own, and going on here
                // would visit it twice. A disabled one hides its whole subtree.
                if (inner != &canvas_ && (!inner->enabled() || inner->sortOrder)) return;
            } else if (component->enabled()) {
                // Changes this node's copy of the style, which its children inherit and its
                // siblings do not see.
                if (const auto* effect = componentCast<PaintEffect>(component)) effect->adjust(widget.style);
                masks = masks || componentCast<Mask>(component);
            }
        }
        widget.map = ScreenMap::of(node, camera_);
        const std::optional<Area> bounds = widget.map.bounds(widget.area);
        if (bounds) {
            widget.bounds = *bounds;
            if (widget.style.zoom != parent.style.zoom) {
                // Zooms about the widget's centre: with the centre at 200 and a factor of 1.5 the
                // offset is -100, so 200 stays and 300 goes to 350. Multiplied on the right, it
                // applies before the zooms from above.
                const float factor = widget.style.zoom / parent.style.zoom;
                widget.zoom.matrix *= ScreenMap::at(bounds->center() * (1 - factor), factor).matrix;
            }
            // A node that fails this test still has its children walked, since they may reach
            // outside it.
            const Vec2 overlap = bounds->intersection(widget.clip).size();
            if (overlap.x >= 0 && overlap.y >= 0) visit_(widget);
        }
        if (masks) {
            // Narrowed after the visit, so a mask cuts its children and not its own node.
            widget.clip = widget.clip.intersection(widget.zoom.bounds(widget.bounds).value_or(Area{}));
            if (widget.clip.isEmpty()) return;
        }
        for (Node* child : node.childList()) {
            if (child->active()) enter(*child, widget);
        }
    }

    const Canvas& canvas_;
    const Camera* camera_;
    const std::function<void(const ShownWidget&)>& visit_;
};

Atlas atlas;
const FrameHook releasing(FramePhase::Reset, 150, [] { atlas = {}; });

void paintInterface(Painter& painter) {
    atlas.beginFrame(Canvas::screenScale());
    Brush brush(painter, atlas);
    forEachShownWidget([&](const ShownWidget& widget) {
        for (Component* component : widget.node.components()) {
            auto* graphic = componentCast<Graphic>(component);
            if (!graphic || !graphic->enabled() || widget.style.tint.a <= 0) continue;
            brush.moveTo(widget);
            runLogged("paint", [&] { graphic->paint(brush, widget.area); });
        }
    });
    // Comes last so that the panel lies over the widgets.
    DebugPanel::paint(brush);
}

const bool paintsOverlay = (Painter::setOverlay(paintInterface), true);

}  // namespace

ScreenMap ScreenMap::of(const Node& node, const Camera* camera) {
    const auto project = [&](Vec3 local) {
        const Vec3 world = node.toWorld(local);
        if (!camera) return Vec3(world.x, world.y, 1);
        const Vec3 seen = camera->worldToScreen(world);
        // Multiplying by the third coordinate keeps the map linear; the division when a point is
        // mapped brings the perspective back.
        return Vec3(Vec2(seen) * seen.z, seen.z);
    };
    const Vec3 origin = project({0, 0, 0});
    const auto along = [&](Vec3 direction) {
        return (project(direction * probeLength) - origin) / probeLength;
    };
    // Three projected points settle the map. A screen node at (50, 20), scaled by 2, has the
    // columns (2, 0, 0), (0, 2, 0) and (50, 20, 1), which take (10, 0) to (70, 20).
    return {{along(axis::right), along(axis::up), origin}};
}

ScreenMap ScreenMap::at(Vec2 screenPoint, float scale, Vec2 direction) {
    return {
        {Vec3(direction * scale, 0), Vec3(Vec2(-direction.y, direction.x) * scale, 0), Vec3(screenPoint, 1)}};
}

std::optional<Vec2> ScreenMap::inverted(Vec2 screenPoint) const {
    if (std::abs(glm::determinant(matrix)) < tiny * tiny) return std::nullopt;
    return ScreenMap{inverse(matrix)}(screenPoint);
}

std::optional<Area> ScreenMap::bounds(const Area& area) const {
    std::optional<Area> box;
    for (const Vec2& corner : area.corners()) {
        const Vec3 mapped = matrix * Vec3(corner, 1);
        // Negated so that a depth that is not a number is refused too.
        if (!(mapped.z > tiny)) return std::nullopt;
        const Vec2 point = Vec2(mapped) / mapped.z;
        box = box ? box->including(point) : Area{point, point};
    }
    return box;
}

float ScreenMap::scale() const {
    const Vec2 origin = (*this)({0, 0});
    return std::max(distance((*this)({probeLength, 0}), origin),
                    distance((*this)({0, probeLength}), origin)) /
           probeLength;
}

bool ScreenMap::isUpright() const {
    const Vec3 along = matrix[0];
    const Vec3 across = matrix[1];
    // The first two entries catch a turn or skew, the third an uneven scale, the last a depth
    // other than 1.
    const Vec4 errors(along.y, across.x, along.x - across.y, matrix[2].z - 1);
    return along.x > 0 && along.z == 0 && across.z == 0 && length(errors) < tiny;
}

void forEachShownWidget(const std::function<void(const ShownWidget&)>& visit) {
    struct Layer {
        const Canvas* canvas;
        const Canvas* root;
    };
    std::vector<Layer> layers;
    for (const Handle<Canvas>& canvas : Scene::findAll<Canvas>()) {
        if (!Canvas::shows(canvas->node())) continue;
        const Handle<Canvas> root = Canvas::rootOf(canvas->node());
        if (root == canvas || canvas->sortOrder) layers.push_back({canvas.get(), root.get()});
    }
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) {
        // The root's mode decides first, so a nested canvas stays among its root's kind. Within a
        // mode, order -1 lies below a root that has none, which counts as 0; equal keys keep the
        // order in which they were found.
        return std::pair(layer.root->mode, layer.canvas->sortOrder.value_or(0));
    });
    for (const auto [canvas, root] : layers) {
        const bool inWorld = root->mode == CanvasMode::World;
        const Camera* camera = inWorld ? root->camera().get() : nullptr;
        if (camera || !inWorld) Walk(*canvas, camera, visit).run();
    }
}

}  // namespace starwake
