/*
 * Runs the engine frame by frame and returns it to its starting state. Services register work for
 * a phase through static `FrameHook` objects, and each frame calls those phases at fixed points
 * between the component hooks and the routines.
 */
#include "engine/system/Frame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/assets/Templates.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

struct Hook {
    int order;
    void (*work)();
};

// Each phase's hooks, kept sorted by their order.
std::vector<Hook>& hooksOf(FramePhase phase) {
    // Created on first use, because hooks in other files may register before this file's own
    // statics are set up.
    static std::map<FramePhase, std::vector<Hook>> hooks;
    return hooks[phase];
}

void runPhase(FramePhase phase) {
    for (const Hook& hook : hooksOf(phase)) runLogged("an engine service", hook.work);
}

}  // namespace

FrameHook::FrameHook(FramePhase phase, int order, void (*work)()) {
    std::vector<Hook>& hooks = hooksOf(phase);
    // Finds the first hook whose order is not lower: either a duplicate or the place where
    // inserting keeps the list sorted.
    const auto place = std::ranges::lower_bound(hooks, order, {}, &Hook::order);
    if (place != hooks.end() && place->order == order) {
        // Static construction: no log exists yet, and an exception would end the program less clearly.
        std::fprintf(stderr, "Two frame hooks of phase %d share the order %d.\n", static_cast<int>(phase),
                     order);
        std::abort();
    }
    hooks.insert(place, {order, work});
}

Application& application() {
    static Application instance;
    return instance;
}

void runFrame() {
    // Runs before the clock advances, so this work still sees the previous frame's time.
    runPhase(FramePhase::Deliver);
    engineClock.beginFrame();
    Lifecycle::runStarts();

    // May run several times in one frame or not at all, depending on the time still uncovered.
    while (engineClock.takeFixedStep()) {
        engineClock.inFixedStep = true;
        Lifecycle::runHook(ClassInfo::FixedUpdate);
        runPhase(FramePhase::Physics);
        Routines::resume(Wait::Kind::FixedStep);
        engineClock.inFixedStep = false;
    }

    runPhase(FramePhase::Input);
    Lifecycle::runHook(ClassInfo::Update);
    Routines::runDueCalls();
    Routines::resume(Wait::Kind::Frame);
    runPhase(FramePhase::Animate);
    Lifecycle::runHook(ClassInfo::LateUpdate);
    Routines::resume(Wait::Kind::EndOfFrame);
    Lifecycle::endFrame();
    runPhase(FramePhase::Present);
}

void resetEngine() {
    // The scene goes first, while routines, services, templates and the clock are still there for
    // whatever its destruction calls.
    Lifecycle::destroyScene();
    Routines::reset();
    runPhase(FramePhase::Reset);
    Templates::forget();
    engineClock = {};
    application() = {};
}

}  // namespace starwake
