#pragma once

#include <unordered_map>

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace starwake {

/// Keeps sprites and glyphs, rasterised at the sizes in use, together in a few large textures, so that a
/// whole screen takes a few draw calls. It starts afresh when the window's size changes or it has grown too
/// large.
class Atlas {
public:
    struct Region {
        TexturePtr texture;  // none for a blank glyph
        Area coordinates;    // `min` is the picture's bottom left corner
        Vec2 size;           // pixels
        Vec2 offset;         // of a glyph's top left corner from the pen
    };

    /// Glyphs are kept at this many offsets within a pixel, which keeps small text both sharp and even.
    static constexpr int shiftsPerPixel = 3;

    /// Regions hold until the next call.
    void beginFrame(float screenScale);

    /// With at least `scale` pixels for each of the sprite's own.
    const Region& sprite(const Sprite& sprite, float scale, bool grey);
    const Region& glyph(const Font::Glyph& glyph, int pixelSize, int shift, int spread);

private:
    struct Shelf {
        TexturePtr page;
        int top;
        int height;
        int filled = 0;
    };

    Region add(const Pixels& pixels);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<std::uint64_t, Region> sprites_;
    std::unordered_map<std::uint64_t, Region> glyphs_;
    std::vector<Shelf> shelves_;
    std::size_t texelCount_ = 0;
    std::size_t texelsOfOneFrame_ = 0;
    float screenScale_ = 0;
};

}  // namespace starwake
