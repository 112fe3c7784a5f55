/*
 * Turns sprites and text blocks into textured polygons for the painter. moveTo() sets the map from
 * units to pixels, along with the scale and whether to snap, and the draw calls read these.
 * drawSprite() and drawLetters() ask the atlas for a region and pass a rectangle to drawTexture(),
 * which cuts it in units, maps it to pixels and clips it to the screen area. Positions and texture
 * coordinates are cut together, so a partly hidden picture isn't squeezed.
 */
#include "engine/ui/Brush.h"

#include "engine/render/Painter.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextBlock.h"

namespace starwake {
namespace {

constexpr int largestGlyph = 256;  // pixels
constexpr float thickestLine = 4;  // pixels
constexpr float outlineEms = 0.07f;
constexpr Vec2 shadowEms{0.03f, -0.07f};
/// A rectangle gains at most one corner from each line that cuts it: two of a fill and four of a mask.
constexpr std::size_t mostCorners = 12;

// Triangles (0, 1, 2), (0, 2, 3) and so on, which fill any convex polygon. The first index of each
// is the zero left by the initialisation.
constexpr auto fanIndices = [] {
    std::array<std::uint32_t, (mostCorners - 2) * 3> indices{};
    for (std::uint32_t triangle = 0; triangle < mostCorners - 2; ++triangle) {
        indices[triangle * 3 + 1] = triangle + 1;
        indices[triangle * 3 + 2] = triangle + 2;
    }
    return indices;
}();

std::uint8_t toByte(float part) {
    // Clamps first, since converting a float outside the byte's range is undefined, then rounds to
    // the nearest value.
    return static_cast<std::uint8_t>(clamp01(part) * 255 + 0.5f);
}

}  // namespace

void Brush::moveTo(const ShownWidget& widget) {
    clip_ = widget.clip;
    style_ = widget.style;
    moveTo(widget.map);
    // Applied after the widget's own map. scale_ leaves the zoom out, so a zooming widget keeps
    // its rasters and doesn't fill the atlas with new sizes.
    map_.matrix = widget.zoom.matrix * map_.matrix;
    // Snapping during a zoom would make edges jump from pixel to pixel.
    snaps_ = snaps_ && style_.zoom == 1;
}

void Brush::moveTo(const ScreenMap& map, float zoom) {
    map_.matrix = map.matrix * ScreenMap::at({}, zoom).matrix;
    scale_ = map.scale();
    snaps_ = zoom == 1 && map.isUpright();
}

void Brush::clearStyle() {
    clip_ = Canvas::screenArea();
    style_ = {};
}

Vec2 Brush::snapped(Vec2 point) const {
    if (!snaps_) return point;
    const Vec2 pixel = map_(point);
    // Finds the shift in pixels and returns it in units: at scale 2 with no offset, 3.3 lies at
    // pixel 6.6, goes to 7 and becomes 3.5. Unlike std::round, floor with 0.5 sends halves the
    // same way on both sides of zero.
    return point + (glm::floor(pixel + 0.5f) - pixel) / scale_;
}

Color Brush::styled(Color color) const {
    // The tint comes after the greying and so keeps its hue.
    if (style_.grey) color.r = color.g = color.b = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return color * style_.tint;
}

void Brush::drawSprite(const Sprite& sprite, const Area& area, const PictureLook& look) {
    // Written so that a NaN scale returns as well.
    if (!(scale_ > 0) || look.color.a <= 0) return;
    if (!sprite.isSliced()) {
        const Vec2 stretch = area.size() / sprite.size();
        const Atlas::Region& region =
            atlas_.sprite(sprite, scale_ * std::min(stretch.x, stretch.y), style_.grey);
        // A thin line must neither vanish nor be of two widths in two places.
        Area shown = area;
        for (const int i : {0, 1}) {
            const float pixels = area.size()[i] * scale_;
            if (!snaps_ || pixels > thickestLine) continue;
            shown.min[i] = snapped(area.min)[i];
            // A line of 0.6 pixels becomes 1 and one of 1.4 also 1, wherever it lies.
            shown.max[i] = shown.min[i] + std::max(std::round(pixels), 1.0f) / scale_;
        }
        drawTexture(region.texture, shown, region.coordinates, look);
        return;
    }

    // In an area that is too small for them the borders shrink, keeping their shape.
    const Insets& borders = sprite.borders();
    const Vec2 room = area.size() / borders.total();
    // Borders of 20 on both sides of an area 30 wide have room for 30 / 40 = 0.75, so each is
    // drawn at most 15 wide.
    const float borderScale = std::min({look.borderScale, room.x, room.y});
    const Atlas::Region& region = atlas_.sprite(sprite, scale_ * borderScale, style_.grey);
    const Area inner = Insets{borders.low * borderScale, borders.high * borderScale}.shrink(area);
    // The grid lines in the area, matched index by index with those in the picture below.
    // Neighbouring cells share a snapped line, so no gap opens between them.
    const Vec2 stops[] = {snapped(area.min), snapped(inner.min), snapped(inner.max), snapped(area.max)};
    const Vec2 shares[] = {Vec2(0), borders.low / sprite.size(), 1.0f - borders.high / sprite.size(),
                           Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Area share = cell(shares);
            // The middle cells vanish when the borders take up all the room.
            if (cell(stops).isEmpty()) continue;
            drawTexture(region.texture, cell(stops),
                        {region.coordinates.pointAt(share.min), region.coordinates.pointAt(share.max)}, look);
        }
    }
}

