#pragma once

#include "engine/Core.h"

namespace starwake {

class Light;

/// Switches between the lights below it by their nodes' names; each screen has one of its own.
class LightCtrl : public Component {
public:
    static inline Handle<LightCtrl> instance;

    /// Leaves only that light on; none, when there is no light of that name.
    void OpenLight(const std::string& name);
    void CloseAll();

    void onCreate() override { instance = this; }
    void start() override { gatherOnce(); }

private:
    void gatherOnce();

    OrderedMap<std::string, Handle<Light>> lights_;
};

}  // namespace starwake
