#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace starwake {

/// What the reading of a damaged text found and left out or kept apart. `at` is the place: the position of
/// each member or element from the top down, as `members()` and `items()` count them.
struct JsonFlaw {
    enum Kind {
        BadText,      // a text that is not UTF-8, holds a lone surrogate, a raw control byte or an unknown
                      // escape; it reads as null
        BadKey,       // a key of that kind; it reads as its bytes made printable
        RepeatedKey,  // a key that the object holds already; both are kept
    };
    Kind kind;
    std::vector<std::size_t> at;
};

/// A read-only JSON value that is cheap to copy and to compile. Reading it as the wrong kind throws.
class Json {
public:
    /// Null.
    Json();
    explicit Json(std::shared_ptr<const nlohmann::ordered_json> value) : value_(std::move(value)) {}
    /// Throws for malformed or absurdly deep text, and for a key that stands twice in an object, naming it
    /// and its lines. Comments are allowed.
    static Json parse(std::string_view text);
    /// Reads a text that may be damaged in places, such as a save after bit rot, listing each place in
    /// `flaws`. A key given more than once stays each time: `members()` lists every one, `[]` finds the
    /// first. Damage to the structure still throws.
    static Json parseDamaged(std::string_view text, std::vector<JsonFlaw>& flaws);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    /// Numbers may also be written as texts. The integer forms refuse fractions and what does not fit.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    const std::string& asString() const;

    bool has(std::string_view key) const;
    /// The member of an object; null when it is missing.
    Json operator[](std::string_view key) const;
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;

    /// Compact text.
    std::string dump() const;

private:
    Json child(const nlohmann::ordered_json& value) const;

    std::shared_ptr<const nlohmann::ordered_json> value_;
};

/// Writes compact JSON. Whole floats get ".0"; only quotes, backslashes and control characters are escaped.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);

    void null() { raw("null"); }
    void boolean(bool value) { raw(value ? "true" : "false"); }
    void integer(std::int64_t value) { raw(std::to_string(value)); }
    void number(float value);
    void number(double value);
    void string(std::string_view value);
    /// A value that is JSON text already.
    void raw(std::string_view json);

    const std::string& text() const { return text_; }

private:
    void open(char bracket);
    void close(char bracket);

    std::string text_;
    bool needsComma_ = false;
};

}  // namespace starwake
