#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace starwake {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are screen pixels, y up.
struct Touch {
    int fingerId = 0;  // the lowest number that was free when the finger came down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Left, Right, Middle };

/// A key that stands for a character has that character's lower-case code: `Key('c')`.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End
};

/// Touches, mouse and keys as they stand for the whole of this frame. The left mouse button is a finger too.
namespace Input {

/// In the order they came down. The mouse is among them only when the game runs as on a phone.
const std::vector<Touch>& touches();
/// The touches and, on any platform, the mouse while its left button is down.
const std::vector<Touch>& pointers();

/// False until the mouse has been seen over the window.
bool hasMouse();
Vec2 mousePosition();
bool mouseHeld(MouseButton button = MouseButton::Left);
bool mousePressed(MouseButton button = MouseButton::Left);
bool mouseReleased(MouseButton button = MouseButton::Left);
/// This frame's mouse movement, 0.1 for each pixel.
Vec2 mouseAxes();
inline constexpr float axisPerNotch = 0.1f;
/// This frame's turn of the wheel, positive away from the user.
float wheelAxis();

/// Also true in the frames in which a held key repeats.
bool keyPressed(Key key);
/// The UTF-8 text typed in this frame.
const std::string& typedText();

// What the window reports. It takes effect at the start of the next frame; a press and its release are
// never seen in the same frame.

/// `source` is any number that tells this finger from the others that are down.
void feedTouch(long source, TouchPhase phase, Vec2 position);
void feedMouseMove(Vec2 position);
void feedMouseButton(MouseButton button, bool down);
void feedWheel(float notches);
void feedKey(Key key, bool down);
void feedText(std::string_view text);
/// Cancels every touch and lets go of every button and key.
void feedFocusLost();

}  // namespace Input

}  // namespace starwake
