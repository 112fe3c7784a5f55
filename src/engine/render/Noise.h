#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace starwake {

/// Scrambles two numbers into one.
constexpr std::uint32_t mixBits(std::uint32_t a, std::uint32_t b) {
    std::uint32_t bits = a * 0x9e3779b1u + b * 0x85ebca77u + 0x27d4eb2fu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return bits ^ bits >> 15;
}

/// Random numbers for looks only. The same seed gives the same numbers, and the game's own are left alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : seed_(seed) {}

    /// From 0 to 1.
    float share() { return static_cast<float>(mixBits(seed_, ++throws_) >> 8) / (1 << 24); }
    /// From -1 to 1.
    float either() { return share() * 2 - 1; }
    float between(Vec2 range) { return range.x + (range.y - range.x) * share(); }

    /// A direction at most `spread` degrees away from the z axis.
    Vec3 direction(float spread = 180) {
        const float z = between({std::cos(spread * degreesToRadians), 1});
        const float around = share() * 2 * pi;
        const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
        return {std::cos(around) * radius, std::sin(around) * radius, z};
    }

private:
    std::uint32_t seed_;
    std::uint32_t throws_ = 0;
};

}  // namespace starwake
