#pragma once

#include "engine/Core.h"

namespace starwake {

/// The battle clock: the scaled time since the war started, so it stands still during a pause.
class WarTimer : public Component {
public:
    static inline Handle<WarTimer> instance;

    /// The war time of `instance`; throws when there is no war.
    static float now() { return instance->seconds_; }

    float TimePassedInWar() const { return seconds_; }
    void Reset() { seconds_ = 0; }

    void onCreate() override { instance = this; }
    void update() override { seconds_ += Time::delta(); }

private:
    float seconds_ = 0;
};

}  // namespace starwake
