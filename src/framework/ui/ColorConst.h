/*
 * Keeps each colour as text and derives its `Color` from that text while compiling, so a change to
 * the string reaches both forms. `fromText` does the parsing, and `SetAlpha` adds transparency
 * where it is wanted. The lookups then hand out finished constants.
 */
#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "framework/Enums.h"

/// The colours of qualities and badges. The text forms are for colour tags.
namespace starwake::ColorConst {

inline constexpr std::string_view COLORSTR_PZ_PT = "#FFFFFF";
inline constexpr std::string_view COLORSTR_PZ_YX = "#49AFFF";
inline constexpr std::string_view COLORSTR_PZ_SS = "#8800FF";
inline constexpr std::string_view COLORSTR_PZ_CS = "#FFC377";
inline constexpr std::string_view COLORSTR_Selected = "#B1FF42";
inline constexpr std::string_view COLORSTR_NOVIP = "#FFFFFF";
inline constexpr std::string_view COLORSTR_VIP = "#FFEE00";

/// Reads "#RRGGBB" in capitals.
consteval Color fromText(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    const auto part = [&](int at) {
        // Two hex digits make one channel: "49" is 4 * 16 + 9 = 73, and 73 / 255 is about 0.29. A
        // lowercase letter is not in `digits` and would yield a senseless channel.
        return static_cast<float>(digits.find(text[at]) * 16 + digits.find(text[at + 1])) / 255;
    };
    return {part(1), part(3), part(5), 1};
}

constexpr Color SetAlpha(Color color, float a) {
    return color.withAlpha(a);
}

// Only this colour is faint, and only in this form: the text carries no alpha.
inline constexpr Color COLOR_PZ_PT = SetAlpha(fromText(COLORSTR_PZ_PT), 0.1f);
inline constexpr Color COLOR_PZ_YX = fromText(COLORSTR_PZ_YX);
inline constexpr Color COLOR_PZ_SS = fromText(COLORSTR_PZ_SS);
inline constexpr Color COLOR_PZ_CS = fromText(COLORSTR_PZ_CS);
inline constexpr Color COLOR_Selected = fromText(COLORSTR_Selected);
inline constexpr Color COLOR_NOVIP = fromText(COLORSTR_NOVIP);
inline constexpr Color COLOR_VIP = fromText(COLORSTR_VIP);

constexpr Color GetColorByLv(PzLv lv) {
    switch (lv) {
        case PzLv::YX: return COLOR_PZ_YX;
        case PzLv::SS: return COLOR_PZ_SS;
        case PzLv::CS: return COLOR_PZ_CS;
        default: return COLOR_PZ_PT;
    }
}

constexpr Color GetColorSelect() {
    return COLOR_Selected;
}

}  // namespace starwake::ColorConst
