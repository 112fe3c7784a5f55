/*
 * Builds a table of names and numbers from the text of an enumeration's declaration, and looks up
 * either one by the other.
 */
#include "engine/system/Enum.h"

#include "engine/system/Strings.h"

namespace starwake {

EnumTable::EnumTable(const char* typeName, std::string_view declaration) : typeName_(typeName) {
    int value = 0;
    for (const std::string& entry : split(declaration, ',')) {
        const std::vector<std::string> sides = split(entry, '=');
        const std::string_view name = trimmed(sides[0]);
        if (name.empty()) continue;
        // Parsing against the members read so far lets a value name an earlier member. Digit
        // separators are dropped, and an unreadable value throws.
        if (sides.size() > 1) value = parse(replaceAll(sides[1], "'", "")).value();
        // Counting goes on from the last value: "A, B = 5, C" gives 0, 5, 6.
        members_.push_back({std::string(name), value++});
    }
}

std::string EnumTable::nameOf(int value) const {
    for (const Member& member : members_) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::parse(std::string_view text) const {
    text = trimmed(text);
    for (const Member& member : members_) {
        if (member.name == text) return member.value;
    }
    // A second pass, so that an exact match wins over an earlier name that differs in case.
    for (const Member& member : members_) {
        if (equalIgnoringCase(member.name, text)) return member.value;
    }
    return tryParseInt(text);
}

}  // namespace starwake
