/*
 * Orbits and zooms a camera around the node named "Mid", on its own and by mouse or touch.
 * `FreeCameraCtrl` leads: in each running frame it faces the target, adds a slow orbit and passes
 * the input to the rotating and zooming components, which must sit on its own node. Those two meet
 * only in the node's position, since rotation keeps the distance that zooming sets. `CameraMove`
 * works apart from them and brings its node to chosen places.
 */
#include "framework/camera/FreeCameraCtrl.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace starwake {

namespace {

constexpr float orbitEasing = 0.2f;      // share of the gap closed by each step
constexpr float automaticOrbit = 0.01f;  // in place of a mouse movement
constexpr float pinchStepShare = 0.1f;
constexpr float slowestOrbitShare = 0.6f;

/// 1 or -1 for a movement of more than a pixel, else 0.
float stepOf(float pixels) {
    return pixels > 1 ? 1.0f : pixels < -1 ? -1.0f : 0.0f;
}

// The list must not be empty, which both callers check first.
Vec3 drawFrom(const std::vector<Vec3>& positions) {
    return positions[Random::range(0, static_cast<int>(positions.size()))];
}

}  // namespace

void CamViewRotateTarget::describe(Schema<CamViewRotateTarget>& s) {
    s.field("xRotateSpeed", &CamViewRotateTarget::xRotateSpeed);
    s.field("yRotateSpeed", &CamViewRotateTarget::yRotateSpeed);
    s.field("xRotateSpeed_Touch", &CamViewRotateTarget::xRotateSpeed_Touch);
    s.field("yRotateSpeed_Touch", &CamViewRotateTarget::yRotateSpeed_Touch);
    s.field("yMinLimit", &CamViewRotateTarget::yMinLimit);
    s.field("yMaxLimit", &CamViewRotateTarget::yMaxLimit);
    s.field("goodPosByResetSence", &CamViewRotateTarget::goodPosByResetSence);
}
REGISTER_COMPONENT(CamViewRotateTarget);

// Takes off a single turn at most, so 370 becomes 10 before the limits apply.
float CamViewRotateTarget::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CamViewRotateTarget::Init(Handle<Node> center) {
    listenOn(EventBus::DefaultTopic, this);
    target = center;
    if (target) node().lookAt(target->position());
    // Read after the turn towards the target, so that the orbit starts from the angles the camera
    // really has.
    GetPressDownData();
}

void CamViewRotateTarget::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Common_Reset2NewBG) ToNextGoodPosByResetSence();
}

// Sets the wanted and the eased angles alike, which drops any easing still under way.
void CamViewRotateTarget::GetPressDownData() {
    const Vec3 angles = node().euler();
    fx = x = angles.y;
    // A camera tilted by -10 degrees reads as 350; 350 - 360 gives -10 again, which the pitch
    // limits can compare.
    fy = y = angles.x >= 270 ? angles.x - 360 : angles.x;
}

void CamViewRotateTarget::ViewRotate() {
    if (!target || !Input::touches().empty()) return;
    if (Input::mousePressed()) GetPressDownData();
    if (!Input::mouseHeld()) return;
    const Vec2 drag = Input::mouseAxes() * Time::realDelta();
    turnBy(drag.x * xRotateSpeed, -drag.y * yRotateSpeed);
}

void CamViewRotateTarget::ViewRotateTouch() {
    if (!target || Input::touches().size() != 1) return;
    const Touch& finger = Input::touches().front();
    if (finger.phase == TouchPhase::Began) {
        GetPressDownData();
        UpdateRotaAndPos();
    } else if (finger.phase == TouchPhase::Moved) {
        // Only the direction of the swipe counts: movements of 2 and 40 pixels turn the camera
        // equally far in frames of equal length.
        turnBy(stepOf(finger.delta.x) * xRotateSpeed_Touch * Time::realDelta(),
               -stepOf(finger.delta.y) * yRotateSpeed_Touch * Time::realDelta());
    }
}

void CamViewRotateTarget::Horizontal(bool left) {
    // Uses game time, unlike the drags. The pitch of 0 still lets `turnBy` finish easing an
    // earlier drag.
    turnBy((left ? automaticOrbit : -automaticOrbit) * xRotateSpeed * Time::delta(), 0);
}

// Input moves the wanted angles `x` and `y`, and the shown ones follow by a fifth of the gap on
// each call: a gap of 10 degrees shrinks to 8, then to 6.4. Only the pitch is limited.
void CamViewRotateTarget::turnBy(float yaw, float pitch) {
    x += yaw;
    y = ClampAngle(y + pitch, yMinLimit, yMaxLimit);
    fx += (x - fx) * orbitEasing;
    fy += (y - fy) * orbitEasing;
    UpdateRotaAndPos();
}

void CamViewRotateTarget::UpdateRotaAndPos() {
    if (!target) return;
    // The distance is measured before the move, and the rotation is set before `forward` is read.
    // Stepping back from the target by that distance along the new direction keeps it in the
    // centre at the same range.
    const float radius = distance(node().position(), target->position());
    node().setEuler({fy, fx, 0});
    node().setPosition(target->position() - node().forward() * radius);
}

void CamViewRotateTarget::ToNextGoodPosByResetSence() {
    if (!target || goodPosByResetSence.empty()) return;
    node().setLocalPosition(drawFrom(goodPosByResetSence));
    node().lookAt(target->position());
    // Without this the next `turnBy` would swing the camera back to the angles it had before the
    // jump.
    GetPressDownData();
}

