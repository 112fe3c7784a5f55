#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

#include "engine/system/Log.h"

namespace starwake {

using nlohmann::ordered_json;

namespace {

constexpr int deepestNesting = 100;

[[noreturn]] void wrongKind(const char* wanted, const ordered_json& value) {
    fail("expected {0} but found {1}", wanted, value.type_name());
}

template <class Number>
std::string decimalText(Number value) {
    if (!std::isfinite(value)) return "0.0";
    const std::string text = toText(value);
    return containsText(text, ".") ? text : text + ".0";
}

}  // namespace

Json::Json() {
    static const auto null = std::make_shared<const ordered_json>();
    value_ = null;
}

Json Json::parse(std::string_view text) {
    // Copying and writing a value recurse, so its depth is limited where it comes in.
    const auto limitDepth = [](int depth, ordered_json::parse_event_t, ordered_json&) {
        if (depth > deepestNesting) fail("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json(std::make_shared<const ordered_json>(ordered_json::parse(text, limitDepth, true, true)));
    } catch (const ordered_json::parse_error& error) {
        // Only the place: the library's own text quotes the input, which may be a save or a token.
        const std::string_view before = text.substr(0, error.byte);
        fail("malformed JSON in line {0}, at byte {1}", std::ranges::count(before, '\n') + 1, error.byte);
    } catch (const ordered_json::exception&) {
        fail("a number in the JSON is out of range");
    }
}

bool Json::isNull() const {
    return value_->is_null();
}
bool Json::isBool() const {
    return value_->is_boolean();
}
bool Json::isNumber() const {
    return value_->is_number();
}
bool Json::isInteger() const {
    return value_->is_number_integer();
}
bool Json::isString() const {
    return value_->is_string();
}
bool Json::isArray() const {
    return value_->is_array();
}
bool Json::isObject() const {
    return value_->is_object();
}

bool Json::asBool() const {
    if (!isBool()) wrongKind("true or false", *value_);
    return value_->get<bool>();
}

int Json::asInt() const {
    const std::int64_t value = asInt64();
    if (!std::in_range<int>(value)) fail("{0} is out of range", value);
    return static_cast<int>(value);
}

std::int64_t Json::asInt64() const {
    constexpr double largestExact = 9007199254740992.0;
    if (value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>())) {
        fail("{0} is out of range", dump());
    }
    if (isInteger()) return value_->get<std::int64_t>();
    if (isString()) {
        if (const auto value = tryParseInt64(asString())) return *value;
    } else if (isNumber()) {
        const double value = asDouble();
        if (value == std::trunc(value) && std::abs(value) <= largestExact)
            return static_cast<std::int64_t>(value);
    }
    wrongKind("a whole number", *value_);
}

float Json::asFloat() const {
    const double value = asDouble();
    if (std::abs(value) > std::numeric_limits<float>::max()) fail("{0} is out of range", dump());
    return static_cast<float>(value);
}

double Json::asDouble() const {
    if (isNumber()) return value_->get<double>();
    if (const auto value = isString() ? tryParseFloat(asString()) : std::nullopt) return *value;
    wrongKind("a number", *value_);
}

const std::string& Json::asString() const {
    if (!isString()) wrongKind("a text", *value_);
    return value_->get_ref<const std::string&>();
}

Json Json::child(const ordered_json& value) const {
    return Json({value_, &value});
}

bool Json::has(std::string_view key) const {
    return value_->contains(std::string(key));
}

Json Json::operator[](std::string_view key) const {
    if (!isObject() && !isNull()) wrongKind("an object", *value_);
    const auto found = value_->find(std::string(key));
    return found == value_->end() ? Json() : child(*found);
}

std::vector<Json> Json::items() const {
    if (!isArray() && !isNull()) wrongKind("an array", *value_);
    std::vector<Json> result;
    for (const ordered_json& item : *value_) result.push_back(child(item));
    return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    if (!isObject() && !isNull()) wrongKind("an object", *value_);
    std::vector<std::pair<std::string, Json>> result;
    for (auto member = value_->begin(); member != value_->end(); ++member)
        result.emplace_back(member.key(), child(*member));
    return result;
}

std::string Json::dump() const {
    return value_->dump();
}

void JsonWriter::raw(std::string_view json) {
    if (needsComma_) text_ += ',';
    text_ += json;
    needsComma_ = true;
}

void JsonWriter::open(char bracket) {
    raw({&bracket, 1});
    needsComma_ = false;
}

void JsonWriter::close(char bracket) {
    text_ += bracket;
    needsComma_ = true;
}

void JsonWriter::key(std::string_view name) {
    string(name);
    text_ += ':';
    needsComma_ = false;
}

void JsonWriter::number(float value) {
    raw(decimalText(value));
}
void JsonWriter::number(double value) {
    raw(decimalText(value));
}

void JsonWriter::string(std::string_view value) {
    // Bytes that are not UTF-8 are replaced, or the text could not be read back.
    raw(ordered_json(value).dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

}  // namespace starwake
