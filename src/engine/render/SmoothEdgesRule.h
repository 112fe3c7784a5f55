#pragma once

namespace starwake {

/// Decides, shown frame by shown frame, whether the picture keeps its smooth edges. In software they nearly
/// double the cost of drawing, so they give way as soon as frames usually miss their budget (the target
/// frame time), and come back only when frames usually leave more than half of it unused. Between the two
/// the state stays as it is, and after a change it holds for a while, so that it does not flicker.
class SmoothEdgesRule {
public:
    static constexpr double overBudget = 1.05;   // of the budget
    static constexpr double roomToSmooth = 0.5;  // of the budget
    static constexpr int framesToHold = 120;     // shown frames after a change
    static constexpr int framesToWarmUp = 20;    // shown frames before the first decision

    /// `busySeconds` is what one shown frame took, its logic and its drawing, without waiting for the
    /// screen. Answers whether edges are to be smooth from now on.
    bool afterFrame(double busySeconds, double budgetSeconds);
    bool smooth() const { return smooth_; }

private:
    double usualBusySeconds_ = -1;  // none yet
    bool smooth_ = true;
    int framesSinceChange_ = framesToHold - framesToWarmUp;
};

}  // namespace starwake
