/*
 * Turns the state of controls into their look, and input into changes of value. The setters of the
 * switch and the slider store the value first, then update the picture, then raise the signal, so
 * a listener that reads the control finds it up to date. Setting the same value again raises
 * nothing.
 */
#include "engine/ui/Controls.h"

#include "engine/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace starwake {
namespace {

constexpr Color disabledTint{0.78f, 0.84f, 0.93f, 0.85f};
constexpr Color pressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr float hoverGlow = 0.2f;

}  // namespace

void Pressable::describe(Schema<Pressable>& s) {
    s.base<Control>();
    s.field("pressZoom", &Pressable::pressZoom);
    s.field("showsState", &Pressable::showsState);
    s.field("greysOut", &Pressable::greysOut);
}

void Pressable::adjust(PaintStyle& style) const {
    if (!showsState) return;
    if (!interactable) {
        // An effect also reaches the nodes below, so a style that is already grey has been dimmed
        // from above. Stopping here keeps the tint from being multiplied in twice.
        if (!greysOut || style.grey) return;
        style.grey = true;
        style.tint = style.tint * disabledTint;
    } else if (isPressed()) {
        style.tint = style.tint * pressedTint;
        style.zoom *= pressZoom;
    } else if (isHovered()) {
        style.glow = hoverGlow;
    }
}

void TapGuard::describe(Schema<TapGuard>& s) {
    s.base<Control>();
    s.field("seconds", &TapGuard::seconds);
}
REGISTER_COMPONENT(TapGuard);

void TapGuard::lateUpdate() {
    // Time spent hidden does not count: the clock returns to 0, and the guard blocks again at the
    // next showing.
    shownFor_ = Canvas::shows(node()) ? shownFor_ + Time::realDelta() : 0;
}

void Button::describe(Schema<Button>& s) {
    s.base<Pressable>();
    s.field("onClick", &Button::clicked);
    s.field("onRefused", &Button::refused);
}
REGISTER_COMPONENT(Button);

void Toggle::describe(Schema<Toggle>& s) {
    s.base<Pressable>();
    s.field("isOn", &Toggle::isOn_);
    s.field("mark", &Toggle::mark);
    s.field("onChange", &Toggle::changed);
}
REGISTER_COMPONENT(Toggle);

void Toggle::setOn(bool on) {
    if (std::exchange(isOn_, on) == on) return;
    showState();
    changed(on);
}

void Toggle::showState() {
    if (mark) mark->setActive(isOn_);
}

void Slider::describe(Schema<Slider>& s) {
    s.base<Control>();
    s.field("value", &Slider::value_);
    s.field("minValue", &Slider::minValue_);
    s.field("maxValue", &Slider::maxValue_);
    s.field("wholeNumbers", &Slider::wholeNumbers);
    s.field("fill", &Slider::fill);
    s.field("knob", &Slider::knob);
    s.field("onChange", &Slider::changed);
}
REGISTER_COMPONENT(Slider);

float Slider::fraction() const {
    return maxValue_ > minValue_ ? clamp01((value_ - minValue_) / (maxValue_ - minValue_)) : 0;
}

void Slider::setValue(float value) {
    if (wholeNumbers) value = std::nearbyint(value);
    // If the limits are the wrong way round, the lower one wins. NaN fails the comparison and also
    // ends at the lower limit.
    value = value > minValue_ ? std::min(value, std::max(minValue_, maxValue_)) : minValue_;
    const bool isNew = std::exchange(value_, value) != value;
    showValue();
    if (isNew) changed(value);
}

void Slider::setMaxValue(float limit) {
    maxValue_ = limit;
    // Holds the old value to the new limit. With a value of 8, a limit of 5 lowers it to 5 and
    // raises the signal; a limit of 20 keeps 8 and just redraws the fill.
    setValue(value_);
}

void Slider::onDrag(const PointerEvent& event) {
    const Node& track = *knob->node().parent();
    const Area area = Rect::areaOf(track);
    // Measured from the track's left edge in its own space, so the canvas scale drops out. On a
    // track from -100 to 100, a touch at 50 gives 150 of 200, or 0.75.
    const float along = track.toLocal(Vec3(event.position, 0)).x - area.min.x;
    setValue(lerpClamped(minValue_, maxValue_, along / area.size().x));
}

void Slider::showValue() {
    if (fill) fill->fillAmount = fraction();
    if (knob) knob->setAnchor({{fraction(), knob->anchor().min.y}, {fraction(), knob->anchor().max.y}});
}

}  // namespace starwake
