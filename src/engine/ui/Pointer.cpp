/*
 * Turns each frame's touches into calls on the controls beneath them. A touch that begins on the
 * interface opens a press, kept by finger; movement may turn it into a drag, and its end removes
 * it and decides whether it was a click or a refusal. Targets are found by testing the shown
 * widgets and then walking up from the front node that was hit. The open presses also answer
 * whether a control is pressed or already dragged, while the hovered control is worked out anew
 * from the mouse after the touches.
 */
#include "engine/ui/Pointer.h"

#include <map>

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShownWidgets.h"

namespace starwake {
namespace {

constexpr float dragThreshold = 16;  // canvas units

/// A finger that came down on the interface.
struct Press {
    // Stays the node first hit, so a drag looks for its control from there and not from under the
    // finger's present place.
    Handle<Node> hit;
    // Empty if nothing took the press, or once a drag has gone to another control.
    Handle<Control> pressed;
    Handle<Control> dragged;
    Handle<Control> refused;  // pressed while it was not interactable
    PointerEvent event;
};

// Holds only fingers that came down on the interface; others have no entry and are ignored until
// they lift.
std::map<int, Press> presses;  // by finger
Handle<Control> hovered;

bool takesHits(const Node& node) {
    const Handle<Graphic> graphic = node.get<Graphic>();
    // A disabled graphic rules the node out even if it has a control. An enabled one that takes no
    // hits leaves the decision to the control.
    if (graphic && (!graphic->enabled() || graphic->takesHits)) return graphic->enabled();
    const Handle<Control> control = node.get<Control>();
    return control && control->enabled() && control->takesHits();
}

/// The nearest enabled control at or above a node that `accepts`.
template <class Accepts>
Handle<Control> nearestControl(Handle<Node> node, Accepts accepts) {
    for (; node; node = node->parent()) {
        for (const Handle<Control>& control : node->getAll<Control>()) {
            if (control->isLive() && accepts(*control)) return control;
        }
    }
    return {};
}

bool isSettling(const Appear& appear) {
    return appear.isLive() && appear.shownInFullFor() < Pointer::settleSeconds;
}

bool isSettling(Handle<Node> node) {
    for (; node; node = node->parent()) {
        if (std::ranges::any_of(node->getAll<Appear>(),
                                [](const auto& appear) { return isSettling(*appear); }))
            return true;
    }
    return false;
}

Handle<Control> pressTarget(Handle<Node> hit) {
    return nearestControl(hit, [](const Control& control) { return control.takesHits(); });
}

// The handle and the event are copies, so a hook that changes the presses cannot alter them
// midway. An empty or dead control is skipped, which lets callers pass whatever they hold.
void send(Handle<Control> control, void (Control::*hook)(const PointerEvent&), PointerEvent event) {
    if (control && control->isLive()) runLogged("pointer", [&] { (*control.*hook)(event); });
}

void beginPress(const Touch& touch) {
    const Handle<Node> hit = Pointer::topHitAt(touch.position);
    if (!hit) return;
    Handle<Control> target = isSettling(hit) ? nullptr : pressTarget(hit);
    Handle<Control> refused;
    // Moving it out of `target` is what keeps `onPress` from a control that is not interactable.
    if (target && !target->interactable) refused = std::exchange(target, {});
    // A control follows one finger at a time.
    if (target && target->isPressed()) target = nullptr;
    const Press& press = presses[touch.fingerId] = {
        hit, target, {}, refused, {touch.fingerId, touch.position, {}, touch.position}};
    send(target, &Control::onPress, press.event);
}

bool isDragged(const Control& control) {
    return std::ranges::any_of(presses, [&](const auto& entry) { return entry.second.dragged == &control; });
}

void movePress(Press& press, Vec2 position) {
    const Vec2 movement = position - press.event.pressPosition;
    const bool dragging = press.dragged.id() != 0;
    // Until the threshold is passed the stored position stays at the press, so the first `delta`
    // covers the whole way. At a screen scale of 2 that takes 32 pixels.
    if (position == press.event.position ||
        (!dragging && length(movement) < dragThreshold * Canvas::screenScale()))
        return;
    press.event.delta = position - std::exchange(press.event.position, position);
    if (!dragging) {
        const Handle<Control> target = nearestControl(press.hit, [&](const Control& control) {
            return control.interactable && control.takesDrag(movement);
        });
        // The press stays a possible click, and each further movement searches again.
        if (!target || isDragged(*target)) return;
        press.dragged = target;
        press.refused = {};
        // A button inside a draggable list is let go here and loses its click. If the same control
        // takes both, it stays pressed and may still be clicked.
        if (press.pressed != target) send(std::exchange(press.pressed, {}), &Control::onRelease, press.event);
        send(target, &Control::onBeginDrag, press.event);
    }
    send(press.dragged, &Control::onDrag, press.event);
}

void endPress(const Press& press, const Touch& touch) {
    PointerEvent event = press.event;
    event.position = touch.position;
    // Decided before `onRelease`, whose hook may move or hide what lies under the finger. A touch
    // that is over without having ended normally gives a release but no click.
    const bool clicks = touch.phase == TouchPhase::Ended && press.pressed &&
                        Pointer::controlAt(touch.position) == press.pressed;
    send(press.pressed, &Control::onRelease, event);
    // Read after `onRelease`, so a control that switches itself off there is not clicked.
    if (clicks && press.pressed->interactable) send(press.pressed, &Control::onClick, event);
    send(press.dragged, &Control::onEndDrag, event);
    // Asked again because the control may have become interactable since the press.
    if (touch.phase == TouchPhase::Ended && press.refused && !press.refused->interactable &&
        Pointer::controlAt(touch.position) == press.refused)
        send(press.refused, &Control::onRefused, event);
}

void followMouse() {
    const Handle<Node> hit = Input::hasMouse() ? Pointer::topHitAt(Input::mousePosition()) : nullptr;
    hovered = pressTarget(hit);
    const float notches = Input::wheelAxis() / Input::axisPerNotch;
    // The search does the work here: it offers the wheel to each interactable control on the way
    // up and stops at the first that uses it, so the result is not needed.
    if (notches != 0)
        nearestControl(hit,
                       [&](Control& control) { return control.interactable && control.onWheel(notches); });
}

void dispatch() {
    for (const Touch& touch : Input::pointers()) {
        if (touch.phase == TouchPhase::Began) beginPress(touch);
        const auto press = presses.find(touch.fingerId);
        if (press == presses.end()) continue;
        // Runs in the last frame too, so a drag receives its final movement before it ends.
        movePress(press->second, touch.position);
        // Taken out of the map first, so `isPressed` no longer counts this finger while the
        // closing hooks run.
        if (touch.isOver()) endPress(presses.extract(press).mapped(), touch);
    }
    followMouse();
}

const FrameHook dispatching(FramePhase::Input, 10, dispatch);
// Drops open presses without sending `onRelease` or `onEndDrag`.
const FrameHook resetting(FramePhase::Reset, 140, [] { presses.clear(); });

}  // namespace

void Control::describe(Schema<Control>& s) {
    s.field("interactable", &Control::interactable);
}

bool Control::isPressed() const {
    return std::ranges::any_of(presses, [&](const auto& entry) { return entry.second.pressed == this; });
}

bool Control::isHovered() const {
    return hovered == this;
}

std::vector<Handle<Node>> Pointer::hitsAt(Vec2 screenPoint) {
    std::vector<Handle<Node>> hits;
    forEachShownWidget([&](const ShownWidget& widget) {
        // The upright bounds, limited by the clip, sort out most widgets cheaply; only those left
        // are tested in their own space, which is exact for turned ones.
        if (!widget.bounds.intersection(widget.clip).contains(screenPoint) || !takesHits(widget.node)) return;
        const std::optional<Vec2> local = widget.map.inverted(screenPoint);
        if (local && widget.area.contains(*local)) hits.push_back(widget.node);
    });
    // Turns the order round so that the front widget comes first, as `topHitAt` expects.
    std::ranges::reverse(hits);
    return hits;
}

Handle<Node> Pointer::topHitAt(Vec2 screenPoint) {
    const std::vector<Handle<Node>> hits = hitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Handle<Control> Pointer::controlAt(Vec2 screenPoint) {
    return pressTarget(topHitAt(screenPoint));
}

bool Pointer::isSettlingAt(Vec2 screenPoint) {
    return isSettling(topHitAt(screenPoint));
}

bool Pointer::isAnythingSettling() {
    // Also asks whether the canvas shows the node, since a live `Appear` need not be on screen.
    return std::ranges::any_of(Scene::findAll<Appear>(), [](const Handle<Appear>& appear) {
        return isSettling(*appear) && Canvas::shows(appear->node());
    });
}

bool Pointer::isFingerOverInterface(int fingerId) {
    const auto touch = std::ranges::find(Input::pointers(), fingerId, &Touch::fingerId);
    return touch != Input::pointers().end() && topHitAt(touch->position);
}

bool Pointer::isMouseOverInterface() {
    return Input::hasMouse() && topHitAt(Input::mousePosition());
}

}  // namespace starwake
