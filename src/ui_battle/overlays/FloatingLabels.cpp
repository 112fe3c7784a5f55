/*
 * Fills pooled screen labels with text and floats them upwards from wherever their node stands,
 * hiding them once the tween completes. Both hooks of the pool lead to the same rest step, so a
 * label is hidden and motionless between uses.
 */
#include "ui_battle/overlays/FloatingLabels.h"

#include "engine/ui/Ui.h"

namespace starwake {

void FloatingLabel::describe(Schema<FloatingLabel>& s) {
    s.base<IPoolable>();
    s.field("text", &FloatingLabel::text);
}

void FloatingLabel::rise(float height, float seconds, Ease ease) {
    constexpr float widestDrift = 150;
    // The way is added to the current position, so place the node before playing: from y 40 a
    // height of 120 ends at y 160.
    const Vec3 way{Random::range(-widestDrift, widestDrift), height, 0};
    node().setActive(true);
    Tween::moveTo(node(), node().position() + way,
                  {.seconds = seconds, .ease = ease, .onComplete = [this] { node().setActive(false); }});
}

void FloatingLabel::rest() {
    // A tween left running would go on moving the node and hide it on completion, even in its next
    // use.
    Tween::stop(node());
    node().setActive(false);
}

REGISTER_COMPONENT(UI_HUD_Text);

void UI_HUD_Text::SetData(int number) {
    text->setText(toText(number));
}

void UI_HUD_Text::Play() {
    constexpr float height = 120, seconds = 0.7f;
    rise(height, seconds, Ease::OutBack);
}

void UI_GetDrop::describe(Schema<UI_GetDrop>& s) {
    s.base<FloatingLabel>();
    s.field("expColor", &UI_GetDrop::expColor);
    s.field("hpColor", &UI_GetDrop::hpColor);
    s.field("goldColor", &UI_GetDrop::goldColor);
}
REGISTER_COMPONENT(UI_GetDrop);

void UI_GetDrop::SetData(DropType type, std::string line) {
    text->setText(std::move(line));
    if (type == DropType::Exp) text->color = expColor;
    if (type == DropType::HpFull) text->color = hpColor;
    if (type == DropType::Item) text->color = goldColor;
}

void UI_GetDrop::Play() {
    constexpr float lowest = 80, highest = 150, seconds = 1;
    rise(Random::range(lowest, highest), seconds, Ease::InOutQuad);
}

}  // namespace starwake
