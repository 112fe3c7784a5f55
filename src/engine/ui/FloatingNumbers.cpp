/*
 * Keeps short-lived texts in a ring of entries and works out their place, size and opacity from
 * their age each time they are painted. Spawning stores the text and the time of birth; painting
 * runs from the oldest to the youngest and skips what is finished, has no positive depth or would
 * overlap a text already placed. Finished entries stay in the ring until they are overwritten.
 */
#include "engine/ui/FloatingNumbers.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Canvas.h"

namespace starwake {
namespace {

constexpr float popShare = 0.2f;    // of the life, at its start
constexpr float fadeShare = 0.35f;  // at its end
/// Steps of the golden ratio spread successive numbers evenly, and leave the game's random numbers alone.
constexpr float driftStep = 0.618034f;

}  // namespace

void FloatingNumbers::describe(Schema<FloatingNumbers>& s) {
    s.base<Graphic>();
    s.field("size", &FloatingNumbers::size);
    s.field("outline", &FloatingNumbers::outline);
    s.field("prefix", &FloatingNumbers::prefix);
    s.field("suffix", &FloatingNumbers::suffix);
    s.field("seconds", &FloatingNumbers::seconds);
    s.field("rise", &FloatingNumbers::rise);
    s.field("scatter", &FloatingNumbers::scatter);
    s.field("pop", &FloatingNumbers::pop);
    s.field("capacity", &FloatingNumbers::capacity);
}
REGISTER_COMPONENT(FloatingNumbers);

void FloatingNumbers::spawnNumber(Vec3 worldPosition, int number) {
    spawnText(worldPosition, prefix + std::to_string(number) + suffix);
}

void FloatingNumbers::spawnText(Vec3 worldPosition, std::string text) {
    lastDrift_ = wrap(lastDrift_ + driftStep, 1);
    // Stretches the step from 0..1 to -1..1. From a start of 0, the first drifts are 0.236 and
    // -0.528, so neighbours go to opposite sides.
    Entry entry{worldPosition, std::move(text), Time::now(), lastDrift_ * 2 - 1};
    if (std::ssize(entries_) < std::max(1, capacity)) {
        entries_.push_back(std::move(entry));
    } else {
        entries_[oldest_] = std::move(entry);
        // The next entry in the ring is now the oldest. With a capacity of 48, the 49th text takes
        // place 0 and place 1 becomes the oldest.
        oldest_ = placeOf(1);
    }
}

float FloatingNumbers::progressOf(const Entry& entry) const {
    return (Time::now() - entry.born) / seconds;
}

std::vector<std::string> FloatingNumbers::shownTexts() const {
    std::vector<std::string> texts;
    for (std::size_t rank = 0; rank < entries_.size(); ++rank) {
        const Entry& entry = entries_[placeOf(rank)];
        if (progressOf(entry) < 1) texts.push_back(entry.text);
    }
    return texts;
}

void FloatingNumbers::paint(Brush& brush, const Area& area) {
    const Handle<Camera> camera = Canvas::rootOf(node())->camera();
    if (!camera) return;
    const float scale = Canvas::screenScale();
    std::vector<Area> taken;
    for (std::size_t rank = 0; rank < entries_.size(); ++rank) {
        Entry& entry = entries_[placeOf(rank)];
        const float progress = progressOf(entry);
        // Put this way round so that NaN counts as finished too; a life of 0 seconds gives 0 / 0
        // in the frame of birth.
        if (!(progress < 1)) continue;
        const Vec3 seen = camera->worldToScreen(entry.position);
        if (seen.z <= 0) continue;
        if (!entry.block)
            entry.block.emplace(entry.text,
                                TextBlock::Settings{.font = Font::standard(), .size = size, .bold = true});

        const float flown = eased(Ease::OutCubic, progress);
        // The sideways part starts at half its full width, so texts born at one point are apart at
        // once. Halfway through its life a text has flown 0.875 of the way: 61.25 units up for a
        // rise of 70.
        const Vec2 offset(entry.drift * scatter * (1 + flown) / 2, rise * flown);
        // Numbers that run into each other read as one wrong number, so the younger waits for room.
        const float zoom = lerpClamped(pop, 1, progress / popShare);
        const Vec2 center = Vec2(seen) + offset * scale;
        // Half the size is added to the width as a margin. A block 60 wide at size 34, with zoom
        // and scale 1, claims 77 by 34.
        const Vec2 half = Vec2(entry.block->size().x + size / 2, size) * (zoom * scale / 2);
        const Area place{center - half, center + half};
        const auto overlaps = [&](const Area& other) { return !other.intersection(place).isEmpty(); };
        // A waiting text keeps ageing, so it may appear late, already partly risen, or run out
        // unseen.
        if (std::ranges::any_of(taken, overlaps)) continue;
        taken.push_back(place);
        brush.moveTo(ScreenMap::at(center, scale), zoom);
        // Stays at 1 until 0.65 of the life is over, then falls evenly; at 0.825 it is 0.5.
        const float opacity = clamp01((1 - progress) / fadeShare);
        brush.drawText(*entry.block, {}, {.color = color.withAlpha(color.a * opacity), .outline = outline});
    }
}

}  // namespace starwake
