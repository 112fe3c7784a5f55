#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Boxed.h"
#include "engine/scene/Component.h"

namespace starwake {

class Codec;

struct FieldInfo {
    std::string name;
    std::ptrdiff_t offset;  // from the start of the class that the list belongs to
    const Codec* codec;

    void* in(void* owner) const { return static_cast<char*>(owner) + offset; }
    const void* in(const void* owner) const { return static_cast<const char*>(owner) + offset; }
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&, const Boxed&)> call;
};

/// What a class has declared about itself, inherited declarations included.
struct ClassInfo {
    enum Hook { Update, LateUpdate, FixedUpdate, ContactStay, HookCount };

    std::string name;
    std::vector<const ClassInfo*> bases;
    std::vector<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    Component* (*make)() = nullptr;
    bool overrides[HookCount] = {};

    mutable std::vector<Component*> instances;  // those in the scene
    mutable std::vector<int> castOffsets;       // see `componentCast`

    /// Whether this is the class of that name, or has declared it as a base.
    bool isKindOf(std::string_view className) const;
    const MethodInfo* findMethod(std::string_view methodName) const;
};

/// A class's name without its namespace.
std::string typeName(const std::type_info& type);

/// Defined in Schema.h.
template <class T>
const ClassInfo& classInfoOf();

/// Makes a component class known to templates; see `REGISTER_COMPONENT`.
bool registerComponentClass(const std::type_info& type, const ClassInfo& (*info)());
const ClassInfo* findComponentClass(std::string_view name);

namespace detail {

/// One class or interface that components are searched by. Whether a component class is one, and where in
/// the object, is found out once for each pair.
class TypeQuery {
public:
    explicit TypeQuery(void* (*cast)(Component*));

    void* operator()(Component* component) const {
        const std::vector<int>& offsets = component->classInfo().castOffsets;
        const int offset = index_ < offsets.size() ? offsets[index_] : unknown;
        if (offset == unrelated) return nullptr;
        return offset == unknown ? learn(component) : reinterpret_cast<char*>(component) + offset;
    }

private:
    static constexpr int unknown = std::numeric_limits<int>::min();
    static constexpr int unrelated = unknown + 1;

    void* learn(Component* component) const;

    void* (*cast_)(Component*);
    std::size_t index_;
};

template <class T>
const TypeQuery& typeQuery() {
    static const TypeQuery query([](Component* component) -> void* { return dynamic_cast<T*>(component); });
    return query;
}

}  // namespace detail

/// A quick `dynamic_cast` for components.
template <class T>
T* componentCast(Component* component) {
    return component ? static_cast<T*>(detail::typeQuery<T>()(component)) : nullptr;
}

namespace detail {
template <class T>
std::vector<Handle<T>> handlesOf(const std::vector<Component*>& components) {
    std::vector<Handle<T>> handles;
    handles.reserve(components.size());
    for (Component* component : components) handles.emplace_back(componentCast<T>(component));
    return handles;
}
}  // namespace detail

}  // namespace starwake
