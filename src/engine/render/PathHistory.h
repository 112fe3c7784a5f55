#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace starwake {

/// Where something has been lately, for trails and for the particles that it leaves behind.
class PathHistory {
public:
    struct Sample {
        Vec3 position;
        float time;
    };

    /// Keeps some twenty samples a second, and of those older than `span` seconds only the last.
    void record(Vec3 position, float time, float span);
    void clear() { samples_.clear(); }

    /// Oldest first.
    const std::vector<Sample>& samples() const { return samples_; }
    /// The position at a past time; `present` stands for the time after the last sample.
    Vec3 at(float time, const Sample& present) const;

private:
    std::vector<Sample> samples_;
};

}  // namespace starwake
