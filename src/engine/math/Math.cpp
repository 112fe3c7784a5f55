/*
 * Interpolation, angles and rotations on glm's vectors and quaternions. Much of it rests on
 * `normalized` giving zero for a vector too short to have a direction: the functions test for that
 * and fall back to a plain result instead of dividing by zero. The rotation functions build on
 * each other, with rotationBetween and aroundAxis at the base, and the angle functions share
 * `wrap` and `angleBetween`.
 */
#include "engine/math/Math.h"

#include <limits>

namespace starwake {

namespace {

Vec3 anyPerpendicular(Vec3 direction) {
    // The cross product with up shrinks to nothing as the direction nears the vertical, so right
    // takes its place there.
    return normalized(cross(std::abs(direction.y) < 0.9f ? axis::up : axis::right, direction));
}

}  // namespace

Color lerpClamped(Color from, Color to, float t) {
    return {lerpClamped(from.r, to.r, t), lerpClamped(from.g, to.g, t), lerpClamped(from.b, to.b, t),
            lerpClamped(from.a, to.a, t)};
}

Quat lerpClamped(Quat from, Quat to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation. Flipping the sign takes the shorter way
    // and keeps the sum from vanishing.
    return glm::normalize(from * (1 - t) + (dot(from, to) < 0 ? -to : to) * t);
}

Quat slerpClamped(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Vec3 slerpClamped(Vec3 from, Vec3 to, float t) {
    const Vec3 start = normalized(from);
    if (start == Vec3(0) || normalized(to) == Vec3(0)) return lerpClamped(from, to, t);
    // Halfway from (1, 0, 0) to (0, 3, 0) this gives a vector at 45 degrees with length 2.
    return slerpClamped(Quat(), rotationBetween(from, to), t) * start *
           lerpClamped(length(from), length(to), t);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float way = distance(from, to);
    // The test for zero matters when maxStep is negative: the second test then fails, and the
    // division would be by zero.
    return way == 0 || way <= maxStep ? to : from + (to - from) / way * maxStep;
}

Vec3 clampLength(Vec3 v, float maxLength) {
    return lengthSquared(v) > maxLength * maxLength ? normalized(v) * maxLength : v;
}

// Uses the spring's exact solution, so with a resting target two steps of 0.01 seconds land where
// one of 0.02 does, up to rounding.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    return to + (offset + drift) * decay;
}

float wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // A tiny negative value can round up to the period itself, which becomes 0 here, as does
    // not-a-number.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it wraps to 340 and comes
    // out as -20.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float angleBetween(Vec3 a, Vec3 b) {
    // A zero vector can make the dot product -0, for which atan2 would answer 180 degrees; the
    // plain 0 makes it 0.
    return std::atan2(length(cross(a, b)), std::abs(dot(a, b)) > 0 ? dot(a, b) : 0.0f) * radiansToDegrees;
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // `w` is the cosine of half the angle. Its absolute value picks the shorter turn, at most 180
    // degrees.
    return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radiansToDegrees;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 around) {
    return dot(around, cross(from, to)) < 0 ? -angleBetween(from, to) : angleBetween(from, to);
}

Quat fromEuler(Vec3 degrees) {
    return aroundAxis(degrees.y, axis::up) * aroundAxis(degrees.x, axis::right) *
           aroundAxis(degrees.z, axis::forward);
}

Vec3 toEuler(Quat rotation) {
    const Vec3 forward = rotation * axis::forward;
    const Vec3 right = rotation * axis::right;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * axis::up).y);
    } else {
        // Straight up or down, where heading and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const auto positive = [](float angle) {
        // Rounding noise just below zero would otherwise come out as nearly 360.
        return std::abs(angle) < 1e-6f ? 0 : wrap(angle * radiansToDegrees, 360);
    };
    return {positive(radians.x), positive(radians.y), positive(radians.z)};
}

Quat aroundAxis(float degrees, Vec3 around) {
    const Vec3 direction = normalized(around);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(degrees * degreesToRadians, direction);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = normalized(cross(up, z));
    // Looking along `up` leaves the roll open, so the shortest turn from forward is taken.
    if (x == Vec3(0)) return rotationBetween(axis::forward, z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    if (dot(from, to) < -0.999999f) return aroundAxis(180, anyPerpendicular(from));
    // Adding 1 to the cosine yields the half-angle quaternion once normalized. For opposite
    // vectors it would vanish, hence the half turn above; a zero vector gives no rotation.
    return glm::normalize(Quat(1 + dot(from, to), cross(from, to)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : slerpClamped(from, to, maxDegrees / angle);
}

int truncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, so what passes both tests fits an int.
    // Casting anything beyond is undefined.
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<int>(value);
}

}  // namespace starwake
