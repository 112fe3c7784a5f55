/*
 * Collects lines of text during a frame and draws them as a column in screen pixels. A line's
 * place follows from its index, so a button can test touches when it is asked for, before anything
 * is painted. The hook empties the list for the next round.
 */
#include "engine/ui/DebugPanel.h"

#include "engine/input/Input.h"
#include "engine/system/Frame.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextBlock.h"

namespace starwake {
namespace {

// In screen pixels.
constexpr Vec2 lineSize{320, 26};
constexpr float gap = 2;
constexpr float textSize = 16;
constexpr Insets textInsets{{6, 0}, {6, 0}};

constexpr Color labelColor{0, 0, 0, 0.7f};
constexpr Color buttonColor{0.1f, 0.3f, 0.5f, 0.9f};

struct Line {
    std::string text;
    Color background;
};
std::vector<Line> lines;

Area areaOfLine(std::size_t index) {
    const Vec2 corner(gap, Canvas::screenArea().max.y - (index + 1) * (lineSize.y + gap));
    return {corner, corner + lineSize};
}

const FrameHook clearing(FramePhase::Deliver, 20, [] { lines.clear(); });

}  // namespace

void DebugPanel::label(std::string text) {
    lines.push_back({std::move(text), labelColor});
}

bool DebugPanel::button(std::string text) {
    // Must come before the push, while the size is still the index of the new line.
    const Area area = areaOfLine(lines.size());
    lines.push_back({std::move(text), buttonColor});
    return std::ranges::any_of(Input::pointers(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && area.contains(touch.position);
    });
}

void DebugPanel::paint(Brush& brush) {
    brush.clearStyle();
    brush.moveTo(ScreenMap{});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        brush.drawSprite(*Sprite::plain(), areaOfLine(i), {.color = lines[i].background});
        const TextBlock block(lines[i].text, {.font = Font::standard(), .size = textSize});
        brush.drawText(block, textInsets.shrink(areaOfLine(i)), {.align = {0, 0.5f}});
    }
}

}  // namespace starwake
