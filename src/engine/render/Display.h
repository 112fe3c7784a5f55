#pragma once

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

    static int width() { return width_; }
    static int height() { return height_; }

    static void resize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = defaultWidth;
    static inline int height_ = defaultHeight;
};

}  // namespace starwake
