/*
 * Fills numbered places in message patterns, parses numbers strictly, and helps with trimming,
 * splitting and checking UTF-8. Values arrive as a FormatArgument, which holds their text and, for
 * numbers, a double. formatArguments scans the pattern, fillPlace picks the argument, and
 * parseNumberForm and formatNumber shape it when a form follows the colon. The parsers share
 * tryParse and answer nothing on bad input, while parseInt and parseFloat fail with a message that
 * quotes the input through printableText. No state is kept between calls.
 */
#include "engine/system/Strings.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/system/Log.h"

namespace starwake {

namespace {

// Bounds both the length of a written-out form such as "0.00" and the count in a form such as
// "F2", so a pattern cannot ask for huge padding.
constexpr int mostDigits = 20;

char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> tryParse(std::string_view text) {
    text = trimmed(text);
    // from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and is
    // therefore refused, rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12.5" is no int. Empty text and numbers out of range
    // arrive here as errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The shortest digits that read back as the value, never in exponent form.
template <class Number>
std::string shortest(Number value) {
    // Fixed notation of the largest doubles takes 309 digits and that of the smallest well over
    // 320 characters, which 400 holds. A negative zero is swapped for plain zero below, so "-0" is
    // not written.
    char digits[400];
    return {digits,
            std::to_chars(digits, std::end(digits), value == 0 ? 0 : value, std::chars_format::fixed).ptr};
}

struct NumberForm {
    int wholeDigits = 1;
    int decimals = 0;
    int optionalDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// Reads two styles: a picture made only of 0 # . , % and a letter with an optional count. "0.##"
// gives one whole digit and two optional decimals; "N0" gives grouping and no decimals.
std::optional<NumberForm> parseNumberForm(std::string_view form) {
    if (form.empty() || form.size() > mostDigits) return std::nullopt;
    if (form.find_first_not_of("0#.,%") == form.npos) {
        const std::string_view whole = form.substr(0, form.find('.'));
        const std::string_view fraction = form.substr(whole.size());
        const auto count = [](std::string_view text, char c) { return int(std::ranges::count(text, c)); };
        return NumberForm{std::max(1, count(whole, '0')), count(fraction, '0'), count(fraction, '#'),
                          count(whole, ',') > 0, form.ends_with('%')};
    }
    // A letter alone leaves this empty, and the cases below then supply their default: "F" means
    // two decimals, "D" one digit. A count that is negative, too large or not a number rejects the
    // form.
    const std::optional<int> digits = tryParseInt(form.substr(1));
    if (form.size() > 1 && (!digits || *digits < 0 || *digits > mostDigits)) return std::nullopt;
    switch (lowerLetter(form[0])) {
        case 'd': return NumberForm{.wholeDigits = digits.value_or(1)};
        case 'f': return NumberForm{.decimals = digits.value_or(2)};
        case 'n': return NumberForm{.decimals = digits.value_or(2), .grouped = true};
        case 'p': return NumberForm{.decimals = digits.value_or(2), .percent = true};
        default: return std::nullopt;
    }
}

std::string formatNumber(double value, const NumberForm& form) {
    const int decimals = form.decimals + form.optionalDecimals;
    const double unit = std::pow(10.0, decimals);
    // Rounding happens on the absolute value before fmt sees it, so halves go away from zero: 2.5
    // without decimals gives 3, where fmt alone would give 2. The sign is put back at the end.
    const double rounded = std::round(std::abs(value) * (form.percent ? 100 : 1) * unit) / unit;
    const std::vector<std::string> sides = split(fmt::format("{:.{}f}", rounded, decimals), '.');

    std::string text = fmt::format("{:0>{}}", sides[0], form.wholeDigits);
    if (form.grouped) {
        // Commas go in from the right, so the places still to come do not shift: 1234567 becomes
        // 1234,567 and then 1,234,567.
        for (int place = int(text.size()) - 3; place > 0; place -= 3) text.insert(place, ",");
    }
    // Only zeros beyond the required decimals are dropped. With "0.##", 1.5 is first written 1.50
    // and ends as 1.5, while 2 loses its fraction and the point too.
    std::string fraction = sides.size() > 1 ? sides[1] : "";
    while (int(fraction.size()) > form.decimals && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    // The minus depends on the rounded value as well, so -0.04 with one decimal reads 0.0 and not
    // -0.0.
    return (value < 0 && rounded != 0 ? "-" : "") + text + (form.percent ? "%" : "");
}

/// The text for what stands between a pair of braces, or nothing when it is malformed.
std::optional<std::string> fillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::size_t colon = place.find(':');
    const std::optional<int> index = tryParseInt(place.substr(0, colon));
    if (!index || *index < 0 || *index >= int(arguments.size())) return std::nullopt;
    const FormatArgument& argument = arguments[*index];
    // Arguments without a number, and infinities or NaN, pass over the form and give their plain
    // text.
    if (colon != place.npos && argument.number && std::isfinite(*argument.number)) {
        if (const auto form = parseNumberForm(place.substr(colon + 1)))
            return formatNumber(*argument.number, *form);
    }
    return argument.text;
}

}  // namespace

// Going through the shortest text keeps 0.15f from being rounded as 0.1499...
FormatArgument::FormatArgument(float value) : text(shortest(value)), number(tryParse<double>(text)) {}
FormatArgument::FormatArgument(double value) : text(shortest(value)), number(value) {}
FormatArgument::FormatArgument(Vec3 value)
    : text(fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z)) {}

// Copies the pattern in one pass. Inserted text is not scanned again, so braces inside an argument
// stay as they are.
std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    // Without arguments the text is no pattern, and may be JSON with its own braces.
    if (arguments.empty()) return std::string(pattern);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            // Skips the first brace of a pair; the append at the end of the loop writes the
            // second, so "{{0}}" comes out as "{0}".
            ++i;
        } else if (const std::size_t end = c == '{' ? pattern.find('}', i) : pattern.npos;
                   end != pattern.npos) {
            if (const auto filled = fillPlace(pattern.substr(i + 1, end - i - 1), arguments)) {
                text += *filled;
                i = end;
                continue;
            }
        }
        // A place that could not be filled loses nothing: its opening brace is copied here and the
        // scan goes on with the next character.
        text += c;
    }
    return text;
}

