#pragma once

#include <limits>
#include <optional>

#include "engine/ui/Area.h"
#include "engine/ui/Font.h"

namespace starwake {

/// Decodes UTF-8; a damaged sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// A text broken into lines and measured. It understands the tags `<color=#rrggbb>` (or a palette name),
/// `<b>` and `<size=N>`, with their closing tags; any other is shown as written.
class TextBlock {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    struct Settings {
        Asset<Font> font;
        float size = 32;
        float width = unlimited;  // at which lines wrap
        float lineSpacing = 1;
        bool bold = false;
        bool tags = true;

        bool operator==(const Settings&) const = default;
    };

    struct Letter {
        char32_t character;
        Font::Glyph glyph;
        float size;
        std::optional<Color> color;
        float x = 0;  // from the start of its line

        float advance() const { return glyph.advance * size; }
    };

    struct Line {
        std::size_t first;
        std::size_t end;
        float width;
        float baseline;  // below the top of the block
    };

    TextBlock() = default;
    TextBlock(std::string_view text, const Settings& settings);

    const std::vector<Letter>& letters() const { return letters_; }
    const std::vector<Line>& lines() const { return lines_; }
    Vec2 size() const { return size_; }
    /// A word was too long for a line of its own.
    bool splitsWord() const { return splitsWord_; }
    /// The text without its tags.
    std::string plainText() const;

private:
    void readLetters(std::string_view text, const Settings& settings);
    std::size_t findLineEnd(std::size_t first, float width);
    void addLine(std::size_t first, std::size_t end, const Settings& settings);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    Vec2 size_;
    bool splitsWord_ = false;
};

}  // namespace starwake
