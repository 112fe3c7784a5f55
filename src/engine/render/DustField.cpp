#include "engine/render/DrawList.h"
#include "engine/render/Noise.h"
#include "engine/render/Renderer.h"

namespace starwake {

/// Endless specks that hang still in space, in a layer below the node. The sky is too far away to show that a
/// fleet is moving; these do.
class DustField : public Renderer {
public:
    int count = 420;     // in each tile
    float tile = 9000;   // world units after which the pattern repeats
    float depth = 1800;  // of the layer
    Vec2 size{9, 22};
    Color color{0.55f, 0.72f, 1, 0.6f};

    static void describe(Schema<DustField>& s) {
        s.base<Renderer>();
        s.field("count", &DustField::count);
        s.field("tile", &DustField::tile);
        s.field("depth", &DustField::depth);
        s.field("size", &DustField::size);
        s.field("color", &DustField::color);
    }

    void draw(DrawList& list) const override {
        const float level = node().position().y;
        const Vec3 focus = list.view().focusAt(level - depth / 2, tile);
        Dice dice(0);
        for (int i = 0; i < count; ++i) {
            // Of all the copies of this speck, the one nearest to where the camera looks.
            const float x = wrap(dice.share() * tile - focus.x, tile) - tile / 2;
            const float z = wrap(dice.share() * tile - focus.z, tile) - tile / 2;
            const Vec3 position{focus.x + x, level - dice.share() * depth, focus.z + z};
            const float fade = clamp01(4 - 8 * std::max(std::abs(x), std::abs(z)) / tile);
            list.sprites.add(SpriteShape::Soft, Facing::Eye, {position, dice.between(size)},
                             Ink::light(color * material.color) * fade);
        }
    }
};
REGISTER_COMPONENT(DustField);

}  // namespace starwake
