/*
 * Breaks text into lines of a given number of columns. The text is decoded first, so that
 * characters and not bytes are measured, then split at its own line breaks; each piece is wrapped
 * by itself and the result encoded again. Wrapping is greedy: it remembers the last place where a
 * break is allowed and goes back to it when a character no longer fits.
 */
#include "engine/render/MessageLines.h"

#include "engine/ui/TextBlock.h"

namespace starwake {
namespace {

/// East Asian wide and full-width characters, which take two columns.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

/// Punctuation that must not begin a line, and that which must not end one.
constexpr std::u32string_view closing = U"，。、：；！？）」』》〉”’,.:;!?)";
constexpr std::u32string_view opening = U"（「『《〈“‘(";

int columnsOf(char32_t c) {
    return isWide(c) ? 2 : 1;
}

void trimEnd(std::u32string& line) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
}

void fitLine(std::u32string_view line, int columns, std::u32string& out) {
    std::u32string current;
    int width = 0;
    std::size_t cut = 0;  // where the last chance to break is; 0 while there is none
    bool dropsSpace = false;
    for (const char32_t c : line) {
        if (!current.empty()) {
            const char32_t before = current.back();
            if (c == U' ') {
                // Only the first of several spaces marks the break, so the line ends right after
                // the word.
                if (before != U' ') {
                    cut = current.size();
                    dropsSpace = true;
                }
            } else if (before == U'/' || before == U'\\' ||
                       ((isWide(c) || isWide(before)) && before != U' ' && closing.find(c) == closing.npos &&
                        opening.find(before) == opening.npos)) {
                cut = current.size();
                dropsSpace = false;
            }
        }
        // A space never forces a break; it may hang over the edge and is trimmed. At 10 columns,
        // "hello big world" breaks at the w into "hello big" and "world". An empty line takes any
        // character, so a wide one still gets through when `columns` is 1.
        if (c != U' ' && width + columnsOf(c) > columns && !current.empty()) {
            if (cut == 0) {
                cut = current.size();  // a word longer than a line is cut
                dropsSpace = false;
            }
            // Copied before `current` is shortened, as it is the tail of it.
            std::u32string rest = current.substr(cut + (dropsSpace ? 1 : 0));
            rest.erase(
                0, rest.find_first_not_of(U' ') == rest.npos ? rest.size() : rest.find_first_not_of(U' '));
            current.resize(cut);
            trimEnd(current);
            out += current;
            out += U'\n';
            current = std::move(rest);
            width = messageColumns(current);
            // The rest begins after the last chance to break, so it holds no other.
            cut = 0;
        }
        current += c;
        width += columnsOf(c);
    }
    trimEnd(current);
    out += current;
}

}  // namespace

int messageColumns(std::u32string_view line) {
    int width = 0;
    for (const char32_t c : line) width += columnsOf(c);
    return width;
}

std::string fitMessageLines(std::string_view text, int columns) {
    const std::u32string wide = decodeUtf8(text);
    std::u32string out;
    std::size_t start = 0;
    // Runs once more after a final line break, so a trailing empty line is kept, and empty text
    // gives empty text.
    for (;;) {
        const std::size_t end = wide.find(U'\n', start);
        fitLine(std::u32string_view(wide).substr(start, end == wide.npos ? wide.npos : end - start), columns,
                out);
        if (end == wide.npos) break;
        out += U'\n';
        start = end + 1;
    }
    return encodeUtf8(out);
}

}  // namespace starwake
