#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

/// The game's random numbers. Unseeded, they and the GUIDs are unpredictable; a seed reproduces both.
namespace starwake::Random {

void seed(std::uint64_t value);

/// From `from` up to but not including `to`; `from` when the two are equal.
int range(int from, int to);
/// Both ends included.
float range(float from, float to);
/// From 0 to 1.
float value();
Vec2 insideUnitCircle();
Vec3 insideUnitSphere();
Vec3 onUnitSphere();
Quat rotation();

/// 36 characters, lower case with hyphens.
std::string guid();

}  // namespace starwake::Random
