#pragma once

#include <algorithm>
#include <cmath>

namespace starwake {

/// The size of the picture in pixels. It has one even without a window; a window keeps it up to date.
class Display {
public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 720;
    // Below either of these the interface's smallest texts come out under 13 pixels high.
    static constexpr int smallestWidth = 1152;
    static constexpr int smallestHeight = 648;

    /// Whether what is bright in the world gets a halo. The interface never does.
    static inline bool bloom = false;

    // The picture is drawn no larger than this, whatever the window's size: a larger window shows it scaled
    // up, with its shape kept. What drawing holds grows with the pixels, and here stays near what the usual
    // full screens take.
    static constexpr double largestArea = 3840.0 * 2160;  // pixels
    /// What the graphics driver can draw on a side, in pixels; the window sets it.
    static inline int largestSide = 8192;

    static int width() { return width_; }
    static int height() { return height_; }

    /// Takes the size of the window's picture, and keeps what fits within the largest size.
    static void resize(int width, int height) {
        const double wide = std::max(width, 1), high = std::max(height, 1);
        const double scale =
            std::min({1.0, std::sqrt(largestArea / (wide * high)), largestSide / std::max(wide, high)});
        width_ = std::max(static_cast<int>(wide * scale), 1);
        height_ = std::max(static_cast<int>(high * scale), 1);
    }

private:
    static inline int width_ = defaultWidth;
    static inline int height_ = defaultHeight;
};

}  // namespace starwake
