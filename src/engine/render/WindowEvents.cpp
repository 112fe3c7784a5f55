/*
 * Translates SDL events into calls on `Input`, the quit flag and pause announcements.
 * `Window::pumpEvents` passes events in one by one, and positions go through `toPixels` on their
 * way to the game. Two flags stay behind for `Window::run`: whether the window is in the
 * background, and whether it has to be painted again.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include <utility>

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/system/Application.h"

namespace starwake {
namespace {

/// From shares of the window, y down, to pixels, y up.
Vec2 toPixels(Vec2 share) {
    // On a display of 800 by 600, the share (0.25, 0.1) becomes (200, 540).
    return {share.x * Display::width(), (1 - share.y) * Display::height()};
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_KP_ENTER: return Key::Enter;
        default:
            // SDL's codes up to `SDLK_DELETE`, 127, are ASCII, and `Key` takes them over by value:
            // the A key arrives as 97, a lower-case letter. Keys without a character have far
            // larger codes and need a case above, or they are dropped, as is the unknown key, 0.
            return code > 0 && code <= SDLK_DELETE ? std::optional(static_cast<Key>(code)) : std::nullopt;
    }
}

std::optional<MouseButton> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

void feedFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad is a mouse
    // SDL gives finger positions as shares of the window already, so they aren't divided by its
    // size as the mouse's are.
    Input::feedTouch(finger.fingerId, phase, toPixels({finger.x, finger.y}));
}

bool inBackground = false;
bool repaintRequested = false;

}  // namespace

bool windowInBackground() {
    return inBackground;
}

void setWindowInBackground(bool background) {
    inBackground = background;
}

// Reading clears the request, so several events between two calls lead to one repaint.
bool takeRepaintRequest() {
    return std::exchange(repaintRequested, false);
}

void handleWindowEvent(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_QUIT: application().quitRequested = true; break;
        case SDL_WINDOWEVENT:
            // As on a phone sent to the background, a window that is hidden or no longer has the focus pauses
            // the game.
            switch (event.window.event) {
                // Minimising a window may send this event as well as the one below, so
                // `announcePause` can be called twice in a row with the same value.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Input::feedFocusLost();
                    inBackground = true;
                    Scene::announcePause(true);
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    inBackground = true;
                    Scene::announcePause(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    inBackground = false;
                    repaintRequested = true;
                    Scene::announcePause(false);
                    break;
                // These ask for a new picture but leave `inBackground` alone: a window can be
                // visible without having the focus.
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: repaintRequested = true; break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            Input::feedMouseMove(toPixels(Vec2(event.motion.x, event.motion.y) / windowSize));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the click counts where it happened even if no
            // motion event came before it.
            Input::feedMouseMove(toPixels(Vec2(event.button.x, event.button.y) / windowSize));
            if (const auto button = buttonOf(event.button.button)) {
                Input::feedMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL: Input::feedWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: feedFinger(event.tfinger, TouchPhase::Began); break;
        case SDL_FINGERMOTION: feedFinger(event.tfinger, TouchPhase::Moved); break;
        case SDL_FINGERUP: feedFinger(event.tfinger, TouchPhase::Ended); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats `SDL_KEYDOWN` while a key is held, and the repeats are passed on too.
            if (const auto key = keyOf(event.key.keysym.sym)) Input::feedKey(*key, event.type == SDL_KEYDOWN);
            break;
        // Typed text comes separately from the keys, since the keyboard layout and input method
        // decide what a key press writes.
        case SDL_TEXTINPUT: Input::feedText(event.text.text); break;
        default: break;
    }
}

}  // namespace starwake
