#include "engine/render/SmoothEdgesRule.h"

#include <algorithm>

namespace starwake {

bool SmoothEdgesRule::afterFrame(double busySeconds, double budgetSeconds) {
    constexpr double weight = 0.04;
    // A single long frame, such as one that paints a sky or loads a stage, says little about the machine.
    const double counted = std::min(busySeconds, 2 * budgetSeconds);
    usualBusySeconds_ =
        usualBusySeconds_ < 0 ? counted : usualBusySeconds_ + (counted - usualBusySeconds_) * weight;
    if (++framesSinceChange_ < framesToHold) return smooth_;
    const bool smooth = smooth_ ? usualBusySeconds_ <= budgetSeconds * overBudget
                                : usualBusySeconds_ < budgetSeconds * roomToSmooth;
    if (smooth != smooth_) {
        smooth_ = smooth;
        framesSinceChange_ = 0;
    }
    return smooth_;
}

}  // namespace starwake
