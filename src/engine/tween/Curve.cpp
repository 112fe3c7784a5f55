/*
 * Shapes progress over time in two ways: eased() bends a progress from 0 to 1 by a named formula,
 * and Curve runs a smooth line through keys read from JSON. Most formulas are written for the slow
 * start, and out() and inOut() derive the other variants from them. readJson() accepts only rising
 * times, and evaluate() relies on that order for its search and its divisions.
 */
#include "engine/tween/Curve.h"

#include "engine/math/Math.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

using Shape = float (*)(float);

float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float back(float t) {
    constexpr float overshoot = 1.70158f;  // goes 10% beyond the end
    return t * t * ((overshoot + 1) * t - overshoot);
}

float out(Shape in, float t) {
    return 1 - in(1 - t);
}
float inOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall and three bounces, each half as long as the one before.
float bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    if (x < 2) return quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return quad(x - 2.25f) + 0.9375f;
    return quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float eased(Ease ease, float t) {
    // Makes both ends exact: OutElastic's formula alone would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return out(quad, t);
        case Ease::InOutQuad: return inOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return out(cubic, t);
        case Ease::InOutCubic: return inOut(cubic, t);
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return out(sine, t);
        case Ease::InOutSine: return inOut(sine, t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return out(expo, t);
        case Ease::InOutExpo: return inOut(expo, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return out(back, t);
        case Ease::InOutBack: return inOut(back, t);
        case Ease::OutBounce: return bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
    }
    return t;
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // The negation sends a NaN time here too, and not into the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The first key later than `time`. The returns above keep it between 1 and the last index, so
    // keys[next - 1] exists.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    const auto slopeBefore = [this](std::size_t i) {
        return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    };
    // The harmonic mean of the slopes on both sides, or level at a peak, cannot overshoot.
    const auto tangentAt = [&](std::size_t i) {
        // An end key has one neighbour, so both slopes come from the same segment, and two keys
        // alone give a straight line. Slopes of 1 and 3 give 2 * 3 / 4 = 1.5.
        const float before = slopeBefore(std::max<std::size_t>(i, 1));
        const float after = slopeBefore(std::min(i + 1, keys.size() - 1));
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // A cubic Hermite segment: it meets both keys' values and has their tangents there, so
    // neighbouring segments join without a kink.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (tangentAt(next - 1) * (1 - t) - tangentAt(next) * t);
}

void Curve::readJson(const Json& json) {
    keys.clear();
    if (json.isNumber()) return keys.push_back({0, json.asFloat()});
    for (const Json& item : json.items()) {
        const std::vector<Json> pair = item.items();
        if (pair.size() != 2) fail("a curve's key is [time, value]");
        // Equal times are refused as well, since slopeBefore() divides by their difference.
        if (!keys.empty() && pair[0].asFloat() <= keys.back().time) fail("a curve's times must rise");
        keys.push_back({pair[0].asFloat(), pair[1].asFloat()});
    }
}

}  // namespace starwake
