#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

namespace starwake {

class Image;
class Rect;

/// A control that shows its state: it lights up under the mouse, sinks when pressed, and is grey while it is
/// not interactable.
class Pressable : public Control, public PaintEffect {
public:
    float pressZoom = 0.95f;
    bool showsState = true;  // off for a backdrop that only closes something
    bool greysOut = true;

    static void describe(Schema<Pressable>& s);
    void adjust(PaintStyle& style) const override;
};

/// Calls its listeners when it is tapped. Templates bind methods as "onClick", and as "onRefused" those that
/// say why it cannot act when it is tapped while grey; without them such a tap does nothing.
class Button : public Pressable {
public:
    BoundSignal<> clicked;
    BoundSignal<> refused;

    static void describe(Schema<Button>& s);
    void onClick(const PointerEvent& event) override { clicked(); }
    void onRefused(const PointerEvent& event) override { refused(); }
};

/// A switch that a tap turns over. Templates bind methods as "onChange".
class Toggle : public Pressable {
public:
    Handle<Node> mark;  // active while the toggle is on
    BoundSignal<bool> changed;

    static void describe(Schema<Toggle>& s);

    bool isOn() const { return isOn_; }
    /// Raises `changed` if the state is new.
    void setOn(bool on);

    void onAttached(bool keptWorldPose) override { showState(); }
    void onClick(const PointerEvent& event) override { setOn(!isOn_); }

private:
    void showState();

    bool isOn_ = false;
};

/// Stops every touch for a moment of real time after its canvas comes into view, so that a tap meant for what
/// lay beneath does not land on what has just opened over it. It covers its own rectangle.
class TapGuard : public Control {
public:
    float seconds = 0.4f;  // real time

    static void describe(Schema<TapGuard>& s);
    bool takesHits() const override { return shownFor_ < seconds; }
    void onEnable() override { shownFor_ = 0; }
    void lateUpdate() override;

private:
    float shownFor_ = 0;
};

/// A value between two limits, shown by a filled image. With a knob the player can move it; without one it is
/// a bar and takes no hits. Templates bind methods as "onChange".
class Slider : public Control {
public:
    Handle<Image> fill;
    Handle<Rect> knob;  // travels across its parent
    bool wholeNumbers = false;
    BoundSignal<float> changed;

    static void describe(Schema<Slider>& s);

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// From 0 at the lower limit to 1 at the upper.
    float fraction() const;
    /// These hold the value between the limits, and raise `changed` if it is new.
    void setValue(float value);
    void setMaxValue(float limit);

    bool takesHits() const override { return static_cast<bool>(knob); }
    bool takesDrag(Vec2 movement) const override { return takesHits(); }
    void onAttached(bool keptWorldPose) override { showValue(); }
    void onPress(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;

private:
    void showValue();

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
};

}  // namespace starwake
