/*
 * Provides a joystick that either stays in its place or appears under the finger, and passes its
 * movement on as messages. In following mode UICtrl_Scroll::update reads the raw touches and
 * drives TryBeginDrag, DragIng and EndDrag, which feed made-up pointer events into the same
 * handlers that the interface uses for a fixed stick. Those handlers call the stick's callbacks,
 * which Init has turned into broadcasts.
 */
#include "ui_battle/controls/UICtrl_Scroll.h"

namespace starwake {

void ScrollCircle::describe(Schema<ScrollCircle>& s) {
    s.base<ScrollView>();
    s.field("aotoHideContent", &ScrollCircle::aotoHideContent);
}
REGISTER_COMPONENT(ScrollCircle);

void ScrollCircle::onCreate() {
    constexpr float radiusPerWidth = 0.3f;
    const Rect& rect = Rect::of(node());
    // The knob's reach follows the width of the stick: 200 wide gives a radius of 60.
    mRadius = radiusPerWidth * rect.width();
    // Remembered because TryBeginDrag moves the stick to the finger, and ReSet has to bring it
    // home.
    startPoint = rect.anchoredPosition();
}

void ScrollCircle::ReSet() {
    // This has to come first, since EndDrag hides the node that the next line shows.
    if (dragIng) EndDrag();
    node().setActive(true);
    Rect::of(node()).setAnchoredPosition(startPoint);
    content->setAnchoredPosition({});
}

bool ScrollCircle::TryBeginDrag(float x, float y) {
    // A visible stick is either in use or fixed in its place, and a point that already hits
    // something belongs to that.
    if (node().active() || Pointer::topHitAt({x, y})) return false;
    dragIng = true;
    node().setPosition({x, y, 0});
    node().setActive(true);
    // The centre is read after the move, so the drag starts with no offset from the finger.
    eventData = {.position = centerPoint(), .pressPosition = centerPoint()};
    content->setAnchoredPosition({});
    onBeginDrag(eventData);
    return true;
}

void ScrollCircle::DragIng(float x, float y) {
    if (!dragIng) return;
    // The step is measured from the old position, so it must be worked out before that is
    // overwritten.
    eventData.delta = Vec2(x, y) - eventData.position;
    eventData.position = {x, y};
    onDrag(eventData);
}

void ScrollCircle::EndDrag() {
    dragIng = false;
    eventData.position = centerPoint();
    onEndDrag(eventData);
    node().setActive(false);
}

void ScrollCircle::onPress(const PointerEvent& event) {
    ScrollView::onPress(event);
    if (clickDownEvent) clickDownEvent(event);
}

void ScrollCircle::onRelease(const PointerEvent& event) {
    if (clickUpEvent) clickUpEvent(event, MovePosiNorm);
}

void ScrollCircle::onBeginDrag(const PointerEvent& event) {
    ScrollView::onBeginDrag(event);
    if (aotoHideContent) content->node().setActive(true);
    if (beginDragEvent) beginDragEvent(event);
}

void ScrollCircle::onDrag(const PointerEvent& event) {
    const Vec2 reach = Rect::of(node()).screenToLocal(event.position);
    // The knob keeps the finger's direction but stops at the rim: with a radius of 60, a reach of
    // 100 is drawn at 60.
    content->setAnchoredPosition(normalized(reach) * std::min(length(reach), mRadius));

    const Vec2 offset = event.position - centerPoint();
    // The offset is neither clamped nor normalized, so listeners get the finger's full distance.
    // Up on the screen becomes z.
    MovePosiNorm = {offset.x, 0, offset.y};
    if (dragEvent) dragEvent(event, MovePosiNorm);
}

void ScrollCircle::onEndDrag(const PointerEvent& event) {
    ScrollView::onEndDrag(event);
    if (aotoHideContent) content->node().setActive(false);
    if (endDragEvent) endDragEvent(event);
}

void UICtrl_Scroll::describe(Schema<UICtrl_Scroll>& s) {
    s.base<UIIniter>();
    s.field("scroll", &UICtrl_Scroll::scroll);
}
REGISTER_COMPONENT(UICtrl_Scroll);

void UICtrl_Scroll::Init() {
    UIIniter::Init();
    scroll->beginDragEvent = [](const PointerEvent& event) {
        broadcast({.name = Evts::MsgStr_Rocker_BeginDrag, .dataObj = event});
    };
    scroll->dragEvent = [](const PointerEvent& event, Vec3 offset) {
        // A drag carries two payloads, the event and the offset, in numbered slots. The begin and
        // end messages use the plain dataObj.
        broadcast({.name = Evts::MsgStr_Rocker_Drag, .dataObj_0 = event, .dataObj_1 = offset});
    };
    scroll->endDragEvent = [](const PointerEvent& event) {
        broadcast({.name = Evts::MsgStr_Rocker_EndDrag, .dataObj = event});
    };
}

void UICtrl_Scroll::SetScrollFollow(bool follow) {
    FollowFinger = follow;
    // A following stick is driven by update, so it must not react to the pointer on its own as
    // well.
    scroll->interactable = !follow;
    if (!follow) {
        scroll->ReSet();
    } else if (!scroll->dragIng) {
        // A stick that stayed on the screen would refuse the next touch.
        scroll->node().setActive(false);
    }
}

void UICtrl_Scroll::update() {
    UIIniter::update();
    if (!FollowFinger) return;
    for (const Touch& touch : Input::pointers()) {
        if (touch.phase == TouchPhase::Began) {
            if (Pointer::isFingerOverInterface(touch.fingerId)) {
                logInfo("The touch is ignored: it lies over the interface");
                return;
            }
            // The finger is remembered only if the stick accepted it, so other fingers cannot
            // steer or end the drag.
            if (scroll->TryBeginDrag(touch.position.x, touch.position.y)) scrollTouch = touch;
        } else if (touch.fingerId == scrollTouch.fingerId) {
            if (touch.phase == TouchPhase::Moved) scroll->DragIng(touch.position.x, touch.position.y);
            if (touch.isOver()) scroll->EndDrag();
        }
    }
}

}  // namespace starwake
