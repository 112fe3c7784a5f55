#pragma once

#include "engine/math/Math.h"

union SDL_Event;

namespace starwake {

/// Passes one event of the window on to `Input`, the scene or the application. `windowSize` is in the units
/// of mouse positions, which on a dense screen are larger than pixels.
void handleWindowEvent(const SDL_Event& event, Vec2 windowSize);

/// Whether the window is hidden, minimised or without the focus, as its events last said.
bool windowInBackground();
/// As those events do, without the pause that they announce: for a measurement.
void setWindowInBackground(bool background);
/// Whether the window has asked to be painted again (uncovered, resized) since the last call.
bool takeRepaintRequest();

}  // namespace starwake
