#pragma once

#include <limits>

namespace starwake {

/// Decides how the window's loop runs while the game stands still behind another window: time stopped (a
/// paused war) with the window hidden, minimised or without the focus. Nothing then moves but what the
/// pause dialog does, and no one is looking, so frames come at a low rate and a picture is drawn only now
/// and then, or when the window has to be painted again (uncovered or resized).
class RestRule {
public:
    static constexpr double framesPerSecond = 10;   // while resting
    static constexpr double picturesPerSecond = 1;  // while resting

    static bool rests(bool inBackground, float timeScale) { return inBackground && timeScale == 0; }
    /// Seconds from one frame to the next.
    static double frameSeconds(bool resting, double targetRate) {
        return 1.0 / (resting ? framesPerSecond : targetRate);
    }
    /// Whether the frame shown at `now` (in seconds) is drawn; `repaint`: the window asks for its picture.
    bool draws(bool resting, double now, bool repaint) {
        if (resting && !repaint && now - lastDrawn_ < 1.0 / picturesPerSecond) return false;
        lastDrawn_ = now;
        return true;
    }

private:
    double lastDrawn_ = -std::numeric_limits<double>::infinity();
};

}  // namespace starwake
