#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/render/Picture.h"

namespace starwake {

class DrawList;

NAMED_ENUM(Blend, Opaque, Alpha, Additive);
/// `Shell` is clear where it faces the eye and bright at its outline, like a bubble.
NAMED_ENUM(Shading, Lit, Unlit, Shell);

/// How a surface is coloured. Every renderer has its own copy, so changing one costs nothing and touches no
/// other. As an asset it is a material to copy: `line->material = *Assets::load<Material>("M/Warning")`.
struct Material {
    Color color;                     // multiplies the renderer's own colours
    Color emission = colors::black;  // is added to them
    Blend blend = Blend::Opaque;     // lines are never opaque: for them it means `Additive`
    Shading shading = Shading::Lit;
    Asset<Picture> picture;  // lies over a mesh's x-z plane, once to the unit
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};

    static constexpr std::string_view extensions[] = {".material.json"};
    static std::shared_ptr<Material> load(const AssetFile& file);
    static void describe(Schema<Material>& s);
};

/// A box along the world's axes.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};
};

/// The base of everything that cameras show. A renderer does its work only in frames that are drawn, and
/// never uses the game's random numbers, so drawing cannot change a game.
class Renderer : public Component {
public:
    Material material;

    static void describe(Schema<Renderer>& s);
    /// In no particular order.
    static const std::vector<Renderer*>& live();

    virtual void draw(DrawList& list) const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    std::size_t placeAmongLive_ = 0;
};

}  // namespace starwake
