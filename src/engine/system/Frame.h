#pragma once

namespace starwake {

/// The points of a frame at which the engine's services do their work, in the order they come.
enum class FramePhase {
    Deliver,  // between frames: answers of the host and of HTTP requests
    Physics,  // in each fixed step, after the components' `fixedUpdate`
    Input,    // before the components' `update`
    Animate,  // after `update` and the routines, before `lateUpdate`: tweens and clips
    Present,  // after `lateUpdate`: layout, visibility, particles, sound
    Reset,    // not part of a frame: the scene is gone and static state must go back to how it started
};

/// Declared at namespace scope, makes a function part of every frame:
/// `const FrameHook stepping(FramePhase::Animate, 10, stepTweens);`
/// Within a phase the hooks run by `order`, lowest first, whatever the order in which the program was linked;
/// two hooks of one phase may not share a number, and the program stops at its start if they do.
struct FrameHook {
    FrameHook(FramePhase phase, int order, void (*work)());
};

/// Runs one logic frame. Drawing is apart from it.
void runFrame();

/// Destroys the scene and the loaded templates and puts clocks, flags and services back to their start.
void resetEngine();

}  // namespace starwake
