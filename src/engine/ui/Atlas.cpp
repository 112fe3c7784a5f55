/*
 * Rasterises sprites and glyphs on first use and packs them into shared textures. sprite() and
 * glyph() turn a request into a key, return the cached region if there is one, and otherwise
 * rasterise, add a rim and pass the pixels to add(). That places small pictures on shelves, which
 * are rows across a page, and gives large ones their own texture. beginFrame() must come first,
 * since it sets the screen scale that scalable sprites are measured against and decides when to
 * drop everything.
 */
#include "engine/ui/Atlas.h"

namespace starwake {
namespace {

constexpr int pageSize = 2048;
// Compared with the size including the rim, so a picture of 638 pixels is the largest to be
// packed.
constexpr int largestPacked = 640;  // pixels; a larger picture gets a texture of its own
constexpr float largestRaster = 2048;
constexpr float smallestRaster = 2;
constexpr int shelfStep =
    8;  // shelves are a multiple of this high, so that pictures of like height share them
constexpr float scaleStepsPerOctave = 3;
constexpr int mostScaleSteps = 40;
// Five whole pages.
constexpr std::size_t texelBudget = 5 * pageSize * pageSize;
constexpr int channels = 4;

/// A picture of that size whose every byte is `source(x, y, channel)`.
template <class Source>
Pixels makePixels(int width, int height, Source source) {
    Pixels pixels{width, height, std::vector<std::uint8_t>(width * height * channels)};
    auto byte = pixels.bytes.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < channels; ++channel)
                *byte++ = static_cast<std::uint8_t>(source(x, y, channel));
        }
    }
    return pixels;
}

int byteAt(const Pixels& pixels, int x, int y, int channel) {
    return pixels
        .bytes[(std::clamp(y, 0, pixels.height - 1) * pixels.width + std::clamp(x, 0, pixels.width - 1)) *
                   channels +
               channel];
}

/// One more pixel all round, so that filtering never reads a neighbour: a copy of the edge, or nothing.
Pixels withRim(const Pixels& pixels, bool repeatEdge) {
    Pixels rimmed{pixels.width + 2, pixels.height + 2};
    // The new bytes are zero, which leaves the rim transparent where nothing is copied.
    rimmed.bytes.resize(rimmed.width * rimmed.height * channels);
    const int rowBytes = pixels.width * channels;
    for (int y = 0; y < rimmed.height; ++y) {
        // The rows above and below the picture take its first and last row. With the side copies
        // below, the corners are filled as well.
        const int sourceRow = std::clamp(y - 1, 0, pixels.height - 1);
        if (!repeatEdge && sourceRow != y - 1) continue;
        const auto from = pixels.bytes.begin() + sourceRow * rowBytes;
        const auto to = rimmed.bytes.begin() + y * rimmed.width * channels;
        std::copy_n(from, rowBytes, to + channels);
        if (!repeatEdge) continue;
        std::copy_n(from, channels, to);
        std::copy_n(from + rowBytes - channels, channels, to + channels + rowBytes);
    }
    return rimmed;
}

Pixels halved(const Pixels& pixels) {
    // Rounds odd sizes up, 5 to 3; byteAt() then repeats the last row or column for the missing
    // pixels.
    return makePixels((pixels.width + 1) / 2, (pixels.height + 1) / 2, [&](int x, int y, int channel) {
        const auto corner = [&](int right, int down) {
            return byteAt(pixels, 2 * x + right, 2 * y + down, channel);
        };
        return (corner(0, 0) + corner(1, 0) + corner(0, 1) + corner(1, 1) + 2) / 4;
    });
}

Pixels greyed(const Pixels& pixels) {
    return makePixels(pixels.width, pixels.height, [&](int x, int y, int channel) {
        const auto part = [&](int index) { return byteAt(pixels, x, y, index); };
        // The same weights as Brush::styled() uses, so pictures and plain colours turn equally
        // grey. Alpha is kept.
        return channel == 3 ? part(3) : (3 * part(0) + 6 * part(1) + part(2)) / 10;
    });
}

}  // namespace

void Atlas::beginFrame(float screenScale) {
    // Notes what the first frame after a fresh start needed. The budget counts from there, or a
    // screen that needs more than the budget by itself would clear the atlas in every frame.
    if (texelsOfOneFrame_ == 0) texelsOfOneFrame_ = texelCount_;
    if (screenScale == screenScale_ && texelCount_ <= texelsOfOneFrame_ + texelBudget) return;
    *this = {};
    screenScale_ = screenScale;
}

