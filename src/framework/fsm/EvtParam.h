#pragma once

#include <memory>
#include <string>

#include "engine/scene/Boxed.h"
#include "engine/system/Log.h"
#include "engine/system/OrderedMap.h"

namespace starwake {

/// The values that travel from state to state. One dictionary is passed on and on, so a key stays until it
/// is overwritten.
class EvtParam : public OrderedMap<std::string, Boxed> {
public:
    void Put(const std::string& key, Boxed value) { (*this)[key] = std::move(value); }

    /// Throws when the key is missing or holds another type.
    template <class T>
    T Get(const std::string& key) const {
        const Boxed* value = find(key);
        if (!value) fail("The state parameters have no key \"{0}\"", key);
        return value->as<T>();
    }
};

using EvtParamPtr = std::shared_ptr<EvtParam>;

/// An event for the state machine.
template <class EventT>
struct FsmMsg {
    EventT evt{};
    EvtParamPtr evtParams{};  // may be null
};

}  // namespace starwake
