#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace starwake {

/// What a finger did. Positions are screen pixels, y up.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  // since its last event
    Vec2 pressPosition;
};

/// A widget that answers to fingers. A press goes to the nearest control at or above the node that was hit,
/// and a drag to the nearest that takes drags; if that is another one, the press ends without a click. When
/// the finger lifts the order is `onRelease`, `onClick`, `onEndDrag`. A tap on a control that is not
/// interactable gives it `onRefused` alone, so that it may say why it cannot act. A press on a control that
/// is still coming into view (under an `Appear` that has not been shown in full for a moment) goes to
/// nothing: the finger was meant for what lay there before, as when a panel opens by itself under a tap or a
/// double tap reaches the dialog that its first tap opened.
class Control : public Component {
public:
    bool interactable = true;  // if not, it still stops touches but gets no events

    static void describe(Schema<Control>& s);

    /// Whether its own rectangle is hit.
    virtual bool takesHits() const { return true; }
    /// `movement` is the way the finger has come since the press.
    virtual bool takesDrag(Vec2 movement) const { return false; }

    virtual void onPress(const PointerEvent& event) {}
    virtual void onRelease(const PointerEvent& event) {}
    /// Released over the control that was pressed.
    virtual void onClick(const PointerEvent& event) {}
    /// Pressed and released over the control while it was not interactable, and not dragged away.
    virtual void onRefused(const PointerEvent& event) {}
    virtual void onBeginDrag(const PointerEvent& event) {}
    virtual void onDrag(const PointerEvent& event) {}
    virtual void onEndDrag(const PointerEvent& event) {}
    /// Answers whether it used the mouse wheel; if not, the control above is asked.
    virtual bool onWheel(float notches) { return false; }

    bool isPressed() const;
    bool isHovered() const;
};

/// Questions about what lies under a point of the screen.
namespace Pointer {

/// The nodes that take hits there, the front one first.
std::vector<Handle<Node>> hitsAt(Vec2 screenPoint);
Handle<Node> topHitAt(Vec2 screenPoint);
/// The control that a press there would go to.
Handle<Control> controlAt(Vec2 screenPoint);
/// How long something that has come into view must have been shown in full before it takes a press: about the
/// time a hand needs to see it and stop a tap that was on its way. Real seconds.
inline constexpr float settleSeconds = 0.3f;
/// Whether a press there now would be held back because what it meets is still coming into view.
bool isSettlingAt(Vec2 screenPoint);
/// Whether anything on screen is still coming into view.
bool isAnythingSettling();

bool isFingerOverInterface(int fingerId);
bool isMouseOverInterface();

}  // namespace Pointer

}  // namespace starwake
