#pragma once

#include <cstdint>

namespace starwake {

/// The state behind `Time`, which only the frame advances. Sums are doubles so that long runs do not drift.
struct Clock {
    std::int64_t frame = 0;
    int targetFrameRate = 60;
    float scale = 1;
    float delta = 0;
    float smoothDelta = 0;
    float realDelta = 1.0f / 60;
    double scaled = 0;
    double real = 0;
    double stepped = 0;  // the scaled time that fixed steps have covered
    bool inFixedStep = false;

    void beginFrame();
    /// Whether another fixed step is due in this frame; if so it counts as taken.
    bool takeFixedStep();
};

extern Clock engineClock;

}  // namespace starwake