const Atlas::Region& Atlas::sprite(const Sprite& sprite, float scale, bool grey) {
    // Scales go in steps, or an animation would rasterise in every frame. An SVG's steps start from the
    // screen's scale, at which frames are drawn; a PNG can only be halved.
    constexpr float slack = 0.05f;
    const Vec2 size = sprite.size();
    // The inner minimum keeps the lower bound from passing the upper one, as std::clamp requires.
    // For a picture of 4000 by 1 both are 2048 / 4000 = 0.512.
    scale = std::clamp(
        scale, std::min(smallestRaster / std::min(size.x, size.y), largestRaster / std::max(size.x, size.y)),
        largestRaster / std::max(size.x, size.y));
    const float steps = sprite.isScalable() ? std::log2(scale / screenScale_) * scaleStepsPerOctave
                                            : std::min(0.0f, std::log2(scale));
    // Rounds up, so that the raster is seldom smaller than asked for; the slack ignores a tiny
    // excess. An SVG at 1.5 times the screen's scale has 1.75 steps and gets step 2, about 1.59
    // times. A PNG at 0.3 has -1.74 and gets step -1, one halving.
    const int step = std::clamp(truncateToInt(std::ceil(steps - slack)), -mostScaleSteps, mostScaleSteps);

    // The shifted step is from 0 to 80 and so fits between the grey bit and the id.
    const auto key = static_cast<std::uint64_t>(sprite.id()) << 16 | (step + mostScaleSteps) << 1 | grey;
    const auto [entry, isNew] = sprites_.try_emplace(key);
    if (!isNew) return entry->second;
    Pixels pixels = sprite.rasterise(screenScale_ * std::exp2(step / scaleStepsPerOctave));
    for (int i = step; i < 0 && !sprite.isScalable(); ++i) pixels = halved(pixels);
    if (grey) pixels = greyed(pixels);
    return entry->second = add(withRim(pixels, true));
}

const Atlas::Region& Atlas::glyph(const Font::Glyph& glyph, int pixelSize, int shift, int spread) {
    // The fields must not overlap: `shift` has 4 bits, `spread` 12, and `pixelSize` starts at bit
    // 16.
    const auto key = static_cast<std::uint64_t>(glyph.id()) << 32 | pixelSize << 16 | spread << 4 | shift;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    Region& region = entry->second;
    if (!isNew) return region;
    const Font::Bitmap bitmap =
        Font::rasterise(glyph, pixelSize, static_cast<float>(shift) / shiftsPerPixel, spread);
    // A blank glyph stays in the map without a texture, so it isn't rasterised again.
    if (bitmap.pixels.bytes.empty()) return region;
    region = add(withRim(bitmap.pixels, false));
    region.offset = bitmap.offset;
    return region;
}

Atlas::Region Atlas::add(const Pixels& pixels) {
    // The rim is part of the stored pixels but not of the region.
    Region region{.size = Vec2(pixels.width - 2, pixels.height - 2)};
    Vec2 corner;
    if (std::max(pixels.width, pixels.height) > largestPacked) {
        region.texture = std::make_shared<Texture>(pixels);
        texelCount_ += pixels.width * pixels.height;
    } else {
        Shelf& shelf = shelfFor(pixels.width, pixels.height);
        region.texture = shelf.page;
        shelf.page->write(shelf.filled, shelf.top, pixels);
        corner = {shelf.filled, shelf.top};
        shelf.filled += pixels.width;
    }
    const Vec2 textureSize(region.texture->width(), region.texture->height());
    const Vec2 topLeft = corner + 1.0f;
    // Texture rows run downwards while `min` is the bottom left, so min.y is greater than max.y
    // here. A 10 by 10 picture at a page's top left gets (1, 11) / 2048 and (11, 1) / 2048.
    // Area::pointAt() still works with this, but isEmpty() would be true.
    region.coordinates = {(topLeft + Vec2(0, region.size.y)) / textureSize,
                          (topLeft + Vec2(region.size.x, 0)) / textureSize};
    return region;
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    // A height of 20 rounds up to 24, and shelves from 24 to 32 high then suit it.
    const int lowest = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= lowest && shelf.height <= lowest + lowest / 3;
        if (suits && shelf.filled + width <= pageSize) return shelf;
    }
    // Without shelves this counts as a full page, so the next line never calls back() on an empty
    // vector. New shelves go only below the last one.
    const int top = shelves_.empty() ? pageSize : shelves_.back().top + shelves_.back().height;
    if (top + lowest <= pageSize) return shelves_.emplace_back(Shelf{shelves_.back().page, top, lowest});
    texelCount_ += pageSize * pageSize;
    // The reference holds until another shelf is added, since the vector may then move; add() uses
    // it at once.
    return shelves_.emplace_back(Shelf{std::make_shared<Texture>(pageSize, pageSize), 0, lowest});
}

}  // namespace starwake
