#pragma once

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Signal.h"
#include "engine/system/OrderedMap.h"
#include "engine/system/Strings.h"

// How each type of field is read from JSON, written to it and copied to a clone. The game declares its
// fields through Schema.h and does not use this directly.
namespace starwake {

/// Where a value is being read.
struct ReadContext {
    /// The node whose component is being read; null for a record. Only templates hold references, and only
    /// they refuse unknown members.
    Node* node = nullptr;
    /// The keys that lead to the value, for error texts.
    std::vector<std::string> keys;
};

/// Maps the objects of a cloned subtree to their copies.
class CloneMap {
public:
    void add(const Object* original, Object* copy) { pairs_.emplace_back(original, copy); }
    void seal();
    /// The copy, or null for an object outside the subtree.
    Object* find(const Object* original) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

class Codec {
public:
    virtual void read(void* value, const Json& json, ReadContext& context) const = 0;
    virtual void write(const void* value, JsonWriter& writer) const = 0;
    virtual void copy(void* to, const void* from, const CloneMap& clones) const = 0;
    /// For a field that the template leaves out: a reference takes the node that is named after it.
    virtual void bindByName(void* value, std::string_view fieldName, Node& node) const = 0;

protected:
    ~Codec() = default;
};

template <class T>
const Codec& codecOf();

namespace codec {

template <class T>
concept Described = requires {
    &T::describe;
};
/// A type with a JSON form of its own: `void readJson(const Json&)`, and optionally
/// `void writeJson(JsonWriter&) const`.
template <class T>
concept SelfReading = requires(T value, const Json& json) {
    value.readJson(json);
};
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color> ||
    std::same_as<T, LayerMask> || std::same_as<T, Json>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Bound = requires(T signal) {
    signal.calls.push_back(MethodCall{});
};
template <class T, template <class...> class Template>
inline constexpr bool is = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool is<Template<Arguments...>, Template> = true;
template <class T>
inline constexpr bool isArray = false;
template <class T, std::size_t N>
inline constexpr bool isArray<std::array<T, N>> = true;

/// Defined for bool, int, std::int64_t, float, double and the other plain types.
template <Plain T>
const Codec& plainCodec();

int readEnum(const Json& json, const EnumTable& table);
void readRecord(void* record, const ClassInfo& type, const Json& json, ReadContext& context);
void writeRecord(const void* record, const ClassInfo& type, JsonWriter& writer);
void copyRecord(void* to, const void* from, const ClassInfo& type, const CloneMap& clones);
void readAt(std::string key, const Codec& codec, void* value, const Json& json, ReadContext& context);
/// The node, or with a query its component, that a template's reference names; null for JSON null.
Object* readReference(const Json& json, const detail::TypeQuery* query, ReadContext& context);
Object* findNamedAfter(std::string_view fieldName, const detail::TypeQuery* query, Node& node);
std::vector<MethodCall> readCalls(const Json& json, ReadContext& context);
[[noreturn]] void refuse(std::string_view reason);

template <class Key>
Key readKey(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else if constexpr (NamedEnum<Key>) {
        const auto key = parseEnum<Key>(text);
        if (!key) refuse("not a member of the enumeration");
        return *key;
    } else {
        // Only as it is written, so that no two keys of a map ("1" and "01") stand for one entry.
        const int key = parseInt(text);
        if (text != std::to_string(key)) refuse("a number as a key is written in plain digits");
        return static_cast<Key>(key);
    }
}

template <class T>
const detail::TypeQuery* queryFor(const Handle<T>&) {
    if constexpr (std::same_as<T, Node>) {
        return nullptr;
    } else {
        return &detail::typeQuery<T>();
    }
}

template <class T>
void assign(Handle<T>& handle, Object* target) {
    if constexpr (std::derived_from<T, Object>) {
        handle = static_cast<T*>(target);
    } else {
        handle = dynamic_cast<T*>(target);
    }
}

template <class T>
class CodecFor final : public Codec {
public:
    void read(void* place, const Json& json, ReadContext& context) const override {
        T& value = *static_cast<T*>(place);
        if constexpr (SelfReading<T>) {
            value.readJson(json);
        } else if constexpr (NamedEnum<T>) {
            value = static_cast<T>(readEnum(json, enumTable(T{})));
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(json.asInt());
        } else if constexpr (detail::isHandle<T>) {
            assign(value, readReference(json, queryFor(value), context));
        } else if constexpr (Bound<T>) {
            value.calls = readCalls(json, context);
        } else if constexpr (is<T, std::optional>) {
            value.reset();
            if (!json.isNull()) codecOf<typename T::value_type>().read(&value.emplace(), json, context);
        } else if constexpr (is<T, std::shared_ptr>) {
            using Target = typename T::element_type;
            value.reset();
            if (json.isNull()) return;
            if constexpr (AssetType<Target>) {
                if (!json.asString().empty()) value = Assets::load<Target>(json.asString());
            } else {
                value = std::make_shared<Target>();
                codecOf<Target>().read(value.get(), json, context);
            }
        } else if constexpr (is<T, std::vector> || isArray<T>) {
            const std::vector<Json> items = json.isNull() ? std::vector<Json>() : json.items();
            value = T();
            if constexpr (!isArray<T>) value.resize(items.size());
            for (std::size_t i = 0; i < items.size() && i < value.size(); ++i) {
                typename T::value_type item{};
                readAt(std::to_string(i), codecOf<decltype(item)>(), &item, items[i], context);
                value[i] = std::move(item);
            }
        } else if constexpr (Map<T>) {
            value.clear();
            if (json.isNull()) return;
            for (const auto& [key, item] : json.members()) {
                const auto read = readKey<typename T::key_type>(key);
                // Of two keys that name one entry, such as an enumeration's name and its number, neither
                // can be told to be the one meant.
                if (value.contains(read))
                    refuse(formatText("\"{0}\" names an entry given before", printableText(key)));
                readAt(key, codecOf<typename T::mapped_type>(), &value[read], item, context);
            }
        } else {
            static_assert(Described<T>, "this type cannot be a field");
            readRecord(place, classInfoOf<T>(), json, context);
        }
    }

