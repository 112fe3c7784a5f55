#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members are known by name to templates, JSON and `enumName`. Use it at
/// namespace scope; values must be plain integers.
#define NAMED_ENUM(Name, ...)                                              \
    enum class Name { __VA_ARGS__ };                                       \
    [[maybe_unused]] inline const ::starwake::EnumTable& enumTable(Name) { \
        static const ::starwake::EnumTable table(#Name, #__VA_ARGS__);     \
        return table;                                                      \
    }                                                                      \
    static_assert(true)

namespace starwake {

/// The names and numbers of one enumeration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    EnumTable(const char* typeName, std::string_view declaration);

    const char* typeName() const { return typeName_; }
    const std::vector<Member>& members() const { return members_; }
    /// The member's name, or the decimal number when no member has that value.
    std::string nameOf(int value) const;
    /// Accepts a name (exactly, then ignoring case) or a decimal number.
    std::optional<int> parse(std::string_view text) const;

private:
    const char* typeName_;
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E e) {
    enumTable(e);
};

template <NamedEnum E>
std::string enumName(E value) {
    return enumTable(value).nameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view text) {
    const auto value = enumTable(E{}).parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (const auto& member : enumTable(E{}).members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace starwake
