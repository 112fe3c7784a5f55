/*
 * Draws bars that ease towards a target, and a row of tick marks. Each bar's `update` reads the
 * value on display, passes it through `eased` and writes it back, so the widget itself holds the
 * state of the motion. The tick row instead copies a hidden template into its layout, and
 * `SetPoint` rebuilds it from nothing.
 */
#include "framework/ui/Sliders.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "framework/util/Utils.h"

namespace starwake {

void EasingBar::describe(Schema<EasingBar>& s) {
    s.field("targetValue", &EasingBar::targetValue);
    s.field("speed", &EasingBar::speed);
    s.field("aniAtReduce", &EasingBar::aniAtReduce);
}

float EasingBar::eased(float value) const {
    if (!aniAtReduce && targetValue < value) return targetValue;
    // At speed 2 and a frame of 0.02 s the share is 0.04, so a bar at 100 with target 0 goes to
    // 96. The share is clamped to 1, so a long frame does not overshoot.
    return lerpClamped(value, targetValue, speed * Time::delta());
}

Slider& AniSlider::CurrSlider() {
    return *node().get<Slider>();
}

void AniSlider::SetMax(float max) {
    CurrSlider().setMaxValue(max);
}

void AniSlider::SetValue(float v) {
    CurrSlider().setValue(v);
}

void AniSlider::update() {
    SetValue(eased(CurrSlider().value()));
}

REGISTER_COMPONENT(AniSlider);

Image& AniImgSlider::CurrSlider() {
    return *node().get<Image>();
}

void AniImgSlider::SetValue(float v) {
    CurrSlider().setFillAmount(v);
}

void AniImgSlider::update() {
    SetValue(eased(CurrSlider().fillAmount));
}

REGISTER_COMPONENT(AniImgSlider);

void PointSlider::describe(Schema<PointSlider>& s) {
    s.field("layoutGroup", &PointSlider::layoutGroup);
    s.field("tickTemplate", &PointSlider::tickTemplate);
    s.field("maxCount", &PointSlider::maxCount);
    s.field("count", &PointSlider::count);
}

void PointSlider::ClearPoints() {
    count = 0;
    for (const Handle<Node>& tick : row().children()) {
        // `AddPoint` clones the template, so it has to outlive the clearing.
        if (tick == tickTemplate) continue;
        tick->setActive(false);  // or the layout would keep its place until the frame ends
        tick->destroy();
    }
}

void PointSlider::AddPoint(int c) {
    // With 8 of 10, adding 5 gives a count of 10 but still makes five marks.
    count = std::min(maxCount, count + c);
    for (int added = 0; added < c; ++added) tickTemplate->clone(row())->setActive(true);
}

void PointSlider::SetPoint(int newCount) {
    ClearPoints();
    AddPoint(newCount);
}

Node& PointSlider::row() {
    layoutGroup = Utils::GetComponentInChildren(*this, layoutGroup);
    return layoutGroup->node();
}

REGISTER_COMPONENT(PointSlider);

}  // namespace starwake