// The result is a view into the same characters, so it must not outlive the text it was cut from.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? text.substr(0, 0)
                              : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Gives one piece more than there are separators: "a," yields "a" and an empty piece, and an empty
// text yields one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last piece `end` is npos, and substr cuts the oversized length down to what
        // remains.
        pieces.emplace_back(text.substr(start, end - start));
        if (end == text.npos) return pieces;
        start = end + 1;
    }
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the start forever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (std::size_t place; !from.empty() && (place = text.find(from)) != text.npos;) {
        result.append(text.substr(0, place)).append(to);
        text.remove_prefix(place + from.size());
    }
    return result.append(text);
}

// Changes only A to Z; other bytes, including those of UTF-8 characters, stay as they are.
std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lowerLetter(c);
    return result;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerLetter, lowerLetter);
}

std::optional<int> tryParseInt(std::string_view text) {
    return tryParse<int>(text);
}
std::optional<std::int64_t> tryParseInt64(std::string_view text) {
    return tryParse<std::int64_t>(text);
}

std::optional<float> tryParseFloat(std::string_view text) {
    const std::optional<float> value = tryParse<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// Needs a text that is not empty, since the first byte is read before the size is looked at.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // 0xF5 upwards would pass U+10FFFF, so all of these give 0.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    return length;
}

std::string printableText(std::string_view text, std::size_t most) {
    std::string shown;
    std::size_t at = 0;
    // The limit is tested between characters, so one that starts before it is kept whole and may
    // end up to three bytes past it.
    while (at < text.size() && at < most) {
        const std::size_t length = utf8Length(text.substr(at));
        const auto byte = static_cast<unsigned char>(text[at]);
        // Only one byte is escaped at a time, so reading resumes right after a bad byte and a
        // valid character that follows is still shown.
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            shown += fmt::format("\\x{:02X}", byte);
            ++at;
        } else {
            shown += text.substr(at, length);
            at += length;
        }
    }
    if (at < text.size()) shown += fmt::format("... ({} bytes)", text.size());
    return shown;
}

int parseInt(std::string_view text) {
    if (const auto value = tryParseInt(text)) return *value;
    fail("\"{0}\" is not a whole number", printableText(text));
}

float parseFloat(std::string_view text) {
    if (const auto value = tryParseFloat(text)) return *value;
    fail("\"{0}\" is not a number", printableText(text));
}

}  // namespace starwake
