/*
 * Keeps timed positions of something that moves and interpolates between them. Searching by halves
 * in both methods relies on record being called with times that do not go back.
 */
#include "engine/render/PathHistory.h"

namespace starwake {
namespace {

constexpr float sampleInterval = 0.045f;  // seconds

}  // namespace

void PathHistory::record(Vec3 position, float time, float span) {
    if (!samples_.empty() && time - samples_.back().time < sampleInterval) return;
    samples_.push_back({position, time});
    const auto firstFresh = std::ranges::lower_bound(samples_, time - span, {}, &Sample::time);
    // One sample older than the span stays, so that times at its edge still lie between two
    // samples.
    if (firstFresh - samples_.begin() > 1) samples_.erase(samples_.begin(), firstFresh - 1);
}

Vec3 PathHistory::at(float time, const Sample& present) const {
    const auto later = std::ranges::upper_bound(samples_, time, {}, &Sample::time);
    const Sample& to = later == samples_.end() ? present : *later;
    if (later == samples_.begin()) return to.position;
    const Sample& from = *(later - 1);
    // Avoids dividing by zero when `present` is as old as the last sample.
    if (to.time <= from.time) return to.position;
    return lerpClamped(from.position, to.position, (time - from.time) / (to.time - from.time));
}

}  // namespace starwake
