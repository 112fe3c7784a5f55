/*
 * Draws two kinds of widget, a tinted sprite that may be partly filled and a texture or video
 * frame, and holds the sprite's own loading. A sprite comes either from raw pixels or from a
 * picture file, and an SVG also brings the borders for slicing. To paint, an image settles the
 * area it covers, splits the filled share into convex pieces and draws the same sprite once per
 * piece. A texture view does the reverse with its proportions: it picks the part of the texture
 * that suits the rectangle and draws that once.
 */
#include "engine/ui/Image.h"

#include "engine/Core.h"
#include "engine/render/Video.h"
#include "engine/ui/Brush.h"

namespace starwake {
namespace {

/// The borders that an SVG declares in its `data-slice` attribute.
Insets readBorders(const std::string& svg) {
    constexpr std::string_view attribute = "data-slice=\"";
    const std::size_t found = svg.find(attribute);
    Insets borders;
    if (found == svg.npos) return borders;
    const std::size_t start = found + attribute.size();
    const std::string numbers = svg.substr(start, svg.find('"', start) - start);
    // "4 8" becomes [4,8], which `Insets::readJson` repeats to left 4, top 8, right 4, bottom 8.
    borders.readJson(Json::parse("[" + replaceAll(numbers, " ", ",") + "]"));
    return borders;
}

/// The largest area of that shape in the middle of `room`.
Area fitInside(const Area& room, Vec2 shape) {
    // The smaller ratio decides: a 50 x 50 shape in a 200 x 100 room has ratios 4 and 2, so it
    // becomes 100 x 100.
    const Vec2 ratio = room.size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {room.center() - half, room.center() + half};
}

/// The filled share of an area, as one or two convex pieces.
std::vector<Brush::Cut> filledPieces(const Area& area, FillDirection direction, float amount) {
    if (amount >= 1) return {Brush::Cut()};
    const auto upTo = [&](Vec2 growth) {
        return Brush::Cut{{area.center() + growth * area.size() * (amount - 0.5f), -growth}};
    };
    // The piece between two shares of a full turn, half a turn at most.
    const auto wedge = [&](float from, float to) {
        const float side = direction == FillDirection::Clockwise ? 1 : -1;
        const auto tangent = [&](float turn) {
            // The direction of travel around the centre at that turn: clockwise it is (1, 0) at
            // the top and (0, -1) after a quarter.
            return Vec2(side * std::cos(2 * pi * turn), -std::sin(2 * pi * turn));
        };
        return Brush::Cut{{area.center(), tangent(from)}, {area.center(), -tangent(to)}};
    };
    switch (direction) {
        case FillDirection::Right: return {upTo({1, 0})};
        case FillDirection::Left: return {upTo({-1, 0})};
        case FillDirection::Up: return {upTo({0, 1})};
        case FillDirection::Down: return {upTo({0, -1})};
        default:
            // Two cutting lines can enclose half a turn at most, so 0.75 needs the pieces 0 to 0.5
            // and 0.5 to 0.75.
            return amount <= 0.5f ? std::vector<Brush::Cut>{wedge(0, amount)}
                                  : std::vector<Brush::Cut>{wedge(0, 0.5f), wedge(0.5f, amount)};
    }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::load(const AssetFile& file) {
    return std::make_shared<Sprite>(file);
}

const std::shared_ptr<Sprite>& Sprite::plain() {
    // Made on the first call and shared by every caller.
    static const auto white = std::make_shared<Sprite>(Pixels{1, 1, {255, 255, 255, 255}});
    return white;
}

// `size_` reads the member, not the moved-from parameter, so the class must declare `pixels_`
// before it.
Sprite::Sprite(Pixels pixels) : pixels_(std::move(pixels)), size_(pixels_.width, pixels_.height) {}

Sprite::Sprite(const AssetFile& file)
    : path_(file.path),
      picture_(*Picture::load(file)),
      size_(picture_->width(), picture_->height()),
      scalable_(equalIgnoringCase(file.extension, ".svg")) {
    if (scalable_) borders_ = readBorders(file.read());
}

Pixels Sprite::rasterise(float scale) const {
    return picture_ ? picture_->decode(scale) : pixels_;
}

void Image::describe(Schema<Image>& s) {
    s.base<Graphic>();
    s.field("sprite", &Image::sprite);
    s.field("fillAmount", &Image::fillAmount);
    s.field("fill", &Image::fill);
    s.field("keepAspect", &Image::keepAspect);
    s.field("additive", &Image::additive);
    s.field("borderScale", &Image::borderScale);
}
REGISTER_COMPONENT(Image);

void Image::paint(Brush& brush, const Area& area) {
    // Written as a negation so that NaN is refused too. The field can be set without the clamping
    // of `setFillAmount`.
    if (!sprite || !(fillAmount > 0) || area.isEmpty()) return;
    const Area shown = keepAspect ? fitInside(area, sprite->size()) : area;
    for (const Brush::Cut& cut : filledPieces(shown, fill, fillAmount)) {
        // Each piece gets the whole area and only its cut differs, so a partial fill hides part of
        // the picture instead of squeezing it.
        brush.drawSprite(*sprite, shown,
                         {.color = color, .additive = additive, .borderScale = borderScale, .cut = cut});
    }
}

void TextureView::describe(Schema<TextureView>& s) {
    s.base<Graphic>();
    s.field("texture", &TextureView::texture);
    s.field("crop", &TextureView::crop);
}
REGISTER_COMPONENT(TextureView);

void TextureView::paint(Brush& brush, const Area& area) {
    const Handle<VideoPlayer> video = node().get<VideoPlayer>();
    const TexturePtr shown = texture || !video ? texture : video->texture();
    if (!shown || area.isEmpty()) return;
    const Vec2 pixels(shown->width(), shown->height());
    // A 400 x 200 texture in a square rectangle shows its middle 200 x 200, which gives horizontal
    // coordinates from 0.25 to 0.75.
    const Area part = crop ? fitInside({{0, 0}, pixels}, area.size()) : Area{{0, 0}, pixels};
    // Texture coordinates run downwards.
    const Area coordinates{Vec2(part.min.x, part.max.y) / pixels, Vec2(part.max.x, part.min.y) / pixels};
    brush.drawTexture(shown, area, coordinates, {.color = color});
}

}  // namespace starwake
