#include "engine/system/Frame.h"

#include <map>

#include "engine/assets/Templates.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

std::vector<void (*)()>& hooksOf(FramePhase phase) {
    static std::map<FramePhase, std::vector<void (*)()>> hooks;
    return hooks[phase];
}

void runPhase(FramePhase phase) {
    for (const auto work : hooksOf(phase)) runLogged("an engine service", work);
}

}  // namespace

FrameHook::FrameHook(FramePhase phase, void (*work)()) {
    hooksOf(phase).push_back(work);
}

Application& application() {
    static Application instance;
    return instance;
}

void runFrame() {
    runPhase(FramePhase::Deliver);
    engineClock.beginFrame();
    Lifecycle::runStarts();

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
    Lifecycle::destroyScene();
    Routines::reset();
    runPhase(FramePhase::Reset);
    Templates::forget();
    engineClock = {};
    application() = {};
}

}  // namespace starwake
