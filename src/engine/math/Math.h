#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// y is up, z forward, x right. Angles are degrees.
namespace starwake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // the default is no rotation; `rotation * vector` turns a vector
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

/// A colour with straight alpha, each part from 0 to 1. Templates write "#rrggbb", "#rrggbbaa", a name from
/// assets/Palette.json (with an optional alpha: "accent/0.5") or an array.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 0.92f, 0.016f, 1};
}  // namespace colors

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  // of length 1

    Vec3 at(float distanceAlong) const { return origin + direction * distanceAlong; }
};

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float lengthSquared(Vec2 v) {
    return dot(v, v);
}
inline float lengthSquared(Vec3 v) {
    return dot(v, v);
}

/// The vector at length 1, or zero when it is shorter than 0.00001.
template <glm::length_t N>
glm::vec<N, float> normalized(const glm::vec<N, float>& v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : glm::vec<N, float>(0);
}

/// Interpolation with t held between 0 and 1.
inline float lerpClamped(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec2 lerpClamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerpClamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}
Color lerpClamped(Color from, Color to, float t);
Quat lerpClamped(Quat from, Quat to, float t);
Quat slerpClamped(Quat from, Quat to, float t);
/// Turns the direction and interpolates the length.
Vec3 slerpClamped(Vec3 from, Vec3 to, float t);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 clampLength(Vec3 v, float maxLength);
/// A critically damped spring that reaches `to` in about `smoothTime`; the caller keeps `velocity`.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// `value` wrapped into [0, period).
float wrap(float value, float period);
/// The shortest turn from one angle to another, from -180 to 180.
float deltaAngle(float from, float to);
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);
float signedAngle(Vec3 from, Vec3 to, Vec3 around);

/// Turns about z, then x, then y. A positive y angle turns forward towards right.
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z) {
    return fromEuler(Vec3{x, y, z});
}
/// The inverse of `fromEuler`, each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat aroundAxis(float degrees, Vec3 around);
/// The rotation whose z axis is `forward`; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat rotationBetween(Vec3 from, Vec3 to);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

/// Adds, stopping at the ends of the type: counts read from a save may already stand at them.
template <std::integral T>
constexpr T addSaturating(T count, T amount) {
    T sum{};
    if (!__builtin_add_overflow(count, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Truncates towards zero, saturating at the ends of int; not-a-number gives 0.
int truncateToInt(float value);
/// Rounds to the nearest int, halves to the even one.
inline int roundToInt(float value) {
    return truncateToInt(std::nearbyint(value));
}

}  // namespace starwake
