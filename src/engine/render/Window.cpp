/*
 * Opens an SDL window with an OpenGL ES context, paces the game's logic and copies finished
 * pictures to the screen. Each pass of `run` sleeps until a frame is due, handles events, runs one
 * or more logic frames and then draws at most once. The renderer draws into a frame of its own,
 * which `present` copies to the window and `capture` reads back. `Display` carries the size
 * between them: `followSize` sets it after the events, before anything is drawn.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayLoss.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MessageLines.h"
#include "engine/render/RestRule.h"
#include "engine/render/WindowEvents.h"
#include "engine/system/Application.h"

namespace starwake {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The most logic frames in one pass of `run`. At 60 frames a second, six of them make up for 100
// ms.
constexpr int mostFramesToCatchUp = 6;

// Four times the largest picture, as a full screen of twice its width and height would be.
constexpr double largestWindowArea = 4 * Display::largestArea;  // pixels

constexpr int smoothSamples = 4;

}  // namespace

// A constructor that throws gets no destructor call, so whatever `open` had finished is released
// here.
Window::Window(Mode mode, const std::string& title) {
    try {
        open(mode, title);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

Window& Window::offscreen() {
    // Never closed: unloading the graphics driver would turn what it still holds into reported leaks.
    static Window& window = *new Window(Mode::Offscreen);
    return window;
}

void Window::open(Mode mode, const std::string& title) {
    const bool hidden = mode == Mode::Offscreen;
    if (hidden) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // `SDL_SetHint` would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and looking for it would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
    }
    // Otherwise SDL would report a finger twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display: {0}", SDL_GetError());
    // Without a display the library falls back on a driver that shows nothing.
    if (!hidden && !SDL_getenv("SDL_VIDEODRIVER") &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        fail("There is no display to open a window on");
    }

    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both. The window needs no depth buffer, because `present` copies nothing but colour
    // into it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(part, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Where no window manager runs, nothing else would give the window the screen's size.
        if (SDL_Rect screen; SDL_GetDisplayBounds(0, &screen) == 0) Display::resize(screen.w, screen.h);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               Display::width(), Display::height(), flags);
    if (!window_) fail("The window cannot be opened: {0}", SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("OpenGL ES 3 is not available: {0}", SDL_GetError());
    renderer_ = std::make_unique<FrameRenderer>();
    GLint textureSide = 0, bufferSide = 0, viewport[2] = {};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSide);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &bufferSide);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    // The tightest of the driver's limits counts, and it can only lower `largestSide`. The zeros
    // from above remain if a query fails, and are then ignored.
    if (const int side = std::min({textureSide, bufferSide, viewport[0], viewport[1]}); side > 0)
        Display::largestSide = std::min(Display::largestSide, side);
    if (hidden) return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_, Display::smallestWidth, Display::smallestHeight);
    DisplayLoss::watch(window_);
    followSize();
}

// Also cleans up after an `open` that stopped halfway, hence the checks for null. The renderer
// goes while the context still exists, and the context before its window.
void Window::close() {
    DisplayLoss::forget();
    renderer_.reset();
    GpuObject::contextClosed();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(double mostSeconds) {
    const Clock::time_point start = Clock::now();
    Clock::time_point due = start;
    while (!application().quitRequested && Seconds(Clock::now() - start).count() < mostSeconds) {
        std::this_thread::sleep_until(due);
        const Clock::time_point woke = Clock::now();
        pumpEvents();
        const bool resting = RestRule::rests(windowInBackground(), Time::scale());
        const Seconds step(RestRule::frameSeconds(resting, Time::targetFrameRate()));
        int frames = 0;
        // Logic catches up without drawing. If at 60 frames a second the last pass took 50 ms,
        // `due` is about 33 ms in the past, and three quick frames bring it back into the future.
        // The first frame runs in any case.
        do {
            runFrame();
            due += std::chrono::duration_cast<Clock::duration>(step);
        } while (due <= Clock::now() && ++frames < mostFramesToCatchUp && !application().quitRequested);
        due = std::max(due, Clock::now());  // what could not be caught up is let go
        if (rest_.draws(resting, Seconds(Clock::now().time_since_epoch()).count(), takeRepaintRequest()))
            present(woke);
    }
}

void Window::showMessage(const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, SDL_GetWindowTitle(window_),
                                 fitMessageLines(text).c_str(), window_) != 0) {
        logWarning("{0}", text);
    }
}

void Window::showAlone(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), fitMessageLines(text).c_str(), nullptr);
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        glm::ivec2 size;
        // Mouse events come in window units, which differ from pixels on a high-density screen, so
        // this isn't the drawable size. It is asked for again at each event, as the window may
        // change in between.
        SDL_GetWindowSize(window_, &size.x, &size.y);
        handleWindowEvent(event, glm::max(Vec2(size), 1.0f));
    }
    followSize();
}

void Window::followSize() {
    SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
    const double area = double(std::max(drawable_.x, 1)) * std::max(drawable_.y, 1);
    if (area > largestWindowArea && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
        // What the graphics driver holds for the window grows with it, beyond what the game needs to show
        // its picture well: such a window is brought back within bounds, keeping its shape.
        glm::ivec2 size;
        SDL_GetWindowSize(window_, &size.x, &size.y);
        // Area grows with the square of a side, hence the root. At four times the allowed area the
        // factor is 0.5, and a window of 3000 by 2000 becomes 1500 by 1000.
        const glm::ivec2 smaller =
            glm::max(glm::ivec2(glm::vec2(size) * float(std::sqrt(largestWindowArea / area))), 1);
        SDL_SetWindowSize(window_, smaller.x, smaller.y);
        SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
    }
    Display::resize(drawable_.x, drawable_.y);
}

void Window::present(std::chrono::steady_clock::time_point woke) {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
    draw();
    // The time covers events, logic and drawing, but not the swap below, which may wait for the
    // screen's refresh and would make a fast machine look busy. The outcome applies from the next
    // frame on.
    const double busySeconds = Seconds(Clock::now() - woke).count();
    setSmoothEdges(smoothEdges_.afterFrame(busySeconds, 1.0 / Time::targetFrameRate()));

    // The picture is smaller than the window when the window is larger than any picture is drawn.
    const int width = Display::width(), height = Display::height();
    const bool scaled = width != drawable_.x || height != drawable_.y;
    renderer_->frame().drawInto();
    // Only the draw binding moves to the window, which is framebuffer 0; the blit reads from the
    // binding that `drawInto` left.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, drawable_.x, drawable_.y, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    SDL_GL_SwapWindow(window_);
}

void Window::setSmoothEdges(bool smooth) {
    renderer_->samples = smooth ? smoothSamples : 0;
}

FrameCost Window::draw() {
    const FrameCost cost = renderer_->drawFrame();
    // Waits for the graphics driver, so that the time measured in `present` includes the drawing
    // itself and not just the issuing of commands.
    glFinish();
    return cost;
}

Pixels Window::capture() {
    draw();
    Pixels pixels = renderer_->frame().read();
    const std::ptrdiff_t row = pixels.width * 4;
    // OpenGL returns the bottom row first, so rows are swapped from both ends inwards. Of three
    // rows, the first and last change places and the middle one stays.
    for (auto top = pixels.bytes.begin(), bottom = pixels.bytes.end() - row; top < bottom;
         top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return pixels;
}

Pixels Window::capture(const Camera& camera) {
    if (!camera.target) fail("The camera has no target");
    renderer_->drawTarget(camera);
    return GpuTexture::bind(*camera.target).read();
}

}  // namespace starwake
