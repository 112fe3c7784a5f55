#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace starwake {

/// Shows a text in its rectangle, with the tags of `TextBlock`. What does not fit runs over the edges.
class Text : public Graphic {
public:
    std::string text;
    Asset<Font> font;  // the standard font when none
    float size = 32;   // with `bestFit`, the largest size
    bool bestFit = false;
    float minSize = 16;
    Anchor align;
    bool wrap = true;
    bool bold = false;
    bool tags = true;
    float lineSpacing = 1;
    Color outline = colors::clear;
    Color shadow = colors::clear;

    static void describe(Schema<Text>& s);

    void setText(std::string newText) { text = std::move(newText); }

    /// At full size: the width without wrapping, and the height at the rectangle's width.
    float preferredWidth() const { return preferredSize(TextBlock::unlimited).x; }
    float preferredHeight() const;
    Vec2 preferredSize(float width) const override;

    /// The text as it is shown in the rectangle.
    const TextBlock& block() const;
    /// The size that best fit has chosen.
    float shownSize() const;

    void paint(Brush& brush, const Area& area) override;

private:
    /// A block, kept for as long as what it was made from stays the same.
    struct Cache {
        std::string text;
        TextBlock::Settings settings;
        Vec2 room;
        float minSize = 0;
        float fittedSize = 0;
        TextBlock block;
    };

    const TextBlock& layOut(Cache& cache, Vec2 room, float smallest) const;

    mutable Cache shown_;
    mutable Cache unwrapped_;
    mutable Cache wrapped_;
};

}  // namespace starwake
