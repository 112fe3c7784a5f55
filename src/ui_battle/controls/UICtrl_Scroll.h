#pragma once

#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

/// A round stick, whose knob is the scroll view's content. It reports the pointer's offset from its centre as
/// (x, 0, y) in screen pixels; only the knob is held inside the circle.
class ScrollCircle : public ScrollView {
public:
    using DragEvent = std::function<void(const PointerEvent&, Vec3)>;
    using DragEvent2 = std::function<void(const PointerEvent&)>;

    bool aotoHideContent = false;  // shows the knob only during a drag
    float mRadius = 0;             // canvas units
    DragEvent dragEvent;
    DragEvent clickUpEvent;
    DragEvent2 beginDragEvent;
    DragEvent2 clickDownEvent;
    DragEvent2 endDragEvent;
    Vec2 startPoint;  // the resting place, from the anchor, so that it survives a change of window size
    PointerEvent eventData;  // of a drag that is fed from raw touches
    bool dragIng = false;    // such a drag is running
    Vec3 MovePosiNorm;       // the last offset reported

    static void describe(Schema<ScrollCircle>& s);

    Vec2 centerPoint() const { return node().position(); }

    /// Shows the hidden stick at that screen point and starts a fed drag; refuses over the interface.
    bool TryBeginDrag(float x, float y);
    void DragIng(float x, float y);
    /// Reports an end even when no drag is running, and hides the stick.
    void EndDrag();
    /// Shows the stick at its resting place.
    void ReSet();

    void onCreate() override;
    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
};

/// The steering stick's panel, which turns the stick's drags into messages for the leader's mover. The stick
/// either stays in its place or floats: then it appears wherever a finger, or the mouse, comes down.
class UICtrl_Scroll : public UIIniter {
public:
    Handle<ScrollCircle> scroll;
    bool FollowFinger = false;
    Touch scrollTouch;  // the one that the floating stick follows

    static void describe(Schema<UICtrl_Scroll>& s);

    void Init() override;
    void SetScrollFollow(bool follow);

    void update() override;
};

}  // namespace starwake
