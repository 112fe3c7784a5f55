/*
 * Shakes the view in two independent ways, both timed by real seconds so that slowed or stopped
 * game time does not stretch them. `CamViewShake` answers bus events by shifting the camera's
 * viewport at a fixed rate, while `ShakeCamera` is called directly and moves its node every frame.
 */
#include "framework/camera/CameraShake.h"

#include "engine/render/Camera.h"

namespace starwake {

namespace {
// Longer than the 1 / 45 = 0.022 seconds between jolts at the default rate, so the first update
// after the start already jolts.
constexpr float firstJoltHeadStart = 0.03f;  // seconds
constexpr float viewShakeRange = 200;
constexpr float blastShakeRange = 80;
// Gives offsets of up to 1 / 0.2 = 5 units.
constexpr float blastShakeDivisor = 0.2f;
}  // namespace

void CamViewShake::describe(Schema<CamViewShake>& s) {
    s.field("shakeLevel", &CamViewShake::shakeLevel);
    s.field("shakeTime", &CamViewShake::shakeTime);
    s.field("shakeFps", &CamViewShake::shakeFps);
    s.field("cam", &CamViewShake::cam);
}
REGISTER_COMPONENT(CamViewShake);

void CamViewShake::start() {
    listenOn(EventBus::DefaultTopic, this);
}

// The distance counts only for the second event, which has to carry a node to be measured.
void CamViewShake::OnEvt(RvmMsg& msg) {
    const auto isNear = [&] {
        return msg.data && distance(node().position(), msg.data->position()) < viewShakeRange;
    };
    if (msg.name == Evts::MsgStr_CamShake || (msg.name == Evts::MsgStr_CamShakeByDis && isNear()))
        ShakeStart();
}

void CamViewShake::ShakeStart() {
    if (isShake) return;
    isShake = true;
    _shakeTime = shakeTime;
    _frameTime = firstJoltHeadStart;
}

void CamViewShake::ShakeEnd() {
    cam->viewport = {0, 0, 1, 1};
    isShake = false;
}

void CamViewShake::update() {
    if (!isShake) return;
    _shakeTime -= Time::realDelta();
    _frameTime += Time::realDelta();
    if (_shakeTime < 0) {
        ShakeEnd();
    } else if (_frameTime > 1 / shakeFps) {
        _frameTime = 0;
        // At a level of 3 a jolt lies between 0.005 * -1 = -0.005 and 0.005 * 2 = 0.01.
        const auto jolt = [this] { return _shakeDelta * (shakeLevel * Random::value() - 1); };
        cam->viewport = Vec4{jolt(), jolt(), 1, 1};
    }
}

void ShakeCamera::describe(Schema<ShakeCamera>& s) {
    s.field("len", &ShakeCamera::len);
    s.field("d", &ShakeCamera::d);
}
REGISTER_COMPONENT(ShakeCamera);

void ShakeCamera::Shake(Handle<Node> boomObj, float seconds) {
    if (distance(Camera::main()->node().position(), boomObj->position()) < blastShakeRange) {
        Shake(seconds, blastShakeDivisor);
    }
}

// Unlike `CamViewShake`, a call during a shake starts the time afresh. `shakePos` stays, because
// `update` still has to take it off.
void ShakeCamera::Shake(float seconds, float divisor) {
    len = seconds;
    d = divisor;
    startTime_ = Time::real();
    running = true;
}

void ShakeCamera::update() {
    if (!running) return;
    running = Time::real() - startTime_ < len;
    // Taking off the last offset keeps any other movement of the node: at 10.3 with an offset of
    // 0.3 the rest is 10, and the new offset is added to that.
    const Vec3 rest = running ? node().localPosition() - shakePos : Vec3(0);
    shakePos = running ? Random::insideUnitSphere() / d : Vec3(0);
    node().setLocalPosition(rest + shakePos);
}

}  // namespace starwake
