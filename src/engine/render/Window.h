#pragma once

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Picture.h"
#include "engine/render/RestRule.h"
#include "engine/render/SmoothEdgesRule.h"

struct SDL_Window;

namespace starwake {

class Camera;
class FrameRenderer;

/// What one drawn frame took.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
};

/// The game's window, or its stand-in off the screen. It has the size of `Display` and keeps that up to date.
/// There is one at a time.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws an error of one line when there is no display or no OpenGL ES 3.
    explicit Window(Mode mode, const std::string& title = {});
    ~Window();
    Window(const Window&) = delete;

    /// Runs logic frames at the target rate, with input and drawing, until the application quits. A slow
    /// machine draws less often; a game that stands still behind another window rests (`RestRule`). Ends
    /// also after `mostSeconds` of wall-clock time, for a measurement.
    void run(double mostSeconds = std::numeric_limits<double>::infinity());

    /// Shows a message box over the window, and waits until it is dismissed.
    void showMessage(const std::string& text);
    /// The same without a window, for what stops the program before it opens one. Does nothing where no
    /// box can be shown.
    static void showAlone(const std::string& title, const std::string& text);

    /// In software, smooth edges nearly double the cost of a frame. `run` gives them up while frames miss
    /// their budget.
    void setSmoothEdges(bool smooth);

    /// Draws the scene and the interface as they stand, and waits until that is done.
    FrameCost draw();
    /// Draws, and reads the picture back.
    Pixels capture();
    /// The same for what a camera draws into its target.
    Pixels capture(const Camera& camera);

    /// The window for screenshots, opened at the first call.
    static Window& offscreen();

private:
    void open(Mode mode, const std::string& title);
    void close();
    void pumpEvents();
    void followSize();
    /// `woke` is when the work of this shown frame began.
    void present(std::chrono::steady_clock::time_point woke);

    SDL_Window* window_ = nullptr;
    glm::ivec2 drawable_{0, 0};  // the window's picture in pixels, which may be larger than `Display`'s
    void* context_ = nullptr;
    SmoothEdgesRule smoothEdges_;
    RestRule rest_;
    std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace starwake
