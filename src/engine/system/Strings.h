#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/system/Enum.h"

// Text helpers. None of them depends on the locale.
namespace starwake {

/// One argument of `formatText`.
struct FormatArgument {
    std::string text;
    std::optional<double> number;

    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(const char* value) : text(value ? value : "") {}
    FormatArgument(const std::optional<std::string>& value) : text(value.value_or("")) {}
    FormatArgument(bool value) : text(value ? "True" : "False") {}
    FormatArgument(float value);
    FormatArgument(double value);
    FormatArgument(Vec3 value);
    template <std::integral T>
    FormatArgument(T value) : text(std::to_string(value)), number(static_cast<double>(value)) {}
    template <NamedEnum E>
    FormatArgument(E value) : text(enumName(value)) {}
};

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills "{0}", "{1}"... Numbers take the forms "{0:F1}", "{0:D2}", "{0:N0}", "{0:P0}", "{0:00}" and
/// "{0:0.##}"; "{{" and "}}" are braces. Whatever is malformed or has no argument stays as written.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return formatArguments(pattern, {list.begin(), list.size()});
}

/// A value as `formatText` writes it: floats in their shortest form, enumerations by name.
inline std::string toText(FormatArgument value) {
    return std::move(value.text);
}

std::string_view trimmed(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string lowerCase(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);
inline bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// These accept surrounding blanks and a sign, and nothing else beside the number.
std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseInt64(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
/// These throw where the ones above give nothing.
/// A text from outside (a file, the host, the command line) made fit for one line of a message: control
/// bytes, NUL among them, and bytes that are not UTF-8 become "\xNN", and a text longer than `most` bytes is
/// cut, saying how long it was.
std::string printableText(std::string_view text, std::size_t most = 120);

/// The length of the UTF-8 character at the start of `text`, or 0 for a byte that starts none: overlong
/// forms, surrogates and code points past U+10FFFF included.
std::size_t utf8Length(std::string_view text);

int parseInt(std::string_view text);
float parseFloat(std::string_view text);

}  // namespace starwake
