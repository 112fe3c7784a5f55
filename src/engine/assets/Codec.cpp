/*
 * Converts between JSON and the fields of described classes, one codec for each type of value.
 * `readRecord` matches keys to fields and hands each value to its field's codec, with `readAt`
 * noting the key on the way down. When a value is refused, the exception passes up to
 * `readJsonInto`, which puts the noted keys in front of the message. Writing and copying walk the
 * same field lists, and the clone map tells which new object stands for an old one.
 */
#include "engine/assets/Codec.h"

#include <charconv>

#include "engine/assets/Schema.h"
#include "engine/assets/StrictReading.h"
#include "engine/system/Log.h"

namespace starwake {

// Sorts the pairs by the address of the original, as `find` searches by halves. Call it after the
// last pair is added and before the first search.
void CloneMap::seal() {
    std::ranges::sort(pairs_, {}, &std::pair<const Object*, Object*>::first);
}

// Null means that the object has no clone in this map.
Object* CloneMap::find(const Object* original) const {
    const auto found =
        std::ranges::lower_bound(pairs_, original, {}, &std::pair<const Object*, Object*>::first);
    return found != pairs_.end() && found->first == original ? found->second : nullptr;
}

namespace {

Color parseHexColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Six or eight digits after the "#" fit into 32 bits, so overflow cannot happen. The parser
    // stops at the first character that is not a hex digit, so reaching the end proves that all of
    // them were.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        fail("\"{0}\" is not a colour", printableText(text));
    }
    // Six digits get a full alpha appended: "#ff8000" becomes ff8000ff, which reads as red 1,
    // green about 0.5, blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto part = [bits](int shift) { return (bits >> shift & 0xff) / 255.0f; };
    return {part(24), part(16), part(8), part(0)};
}

/// The named colours of assets/Palette.json.
struct Palette {
    static constexpr std::string_view extensions[] = {".json"};
    Json colors;

    static std::shared_ptr<Palette> load(const AssetFile& file) {
        return std::make_shared<Palette>(Json::parse(file.read()));
    }
};

// Takes three forms. For a `Vec3`, 2 gives (2, 2, 2), {"y": 2} gives (0, 2, 0), and a list must
// have exactly three numbers. In the object form a part left out becomes 0 and does not keep its
// former value.
template <glm::length_t N>
void readPlain(glm::vec<N, float>& value, const Json& json) {
    if (json.isNumber()) {
        value = glm::vec<N, float>(json.asFloat());
    } else if (json.isObject()) {
        for (int i = 0; i < N; ++i) {
            const Json part = json[{"xyzw" + i, 1}];
            value[i] = part.isNull() ? 0 : part.asFloat();
        }
    } else {
        const std::vector<Json> parts = json.items();
        if (parts.size() != N) fail("expected {0} numbers", N);
        for (int i = 0; i < N; ++i) value[i] = parts[i].asFloat();
    }
}

void readPlain(bool& value, const Json& json) {
    value = json.asBool();
}
void readPlain(int& value, const Json& json) {
    value = json.asInt();
}
void readPlain(std::int64_t& value, const Json& json) {
    value = json.asInt64();
}
void readPlain(float& value, const Json& json) {
    value = json.asFloat();
}
void readPlain(double& value, const Json& json) {
    value = json.asDouble();
}
void readPlain(Json& value, const Json& json) {
    value = json;
}

void readPlain(std::string& value, const Json& json) {
    // A number is taken as its JSON text, so 12 becomes "12". Null becomes the empty string.
    value = json.isNull() ? "" : json.isNumber() ? json.dump() : json.asString();
}

// Rotations are written as Euler angles in degrees, in any form that a `Vec3` may take.
void readPlain(Quat& value, const Json& json) {
    Vec3 degrees;
    readPlain(degrees, json);
    value = fromEuler(degrees);
}

void readPlain(Color& value, const Json& json) {
    if (json.isString()) {
        value = parseColor(json.asString());
        return;
    }
    const std::vector<Json> parts = json.items();
    if (parts.size() != 3 && parts.size() != 4) fail("expected a colour");
    // With three parts the colour is opaque.
    value = {parts[0].asFloat(), parts[1].asFloat(), parts[2].asFloat(),
             parts.size() == 4 ? parts[3].asFloat() : 1};
}

// Accepts one layer name or a list of them and joins their masks. It starts from an empty mask, so
// an empty list selects no layer, and "all" anywhere in the list selects every one.
void readPlain(LayerMask& value, const Json& json) {
    value = {};
    for (const Json& name : json.isString() ? std::vector{json} : json.items()) {
        value = value |
                (name.asString() == "all" ? LayerMask::all() : LayerMask::of(Layers::index(name.asString())));
    }
}

// Puts the `readPlain` overloads behind the untyped `Codec` interface. The casts are unchecked, so
// the pointers must really point to a `T`. It has no state, which lets one instance serve all
// fields of a type.
template <class T>
class PlainCodec final : public Codec {
public:
    void read(void* value, const Json& json, ReadContext&) const override {
        readPlain(*static_cast<T*>(value), json);
    }