void Brush::drawTexture(const TexturePtr& texture, const Area& area, const Area& coordinates,
                        const PictureLook& look) {
    const std::array<Vec2, 4> positions = area.corners();
    const std::array<Vec2, 4> texels = coordinates.corners();
    polygon_.clear();
    for (std::size_t i = 0; i < positions.size(); ++i) polygon_.push_back({positions[i], texels[i]});
    // These cuts are in the same units as `area`, so they must come before the mapping.
    for (const HalfPlane& keep : look.cut) cutPolygon(keep);

    for (Corner& corner : polygon_) corner.position = map_(corner.position);
    // A rectangle that holds all corners of a convex polygon holds all of it, so the four cuts can
    // be skipped.
    if (!std::ranges::all_of(polygon_,
                             [&](const Corner& corner) { return clip_.contains(corner.position); })) {
        for (const Vec2& inward : {Vec2(1, 0), Vec2(0, 1)}) {
            cutPolygon({clip_.min, inward});
            cutPolygon({clip_.max, -inward});
        }
    }
    const Color color = styled(look.color);
    addPolygon(texture, color, look.additive);
    // Glow is the same polygon drawn once more on top, as added light.
    if (style_.glow > 0) addPolygon(texture, color.withAlpha(color.a * style_.glow), true);
}

// Walks the edges, keeps the corners on the inner side and adds one where an edge crosses the
// line. A corner on the line itself is kept. The result is built in spare_ and swapped in, which
// reuses both buffers.
void Brush::cutPolygon(const HalfPlane& keep) {
    spare_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const Corner& from = polygon_[i];
        const Corner& to = polygon_[(i + 1) % polygon_.size()];
        const float fromDepth = dot(from.position - keep.point, keep.inward);
        const float toDepth = dot(to.position - keep.point, keep.inward);
        if (fromDepth >= 0) spare_.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The signs differ here, so the divisor isn't zero. Depths of 3 and -1 put the crossing at
        // 3 / 4 of the edge. Being a ratio, it doesn't need `inward` to have length 1.
        const float share = fromDepth / (fromDepth - toDepth);
        spare_.push_back(
            {glm::mix(from.position, to.position, share), glm::mix(from.coordinate, to.coordinate, share)});
    }
    polygon_.swap(spare_);
}

void Brush::addPolygon(const TexturePtr& texture, Color color, bool additive) {
    const std::size_t count = std::min(polygon_.size(), mostCorners);
    // Cuts may have left nothing to draw.
    if (count < 3) return;
    const float alpha = clamp01(color.a);
    // The colour is premultiplied by alpha: red 0.5 at alpha 0.5 is stored as 64. An alpha of 0
    // beside a colour then adds light without dimming what is behind.
    const PaintVertex painted{.r = toByte(color.r * alpha),
                              .g = toByte(color.g * alpha),
                              .b = toByte(color.b * alpha),
                              .a = toByte(additive ? 0 : alpha)};
    std::array<PaintVertex, mostCorners> vertices;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [position, coordinate] = polygon_[i];
        vertices[i] = {position.x, position.y, coordinate.x, coordinate.y,
                       painted.r,  painted.g,  painted.b,    painted.a};
    }
    painter_.drawTriangles(texture, std::span(vertices).first(count),
                           std::span(fanIndices).first((count - 2) * 3));
}

