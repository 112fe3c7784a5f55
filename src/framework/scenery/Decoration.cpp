/*
 * Small independent components that bob, spin, scroll or turn things, draw a circle, or forward a
 * clip event to a callback. They share no state: each acts on its own node or on a handle it
 * holds. The ones that advance in update scale their step by a time delta, so speeds are per
 * second, and the choice of Time::delta or Time::realDelta decides whether they stop with the
 * game.
 */
#include "framework/scenery/Decoration.h"

#include "engine/input/Input.h"
#include "engine/render/Lines.h"
#include "engine/tween/Tween.h"
#include "framework/util/Utils.h"

namespace starwake {

void Ani_Flow_UpDown::describe(Schema<Ani_Flow_UpDown>& s) {
    s.field("time", &Ani_Flow_UpDown::time);
    s.field("offest", &Ani_Flow_UpDown::offest);
    s.field("delay", &Ani_Flow_UpDown::delay);
    s.field("aniType", &Ani_Flow_UpDown::aniType);
}

void Ani_Flow_UpDown::start() {
    const Vec3 middle = node().localPosition();
    // The node jumps to the low end before the delay runs, so that the tween starts there. At
    // local height 5 with offest 10 it moves between -5 and 15, covering twice offest in each leg.
    node().setLocalPosition(middle - axis::up * offest);
    Tween::moveTo(node(), middle + axis::up * offest,
                  {.seconds = time,
                   .ease = aniType,
                   .delay = delay,
                   .loop = TweenLoop::PingPong,
                   .space = Space::Local});
}

REGISTER_COMPONENT(Ani_Flow_UpDown);

void Ani_Rotate::describe(Schema<Ani_Rotate>& s) {
    s.field("speed", &Ani_Rotate::speed);
    s.field("dir", &Ani_Rotate::dir);
    s.field("model", &Ani_Rotate::model);
}

void Ani_Rotate::start() {
    if (!model) model = node();
}

void Ani_Rotate::update() {
    // The length of dir counts too: with speed 10, a dir of (0, 2, 0) turns 20 degrees a second.
    model->rotate(dir * (speed * Time::realDelta()));
}

REGISTER_COMPONENT(Ani_Rotate);

void AniEvent::describe(Schema<AniEvent>& s) {
    s.method("Event", &AniEvent::Event);
}

void AniEvent::Event() {
    // Calls a copy, so the listener may replace or clear aniEvent while it runs. Without a
    // listener nothing happens.
    if (const auto listener = aniEvent) listener();
}

REGISTER_COMPONENT(AniEvent);

void UVAnimation::describe(Schema<UVAnimation>& s) {
    s.field("pauseTimer", &UVAnimation::pauseTimer);
    s.field("uvDefaultTiling", &UVAnimation::uvDefaultTiling);
    s.field("uvDefaultOffset", &UVAnimation::uvDefaultOffset);
    s.field("uvOffsetSpeed", &UVAnimation::uvOffsetSpeed);
    s.field("matDefaultColor", &UVAnimation::matDefaultColor);
}

void UVAnimation::onCreate() {
    renderer_ = node().get<Renderer>();
    // Disabling the component is the guard for start and update, which use renderer_ unchecked.
    if (!renderer_) return setEnabled(false);
    renderer_->material.color = matDefaultColor;
}

void UVAnimation::start() {
    renderer_->material.textureOffset = uvDefaultOffset;
    renderer_->material.textureScale = uvDefaultTiling;
}

void UVAnimation::update() {
    Vec2& offset = renderer_->material.textureOffset;
    offset += uvOffsetSpeed * (pauseTimer ? Time::delta() : Time::realDelta());
    for (float* part : {&offset.x, &offset.y}) {
        // Keeps the offset small, and on a repeating texture a whole unit makes no visible
        // difference: 1.25 becomes 0.25, and -1.25 becomes -0.25.
        if (std::abs(*part) > 1) *part -= std::copysign(1.0f, *part);
    }
}

REGISTER_COMPONENT(UVAnimation);

void AutoRotate::describe(Schema<AutoRotate>& s) {
    s.field("speed", &AutoRotate::speed);
    s.field("canHandTouch", &AutoRotate::canHandTouch);
    s.field("mouseSpeed", &AutoRotate::mouseSpeed);
    s.field("handSeppd", &AutoRotate::handSeppd);
    s.field("isAuto", &AutoRotate::isAuto);
}

// The mouse is read only while no finger is down. With two or more fingers neither handler runs,
// and isAuto keeps its value.
void AutoRotate::update() {
    if (isAuto) turn(speed);
    if (!canHandTouch) return;
    if (Input::touches().empty()) followMouse();
    if (Input::touches().size() == 1) followTouch();
}

void AutoRotate::onDisable() {
    node().setRotation(startRotation_);
    // No update sees the release while the component is disabled, so a drag cut short must not
    // leave isAuto false.
    isAuto = true;
}

void AutoRotate::turn(float degreesPerSecond) {
    node().rotate(axis::up * (degreesPerSecond * Time::delta()));
}

void AutoRotate::followMouse() {
    if (Input::mousePressed()) isAuto = false;
    // The drag sets a speed, not an angle: an axis value of 0.1 with mouseSpeed 800 turns at -80
    // degrees a second.
    if (Input::mouseHeld()) turn(-Input::mouseAxes().x * mouseSpeed);
    if (Input::mouseReleased()) isAuto = true;
}

void AutoRotate::followTouch() {
    const Touch& touch = Input::touches().front();
    if (touch.phase == TouchPhase::Began) isAuto = false;
    if (touch.phase == TouchPhase::Moved) turn(-touch.delta.x * handSeppd);
    if (touch.isOver()) isAuto = true;
}

REGISTER_COMPONENT(AutoRotate);

void CircleDrawer::describe(Schema<CircleDrawer>& s) {
    s.field("radius", &CircleDrawer::radius);
    s.field("color", &CircleDrawer::color);
    s.field("segments", &CircleDrawer::segments);
    s.field("line", &CircleDrawer::line);
}

void CircleDrawer::onCreate() {
    constexpr float lineWidth = 10;
    line = Utils::GetComponent(*this, line);
    line->setWidth(lineWidth);
    // The points are computed around the origin, so they must be local for the circle to follow
    // its node.
    line->worldSpace = false;
}

void CircleDrawer::update() {
    line->setColor(color);
    line->material.color = color;
    // One point more than there are segments, so that the last falls on the first and closes the
    // circle: 50 segments take 51 points, a fiftieth of a turn apart. The minimum of 1 keeps the
    // division below from being by zero.
    line->points.resize(std::max(segments, 1) + 1);
    const float step = 2 * pi / static_cast<float>(line->points.size() - 1);
    for (std::size_t index = 0; index < line->points.size(); ++index) {
        const float angle = static_cast<float>(index) * step;
        line->points[index] = Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    }
}

REGISTER_COMPONENT(CircleDrawer);

}  // namespace starwake
