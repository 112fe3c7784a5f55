#include "framework/fsm/Cooldowns.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

REGISTER_COMPONENT(WarTimer);

void CDCounter::Play(Handle<Node> root, float ttl, std::function<void(float)> func) {
    const Handle<CDCounter> counter = root->getOrAdd<CDCounter>();
    counter->func = std::move(func);
    counter->ttl = ttl;
    counter->running = true;
}

void CDCounter::update() {
    if (!running) return;
    if (result >= ttl) {
        running = false;
        result = 0;
        return;
    }
    result += Time::delta();
    // A copy, because the callback may restart the counter with another.
    if (const auto report = func) report(result);
}

REGISTER_COMPONENT(CDCounter);

}  // namespace starwake
