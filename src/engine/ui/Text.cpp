/*
 * Lays a text out for its rectangle and hands the finished block to the brush. Layouts go through
 * one method that keeps its result in a cache, so asking again costs a comparison until the text,
 * a setting or the room changes. With best fit it also searches for a size that fits.
 */
#include "engine/ui/Text.h"

#include "engine/Core.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Rect.h"

namespace starwake {
namespace {

constexpr float fitTolerance = 0.5f;

bool fits(const TextBlock& block, const TextBlock::Settings& settings, Vec2 room) {
    // The blank above the first line and below the last may stick out.
    const float blank = (settings.font->lineHeight() - 1) * settings.size;
    return !block.splitsWord() && block.size().x <= room.x + fitTolerance &&
           block.size().y - blank <= room.y + fitTolerance;
}

}  // namespace

void Text::describe(Schema<Text>& s) {
    s.base<Graphic>();
    s.field("text", &Text::text);
    s.field("font", &Text::font);
    s.field("size", &Text::size);
    s.field("bestFit", &Text::bestFit);
    s.field("minSize", &Text::minSize);
    s.field("align", &Text::align);
    s.field("wrap", &Text::wrap);
    s.field("bold", &Text::bold);
    s.field("tags", &Text::tags);
    s.field("lineSpacing", &Text::lineSpacing);
    s.field("outline", &Text::outline);
    s.field("shadow", &Text::shadow);
}
REGISTER_COMPONENT(Text);

const TextBlock& Text::layOut(Cache& cache, Vec2 room, float smallest) const {
    TextBlock::Settings settings{
        font ? font : Font::standard(), size, wrap ? room.x : TextBlock::unlimited, lineSpacing, bold, tags};
    if (cache.text == text && cache.settings == settings && cache.room == room && cache.minSize == smallest)
        return cache.block;
    cache = {text, settings, room, smallest, size, TextBlock(text, settings)};
    if (smallest >= size || fits(cache.block, settings, room)) return cache.block;

    float fitting = smallest;
    // From 16 and 32 the first try is 24, then 28 if that fits or 20 if not. The smallest size is
    // not tested, so it is also the answer when nothing fits.
    for (float tooLarge = size; tooLarge - fitting > 1;) {
        settings.size = std::ceil((fitting + tooLarge - 1) / 2);
        (fits(TextBlock(text, settings), settings, room) ? fitting : tooLarge) = settings.size;
    }
    // The cached settings keep the full size, because the next call compares against that.
    settings.size = cache.fittedSize = fitting;
    return cache.block = TextBlock(text, settings);
}

const TextBlock& Text::block() const {
    return layOut(shown_, Rect::areaOf(node()).size(), bestFit ? minSize : size);
}

float Text::shownSize() const {
    block();
    return shown_.fittedSize;
}

Vec2 Text::preferredSize(float width) const {
    // Two caches, so that asking for the wrapped and the unwrapped size in turn does not lay out
    // anew each time.
    return layOut(width == TextBlock::unlimited ? unwrapped_ : wrapped_, {width, TextBlock::unlimited}, size)
        .size();
}

float Text::preferredHeight() const {
    return preferredSize(Rect::areaOf(node()).size().x).y;
}

void Text::paint(Brush& brush, const Area& area) {
    brush.drawText(block(), area,
                   {.align = align.point(), .color = color, .outline = outline, .shadow = shadow});
}

}  // namespace starwake
