#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. Every logic frame lasts exactly 1 / target frame rate of real time.
namespace starwake::Time {

inline constexpr float fixedDelta = 0.02f;

/// The scaled time of this frame; `fixedDelta` inside a fixed step.
float delta();
/// The scaled frame time averaged over the last few frames; 0 while the time scale is 0.
float smoothDelta();
float realDelta();
/// Scaled time since start-up; it stands still while the time scale is 0.
float now();
/// Real time since start-up.
float real();
std::int64_t frame();

float scale();
void setScale(float scale);
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

}  // namespace starwake::Time
