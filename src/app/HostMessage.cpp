/*
 * Spawns a box for each message and registers its text field and close method by name.
 */
#include "app/HostMessage.h"

#include "engine/ui/Text.h"

namespace starwake {

void HostMessage::describe(Schema<HostMessage>& s) {
    s.field("message", &HostMessage::message);
    s.method("close", &HostMessage::close);
}

REGISTER_COMPONENT(HostMessage);

void HostMessage::show(const std::string& text) {
    // Anything thrown here makes play()'s handler show the text through the window instead.
    spawn(named<"UI/HostMessage">())->get<HostMessage>()->message->text = text;
}

}  // namespace starwake