    void write(const void* place, JsonWriter& writer) const override {
        [[maybe_unused]] const T& value = *static_cast<const T*>(place);
        // `bool` has to be tested before the integers, because it is an integral type too and
        // would be written as a number. `Quat`, `Color` and `LayerMask` fall through to the
        // refusal.
        if constexpr (std::same_as<T, bool>) {
            writer.boolean(value);
        } else if constexpr (std::integral<T>) {
            writer.integer(value);
        } else if constexpr (std::floating_point<T>) {
            writer.number(value);
        } else if constexpr (std::same_as<T, std::string>) {
            writer.string(value);
        } else if constexpr (std::same_as<T, Json>) {
            writer.raw(value.dump());
        } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>) {
            writer.beginArray();
            for (int i = 0; i < T::length(); ++i) writer.number(value[i]);
            writer.endArray();
        } else {
            codec::refuse("this type has no written form");
        }
    }

    // A plain value refers to no object, so there is nothing to redirect to a clone.
    void copy(void* to, const void* from, const CloneMap&) const override {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
    void bindByName(void*, std::string_view, Node&) const override {}
};

const FieldInfo* findField(const ClassInfo& type, std::string_view name, bool exactly) {
    // From the back: a subclass's field hides its base's.
    const auto found = std::find_if(type.fields.rbegin(), type.fields.rend(), [&](const FieldInfo& field) {
        return exactly ? field.name == name : equalIgnoringCase(field.name, name);
    });
    return found == type.fields.rend() ? nullptr : &*found;
}

}  // namespace

// A slash sets the alpha: "#ff0000/0.5" is red at half alpha, and the part before the slash may
// also be a palette name.
Color parseColor(std::string_view text) {
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        return parseColor(text.substr(0, slash)).withAlpha(parseFloat(text.substr(slash + 1)));
    }
    if (text.starts_with('#')) return parseHexColor(text);
    const Asset<Palette> palette = Assets::load<Palette>("Palette", Assets::IfMissing::Silent);
    // At this point the text does not start with "#", so for an unknown name the call serves to
    // throw the error that quotes it.
    if (!palette || !palette->colors.has(text)) return parseHexColor(text);
    try {
        // An entry must be a hex colour itself. It cannot name another entry, so there are no
        // chains or circles to follow.
        return parseHexColor(palette->colors[text].asString());
    } catch (const std::exception& error) {
        // The template only names the colour; the fault is where the colour is given.
        fail("Palette.json: the colour {0}: {1}", printableText(text), error.what());
    }
}

void detail::readJsonInto(void* value, const Codec& codec, const Json& json) {
    ReadContext context;
    try {
        codec.read(value, json, context);
    } catch (const std::exception& error) {
        // With no key noted, the fault lies in the outermost value and the error goes on
        // unchanged. Otherwise a fault in `size` inside `frame` is reported as "frame.size: " and
        // the message.
        if (context.keys.empty()) throw;
        fail("{0}: {1}", join(context.keys, "."), error.what());
    }
}

namespace codec {

template <Plain T>
const Codec& plainCodec() {
    static constexpr PlainCodec<T> instance;
    return instance;
}

// The template's body is visible only in this source file, so other files can link only to the
// types listed here. A new plain type needs a `readPlain` overload and a line in this list.
template const Codec& plainCodec<bool>();
template const Codec& plainCodec<int>();
template const Codec& plainCodec<std::int64_t>();
template const Codec& plainCodec<float>();
template const Codec& plainCodec<double>();
template const Codec& plainCodec<std::string>();
template const Codec& plainCodec<Vec2>();
template const Codec& plainCodec<Vec3>();
template const Codec& plainCodec<Vec4>();
template const Codec& plainCodec<Quat>();
template const Codec& plainCodec<Color>();
template const Codec& plainCodec<LayerMask>();
template const Codec& plainCodec<Json>();

void refuse(std::string_view reason) {
    fail(reason);
}

int readEnum(const Json& json, const EnumTable& table) {
    // Anything but a string is read as the member's number, without a look into the table.
    if (!json.isString()) return json.asInt();
    if (const std::optional<int> value = table.parse(json.asString())) return *value;
    fail("\"{0}\" is not a member of {1}", json.asString(), table.typeName());
}

void readAt(std::string key, const Codec& codec, void* value, const Json& json, ReadContext& context) {
    // After an error the key stays, for the text that reports it.
    context.keys.push_back(std::move(key));
    codec.read(value, json, context);
    context.keys.pop_back();
}

// Goes by the keys of the JSON, so a field that is not mentioned keeps its value. For a node, or
// under strict reading, a key must match a field's name exactly or it is an error. Otherwise
// letter case may differ and unknown keys are skipped.
void readRecord(void* record, const ClassInfo& type, const Json& json, ReadContext& context) {
    for (const auto& [key, value] : json.members()) {
        const FieldInfo* field = findField(type, key, true);
        if (!field && (context.node || StrictReading::isActive()))
            fail("{0} has no field \"{1}\"", type.name, key);
        if (!field) {
            field = findField(type, key, false);
            // A name in another letter case stands for the member only where the exact name does not.
            if (field && json.has(field->name)) continue;
        }
        if (field) readAt(key, *field->codec, field->in(record), value, context);
    }
}

void writeRecord(const void* record, const ClassInfo& type, JsonWriter& writer) {
    writer.beginObject();
    for (const FieldInfo& field : type.fields) {
        writer.key(field.name);
        field.codec->write(field.in(record), writer);
    }
    writer.endObject();
}

// Both records must be of the class `type`. The clone map is passed down for the codecs of fields
// that refer to objects.
void copyRecord(void* to, const void* from, const ClassInfo& type, const CloneMap& clones) {
    for (const FieldInfo& field : type.fields) field.codec->copy(field.in(to), field.in(from), clones);
}

}  // namespace codec

}  // namespace starwake
