/*
 * Turns JSON text into a tree that nothing changes afterwards, and writes JSON text piece by
 * piece. Parsing runs the library's event reader into a builder that places each value in the
 * innermost open container. A strict parse fails at a repeated key; a tolerant one first scans the
 * raw text for damaged literals, swaps them for empty ones and lists every flaw by its position.
 * Each Json then points at one value while sharing ownership of the whole tree. The writer works
 * apart from this and needs only a flag that says whether a comma is due.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

#include "engine/system/Log.h"
#include "engine/system/Strings.h"

namespace starwake {

using nlohmann::ordered_json;

namespace {

// Bounds the recursion of whatever walks the tree later, such as the library's dump.
constexpr int deepestNesting = 100;

[[noreturn]] void wrongKind(const char* wanted, const ordered_json& value) {
    fail("expected {0} but found {1}", wanted, value.type_name());
}

// JSON has no form for infinity or NaN, so both become 0.0. A text without a point gets one: "3"
// turns into "3.0", which the parser reports as a float and not as an integer.
template <class Number>
std::string decimalText(Number value) {
    if (!std::isfinite(value)) return "0.0";
    const std::string text = toText(value);
    return containsText(text, ".") ? text : text + ".0";
}

/// A text in quotes, from its opening quote to just past its closing one.
struct Literal {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool sound = true;
};

std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

/// The code unit of an escape "\uXXXX" at `at`, if there is one.
std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at) {
    // Six characters are needed: the backslash, the u and four digits. The length is tested first,
    // so the two index reads stay inside the text.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    unsigned unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const std::optional<unsigned> digit = hexDigit(text[i]);
        if (!digit) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits: "00e9" gives 0, 0, 14 and then 14 *
        // 16 + 9 = 233.
        unit = unit * 16 + *digit;
    }
    return unit;
}

/// The text in quotes that starts at `begin`, and whether the reader would take it.
Literal literalAt(std::string_view text, std::size_t begin) {
    // The end starts past the opening quote, which would otherwise be taken for the closing one.
    Literal literal{begin, begin + 1, true};
    std::size_t& at = literal.end;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"') {
            ++at;
            break;
        }
        if (byte == '\\') {
            if (const std::optional<unsigned> unit = escapedUnit(text, at)) {
                at += 6;
                const bool high = *unit >= 0xD800 && *unit < 0xDC00;
                const bool low = *unit >= 0xDC00 && *unit < 0xE000;
                const std::optional<unsigned> next = high ? escapedUnit(text, at) : std::nullopt;
                if (next && *next >= 0xDC00 && *next < 0xE000) {
                    at += 6;
                } else if (high || low) {
                    literal.sound = false;  // half of a pair
                }
            } else {
                literal.sound = literal.sound && at + 1 < text.size() &&
                                containsText("\"\\/bfnrt", text.substr(at + 1, 1));
                at += 2;
            }
        } else if (byte < 0x20) {
            literal.sound = false;
            ++at;
        } else if (const std::size_t length = utf8Length(text.substr(at))) {
            at += length;
        } else {
            // Only one byte is skipped, so a valid character or the closing quote right after the
            // bad byte is still seen.
            literal.sound = false;
            ++at;
        }
    }
    // A backslash as the last byte moves the position one past the end of the text.
    at = std::min(at, text.size());
    return literal;
}

/// Every text in quotes, in order, passing over comments: each is one key or one text to the reader.
std::vector<Literal> literalsOf(std::string_view text, std::size_t most = std::string_view::npos) {
    // The index of a literal here must equal the builder's running count of keys and texts. That
    // is why quotes inside comments are passed over, and why the scan resumes after a literal's
    // end, where a "//" within it cannot be mistaken for a comment.
    std::vector<Literal> literals;
    std::size_t at = 0;
    while (at < text.size() && literals.size() < most) {
        if (text[at] == '"') {
            literals.push_back(literalAt(text, at));
            at = literals.back().end;
        } else if (text.substr(at, 2) == "//") {
            at = text.find_first_of("\r\n", at);
        } else if (text.substr(at, 2) == "/*") {
            const std::size_t close = text.find("*/", at + 2);
            at = close == std::string_view::npos ? close : close + 2;
        } else {
            ++at;
        }
    }
    return literals;
}

std::size_t lineOf(std::string_view text, std::size_t byte) {
    return static_cast<std::size_t>(std::ranges::count(text.substr(0, byte), '\n')) + 1;
}

/// Builds the tree from the reader's events, knowing for each key and text which of the literals it is.
/// Without a list of flaws it refuses a repeated key; with one, it keeps repeated keys and damaged texts
/// apart and lists them.
class TreeBuilder {
public:
    using Entries = ordered_json::object_t::Container;

