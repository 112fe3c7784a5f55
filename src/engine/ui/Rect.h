#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Area.h"

namespace starwake {

/// A node's rectangle, anchored in its parent's. The node's position is the rectangle's pivot, so code and
/// tweens may move the node as any other. Every change reaches the rectangles below at once. A node without a
/// `Rect` fills its parent.
///
/// On a screen canvas, world positions are screen pixels and local ones are units of the reference screen.
class Rect : public Component {
public:
    bool ignoresLayout = false;  // a layout group on the parent leaves it alone

    static void describe(Schema<Rect>& s);

    /// The rectangle of any node, in that node's own space.
    static Area areaOf(const Node& node);
    /// The node's `Rect`; one that fills the parent is added if it has none.
    static Rect& of(Node& node);

    Area area() const;
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// The pivot stays where it is.
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, height()}); }
    void setHeight(float height) { setSize({width(), height}); }

    /// The pivot's offset from the anchor: what templates call "at".
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    const Anchor& anchor() const { return anchor_; }
    /// Keeps the anchored position.
    void setAnchor(const Anchor& anchor);
    /// Unless it is set, the anchor's own point: a "top-left" rectangle hangs by its top left corner.
    Vec2 pivot() const { return (pivot_ ? *pivot_ : anchor_).point(); }
    void setPivot(Vec2 pivot);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// The upright box around the corners' x and y.
    Area worldArea() const;
    /// A screen point in this node's own space; for screen canvases.
    Vec2 screenToLocal(Vec2 screenPoint) const { return node().toLocal(Vec3(screenPoint, 0)); }

    void onAttached(bool keptWorldPose) override;

private:
    friend class Canvas;

    /// The point of the parent's space that the anchored position counts from. A template's node is still at
    /// zero, so there it is the opposite of "at".
    struct Origin {
        Vec2 point;
        void readJson(const Json& json);
    };

    Area anchoredSpan() const;
    void followAnchor();
    static void placeChildren(const Node& parent);
    /// Lets a screen canvas dictate the size; none gives it back to the anchors.
    void imposeSize(std::optional<Vec2> size);

    Anchor anchor_;
    std::optional<Anchor> pivot_;
    Origin origin_;
    Vec2 size_{100};  // along the axes that do not stretch
    Insets margin_;   // along those that do
    std::optional<Vec2> imposedSize_;
};

}  // namespace starwake
