/*
 * Builds number-only bus messages and empties used ones; the form that takes a node goes through
 * the plain float form.
 */
#include "framework/events/RvmMsg.h"

namespace starwake {

RvmMsg RvmMsg::ofInts(Evts name, int intP1, int intP2) {
    return {.name = name, .intP1 = intP1, .intP2 = intP2, .intP3 = 0};
}

RvmMsg RvmMsg::ofFloats(Evts name, int intP1, float floatP1, float floatP2) {
    return {.name = name, .intP1 = intP1, .intP2 = 0, .intP3 = 0, .floatP1 = floatP1, .floatP2 = floatP2};
}

RvmMsg RvmMsg::ofFloats(Evts name, Handle<Node> data, float floatP1, float floatP2) {
    RvmMsg message = ofFloats(name, 0, floatP1, floatP2);
    message.data = data;
    return message;
}

// The temporary is complete before it is assigned, so the kept members survive; the integers get
// -1 from their default initializers.
void RvmMsg::ClearData() {
    *this = {.name = name,
             .dataObj_6 = dataObj_6,
             .floatP1 = -1,
             .floatP2 = -1,
             .action1 = action1,
             .actionObj = actionObj};
}

}  // namespace starwake
