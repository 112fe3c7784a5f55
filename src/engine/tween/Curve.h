#pragma once

#include <vector>

#include "engine/assets/Json.h"
#include "engine/system/Enum.h"

namespace starwake {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
           InOutSine, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, OutBounce, OutElastic);

/// The eased progress for t from 0 to 1.
float eased(Ease ease, float t);

/// A smooth line through keys that never overshoots them, and is level before the first and after the last.
/// Templates write `[[time, value], ...]`, or one number for a constant.
struct Curve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;  // in order of time

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    void readJson(const Json& json);
};

}  // namespace starwake
