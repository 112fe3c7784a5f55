#pragma once

#include "engine/math/Math.h"

union SDL_Event;

namespace starwake {

/// Passes one event of the window on to `Input`, the scene or the application. `windowSize` is in the units
/// of mouse positions, which on a dense screen are larger than pixels.
void handleWindowEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace starwake
