#pragma once

#include "engine/system/Enum.h"
#include "engine/ui/Pointer.h"

namespace starwake {

class Rect;

/// What happens when the content is dragged past its end. `Elastic` resists and springs back; `Tethered`
/// follows the finger all the way and springs back, as a stick's knob does.
NAMED_ENUM(ScrollLimit, Elastic, Clamped, Tethered, Free);

/// Lets drags and the mouse wheel move its content inside the content's parent, which usually has a `Mask`.
/// It runs in real time. Subclasses may override the pointer hooks, and code may call them with its own
/// events.
class ScrollView : public Control {
public:
    Handle<Rect> content;
    Handle<Rect> thumb;  // shows the position along its parent; hidden when all of the content is in view
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    ScrollLimit limit = ScrollLimit::Elastic;

    static void describe(Schema<ScrollView>& s);

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    /// Held between 0 and 1; an axis that does not scroll is left alone.
    void setNormalizedPosition(Vec2 position);
    void stopMoving() { velocity_ = {}; }
    /// Moves the content as little as it takes to show the whole of one of its widgets, where it can.
    void bringIntoView(const Rect& item);
    bool isDragging() const { return dragging_; }

    bool takesDrag(Vec2 movement) const override;
    void onPress(const PointerEvent& event) override { stopMoving(); }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    bool onWheel(float notches) override;
    void onDisable() override;
    void lateUpdate() override;

private:
    Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Area viewArea() const;
    /// The anchored positions that the content may rest at.
    Area restingRange() const;
    Vec2 toView(Vec2 screenPoint) const;
    void coast(float seconds);
    void placeThumb();

    bool dragging_ = false;
    Vec2 fingerStart_;
    Vec2 contentStart_;
    Vec2 lastPosition_;
    Vec2 velocity_;  // units a second
};

}  // namespace starwake