    // The text is the one the caller gave, even when a mended copy is being parsed. The builder
    // keeps only a view and pointers, so all three arguments must outlive it.
    TreeBuilder(std::string_view text, const std::vector<Literal>* literals, std::vector<JsonFlaw>* flaws)
        : text_(text), literals_(literals), flaws_(flaws) {}

    ordered_json root;

    // The handlers return true to let the reader go on; trouble is reported through fail, not by
    // returning false.
    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) { return add(value); }
    bool number_float(double value, const std::string&) { return add(value); }
    bool binary(ordered_json::binary_t&) { return add(nullptr); }  // never in a text
    bool string(std::string& value) {
        // The count advances for sound and damaged texts alike. The flaw is noted before the null
        // is added, while the container's size is still the index the null will take; the null
        // holds that slot so that later positions stay right.
        if (!isSound(strings_++)) {
            flaw(JsonFlaw::BadText);
            return add(nullptr);
        }
        return add(std::move(value));
    }
    bool start_object(std::size_t) { return open(ordered_json::object()); }
    bool start_array(std::size_t) { return open(ordered_json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& key) {
        Frame& frame = frames_.back();
        const std::size_t ordinal = strings_++;
        frame.key = std::move(key);
        if (!isSound(ordinal)) {
            // The list exists here, since a text is unsound only when a list says so.
            const Literal& literal = (*literals_)[ordinal];
            frame.key = printableText(text_.substr(literal.begin + 1, literal.end - literal.begin - 2));
            // Returning now leaves the key out of the frame's map, so a damaged key is not
            // compared with others.
            flaw(JsonFlaw::BadKey);
            return true;
        }
        // The key is copied into the map because placing the value moves it out of the frame. On a
        // repeat the map keeps the first ordinal, so a third occurrence is also measured against
        // the first.
        const auto [first, isNew] = frame.keys.try_emplace(frame.key, ordinal);
        if (isNew) return true;
        if (!flaws_) {
            fail("the key \"{0}\" stands twice, in lines {1} and {2}", printableText(frame.key),
                 lineOf(text_, literalStart(first->second)), lineOf(text_, literalStart(ordinal)));
        }
        flaw(JsonFlaw::RepeatedKey);
        return true;
    }

    // The library passes out_of_range for a number too large for a double. Errors that reach this
    // handler end the parse even when flaws are being listed.
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) {
        // Only the place: the library's own text quotes the input, which may be a save or a token.
        if (dynamic_cast<const nlohmann::detail::out_of_range*>(&error))
            fail("a number in the JSON is out of range");
        fail("malformed JSON in line {0}, at byte {1}", lineOf(text_, byte), byte);
    }

private:
    struct Frame {
        // Stays valid while the frame is open: values are added only to the innermost container,
        // so a parent's list cannot grow and move its children meanwhile.
        ordered_json* value = nullptr;
        std::size_t place = 0;                              // in its parent
        std::string key;                                    // of the member being read
        std::unordered_map<std::string, std::size_t> keys;  // the ordinal of each key's literal
    };

    bool isSound(std::size_t ordinal) const {
        return !literals_ || ordinal >= literals_->size() || (*literals_)[ordinal].sound;
    }

    // A strict parse has no list of literals, so the text is scanned again, and only when an error
    // needs line numbers. Ordinal 2 asks for three literals and takes the last.
    std::size_t literalStart(std::size_t ordinal) const {
        const std::vector<Literal> literals = literalsOf(text_, ordinal + 1);
        return ordinal < literals.size() ? literals[ordinal].begin : text_.size();
    }

    /// The position that the next member or element of the innermost container takes.
    std::size_t nextPlace() const {
        const ordered_json& container = *frames_.back().value;
        return container.size();
    }

    // The path consists of positions, because repeated keys could not tell two members apart. In
    // {"a":1,"b":[true,X]} with X damaged, the array has place 1 and X would be its element 1,
    // giving [1, 1]. The root's own place is skipped.
    void flaw(JsonFlaw::Kind kind) {
        if (!flaws_) return;
        JsonFlaw found{kind, {}};
        if (frames_.empty()) return flaws_->push_back(std::move(found));  // the whole text
        for (std::size_t i = 1; i < frames_.size(); ++i) found.at.push_back(frames_[i].place);
        found.at.push_back(nextPlace());
        flaws_->push_back(std::move(found));
    }

    /// Places a value in the innermost container, and answers where it went.
    ordered_json* place(ordered_json&& value) {
        if (frames_.empty()) {
            root = std::move(value);
            return &root;
        }
        ordered_json& container = *frames_.back().value;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        // Straight into the list of members: a repeated key is kept, and no search is made.
        auto& entries = static_cast<Entries&>(container.get_ref<ordered_json::object_t&>());
        // Moving the key is fine here, as the next member brings its own key event first.
        entries.emplace_back(std::move(frames_.back().key), std::move(value));
        return &entries.back().second;
    }

    bool add(ordered_json&& value) {
        place(std::move(value));
        return true;
    }

    bool open(ordered_json&& container) {
        if (frames_.size() >= deepestNesting) fail("the JSON is nested too deeply");
        // Taken before placing, which makes the parent's size one larger.
        const std::size_t at = frames_.empty() ? 0 : nextPlace();
        ordered_json* placed = place(std::move(container));
        frames_.push_back(Frame{placed, at, {}, {}});
        return true;
    }

    // The container already sits in the tree and was filled in place, so only the frame goes.
    bool close() {
        frames_.pop_back();
        return true;
    }

    std::string_view text_;
    const std::vector<Literal>* literals_;
    std::vector<JsonFlaw>* flaws_;
    std::vector<Frame> frames_;
    std::size_t strings_ = 0;  // keys and texts read so far
};

