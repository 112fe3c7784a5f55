#pragma once

#include <span>

#include "engine/render/Picture.h"
#include "engine/ui/ShownWidgets.h"

namespace starwake {

class Atlas;
class Painter;
class Sprite;
class TextBlock;

/// Draws sprites, textures and texts in the space of one widget after another, with that widget's clipping
/// and style.
class Brush {
public:
    /// The side of a line that `inward` points to.
    struct HalfPlane {
        Vec2 point;
        Vec2 inward;
    };
    /// Only what lies inside all of these is drawn.
    using Cut = std::vector<HalfPlane>;

    struct PictureLook {
        Color color;
        bool additive = false;
        float borderScale = 1;
        std::span<const HalfPlane> cut;
    };

    struct TextLook {
        Vec2 align{0.5f};
        Color color;
        Color outline = colors::clear;
        Color shadow = colors::clear;
    };

    Brush(Painter& painter, Atlas& atlas) : painter_(painter), atlas_(atlas) {}

    void moveTo(const ShownWidget& widget);
    /// To another space, keeping clipping and style. `zoom` enlarges without rasterising anew.
    void moveTo(const ScreenMap& map, float zoom = 1);
    /// Drops the last widget's clipping and style.
    void clearStyle();

    void drawSprite(const Sprite& sprite, const Area& area, const PictureLook& look);
    void drawTexture(const TexturePtr& texture, const Area& area, const Area& coordinates,
                     const PictureLook& look);
    void drawText(const TextBlock& block, const Area& area, const TextLook& look);

private:
    enum class TextLayer { Shadow, Outline, Letters };

    struct Corner {
        Vec2 position;
        Vec2 coordinate;
    };

    void drawLetters(const TextBlock& block, const Area& area, const TextLook& look, TextLayer layer);
    /// The nearest point that lies on a corner of the screen's pixels, if the widget is upright and at rest.
    Vec2 snapped(Vec2 point) const;
    Color styled(Color color) const;
    void cutPolygon(const HalfPlane& keep);
    void addPolygon(const TexturePtr& texture, Color color, bool additive);

    Painter& painter_;
    Atlas& atlas_;
    ScreenMap map_;
    float scale_ = 1;  // pixels to the unit, before any zoom
    bool snaps_ = false;
    Area clip_;
    PaintStyle style_;
    std::vector<Corner> polygon_;  // convex; the one being drawn
    std::vector<Corner> spare_;
};

}  // namespace starwake
