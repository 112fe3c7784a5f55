#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Boxed.h"

namespace starwake {

class Component;
struct MethodInfo;

/// A list of callbacks. While it is being raised a callback may add or remove callbacks, itself included:
/// those that were there at the start are called. An exception passes to whoever raised it.
template <class... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;

    /// Answers an id for `remove`.
    int add(Callback callback) {
        listeners_.push_back({++lastId_, std::make_shared<Callback>(std::move(callback))});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void operator()(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) (*listener.callback)(arguments...);
    }

private:
    struct Listener {
        int id;
        std::shared_ptr<Callback> callback;
    };

    std::vector<Listener> listeners_;
    int lastId_ = 0;
};

/// A template's call of a declared method of a component.
struct MethodCall {
    Handle<Component> target;
    const MethodInfo* method = nullptr;
    Boxed argument;  // when empty, the method gets the event's own value

    /// Does nothing when the target is gone.
    void operator()(const Boxed& eventValue = {}) const;
};

/// A signal that can be a template field. The template's calls come first and are copied to clones;
/// callbacks added by code are not, and `clear` removes only those.
template <class... Arguments>
class BoundSignal : public Signal<Arguments...> {
    static_assert(sizeof...(Arguments) <= 1);

public:
    std::vector<MethodCall> calls;

    void operator()(Arguments... arguments) const {
        const Signal<Arguments...> callbacks = *this;  // a call may remove them, by closing their panel
        for (const MethodCall& call : std::vector(calls)) call(Boxed(arguments)...);
        callbacks(arguments...);
    }
};

}  // namespace starwake