ordered_json buildTree(std::string_view text, std::vector<JsonFlaw>* flaws) {
    if (!flaws) {
        TreeBuilder builder(text, nullptr, nullptr);
        // The two flags demand that nothing follows the JSON value and let comments pass.
        ordered_json::sax_parse(text, &builder, ordered_json::input_format_t::json, true, true);
        return std::move(builder.root);
    }
    // Each damaged text is read as an empty one, and the builder, knowing which it was, sets it apart.
    const std::vector<Literal> literals = literalsOf(text);
    std::string mended;
    std::size_t copied = 0;
    for (const Literal& literal : literals) {
        if (literal.sound) continue;
        // For ["a\q", 1] the damaged literal spans 1 to 6: "[" is copied, then an empty text, and
        // copying resumes at ", 1]". One literal replaces one, so the ordinals still match.
        mended.append(text.substr(copied, literal.begin - copied)).append("\"\"");
        copied = literal.end;
    }
    mended.append(text.substr(copied));
    TreeBuilder builder(text, &literals, flaws);
    ordered_json::sax_parse(mended, &builder, ordered_json::input_format_t::json, true, true);
    return std::move(builder.root);
}

}  // namespace

// Default values share a single null, so the other methods can follow the pointer without a check.
Json::Json() {
    static const auto null = std::make_shared<const ordered_json>();
    value_ = null;
}

Json Json::parse(std::string_view text) {
    return Json(std::make_shared<const ordered_json>(buildTree(text, nullptr)));
}

// Flaws are appended to the list without clearing it. Malformed structure still fails.
Json Json::parseDamaged(std::string_view text, std::vector<JsonFlaw>& flaws) {
    return Json(std::make_shared<const ordered_json>(buildTree(text, &flaws)));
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
// False for 3.0, although asInt64 accepts it as 3.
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
    // Comes first because the library keeps non-negative integers as unsigned, and one above the
    // signed range would wrap when converted.
    if (value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>())) {
        fail("{0} is out of range", dump());
    }
    if (isInteger()) return value_->get<std::int64_t>();
    if (isString()) {
        if (const auto value = tryParseInt64(asString())) return *value;
    } else if (isNumber()) {
        const double value = asDouble();
        // Beyond this bound a double can no longer hold every whole number, so the value might not
        // be the one written. 3.0 passes, 3.5 does not.
        if (value == std::trunc(value) && std::abs(value) <= largestExact)
            return static_cast<std::int64_t>(value);
    }
    wrongKind("a whole number", *value_);
}

float Json::asFloat() const {
    const double value = asDouble();
    // Checked before the cast, which is undefined for a double outside float's range.
    if (std::abs(value) > std::numeric_limits<float>::max()) fail("{0} is out of range", dump());
    return static_cast<float>(value);
}

double Json::asDouble() const {
    if (isNumber()) return value_->get<double>();
    if (const auto value = isString() ? tryParseFloat(asString()) : std::nullopt) return *value;
    wrongKind("a number", *value_);
}

// The reference points into the tree and lasts as long as some Json shares it.
const std::string& Json::asString() const {
    if (!isString()) wrongKind("a text", *value_);
    return value_->get_ref<const std::string&>();
}

// The pointer shares ownership of the whole tree but aims at one value in it, so a child outlives
// the Json it came from.
Json Json::child(const ordered_json& value) const {
    return Json({value_, &value});
}

// True for a member whose value is null, which the index operator cannot tell from a missing one.
bool Json::has(std::string_view key) const {
    return value_->contains(std::string(key));
}

// Null acts as an empty object, so lookups can be chained through absent members.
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

// Members come in the order of the text, including repeated keys kept by a tolerant parse.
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

// The comma due before the bracket is written first, then the flag is cleared for the first
// element: after [1 a nested array gives [1,[ and its 2 follows without a comma.
void JsonWriter::open(char bracket) {
    raw({&bracket, 1});
    needsComma_ = false;
}

// Bypasses raw, which would put a comma before the closing bracket.
void JsonWriter::close(char bracket) {
    text_ += bracket;
    needsComma_ = true;
}

// Writing the name sets the comma flag; it is cleared so that the value follows the colon
// directly.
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
