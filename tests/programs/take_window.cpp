// take-window TITLE ACTION: does to the window of that title what another program or the display's user
// might, on the display in DISPLAY. It waits up to thirty seconds for the window to be shown, then:
//   wait     nothing more
//   hide     unmaps it, as a window manager does when it is minimised or moved to another desktop
//   show     maps it again
//   unfocus  gives the keyboard focus to the root window, as clicking another program would
//   focus    gives the focus back to the window
//   close    asks it to close, as its title bar's close button does
//   destroy  destroys it
//   kill     closes the game's connection to the display
// or take-window TITLE tap X Y: a click of the left button at that place of the window, in pixels from its
// top left corner; or take-window TITLE resize WIDTH HEIGHT, as a window manager or another program might.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>

namespace {

// A window can go between the listing of the tree and the question of its name: that one is simply not the
// game's. Any other error is told, and ends this program as Xlib's own handler would.
int onError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::cerr << "take-window: " << text << '\n';
    std::exit(1);
}

::Window findTitled(Display* display, ::Window parent, std::string_view title) {
    ::Window root = 0, above = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &above, &children, &count)) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && title == name &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
            found = children[i];
        }
        if (name) XFree(name);
        if (!found) found = findTitled(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    const bool tapping = argumentCount == 5 && std::string_view(arguments[2]) == "tap";
    const bool resizing = argumentCount == 5 && std::string_view(arguments[2]) == "resize";
    if (argumentCount != 3 && !tapping && !resizing) {
        std::cerr
            << "usage: take-window TITLE wait|hide|show|unfocus|focus|close|destroy|kill|tap X Y|resize "
               "WIDTH HEIGHT\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "take-window: no display\n";
        return 1;
    }
    XSetErrorHandler(onError);
    const std::string_view title = arguments[1], action = arguments[2];
    ::Window window = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A hidden window is looked for too, so that it can be shown again.
    while (!(window = findTitled(display, DefaultRootWindow(display), title)) && action != "show" &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!window && action == "show") {
        ::Window root = 0, above = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &above, &children, &count);
        for (unsigned i = 0; i < count && !window; ++i) {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name && title == name) window = children[i];
            if (name) XFree(name);
        }
        if (children) XFree(children);
    }
    if (!window) {
        std::cerr << "take-window: no window is titled " << title << '\n';
        return 1;
    }
    if (action == "hide") {
        XUnmapWindow(display, window);
    } else if (action == "show") {
        XMapWindow(display, window);
    } else if (action == "unfocus") {
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    } else if (action == "focus") {
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    } else if (action == "close") {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
    } else if (action == "destroy") {
        XDestroyWindow(display, window);
    } else if (action == "kill") {
        XKillClient(display, window);
    } else if (resizing) {
        XResizeWindow(display, window, std::atoi(arguments[3]), std::atoi(arguments[4]));
    } else if (tapping) {
        for (const int type : {MotionNotify, ButtonPress, ButtonRelease}) {
            XEvent event{};
            event.type = type;
            event.xbutton.display = display;
            event.xbutton.window = window;
            event.xbutton.root = DefaultRootWindow(display);
            event.xbutton.x = std::atoi(arguments[3]);
            event.xbutton.y = std::atoi(arguments[4]);
            event.xbutton.button = Button1;
            event.xbutton.same_screen = True;
            if (type == ButtonRelease) event.xbutton.state = Button1Mask;
            const long mask = type == MotionNotify  ? PointerMotionMask
                              : type == ButtonPress ? ButtonPressMask
                                                    : ButtonReleaseMask;
            XSendEvent(display, window, True, mask, &event);
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } else if (action != "wait") {
        std::cerr << "take-window: no such action: " << action << '\n';
        return 2;
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
