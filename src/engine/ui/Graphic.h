#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Area.h"

namespace starwake {

class Brush;
class Rect;

/// Something that is drawn in its node's rectangle, parents behind children. Disabling it hides it alone.
class Graphic : public Component {
public:
    Color color;
    bool takesHits = false;  // stops touches; a control's own graphic does so anyway

    static void describe(Schema<Graphic>& s);

    Rect& rect() const;
    /// The size that shows the content in full, when it may be `width` wide.
    virtual Vec2 preferredSize(float width) const { return {}; }
    virtual void paint(Brush& brush, const Area& area) = 0;
};

/// How a subtree looks for the moment. It changes only the picture, never positions or hits.
struct PaintStyle {
    Color tint;
    float glow = 0;  // the share of its own light that is added to a picture
    float zoom = 1;  // about the middle of the node that asks for it
    bool grey = false;
};

/// A component that changes the look of its node and of everything below.
class PaintEffect {
public:
    virtual void adjust(PaintStyle& style) const = 0;

protected:
    ~PaintEffect() = default;
};

/// Makes a whole subtree translucent.
class Fade : public Component, public PaintEffect {
public:
    float opacity = 1;

    static void describe(Schema<Fade>& s);
    void adjust(PaintStyle& style) const override { style.tint.a *= opacity; }
};

/// Fades and grows its subtree in, in real time, whenever it comes into view.
class Appear : public Component, public PaintEffect {
public:
    float seconds = 0.16f;
    float fromZoom = 0.92f;

    static void describe(Schema<Appear>& s);
    void adjust(PaintStyle& style) const override;
    /// Real seconds since it was drawn in full; negative while it is still coming in.
    float shownInFullFor() const { return shownFor_ - seconds; }
    void onEnable() override { shownFor_ = 0; }
    void lateUpdate() override;

private:
    float shownFor_ = 0;
};

}  // namespace starwake
