#pragma once

#include <functional>

#include "engine/Core.h"

namespace starwake {

/// A gate that opens at most once in `ttl` seconds, on whatever clock its caller always passes.
struct CDer {
    float ttl;
    float et = 0;  // the gate is open after this time

    explicit CDer(float ttl) : ttl(ttl) {}

    void CD(float now) { et = now + ttl; }

    template <class Action>
    void Try2Func(Action&& action, float now) {
        if (now <= et) return;
        action();
        CD(now);
    }
};

/// Counts scaled time up to a limit and reports the count in every frame.
class CDCounter : public Component {
public:
    float ttl = 0;
    std::function<void(float)> func;
    float result = 0;  // seconds counted
    bool running = false;

    /// A counter that is still running goes on from its present count.
    static void Play(Handle<Node> root, float ttl, std::function<void(float)> func);

    void update() override;
};

}  // namespace starwake
