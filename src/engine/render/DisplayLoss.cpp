#include "engine/render/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <string_view>

// The display library's own handlers print a line and end the process at once, so that nothing owed would
// be written. This file alone sees its headers, whose macros clash with common names.

namespace starwake {
namespace {

DisplayLoss::Leave leaveHandler;
::Window watchedWindow = 0;
XErrorHandler earlierErrorHandler = nullptr;
bool watching = false;

[[noreturn]] void leave(const std::string& what) {
    static bool leaving = false;
    // Whatever `leave` does may meet the lost display again.
    if (!leaving && leaveHandler) {
        leaving = true;
        try {
            leaveHandler(what);
        } catch (...) {
        }
    }
    std::_Exit(EXIT_FAILURE);
}

int onConnectionLost(Display*) {
    leave(DisplayLoss::connectionClosed);
}

int onError(Display* display, XErrorEvent* error) {
    const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (windowGone && error->resourceid == watchedWindow) leave(DisplayLoss::windowClosed);
    return earlierErrorHandler ? earlierErrorHandler(display, error) : 0;
}

}  // namespace

void DisplayLoss::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedWindow = info.info.x11.window;
    earlierErrorHandler = XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
    watching = true;
}

void DisplayLoss::forget() {
    if (!watching) return;
    XSetErrorHandler(earlierErrorHandler);
    XSetIOErrorHandler(nullptr);
    watchedWindow = 0;
    watching = false;
}

void DisplayLoss::setLeave(Leave leave) {
    leaveHandler = std::move(leave);
}

}  // namespace starwake
