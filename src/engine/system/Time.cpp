/*
 * Keeps one shared clock that moves by an amount computed from the target frame rate and time
 * scale, not measured, and answers the Time functions from it.
 */
#include "engine/system/Time.h"

#include <algorithm>

#include "engine/system/Clock.h"

namespace starwake {

Clock engineClock;

void Clock::beginFrame() {
    constexpr float smoothing = 0.2f;
    ++frame;
    realDelta = 1.0f / targetFrameRate;
    delta = realDelta * scale;
    // Moves a fifth of the way towards the new delta, but takes it whole at a pause or after one.
    smoothDelta = delta == 0 || smoothDelta == 0 ? delta : smoothDelta + (delta - smoothDelta) * smoothing;
    real += 1.0 / targetFrameRate;
    scaled += double(scale) / targetFrameRate;
}

bool Clock::takeFixedStep() {
    constexpr double step = 0.02, slack = 1e-7;
    // Each true hands out 0.02 seconds of scaled time, so a frame at 25 per second yields two
    // steps. The slack keeps rounding from delaying a step.
    if (scale == 0 || stepped + step > scaled + slack) return false;
    stepped += step;
    return true;
}

namespace Time {

float delta() {
    return engineClock.inFixedStep ? fixedDelta : engineClock.delta;
}
float smoothDelta() {
    return engineClock.smoothDelta;
}
float realDelta() {
    return engineClock.realDelta;
}
float now() {
    return static_cast<float>(engineClock.scaled);
}
float real() {
    return static_cast<float>(engineClock.real);
}
std::int64_t frame() {
    return engineClock.frame;
}
float scale() {
    return engineClock.scale;
}
void setScale(float scale) {
    engineClock.scale = std::clamp(scale, 0.0f, 100.0f);
}
int targetFrameRate() {
    return engineClock.targetFrameRate;
}
void setTargetFrameRate(int framesPerSecond) {
    // beginFrame divides by this rate, so it must stay above zero.
    engineClock.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

}  // namespace Time

}  // namespace starwake
