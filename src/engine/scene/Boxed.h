#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"

namespace starwake {

namespace detail {
template <class T>
inline constexpr bool isHandle = false;
template <class T>
inline constexpr bool isHandle<Handle<T>> = true;
}  // namespace detail

/// A value of any type, or nothing: a message's payload, a method's argument. Reading it as the wrong type
/// throws. Enumerations are kept as int, texts as std::string, and handles read as any class of their target.
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}
    Boxed(const char* text) : value_(std::string(text)) {}
    Boxed(std::string_view text) : value_(std::string(text)) {}

    template <class T>
    requires(!std::same_as<T, Boxed>) Boxed(T value) {
        if constexpr (std::is_enum_v<T>) {
            value_ = static_cast<int>(value);
        } else if constexpr (detail::isHandle<T>) {
            value_ = Handle<Object>(value.object());
        } else if constexpr (std::is_convertible_v<T, Object*>) {
            value_ = Handle<Object>(value);
        } else {
            value_ = std::move(value);
        }
    }

    template <class T>
    Boxed(std::optional<T> value) : Boxed(value ? Boxed(std::move(*value)) : Boxed()) {}

    bool empty() const { return !value_.has_value(); }

    /// The value, if it is one of this type.
    template <class T>
    std::optional<T> tryAs() const {
        if constexpr (std::is_enum_v<T>) {
            if (const int* number = std::any_cast<int>(&value_)) return static_cast<T>(*number);
        } else if constexpr (detail::isHandle<T>) {
            if (const auto* handle = std::any_cast<Handle<Object>>(&value_)) {
                const T typed = handle->as<std::remove_pointer_t<decltype(T().get())>>();
                if (typed || !*handle) return typed;
            }
        } else if (const T* value = std::any_cast<T>(&value_)) {
            return *value;
        }
        return std::nullopt;
    }

    template <class T>
    bool is() const {
        return tryAs<T>().has_value();
    }

    /// The value. An empty box reads as a handle to none, and throws for every other type.
    template <class T>
    T as() const {
        if (auto value = tryAs<T>()) return std::move(*value);
        if constexpr (detail::isHandle<T>) {
            if (empty()) return {};
        }
        throwWrongType(typeid(T));
    }

    /// Texts, numbers and truth values as text; an empty text for nothing.
    std::string text() const;

private:
    [[noreturn]] void throwWrongType(const std::type_info& wanted) const;

    std::any value_;
};

}  // namespace starwake
