/*
 * Two debugging components: one subscribes to the default topic when it starts and tallies what
 * arrives, the other rewrites its text with the mouse position in every update.
 */
#include "framework/util/DebugAids.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace starwake {

void EvtsCounter::start() {
    listenOn(EventBus::DefaultTopic, this);
}

REGISTER_COMPONENT(EvtsCounter);

void DebugCode::describe(Schema<DebugCode>& s) {
    s.field("text", &DebugCode::text);
}

void DebugCode::update() {
    text->setText(toText(Vec3(Camera::main()->screenToViewport(Input::mousePosition()), 0)));
}

REGISTER_COMPONENT(DebugCode);

}  // namespace starwake
