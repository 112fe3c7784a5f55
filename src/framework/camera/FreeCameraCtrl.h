#pragma once

#include "engine/Core.h"
#include "framework/events/EventBus.h"

namespace starwake {

class Camera;

/// Orbits its node around a target, by the mouse, one finger or slowly on its own. Angles are degrees.
class CamViewRotateTarget : public Component, public IEvtHandle {
public:
    Handle<Node> target;
    float x = 0, y = 0;    // the wanted yaw and pitch
    float fx = 0, fy = 0;  // the present ones, which ease towards those
    float xRotateSpeed = 50, yRotateSpeed = 50;
    float xRotateSpeed_Touch = 50, yRotateSpeed_Touch = 50;
    float yMinLimit = 0, yMaxLimit = 90;
    std::vector<Vec3> goodPosByResetSence;  // local positions

    static void describe(Schema<CamViewRotateTarget>& s);
    static float ClampAngle(float angle, float min, float max);

    void Init(Handle<Node> center);
    void ViewRotate();
    void ViewRotateTouch();
    /// One frame of the slow automatic orbit.
    void Horizontal(bool left);
    /// Places the node by the present angles, at its present distance.
    void UpdateRotaAndPos();
    /// Jumps to a random one of the preset positions.
    void ToNextGoodPosByResetSence();

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return enabled(); }

private:
    /// Takes the angles from the node's rotation.
    void GetPressDownData();
    void turnBy(float yaw, float pitch);
};

/// Moves its node towards and away from a target, by the mouse wheel or a pinch.
class CamViewZoom : public Component {
public:
    using ScrollEvent = std::function<void()>;

    ScrollEvent scrollMaxEvent;  // a zoom has met that limit
    ScrollEvent scrollMinEvent;
    Handle<Node> target;
    float scrolMaxDis = 100, scrolMinDis = 10;
    float scrolSpeed = 100, scrolSpeedTouch = 100;

    static void describe(Schema<CamViewZoom>& s);
    static float ScrollLimit(float dist, float min, float max) { return std::clamp(dist, min, max); }

    void Init(Handle<Node> center) { target = center; }
    void ViewZoom();
    void ViewZoomTouch();
    /// Moves `offest` towards the target, unless the resulting `distance` lies at or beyond a limit.
    void moveCam(float distance, float offest);

private:
    void zoomBy(float step);

    float olddis = 0;  // the last width of the pinch, in pixels
};

/// Puts a camera's holder in a position, at once or gliding.
class CameraMove : public Component {
public:
    Vec3 targetPos;
    float speed = 10;
    float time = 2;  // a glide closes speed / time of its way per real second
    bool running = false;
    std::vector<Vec3> goodPos;              // local positions, taken in turn
    std::vector<Vec3> goodPosByResetSence;  // and at random
    int gpIdx = 0;

    static void describe(Schema<CameraMove>& s);

    /// With `ani` it jumps; without, it glides.
    void Play(Vec3 position, bool ani);
    void ToNextGoodPos();
    void ToNextGoodPosByResetSence();
    void Stop() { running = false; }

    void update() override;
};

/// The free camera's input: fingers or the mouse.
enum class TouchType { None = 0, PC_H = 2, Phone_H = 4 };

/// The camera of battle mode: it circles the node "Mid" slowly, and the player can turn and zoom it.
class FreeCameraCtrl : public Component {
public:
    Handle<Node> target;
    Handle<CameraMove> container;
    Handle<Camera> mCamera;
    float speedAround = 0.08f;
    std::vector<float> speedArounds;
    float speedAroundMin = 0.08f;
    bool inited = false;
    bool canCtrl = true;
    Handle<CamViewRotateTarget> camRotate;
    Handle<CamViewZoom> camZoom;

    static void describe(Schema<FreeCameraCtrl>& s);

    void Init();
    void ToNextSpeed();

    void start() override;
    void update() override;

private:
    TouchType inputMode() const;

    std::size_t nextSpeed_ = 0;
};

}  // namespace starwake
