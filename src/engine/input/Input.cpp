/*
 * Queues what the window reports and applies it at the start of a frame. The feed functions only
 * append closures; beginFrame first ends the last frame's momentary state, then runs the closures
 * in order until one answers false. That one and those behind it stay queued, so a press and
 * release that arrive together are spread over two frames in their original order. The left mouse
 * button also drives a finger of its own, which lets the mouse take the same path as touches.
 */
#include "engine/input/Input.h"

#include <deque>
#include <functional>
#include <set>
#include <utility>

#include "engine/system/Application.h"
#include "engine/system/Frame.h"

namespace starwake {
namespace {

constexpr float axisPerPixel = 0.1f;
// Marks the mouse's finger in `fingers`, so no real touch may be fed with this number.
constexpr long mouseSource = std::numeric_limits<long>::min();

/// Which of a set of keys or buttons are down, and which changed in this frame.
template <class Id>
struct Switches {
    std::set<Id> held, pressed, released;

    void beginFrame() {
        pressed.clear();
        released.clear();
    }
    bool changed(Id id) const { return pressed.contains(id) || released.contains(id); }
    // A further press of a held key enters `pressed` again, which is how key repeats show. A
    // release of something not held is ignored.
    void set(Id id, bool down) {
        if (down) {
            held.insert(id);
            pressed.insert(id);
        } else if (held.erase(id)) {
            released.insert(id);
        }
    }
    // Everything held moves to `released`, so readers see an ordinary release.
    void releaseAll() { released.merge(std::exchange(held, {})); }
};

struct Finger {
    long source;
    Touch touch;
};

struct State {
    /// A report answers false when it has to wait for the next frame; those after it wait too.
    std::deque<std::function<bool()>> reports;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::vector<Touch> pointers;
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    bool hasMouse = false;
    Vec2 mousePosition;
    Vec2 mouseMovement;
    float wheelNotches = 0;
    std::string typedText;
} state;

// With fingers 0 and 2 down the next one gets 1. A finger that is over keeps its number until the
// next frame removes it.
int lowestFreeId() {
    int id = 0;
    while (
        std::ranges::any_of(state.fingers, [&](const Finger& finger) { return finger.touch.fingerId == id; }))
        ++id;
    return id;
}

// Answers false while the finger's beginning or end still has to be seen for a frame. If Began,
// Moved and Ended arrive together, the first frame shows Began, and the second shows Ended with
// the movement in its delta.
bool applyTouch(long source, TouchPhase phase, Vec2 position) {
    const auto finger = std::ranges::find(state.fingers, source, &Finger::source);
    if (finger == state.fingers.end()) {
        // Reports on an unknown finger are used up without effect unless they begin a touch.
        if (phase == TouchPhase::Began) state.fingers.push_back({source, {lowestFreeId(), phase, position}});
        return true;
    }
    Touch& touch = finger->touch;
    if (touch.phase == TouchPhase::Began || touch.isOver()) return false;
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    if (ends || position != touch.position) touch.phase = ends ? phase : TouchPhase::Moved;
    // Several moves in one frame add up, while `position` keeps the last.
    touch.delta += position - touch.position;
    touch.position = position;
    return true;
}

void beginFrame() {
    // Fingers that ended have now been visible for one frame. They must go before the reports run,
    // or a new touch from the same source would wait again.
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.touch.isOver(); });
    for (Finger& finger : state.fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.delta = {};
    }
    state.buttons.beginFrame();
    state.keys.beginFrame();
    state.mouseMovement = {};
    state.wheelNotches = 0;
    state.typedText.clear();

    while (!state.reports.empty() && state.reports.front()()) state.reports.pop_front();

    const Platform platform = application().platform;
    const bool onPhone = platform == Platform::Android || platform == Platform::IPhone;
    // Copied after the reports have run, so both lists show the finished state. On a computer the
    // mouse's finger is left out of `touches`.
    state.touches.clear();
    state.pointers.clear();
    for (const Finger& finger : state.fingers) {
        state.pointers.push_back(finger.touch);
        if (onPhone || finger.source != mouseSource) state.touches.push_back(finger.touch);
    }
}

const FrameHook reading(FramePhase::Deliver, 10, beginFrame);
// Also drops reports still queued, and forgets that a mouse was seen.
const FrameHook resetting(FramePhase::Reset, 30, [] { state = {}; });

}  // namespace

const std::vector<Touch>& Input::touches() {
    return state.touches;
}
const std::vector<Touch>& Input::pointers() {
    return state.pointers;
}

bool Input::hasMouse() {
    return state.hasMouse;
}
Vec2 Input::mousePosition() {
    return state.mousePosition;
}
bool Input::mouseHeld(MouseButton button) {
    return state.buttons.held.contains(button);
}
bool Input::mousePressed(MouseButton button) {
    return state.buttons.pressed.contains(button);
}
bool Input::mouseReleased(MouseButton button) {
    return state.buttons.released.contains(button);
}
Vec2 Input::mouseAxes() {
    return state.mouseMovement * axisPerPixel;
}
float Input::wheelAxis() {
    return state.wheelNotches * axisPerNotch;
}

bool Input::keyPressed(Key key) {
    return state.keys.pressed.contains(key);
}
const std::string& Input::typedText() {
    return state.typedText;
}

void Input::feedTouch(long source, TouchPhase phase, Vec2 position) {
    state.reports.push_back([=] { return applyTouch(source, phase, position); });
}

void Input::feedMouseMove(Vec2 position) {
    state.reports.push_back([=] {
        // While the left button is up there is no mouse finger and this answers true. Just after a
        // press it waits, so that cursor and finger move together.
        if (!applyTouch(mouseSource, TouchPhase::Moved, position)) return false;
        // The first report has no earlier position to measure from and so counts as no movement.
        if (state.hasMouse) state.mouseMovement += position - state.mousePosition;
        state.hasMouse = true;
        state.mousePosition = position;
        return true;
    });
}

void Input::feedMouseButton(MouseButton button, bool down) {
    state.reports.push_back([=] {
        if (state.buttons.changed(button)) return false;
        state.buttons.set(button, down);
        if (button == MouseButton::Left) {
            // The answer can be ignored: a mouse finger that began or ended in this frame goes
            // with a change of the left button, for which the check above has already waited.
            applyTouch(mouseSource, down ? TouchPhase::Began : TouchPhase::Ended, state.mousePosition);
        }
        return true;
    });
}

void Input::feedWheel(float notches) {
    state.reports.push_back([=] {
        state.wheelNotches += notches;
        return true;
    });
}

void Input::feedKey(Key key, bool down) {
    state.reports.push_back([=] {
        // An editing key must not overtake the text that was typed before it.
        if (state.keys.changed(key) || (down && !state.typedText.empty())) return false;
        state.keys.set(key, down);
        return true;
    });
}

void Input::feedText(std::string_view text) {
    // The text is copied because the view may be gone when the report runs.
    state.reports.push_back([text = std::string(text)] {
        state.typedText += text;
        return true;
    });
}

void Input::feedFocusLost() {
    state.reports.push_back([] {
        const auto justBegan = [](const Finger& finger) { return finger.touch.phase == TouchPhase::Began; };
        // Cancelling now would overwrite Began before a frame had shown it.
        if (std::ranges::any_of(state.fingers, justBegan)) return false;
        for (Finger& finger : state.fingers) {
            if (!finger.touch.isOver()) finger.touch.phase = TouchPhase::Canceled;
        }
        state.buttons.releaseAll();
        state.keys.releaseAll();
        return true;
    });
}

}  // namespace starwake
