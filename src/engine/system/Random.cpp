/*
 * Draws all game numbers from one generator, so each call shifts what later calls return and a
 * seeded run repeats only if the calls come in the same order. GUIDs come from a second generator
 * once seed() has run, and from OpenSSL before that.
 */
#include "engine/system/Random.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <random>

#include "engine/system/Log.h"

namespace starwake::Random {

namespace {

std::uint64_t unpredictableBits() {
    std::uint64_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1)
        fail("no source of random bytes");
    return bits;
}

std::mt19937_64& numbers() {
    static std::mt19937_64 generator(unpredictableBits());
    return generator;
}

/// Apart from the numbers, so that asking for a GUID does not change the play.
std::optional<std::mt19937_64> seededGuids;

}  // namespace

void seed(std::uint64_t value) {
    numbers().seed(value);
    // The inverted seed keeps the GUIDs from repeating the number sequence.
    seededGuids.emplace(~value);
}

int range(int from, int to) {
    // Taken in 64 bits, since the distance between two ints can overflow an int. A reversed range
    // counts down: range(5, 2) gives 5, 4 or 3.
    const std::int64_t span = std::int64_t(to) - from;
    if (span == 0) return from;
    const auto step = static_cast<std::int64_t>(numbers()() % std::abs(span));
    return static_cast<int>(span > 0 ? from + step : from - step);
}

float range(float from, float to) {
    return from + (to - from) * value();
}

float value() {
    constexpr int bits = 24;
    // A float holds 24 bits exactly; dividing by the largest such number makes 1 itself reachable.
    return static_cast<float>(numbers()() >> (64 - bits)) / ((1 << bits) - 1);
}

Vec2 insideUnitCircle() {
    const float angle = range(0.0f, 2 * pi);
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vec3 onUnitSphere() {
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat rotation() {
    const Vec3 forward = onUnitSphere();
    return lookRotation(forward) * aroundAxis(range(0.0f, 360.0f), axis::forward);
}

std::string guid() {
    const auto draw = [] { return seededGuids ? (*seededGuids)() : unpredictableBits(); };
    const std::uint64_t high = draw(), low = draw();
    // The fixed 4 and the bits 10 atop the fourth group mark a random (version 4) UUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace starwake::Random
