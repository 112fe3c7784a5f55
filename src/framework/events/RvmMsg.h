#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Boxed.h"
#include "engine/scene/Handle.h"
#include "framework/events/Evts.h"

namespace starwake {

class Node;

/// A bus message: a number and whatever payload its sender fills in, named in the order below.
///
///     broadcast({.name = Evts::MsgStr_Dead, .data = node(), .dataObj = this, .intP1 = shotId});
///
/// All receivers share the one instance. Reading a payload that the message lacks throws.
struct RvmMsg {
    Evts name{};
    Handle<Node> data{};
    Boxed dataObj{};
    Boxed dataObj_0{};
    Boxed dataObj_1{};
    Boxed dataObj_2{};
    Boxed dataObj_3{};
    Boxed dataObj_4{};
    Boxed dataObj_5{};
    Boxed dataObj_6{};
    std::string dataStr{};
    int intP1 = -1;
    int intP2 = -1;
    int intP3 = -1;
    float floatP1 = 0;
    float floatP2 = 0;
    std::function<void()> action{};
    std::function<void()> action1{};
    std::function<void(const Boxed&)> actionObj{};
    std::function<void(const std::string&)> actionStr{};
    std::vector<Boxed> dataObjs{};

    // These three forms leave the other integers at 0, not at -1.
    static RvmMsg ofInts(Evts name, int intP1, int intP2);
    static RvmMsg ofFloats(Evts name, int intP1, float floatP1, float floatP2);
    static RvmMsg ofFloats(Evts name, Handle<Node> data, float floatP1, float floatP2);

    /// Empties the payload, all but `dataObj_6`, `action1` and `actionObj`; numbers become -1.
    void ClearData();
};

}  // namespace starwake
