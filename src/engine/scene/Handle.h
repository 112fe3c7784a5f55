#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace starwake {

class Object;

namespace detail {
/// Outlives the objects that use it in turn. Its generation is the instance id of the present one.
struct Slot {
    int generation = 0;
    Object* object = nullptr;
};
[[noreturn]] void throwEmptyHandle();
}  // namespace detail

/// Anything that a `Handle` can refer to: nodes, components, and plain classes that derive from it.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Positive, and never used twice in a run.
    int instanceId() const { return instanceId_; }

protected:
    /// Makes every handle to this object read as none, ahead of the destructor.
    void expireHandles();

private:
    template <class>
    friend class Handle;

    detail::Slot* slot_;
    int instanceId_;
};

/// A weak reference. It reads as none once its target is destroyed, and using none throws. `T` is an
/// `Object`, or an interface that one implements; it may be only declared where the handle is stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) {
        const Object* object;
        if constexpr (std::derived_from<U, Object>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (!object) return;
        target_ = target;
        slot_ = object->slot_;
        generation_ = object->instanceId_;
    }

    template <class U>
    requires(!std::is_const_v<U> && std::is_class_v<U> && std::convertible_to<U*, T*>) Handle(U& target)
        : Handle(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target_(other.get()), slot_(other.slot_), generation_(other.generation_) {}

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) detail::throwEmptyHandle();
        return target;
    }

    Object* object() const { return get() ? slot_->object : nullptr; }
    /// The target's instance id, also after it is destroyed; 0 for a handle that never had one.
    int id() const { return generation_; }

    /// The same target as another class or interface, or none.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(object());
    }

    /// Handles are equal when they have the same live target, or both read as none.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return object() == other.object();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !get(); }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    const detail::Slot* slot_ = nullptr;
    int generation_ = 0;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Wraps a callback so that it does nothing once `owner` is destroyed; it may then capture `this`.
template <class Call>
auto guarded(Handle<Object> owner, Call call) {
    return [owner, call = std::move(call)](auto&&... arguments) {
        if (owner) call(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace starwake
