#pragma once

#include <bit>

#include "engine/assets/Codec.h"

/// In a component's source file, inside the namespace: makes the class known to templates by its name.
#define REGISTER_COMPONENT(Class)         \
    static const bool registered##Class = \
        ::starwake::registerComponentClass(typeid(Class), ::starwake::classInfoOf<Class>)

namespace starwake {

/// What a class's `static void describe(Schema<T>&)` is given to declare its fields and bindable methods.
/// Templates, clones and JSON all go by that declaration: an undeclared member keeps its default in a clone.
/// A subclass with nothing to add needs no `describe` of its own.
///
/// A field may be bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color,
/// LayerMask, Json, an enumeration, a Handle, an Asset, a BoundSignal, a described record, a type with
/// `readJson`, or a std::optional, std::shared_ptr, std::vector, std::array, OrderedMap or std::map of those.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& info) : info_(info) {}

    /// Takes over the declarations of a base class.
    template <class Base>
    void base() {
        static_assert(std::is_base_of_v<Base, T>);
        const ClassInfo& inherited = classInfoOf<Base>();
        info_.bases.push_back(&inherited);
        for (const FieldInfo& field : inherited.fields) {
            // A member pointer is an offset, and converting it to the subclass adds the base's own.
            const auto inBase = std::bit_cast<char Base::*>(field.offset);
            info_.fields.push_back(
                {field.name, std::bit_cast<std::ptrdiff_t, char T::*>(inBase), field.codec});
        }
        info_.methods.insert(info_.methods.end(), inherited.methods.begin(), inherited.methods.end());
    }

    template <class Member, class Owner>
    void field(const char* name, Member Owner::*member) {
        info_.fields.push_back(
            {name, std::bit_cast<std::ptrdiff_t, Member T::*>(member), &codecOf<Member>()});
    }

    /// A method that buttons, clips, `Node::send` and the host can call. It takes one argument at most.
    template <class Result, class Owner, class... Argument>
    void method(const char* name, Result (Owner::*member)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        info_.methods.push_back({name, [member](Component& target, [[maybe_unused]] const Boxed& argument) {
                                     (static_cast<T&>(target).*
                                      member)(unbox<std::decay_t<Argument>>(argument)...);
                                 }});
    }

private:
    template <class Argument>
    static Argument unbox(const Boxed& argument) {
        if constexpr (std::same_as<Argument, Boxed>) {
            return argument;
        } else if constexpr (std::same_as<Argument, float>) {
            return argument.is<int>() ? static_cast<float>(argument.as<int>()) : argument.as<float>();
        } else {
            return argument.as<Argument>();
        }
    }

    ClassInfo& info_;
};

namespace detail {

template <class T, class Declarer>
void describeClass(ClassInfo& info, void (*describe)(Schema<Declarer>&)) {
    Schema<T> schema(info);
    if constexpr (std::same_as<T, Declarer>) {
        describe(schema);
    } else {
        schema.template base<Declarer>();
    }
}

template <class T>
ClassInfo buildClassInfo() {
    ClassInfo info;
    info.name = typeName(typeid(T));
    if constexpr (codec::Described<T>) describeClass<T>(info, &T::describe);
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T>) info.make = []() -> Component* { return new T; };
        // A hook that is still Component's own needs no place in the frame's lists.
        using Hook = void (Component::*)();
        info.overrides[ClassInfo::Update] = !requires {
            requires std::same_as<decltype(&T::update), Hook>;
        };
        info.overrides[ClassInfo::LateUpdate] = !requires {
            requires std::same_as<decltype(&T::lateUpdate), Hook>;
        };
        info.overrides[ClassInfo::FixedUpdate] = !requires {
            requires std::same_as<decltype(&T::fixedUpdate), Hook>;
        };
        info.overrides[ClassInfo::ContactStay] = !requires {
            requires std::same_as<decltype(&T::onContactStay), void (Component::*)(const Contact&)>;
            requires std::same_as<decltype(&T::onOverlapStay), void (Component::*)(Collider&)>;
        };
    }
    return info;
}

void readJsonInto(void* value, const Codec& codec, const Json& json);

}  // namespace detail

template <class T>
const ClassInfo& classInfoOf() {
    static const ClassInfo info = detail::buildClassInfo<T>();
    return info;
}

/// Reads a record, or any other type of field. A member matches by exact name, then ignoring case; missing
/// members keep their values and unknown ones are ignored. Null reads as an empty text, list or map and
/// leaves a nested record as it is. Throws an error that names the key for a value of the wrong kind.
template <class T>
void readJson(T& value, const Json& json) {
    detail::readJsonInto(&value, codecOf<T>(), json);
}

template <class T>
T fromJson(std::string_view text) {
    T value{};
    readJson(value, Json::parse(text));
    return value;
}

/// Compact JSON with the members in declaration order. Enumerations are numbers, but names as map keys.
template <class T>
std::string toJson(const T& value) {
    JsonWriter writer;
    codecOf<T>().write(&value, writer);
    return writer.text();
}

}  // namespace starwake
