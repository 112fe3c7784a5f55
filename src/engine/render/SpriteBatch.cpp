/*
 * Turns sprites, rings and ribbons into vertices that are already placed for one view, with
 * separate index lists for what covers and what only adds light. begin comes first: it stores a
 * pointer to the view, which must stay alive while shapes are added. Ribbon points pile up until
 * finishRibbon turns them into a band of rungs and empties the list. orderedIndices comes last, as
 * it appends the light to the covering triangles.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/SpriteSheet.h"

namespace starwake {
namespace {

constexpr float fewestPixels = 2.5f;  // anything thinner would flicker: it is drawn this wide, and fainter
constexpr float furthestLift = 0.5f;  // share of the way to the eye

/// Widens what is too thin to draw, and answers the share of its strength that is left.
float widenToBeSeen(float& width, float pixelSize) {
    // With pixels of 0.01 the least width is 0.025; a width of 0.005 is raised to that and keeps a
    // share of 0.2. A negative width counts as 0 and leaves nothing.
    const float least = pixelSize * fewestPixels;
    if (width >= least) return 1;
    const float share = std::max(width, 0.0f) / least;
    width = least;
    return share;
}

}  // namespace

void SpriteBatch::begin(const View& view) {
    view_ = &view;
    vertices_.clear();
    covering_.clear();
    shining_.clear();
    ribbon_.clear();
}

const std::vector<std::uint32_t>& SpriteBatch::orderedIndices() {
    // Light goes last, so that covering sprites do not hide it. Emptying the second list lets a
    // repeated call return the same indices.
    covering_.insert(covering_.end(), shining_.begin(), shining_.end());
    shining_.clear();
    return covering_;
}

void SpriteBatch::add(const SpriteLook& look, const SpritePlace& place, Color color, float coreShare) {
    Ink ink = Ink::light(color, look.brightness, look.core * coreShare);
    // Ink::light leaves cover at 0, so a look that covers gets it from the colour's alpha.
    if (look.covers) ink.cover = color.a;
    add(look.shape, look.facing, place, ink, look.thickness);
}

void SpriteBatch::add(SpriteShape shape, Facing facing, const SpritePlace& place, Ink ink, float thickness) {
    const float extent = length(place.extent);
    // Half the diagonal of a square is about 0.71 of its side, so this sphere holds the sprite
    // however it is turned.
    if (place.size <= 0 || !view_->sees(place.center, std::max(place.size, extent) * 0.71f)) return;
    float size = place.size;
    ink = ink * widenToBeSeen(size, view_->pixelSizeAt(place.center));
    const float half = size / 2;
    const Vec3 toEye = view_->eye - place.center;

    if (extent > 0) {
        const Vec3 sight = normalized(toEye);
        Vec3 across = normalized(cross(place.extent, sight));
        // An extent that points straight at the eye has no sideways direction.
        if (across == Vec3(0)) across = view_->right;
        // Seen end on it would vanish, so it never looks shorter than it is wide.
        const Vec3 along = cross(sight, across);
        const bool stubby = dot(place.extent, along) < size;
        // Drawn-out sprites end here: frame, facing, angle and thickness have no effect on them.
        return addQuad(shape, place.center, across * half, stubby ? along * half : place.extent / 2.0f, ink);
    }

    Vec3 center = place.center;
    Vec3 right = place.frame * axis::right * half;
    Vec3 up = place.frame * (facing == Facing::Flat ? axis::forward : axis::up) * half;
    if (facing == Facing::Eye) {
        // Lifted towards the eye, and shrunk to look the same, it is not cut by the hull that it sits on.
        const float lift = std::min(half * 0.7f / length(toEye), furthestLift);
        // With half = 1 and the eye 10 away, lift is 0.07: the sprite moves to 9.3 and shrinks to
        // 0.93, which looks just as large.
        center += toEye * lift;
        right = view_->right * (half * (1 - lift));
        up = view_->up * (half * (1 - lift));
    }
    if (place.angle != 0) {
        const float sine = std::sin(place.angle * degreesToRadians),
                    cosine = std::cos(place.angle * degreesToRadians);
        // Both new axes need the old ones, so `right` is replaced only after `up` is done.
        const Vec3 turnedRight = right * cosine + up * sine;
        up = up * cosine - right * sine;
        right = turnedRight;
    }
    if (shape == SpriteShape::Ring || shape == SpriteShape::Shock) {
        addRing(shape, center, right, up, thickness, ink);
    } else {
        addQuad(shape, center, right, up, ink);
    }
}

void SpriteBatch::addQuad(SpriteShape shape, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Ink ink) {
    // This order, bottom pair then top pair, is what joinLastFour expects.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        vertices_.push_back({center + halfWidth * corner.x + halfHeight * corner.y,
                             spriteSheet::uvOf(spriteSheet::cellOf(shape), corner), ink});
    }
    joinLastFour(ink.cover > 0);
}

void SpriteBatch::addRing(SpriteShape shape, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, float thickness,
                          Ink ink) {
    const float radiusInPixels = length(halfWidth) / view_->pixelSizeAt(center);
    // A radius of 100 pixels gives 40 pieces; below about 6 pixels it stays at 10, and from 576 on
    // at 96.
    const int pieces = std::clamp(static_cast<int>(std::sqrt(radiusInPixels) * 4), 10, 96);
    // Thickness is a share of the radius, so the pixel size is too. With the factor 1.5 the band
    // is at least 3.75 pixels wide.
    ink = ink * widenToBeSeen(thickness, 1.5f / radiusInPixels);
    // A ring straddles its radius and a shock ends at it: a thickness of 0.2 spans 0.9 to 1.1 or
    // 0.8 to 1.
    const float outer = shape == SpriteShape::Ring ? 1 + thickness / 2 : 1;
    const float inner = std::max(outer - thickness, 0.0f);
    // One rung more than there are pieces, as the last lies on the first to close the circle.
    for (int i = 0; i <= pieces; ++i) {
        const float angle = 2 * pi * i / pieces;
        const Vec3 outwards = halfWidth * std::cos(angle) + halfHeight * std::sin(angle);
        addRung(spriteSheet::cellOf(shape), center + outwards * inner, center + outwards * outer, ink, i > 0,
                ink.cover > 0);
    }
}

void SpriteBatch::addRung(int cell, Vec3 left, Vec3 right, Ink ink, bool joined, bool covers) {
    vertices_.push_back({left, spriteSheet::uvOf(cell, {-1, 0}), ink});
    vertices_.push_back({right, spriteSheet::uvOf(cell, {1, 0}), ink});
    if (joined) joinLastFour(covers);
}

void SpriteBatch::joinLastFour(bool covers) {
    const auto first = static_cast<std::uint32_t>(vertices_.size()) - 4;
    std::vector<std::uint32_t>& indices = covers ? covering_ : shining_;
    // Two triangles that share the edge between the second and third vertex. At least four
    // vertices must be there.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void SpriteBatch::taperRibbonEnds() {
    const auto beyond = [](const RibbonPoint& end, const RibbonPoint& neighbour) {
        // The added point has no ink, so the ribbon fades out: a width of 2 ends 1.2 further on,
        // 1.2 wide.
        return RibbonPoint{end.position + normalized(end.position - neighbour.position) * (end.width * 0.6f),
                           end.width * 0.6f, end.ink * 0};
    };
    // A closed ribbon has no ends to taper.
    if (ribbon_.front().position == ribbon_.back().position) return;
    ribbon_.push_back(beyond(ribbon_.back(), ribbon_[ribbon_.size() - 2]));
    ribbon_.insert(ribbon_.begin(), beyond(ribbon_[0], ribbon_[1]));
}

void SpriteBatch::finishRibbon(LineStyle style) {
    // A lone point draws nothing, but must still go, or it would join the next ribbon.
    if (ribbon_.size() < 2) return ribbon_.clear();
    if (style != LineStyle::Plain) taperRibbonEnds();
    // One covering point puts the whole ribbon among the covering triangles.
    const bool covers =
        std::ranges::any_of(ribbon_, [](const RibbonPoint& point) { return point.ink.cover > 0; });
    const auto addRungAt = [&](std::size_t i, bool joined) {
        RibbonPoint point = ribbon_[i];
        const Vec3 before = normalized(point.position - ribbon_[i == 0 ? 0 : i - 1].position);
        const Vec3 after = normalized(ribbon_[std::min(i + 1, ribbon_.size() - 1)].position - point.position);
        const float share = widenToBeSeen(point.width, view_->pixelSizeAt(point.position));
        // The side is square to both the path and the line of sight, which turns the band's face
        // to the eye. Summing both directions halves the angle at a bend.
        const Vec3 side = normalized(cross(before + after, view_->eye - point.position)) * (point.width / 2);
        addRung(spriteSheet::cellOf(style), point.position - side, point.position + side, point.ink * share,
                joined, covers);
    };
    // Tells whether the last rung can be continued. After an unseen segment the next seen one
    // starts with a fresh, unjoined rung, so no triangle bridges the gap.
    bool open = false;
    for (std::size_t i = 1; i < ribbon_.size(); ++i) {
        const Vec3 from = ribbon_[i - 1].position, to = ribbon_[i].position;
        const bool seen = view_->sees((from + to) / 2.0f, distance(from, to) / 2 + ribbon_[i].width);
        if (seen && !open) addRungAt(i - 1, false);
        if (seen) addRungAt(i, true);
        open = seen;
    }
    ribbon_.clear();
}

}  // namespace starwake
