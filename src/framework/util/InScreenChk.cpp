/*
 * Polls the node's position in every fixed step and calls a callback only when the answer differs
 * from `isScreen`.
 */
#include "framework/util/InScreenChk.h"

#include "engine/render/Camera.h"

namespace starwake {

void InScreenChk::onEnable() {
    onVisibilityChanged(isInViewport());
}

void InScreenChk::fixedUpdate() {
    if (isInViewport() != isScreen) onVisibilityChanged(!isScreen);
}

void InScreenChk::onVisibilityChanged(bool visible) {
    isScreen = visible;
    // The callback is copied before the call, so it may replace or clear its own field.
    if (const auto report = visible ? OnBecameVisibleEvt : OnBecameInvisibleEvt) report();
}

bool InScreenChk::isInViewport() const {
    const Handle<Camera> camera = Camera::main();
    // Without a camera the last answer stands, so no change is reported.
    if (!camera) return isScreen;  // between two screens
    const Vec3 point = camera->worldToViewport(node().position());
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

REGISTER_COMPONENT(InScreenChk);

}  // namespace starwake
