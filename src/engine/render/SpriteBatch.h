#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Sprites.h"
#include "engine/render/View.h"

namespace starwake {

/// How strongly a sprite is drawn.
struct Ink {
    Vec3 halo;    // premultiplied
    float cover;  // how much of what is behind it is hidden
    float core;

    static Ink light(Color color, float brightness = 1, float core = 1) {
        return {Vec3(color.r, color.g, color.b) * (color.a * brightness), 0, color.a * core};
    }
    Ink operator*(float share) const { return {halo * share, cover * share, core * share}; }
};

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Ink ink;
};

/// Where one sprite is.
struct SpritePlace {
    Vec3 center;
    float size;
    Quat frame;       // that `Facing::Flat` and `Facing::Upright` refer to
    float angle = 0;  // degrees
    Vec3 extent{0};   // not zero: it is drawn out over this vector instead of being round
};

/// All the sprites, rings and ribbons of one view, as triangles on one sheet of pictures. Those that cover
/// come before those that add light, so the lot takes one draw call.
class SpriteBatch {
public:
    /// The sheet: red is a shape's halo, green its core.
    static Pixels paintSheet();

    void begin(const View& view);

    void add(SpriteShape shape, Facing facing, const SpritePlace& place, Ink ink, float thickness = 0);
    void add(const SpriteLook& look, const SpritePlace& place, Color color, float coreShare = 1);

    void addRibbonPoint(Vec3 position, float width, Ink ink) { ribbon_.push_back({position, width, ink}); }
    /// Joins the points added since the last ribbon.
    void finishRibbon(LineStyle style);

    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    /// Ends the batch.
    const std::vector<std::uint32_t>& orderedIndices();

private:
    struct RibbonPoint {
        Vec3 position;
        float width;
        Ink ink;
    };

    void addQuad(SpriteShape shape, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Ink ink);
    void addRing(SpriteShape shape, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, float thickness, Ink ink);
    /// Adds the two ends of one rung of a band, and joins them to the rung before.
    void addRung(int cell, Vec3 left, Vec3 right, Ink ink, bool joined, bool covers);
    void joinLastFour(bool covers);
    void taperRibbonEnds();

    const View* view_ = nullptr;
    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> covering_;
    std::vector<std::uint32_t> shining_;
    std::vector<RibbonPoint> ribbon_;
};

}  // namespace starwake
