#pragma once

#include <map>

#include "framework/events/EventBus.h"

namespace starwake {

class Text;

/// Counts the messages of the default topic by number.
class EvtsCounter : public Component, public IEvtHandle {
public:
    std::map<Evts, std::int64_t> counter;

    void OnEvt(RvmMsg& msg) override { ++counter[msg.name]; }
    void start() override;
};

/// Shows where the mouse is in the main camera's viewport.
class DebugCode : public Component {
public:
    Handle<Text> text;

    static void describe(Schema<DebugCode>& s);

    void update() override;
};

}  // namespace starwake
