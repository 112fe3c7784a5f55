/*
 * Gathers the lights below the node by name, inactive ones included, and switches them through
 * their nodes' active state.
 */
#include "framework/scenery/LightCtrl.h"

#include "engine/render/Scenery.h"

namespace starwake {

void LightCtrl::OpenLight(const std::string& name) {
    // A call may come before start, so the lights are gathered here too; later calls find the map
    // filled.
    gatherOnce();
    CloseAll();
    if (const Handle<Light> light = lights_.valueOr(name)) light->node().setActive(true);
}

void LightCtrl::CloseAll() {
    for (const auto& [name, light] : lights_) light->node().setActive(false);
}

void LightCtrl::gatherOnce() {
    if (!lights_.empty()) return;
    for (const Handle<Light>& light : node().getAllInChildren<Light>(Inactive::Include)) {
        lights_.add(light->node().name(), light);
    }
}

REGISTER_COMPONENT(LightCtrl);

}  // namespace starwake