void Brush::drawText(const TextBlock& block, const Area& area, const TextLook& look) {
    if (!(scale_ > 0) || look.color.a <= 0) return;
    // Each layer covers the whole block before the next, so one letter's outline can't cover its
    // neighbour.
    if (look.shadow.a > 0) drawLetters(block, area, look, TextLayer::Shadow);
    if (look.outline.a > 0) drawLetters(block, area, look, TextLayer::Outline);
    drawLetters(block, area, look, TextLayer::Letters);
}

void Brush::drawLetters(const TextBlock& block, const Area& area, const TextLook& look, TextLayer layer) {
    // The y axis points up: align.y 0 sets the block on the area's bottom edge, and 1 makes this
    // area.max.y. Baselines are measured down from here.
    const float top = area.min.y + block.size().y + (area.size().y - block.size().y) * look.align.y;
    for (const TextBlock::Line& line : block.lines()) {
        const Vec2 start(area.min.x + (area.size().x - line.width) * look.align.x, top - line.baseline);
        for (const TextBlock::Letter& letter :
             std::span(block.letters()).subspan(line.first, line.end - line.first)) {
            const int wantedSize = std::max(1, roundToInt(letter.size * scale_));
            const int pixelSize = std::min(wantedSize, largestGlyph);
            const bool exact = snaps_ && pixelSize == wantedSize;
            // An exact glyph puts one raster pixel on one screen pixel. Otherwise the raster is
            // stretched to the letter's size: size 200 at scale 2 wants 400 pixels, gets 256, and
            // each covers 200 / 256 units.
            const float unitsPerPixel = exact ? 1 / scale_ : letter.size / pixelSize;

            Vec2 pen = start + Vec2(letter.x, 0);
            // Moved before the snapping below, so that the shadow gets a pixel shift of its own.
            if (layer == TextLayer::Shadow) pen += shadowEms * letter.size;
            int shift = 0;
            if (exact) {
                // Ideographs are many and evenly spaced: they stay on whole pixels.
                const float withinPixel = wrap(map_(pen).x, 1);
                if (!letter.glyph.wide) {
                    // The pen goes back to the whole pixel and the raster holds the rest: 0.7 of a
                    // pixel gives shift 2, which is drawn two thirds in. The minimum keeps the
                    // shift in range if the fraction rounds up to 1.
                    shift = std::min(truncateToInt(withinPixel * Atlas::shiftsPerPixel),
                                     Atlas::shiftsPerPixel - 1);
                    pen.x -= withinPixel / scale_;
                }
                pen = snapped(pen);
            }
            const int spread =
                layer == TextLayer::Outline ? std::max(1, roundToInt(pixelSize * outlineEms)) : 0;
            const Atlas::Region& region = atlas_.glyph(letter.glyph, pixelSize, shift, spread);
            if (!region.texture) continue;

            // A letter's own colour still fades with the whole text.
            Color color = letter.color ? letter.color->withAlpha(letter.color->a * look.color.a) : look.color;
            if (layer != TextLayer::Letters) {
                const Color behind = layer == TextLayer::Shadow ? look.shadow : look.outline;
                // Shadow and outline fade with their letter: 0.5 behind a letter of 0.8 gives 0.4.
                color = behind.withAlpha(behind.a * color.a);
            }
            // The offset leads to the glyph's top left corner, so the height is taken off to reach
            // the bottom left.
            const Vec2 corner = pen + (region.offset - Vec2(0, region.size.y)) * unitsPerPixel;
            drawTexture(region.texture, {corner, corner + region.size * unitsPerPixel}, region.coordinates,
                        {.color = color});
        }
    }
}

}  // namespace starwake
