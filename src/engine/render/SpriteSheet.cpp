// Each shape is a formula over the square from -1 to 1, with y pointing the way it flies.

#include "engine/render/SpriteSheet.h"

#include "engine/render/Noise.h"
#include "engine/render/SpriteBatch.h"

namespace starwake {
namespace {

// Values above 1 are allowed here; paintCell clamps them.
struct Texel {
    float halo;
    float core = 0;
};

/// Goes smoothly from 0 to 1 as `value` goes from `from` to `to`, upwards or downwards.
float ramp(float from, float to, float value) {
    // When `from` is the larger, both differences change sign and the ramp falls: ramp(1, 0.6,
    // 0.8) is 0.5. The two must differ.
    const float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float bell(float value, float width) {
    // It is 1 at 0 and about 0.37 where `value` equals `width`.
    return std::exp(-value * value / (width * width));
}

// Smooth noise from 0 to 1: each whole grid point has a fixed value, and the four around the point
// are blended. Neighbouring cells share corners, so no seams show.
float lattice(Vec2 point) {
    const Vec2 corner = glm::floor(point);
    const auto at = [&](int x, int y) {
        // A fresh Dice seeded by the grid point gives the same value whichever cell asks for it.
        return Dice(mixBits(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y)).share();
    };
    const float x = ramp(0, 1, point.x - corner.x), y = ramp(0, 1, point.y - corner.y);
    return glm::mix(glm::mix(at(0, 0), at(1, 0), x), glm::mix(at(0, 1), at(1, 1), x), y);
}

float billows(Vec2 point) {
    // The weights add up to 1, so the sum keeps the range of a single lattice.
    return 0.55f * lattice(point) + 0.3f * lattice(point * 2.1f) + 0.15f * lattice(point * 4.7f);
}

/// A glowing outline around the places where `signedDistance` is 0, and a fill inside.
Texel neon(float signedDistance, float fill) {
    // Distances are negative inside, so this ramp rises inwards, and on the outline itself half
    // the fill counts.
    return {bell(signedDistance, 0.11f) * 0.9f + fill * ramp(0.02f, -0.02f, signedDistance),
            bell(signedDistance, 0.03f) * 0.8f};
}

/// A streak that is widest at `widest` and runs out at both ends.
Texel streak(Vec2 p, float widest, float coreLength) {
    // Both run from 0 at the widest place to 1 at their end. With `widest` at 0.6, a y of 0.8 is
    // 0.5 ahead and a y of -0.2 is 0.5 behind.
    const float ahead = (p.y - widest) / (1 - widest), behind = (widest - p.y) / (1 + widest);
    const float girth = p.y > widest ? std::sqrt(std::max(0.0f, 1 - ahead * ahead)) : 1 - 0.75f * behind;
    const float fade = p.y > widest ? ramp(1, 0.3f, ahead) : ramp(1, 0, behind);
    // Girth falls to 0 at the tip; the floor of 0.01 prevents a division by zero.
    const float across = p.x / std::max(girth, 0.01f);
    // Behind the widest place the core is gone once `behind` reaches `coreLength`, so a smaller
    // value gives a shorter core.
    const float coreFade = p.y > widest ? ramp(0.7f, 0.3f, ahead) : ramp(coreLength, 0, behind);
    return {bell(across, 0.55f) * ramp(1, 0.7f, std::abs(p.x)) * fade, bell(across, 0.26f) * coreFade};
}

// Depends on x alone, so a line looks the same along its whole length.
Texel crossSection(LineStyle style, float x) {
    const float edge = ramp(1, 0.6f, std::abs(x));
    if (style == LineStyle::Plain) return {edge};
    if (style == LineStyle::Soft) return {bell(x, 0.5f) * edge, bell(x, 0.2f) * 0.3f};
    return {bell(x, 0.55f) * edge, bell(x, 0.2f)};
}

Texel texelOf(SpriteShape shape, Vec2 p) {
    const float r = length(p);
    // Reaches 0 at the circle that touches the cell's sides, so glows end before the square shows.
    const float rim = ramp(1, 0.6f, r);
    // Folds the four quadrants into one, so a formula in q is mirrored both ways.
    const Vec2 q = glm::abs(p);
    switch (shape) {
        case SpriteShape::Soft: return {bell(r, 0.52f) * rim};
        case SpriteShape::Orb: return {bell(r, 0.48f) * rim, ramp(0.36f, 0.08f, r)};
        case SpriteShape::Flare: {
            const float rays = bell(q.y, 0.035f) * ramp(1, 0, q.x) + bell(q.x, 0.035f) * ramp(0.8f, 0, q.y);
            return {(std::exp(-r * 4.5f) * 1.2f + rays * 0.7f) * rim, bell(r, 0.13f) + rays * rays * 0.6f};
        }
        case SpriteShape::Burst: {
            // The lattice is read on a circle, so the reach depends on direction only, from 0.35
            // to 1. Squaring makes long spikes rarer than short ones.
            const float reach = 0.35f + 0.65f * std::pow(lattice(normalized(p) * 4.5f), 2.0f);
            return {ramp(reach, 0, r) * 0.8f + bell(r, 0.45f) * rim * 0.5f, ramp(reach * 0.62f, 0.05f, r)};
        }
        case SpriteShape::Bolt: return streak(p, 0.6f, 0.95f);
        case SpriteShape::Needle: return streak(p, 0.2f, 1);
        case SpriteShape::Flame: return streak(p, 0.75f, 0.5f);
        case SpriteShape::Smoke: {
            const float puff = billows(p * 3.2f);
            // Thin places pull the edge inwards: a puff of 0.35 adds 0.14 to the radius. The
            // second ramp closes the shape at 1 whatever the noise does.
            const float body = ramp(0.95f, 0.3f, r + (0.55f - puff) * 0.7f) * ramp(1, 0.8f, r);
            return {body * (0.25f + 0.85f * puff), body * body * ramp(0.35f, 0.85f, puff) * 0.8f};
        }
        case SpriteShape::Disc: return {ramp(1, 0.94f, r)};
        case SpriteShape::Swirl: {
            // Adding the logarithm of the radius to the angle winds the arms into spirals; the
            // 0.02 keeps it finite in the centre.
            const float wound = std::atan2(p.y, p.x) + 3.2f * std::log(r + 0.02f);
            // The factor 3 makes three arms. It has to be whole, or a seam would show where atan2
            // jumps by a full turn.
            const float arms = std::pow(0.5f + 0.5f * std::sin(3 * wound), 1.5f);
            const float strands = lattice(Vec2(std::cos(wound), std::sin(wound)) * 4.0f + r * 2);
            const float body =
                ramp(1, 0.15f, r) * ramp(0.15f, 0.26f, r) * (0.2f + arms * (0.35f + 0.65f * strands));
            return {body, body * body * body * 0.7f};
        }
        // The larger of the distances to two folded sides; the sides lie 0.66 from the centre.
        case SpriteShape::Hexagon: return neon(std::max(q.y, q.x * 0.866f + q.y * 0.5f) - 0.66f, 0.12f);
        // The slope of 1.4x + y is about 1.72, and 0.58 undoes it, so the outline is as thick as
        // on other shapes.
        case SpriteShape::Diamond: return neon((q.x * 1.4f + q.y - 0.66f) * 0.58f, 0.6f);
        case SpriteShape::Cross:
            // The min term makes arms 0.2 wide to each side, and the max term ends them at 0.68.
            return neon(std::max(std::max(q.x, q.y) - 0.68f, std::min(q.x, q.y) - 0.2f), 0.8f);
        case SpriteShape::Chevron:
            // A bent band with its tip at y = 0.25, cut off at 0.7 to each side. The 0.78 turns
            // the slanted measure into a distance.
            return neon(std::max(std::abs(p.y + q.x * 0.8f - 0.25f) * 0.78f - 0.15f, q.x - 0.7f), 0.8f);
        case SpriteShape::Crescent: {
            // What lies outside a circle shifted down by 0.22 but within the outer one.
            const float inside = ramp(0.62f, 1, distance(p, Vec2(0, -0.22f))) * ramp(0.95f, 0.85f, r);
            const float body = inside * ramp(-0.35f, 0.4f, p.y);
            return {body, body * bell(r - 0.84f, 0.05f)};
        }
        case SpriteShape::Shard: {
            // The largest of three half-planes bounds a lopsided triangle.
            const float outside =
                std::max({p.y * 0.5f + p.x - 0.4f, p.y * 0.3f - p.x - 0.35f, p.x * 0.5f - p.y - 0.6f});
            return {ramp(0.03f, -0.03f, outside) * ramp(1, 0.9f, std::max(q.x, q.y))};
        }
        // These two are bent round a circle, with x running outwards.
        case SpriteShape::Ring: return crossSection(LineStyle::Beam, p.x);
        case SpriteShape::Shock:
            // Light builds up from the inner edge to its peak at x = 0.8, where (0.8 + 1) / 1.8 is
            // 1, then drops to 0 at the outer edge.
            return {std::pow(clamp01((p.x + 1) / 1.8f), 2.2f) * ramp(1, 0.8f, p.x),
                    bell(p.x - 0.8f, 0.08f) * 0.7f};
    }
    // A shape without a case above gets an empty cell.
    return {0};
}

template <class Formula>
void paintCell(Pixels& sheet, int cell, Formula formula) {
    using namespace spriteSheet;
    const auto byte = [](float value) { return static_cast<std::uint8_t>(clamp01(value) * 255 + 0.5f); };
    for (int y = 0; y < cellSize; ++y) {
        for (int x = 0; x < cellSize; ++x) {
            // The first texel is at -1 and the last at exactly 1, so the shape's borders fall on
            // texel centres.
            const Texel texel = formula(Vec2(x, y) * (2.0f / (cellSize - 1)) - 1.0f);
            // Cells are numbered row by row. The integer division must come before the
            // multiplication, as it picks the row.
            const int at =
                ((cell / columns * cellSize + y) * sheet.width + cell % columns * cellSize + x) * 4;
            // Only red and green are written, the two channels the sprite shader reads.
            sheet.bytes[at] = byte(texel.halo);
            sheet.bytes[at + 1] = byte(texel.core);
        }
    }
}

}  // namespace

// Walks both enums, so a new shape or style is painted by itself, provided that the sheet's rows
// and columns have room for its cell.
Pixels SpriteBatch::paintSheet() {
    using namespace spriteSheet;
    Pixels sheet{columns * cellSize, rows * cellSize};
    sheet.bytes.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (const SpriteShape shape : enumValues<SpriteShape>()) {
        paintCell(sheet, cellOf(shape), [shape](Vec2 point) { return texelOf(shape, point); });
    }
    for (const LineStyle style : enumValues<LineStyle>()) {
        paintCell(sheet, cellOf(style), [style](Vec2 point) { return crossSection(style, point.x); });
    }
    return sheet;
}

}  // namespace starwake
