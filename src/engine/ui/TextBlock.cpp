/*
 * Turns UTF-8 text with simple tags into placed letters and lines. The text is decoded, then tags
 * are taken out and their styles stamped on the letters that follow. Lines are cut greedily, each
 * starting where the one before ended. They must be added from top to bottom, because the height
 * so far is where the next line begins. What is not a known tag stays visible as text.
 */
#include "engine/ui/TextBlock.h"

#include <bit>

#include "engine/assets/Codec.h"

namespace starwake {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;
constexpr float middleAboveBaseline = 0.335f;  // ems: half the height of a capital
constexpr float widthTolerance = 0.01f;        // so that a text fits the width that it was measured at
constexpr std::u32string_view neverStartLine = U",.!?:;%)]，。、！？：；）》」』】”’…％";
constexpr std::u32string_view neverEndLine = U"([（《「『【“‘";

/// The styles that the open tags ask for.
class TagStack {
public:
    explicit TagStack(const TextBlock::Settings& settings)
        : baseSize_(settings.size), boldDepth_(settings.bold) {}

    bool bold() const { return boldDepth_ > 0; }
    float size() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }
    std::optional<Color> color() const {
        return colors_.empty() ? std::nullopt : std::optional(colors_.back());
    }

    /// Answers whether what stands between the angle brackets is a tag.
    bool take(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // The depth stops at zero, so a surplus closing tag does not cancel a later opening
            // one. Bold settings start it at 1, which a closing tag can end.
            boldDepth_ = std::max(0, boldDepth_ + (tag == "b" ? 1 : -1));
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "/size") {
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (const auto name = valueOf(tag, "color=")) {
            return takeColor(*name);
        } else if (const auto number = tryParseFloat(valueOf(tag, "size=").value_or(""));
                   number && *number > 0) {
            sizes_.push_back(*number);
        } else {
            return false;
        }
        return true;
    }

private:
    static std::optional<std::string_view> valueOf(std::string_view tag, std::string_view start) {
        return tag.starts_with(start) ? std::optional(tag.substr(start.size())) : std::nullopt;
    }

    bool takeColor(std::string_view name) {
        try {
            // A name that throws makes the answer false, and the tag then stays in the text as
            // letters.
            colors_.push_back(parseColor(name));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    float baseSize_;
    int boldDepth_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

bool mayBreakBetween(const TextBlock::Letter& left, const TextBlock::Letter& right) {
    // Blanks stay at the end of the line before. Asked first, or a run of blanks could be split.
    if (right.character == U' ') return false;
    if (left.character == U' ') return true;
    if (neverStartLine.find(right.character) != neverStartLine.npos) return false;
    if (neverEndLine.find(left.character) != neverEndLine.npos) return false;
    // A hyphen allows a break before letters but not before digits: "well-known" may be split,
    // "3-4" may not.
    return left.glyph.wide || right.glyph.wide || (left.character == U'-' && right.character >= U'A');
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // The leading ones give the length of the sequence: 0xC3 has two and keeps 3, and 0xA9
        // after it makes 3 << 6 | 0x29 = 0xE9. None means a single byte.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so the character after a broken
        // one survives.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool sound =
            length == 0 || (length >= 2 && length <= 4 && read == length && character <= lastCharacter);
        decoded += sound ? character : replacementCharacter;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::uint8_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t character : text) {
        // 0x20AC has two bytes following: 0xE0 | 2 = 0xE2, then 0x82 and 0xAC.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += static_cast<char>(leadMarks[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return encoded;
}

TextBlock::TextBlock(std::string_view text, const Settings& settings) {
    readLetters(text, settings);
    for (std::size_t first = 0; first < letters_.size();) {
        // A line takes at least one letter, so the end lies beyond its start and the loop
        // finishes.
        const std::size_t end = findLineEnd(first, settings.width);
        addLine(first, end, settings);
        first = end;
    }
}

void TextBlock::readLetters(std::string_view text, const Settings& settings) {
    const std::u32string characters = decodeUtf8(text);
    TagStack tags(settings);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t character = characters[i];
        if (settings.tags && character == U'<') {
            const std::size_t close = characters.find(U'>', i);
            // If this fails, only the bracket itself becomes a letter, and a later bracket gets
            // its own chance.
            if (close != characters.npos && tags.take(encodeUtf8(characters.substr(i + 1, close - i - 1)))) {
                i = close;
                continue;
            }
        }
        if (character == U'\t') character = U' ';
        if (character < U' ' && character != U'\n') continue;
        // A line break is kept as a letter with the glyph of a blank. It ends its line and gives
        // an otherwise empty line its height.
        const Font::Glyph& glyph = settings.font->glyph(std::max(character, U' '), tags.bold());
        letters_.push_back({character, glyph, tags.size(), tags.color()});
    }
}

std::size_t TextBlock::findLineEnd(std::size_t first, float width) {
    std::size_t lastBreak = first;
    float x = 0;
    for (std::size_t i = first; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        if (letter.character == U'\n') return i + 1;
        if (i > first && mayBreakBetween(letters_[i - 1], letter)) lastBreak = i;
        x += letter.advance();
        // Blanks may hang over the edge, and the first letter is taken however wide it is. With
        // letters 10 wide and a width of 30, "ab cd" overflows at the c and breaks before it.
        if (x <= width + widthTolerance || letter.character == U' ' || i == first) continue;
        if (lastBreak > first) return lastBreak;
        splitsWord_ = true;
        return i;
    }
    return letters_.size();
}

void TextBlock::addLine(std::size_t first, std::size_t end, const Settings& settings) {
    float x = 0;
    float width = 0;  // without the blanks at its end
    float largest = 0;
    for (Letter& letter : std::span(letters_).subspan(first, end - first)) {
        letter.x = x;
        x += letter.advance();
        if (letter.character > U' ') width = x;
        largest = std::max(largest, letter.size);
    }
    const float height = largest * settings.font->lineHeight();
    // At size 30 with a line height of 1.2 and a spacing of 1.5, the second line starts at 36 + 18
    // = 54 and the block ends at 90.
    const float top = lines_.empty() ? 0 : size_.y + height * (settings.lineSpacing - 1);
    // The baseline is set so that the middle of the capitals meets the middle of the line.
    lines_.push_back({first, end, width, top + height / 2 + largest * middleAboveBaseline});
    size_ = {std::max(size_.x, width), top + height};
}

std::string TextBlock::plainText() const {
    std::u32string characters;
    // Tags are gone by now, tabs have become blanks and line breaks remain.
    for (const Letter& letter : letters_) characters += letter.character;
    return encodeUtf8(characters);
}

}  // namespace starwake
