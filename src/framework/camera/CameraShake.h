#pragma once

#include "engine/Core.h"
#include "framework/events/EventBus.h"

namespace starwake {

class Camera;

/// Jolts a camera's viewport for a moment when the bus asks for it. It runs on real time.
class CamViewShake : public Component, public IEvtHandle {
public:
    float shakeLevel = 3;
    float shakeTime = 0.5f;  // seconds
    float shakeFps = 45;     // jolts per second
    bool isShake = false;
    Handle<Camera> cam;

    static void describe(Schema<CamViewShake>& s);

    /// Ignored while a shake runs.
    void ShakeStart();
    void ShakeEnd();

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return enabled(); }

    void start() override;
    void update() override;

private:
    static constexpr float _shakeDelta = 0.005f;  // the unit of a jolt, as a share of the screen

    float _shakeTime = 0;  // seconds left
    float _frameTime = 0;  // seconds since the last jolt
};

/// Rattles its node about its place, and leaves it at its parent's origin.
class ShakeCamera : public Component {
public:
    float len = 0.5f;  // real seconds
    float d = 2;       // the offsets are up to 1 / d long
    bool running = false;

    static void describe(Schema<ShakeCamera>& s);

    /// A hard shake, if the blast is right next to the main camera.
    void Shake(Handle<Node> boomObj, float seconds);
    void Shake(float seconds, float divisor);

    void update() override;

private:
    Vec3 shakePos;
    float startTime_ = 0;
};

}  // namespace starwake