void CamViewZoom::describe(Schema<CamViewZoom>& s) {
    s.field("scrolMaxDis", &CamViewZoom::scrolMaxDis);
    s.field("scrolMinDis", &CamViewZoom::scrolMinDis);
    s.field("scrolSpeed", &CamViewZoom::scrolSpeed);
    s.field("scrolSpeedTouch", &CamViewZoom::scrolSpeedTouch);
}
REGISTER_COMPONENT(CamViewZoom);

void CamViewZoom::ViewZoom() {
    if (target && Input::wheelAxis() != 0 && Input::touches().empty())
        zoomBy(Input::wheelAxis() * scrolSpeed);
}

void CamViewZoom::ViewZoomTouch() {
    const std::vector<Touch>& fingers = Input::touches();
    if (!target || fingers.size() != 2) return;
    const float newdis = distance(fingers[0].position, fingers[1].position);
    // The second finger's landing only records the gap, so that the first movement is not compared
    // with an earlier pinch.
    if (fingers[1].phase == TouchPhase::Began) {
        olddis = newdis;
    } else if (fingers[0].phase == TouchPhase::Moved || fingers[1].phase == TouchPhase::Moved) {
        // The exchange yields the last gap and stores the new one. Fingers moving apart give a
        // positive step, which brings the camera closer.
        zoomBy(stepOf(newdis - std::exchange(olddis, newdis)) * scrolSpeedTouch * pinchStepShare);
    }
}

// A positive step goes towards the target. From a distance of 100, well inside the limits, a step
// of 5 asks for 95, and `moveCam` gets both numbers. The callbacks run on every call that reaches
// a limit, not just the first.
void CamViewZoom::zoomBy(float step) {
    const float wanted =
        ScrollLimit(distance(node().position(), target->position()) - step, scrolMinDis, scrolMaxDis);
    moveCam(wanted, step);
    if (wanted >= scrolMaxDis && scrollMaxEvent) scrollMaxEvent();
    if (wanted <= scrolMinDis && scrollMinEvent) scrollMinEvent();
}

// `distance` is the wanted distance, not the present one. At or beyond a limit the camera stays
// where it is; otherwise adding the step back and subtracting again gives the length to travel.
void CamViewZoom::moveCam(float distance, float offest) {
    if (!target || distance <= scrolMinDis || distance >= scrolMaxDis) return;
    const float step = ScrollLimit(distance + offest, scrolMinDis, scrolMaxDis) - distance;
    node().translate(normalized(target->position() - node().position()) * step, Space::World);
}

void CameraMove::describe(Schema<CameraMove>& s) {
    s.field("speed", &CameraMove::speed);
    s.field("time", &CameraMove::time);
    s.field("goodPos", &CameraMove::goodPos);
    s.field("goodPosByResetSence", &CameraMove::goodPosByResetSence);
}
REGISTER_COMPONENT(CameraMove);

// With `ani` true the node jumps there at once; with false it is left to `update` to bring it
// there gradually.
void CameraMove::Play(Vec3 position, bool ani) {
    if (ani) {
        node().setLocalPosition(position);
    } else {
        targetPos = position;
        running = true;
    }
}

void CameraMove::ToNextGoodPos() {
    if (goodPos.empty()) return;
    Play(goodPos.at(gpIdx), true);
    gpIdx = (gpIdx + 1) % static_cast<int>(goodPos.size());
}

void CameraMove::ToNextGoodPosByResetSence() {
    if (!goodPosByResetSence.empty()) Play(drawFrom(goodPosByResetSence), true);
}

void CameraMove::update() {
    if (running)
        node().setLocalPosition(
            lerpClamped(node().localPosition(), targetPos, speed * Time::realDelta() / time));
}

void FreeCameraCtrl::describe(Schema<FreeCameraCtrl>& s) {
    s.field("container", &FreeCameraCtrl::container);
    s.field("mCamera", &FreeCameraCtrl::mCamera);
    s.field("speedAround", &FreeCameraCtrl::speedAround);
    s.field("speedArounds", &FreeCameraCtrl::speedArounds);
    s.field("canCtrl", &FreeCameraCtrl::canCtrl);
}
REGISTER_COMPONENT(FreeCameraCtrl);

void FreeCameraCtrl::start() {
    target = Scene::findNode("Mid");
    camRotate = node().get<CamViewRotateTarget>();
    camRotate->Init(target);
    camZoom = node().get<CamViewZoom>();
    camZoom->Init(target);
    Init();
}

void FreeCameraCtrl::Init() {
    inited = true;
    speedAroundMin = speedAround * slowestOrbitShare;
}

void FreeCameraCtrl::ToNextSpeed() {
    if (speedArounds.empty()) return;
    // The counter runs on and the remainder wraps it: with three speeds, count 3 picks the first
    // again.
    speedAround = speedArounds[nextSpeed_++ % speedArounds.size()];
    speedAroundMin = speedAround * slowestOrbitShare;
}

// By what is there rather than by platform: a desktop that runs the game as a phone still has a wheel.
TouchType FreeCameraCtrl::inputMode() const {
    if (!canCtrl) return TouchType::None;
    return Input::touches().empty() ? TouchType::PC_H : TouchType::Phone_H;
}

void FreeCameraCtrl::update() {
    // A stopped game also stops the drags, although they are measured in real time.
    if (!inited || !target || Time::scale() == 0) return;
    node().lookAt(target->position());
    // Runs whatever the input mode, so the view keeps circling while `canCtrl` is off.
    camRotate->Horizontal(true);
    switch (inputMode()) {
        case TouchType::PC_H:
            camRotate->ViewRotate();
            camZoom->ViewZoom();
            break;
        case TouchType::Phone_H:
            camRotate->ViewRotateTouch();
            camZoom->ViewZoomTouch();
            break;
        case TouchType::None: break;
    }
}

}  // namespace starwake