    void write(const void* place, JsonWriter& writer) const override {
        [[maybe_unused]] const T& value = *static_cast<const T*>(place);
        if constexpr (requires { value.writeJson(writer); }) {
            value.writeJson(writer);
        } else if constexpr (std::is_enum_v<T>) {
            writer.integer(static_cast<int>(value));
        } else if constexpr (SelfReading<T> || detail::isHandle<T> || Bound<T> || isAsset()) {
            refuse("this type has no written form");
        } else if constexpr (is<T, std::optional> || is<T, std::shared_ptr>) {
            if (!value) return writer.null();
            codecOf<std::remove_cvref_t<decltype(*value)>>().write(&*value, writer);
        } else if constexpr (is<T, std::vector> || isArray<T>) {
            writer.beginArray();
            for (const auto& item : value) codecOf<typename T::value_type>().write(&item, writer);
            writer.endArray();
        } else if constexpr (Map<T>) {
            writer.beginObject();
            for (const auto& [key, item] : value) {
                writer.key(toText(key));
                codecOf<typename T::mapped_type>().write(&item, writer);
            }
            writer.endObject();
        } else {
            writeRecord(place, classInfoOf<T>(), writer);
        }
    }

    void copy(void* toPlace, const void* fromPlace, const CloneMap& clones) const override {
        [[maybe_unused]] T& to = *static_cast<T*>(toPlace);
        [[maybe_unused]] const T& from = *static_cast<const T*>(fromPlace);
        if constexpr (SelfReading<T> || std::is_enum_v<T> || isAsset()) {
            to = from;
        } else if constexpr (detail::isHandle<T>) {
            to = from;
            if (Object* inside = clones.find(from.object())) assign(to, inside);
        } else if constexpr (Bound<T>) {
            to.calls = from.calls;
            for (MethodCall& call : to.calls) {
                if (Object* inside = clones.find(call.target.object())) assign(call.target, inside);
            }
        } else if constexpr (is<T, std::optional>) {
            to.reset();
            if (from) codecOf<typename T::value_type>().copy(&to.emplace(), &*from, clones);
        } else if constexpr (is<T, std::shared_ptr>) {
            to = from ? std::make_shared<typename T::element_type>() : nullptr;
            if (from) codecOf<typename T::element_type>().copy(to.get(), from.get(), clones);
        } else if constexpr (is<T, std::vector> || isArray<T>) {
            if constexpr (Plain<typename T::value_type>) {
                to = from;
            } else {
                if constexpr (!isArray<T>) to.resize(from.size());
                const Codec& items = codecOf<typename T::value_type>();
                for (std::size_t i = 0; i < from.size(); ++i) items.copy(&to[i], &from[i], clones);
            }
        } else if constexpr (Map<T>) {
            to.clear();
            for (const auto& [key, item] : from)
                codecOf<typename T::mapped_type>().copy(&to[key], &item, clones);
        } else {
            copyRecord(toPlace, fromPlace, classInfoOf<T>(), clones);
        }
    }

    void bindByName(void* place, std::string_view fieldName, Node& node) const override {
        if constexpr (detail::isHandle<T>) {
            T& value = *static_cast<T*>(place);
            assign(value, findNamedAfter(fieldName, queryFor(value), node));
        }
    }

private:
    static constexpr bool isAsset() {
        return requires {
            requires AssetType<typename T::element_type>;
        };
    }
};

}  // namespace codec

template <class T>
const Codec& codecOf() {
    if constexpr (codec::Plain<T>) {
        return codec::plainCodec<T>();
    } else {
        static constexpr codec::CodecFor<T> instance;
        return instance;
    }
}

/// Reads a colour as templates write it; throws for anything else.
Color parseColor(std::string_view text);

}  // namespace starwake
