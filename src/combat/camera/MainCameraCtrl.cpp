/*
 * Moves the camera rig over the battlefield after a target node and turns screen clicks into
 * orders for the leader. Initialisation applies a preset and sets the targets, but `update` stays
 * idle until `inited` is set. `SeeBox` chooses between the leader and the target marker that
 * `ClickPlane` places; `update` then glides to whichever is set.
 */
#include "combat/camera/MainCameraCtrl.h"

#include "combat/movement/ShipMover_Leader_Player.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "framework/events/EventBus.h"

namespace starwake {

namespace {
constexpr float farthestClick = 20000;
}

void MainCameraCtrl::CamerDir::describe(Schema<CamerDir>& s) {
    s.field("boxPos", &CamerDir::boxPos);
    s.field("cameraRX", &CamerDir::cameraRX);
    s.field("hasGrid", &CamerDir::hasGrid);
}

void MainCameraCtrl::describe(Schema<MainCameraCtrl>& s) {
    s.field("mCamera", &MainCameraCtrl::mCamera);
    s.field("canCtrl", &MainCameraCtrl::canCtrl);
    s.field("speed", &MainCameraCtrl::speed);
    s.field("mGrid2D", &MainCameraCtrl::mGrid2D);
    s.field("SeeBoxZOffset", &MainCameraCtrl::SeeBoxZOffset);
    s.field("CameraBox", &MainCameraCtrl::CameraBox);
    s.field("CameraObj", &MainCameraCtrl::CameraObj);
    s.field("mCamerDirs", &MainCameraCtrl::mCamerDirs);
    s.field("mCamerDirIndex", &MainCameraCtrl::mCamerDirIndex);
    s.method("NextPos", &MainCameraCtrl::NextPos);
}
REGISTER_COMPONENT(MainCameraCtrl);

void MainCameraCtrl::Init() {
    if (!mGrid2D) mGrid2D = Scene::find<GridOverlay>();
    listenOn(EventBus::DefaultTopic, this);
    currSpeed = speed;
    NextPos();
}

void MainCameraCtrl::Init(Handle<ShipMover_Leader> leader) {
    Init();
    leaderShip = leader;
    target = targetFeet = leader->node();
    targetBox = Scene::find<TargetBox>();
}

void MainCameraCtrl::NextPos() {
    if (mCamerDirs.empty()) return;
    // `SetPos` stores the index it applied, so the step to the next one comes after it. With three
    // presets, 2 leads back to 0.
    SetPos(mCamerDirIndex);
    mCamerDirIndex = (mCamerDirIndex + 1) % static_cast<int>(mCamerDirs.size());
}

void MainCameraCtrl::SetPos(int index) {
    if (index < 0 || index >= std::ssize(mCamerDirs)) return;
    mCamerDirIndex = index;
    const CamerDir& preset = mCamerDirs[index];
    CameraBox->setLocalPosition(preset.boxPos);
    CameraObj->setLocalEuler({preset.cameraRX, 0, 0});
    if (mGrid2D) mGrid2D->setEnabled(preset.hasGrid);
}

void MainCameraCtrl::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_SetCameraPos) SetPos(msg.intP1);
    if (msg.name == Evts::MsgStr_StageInited) inited = true;
}

void MainCameraCtrl::update() {
    if (!inited || !canCtrl || !target) return;
    const Vec3 position = node().position();
    // Height is kept; only x and z follow. At a speed of 1 and a step of 0.02 s the camera covers
    // 2% of the remaining way.
    const Vec3 goal{target->position().x, position.y, target->position().z};
    node().setPosition(lerpClamped(position, goal, currSpeed * Time::smoothDelta()));
}

Vec3 MainCameraCtrl::ClickPlane(Vec2 tPos) {
    if (!leaderShip) return {};
    // The lock is dropped even when the ray then finds nothing.
    leaderShip->Locked = nullptr;
    const auto hit =
        Physics::castRay(Camera::main()->screenRay(tPos), farthestClick, Layers::mask({"ClickPlane", "UI"}));
    if (!hit) return {};

    // The leader's own height replaces that of the hit, so the ordered point lies level with it.
    const Vec3 point{hit->point.x, leaderShip->node().position().y, hit->point.z};
    if (targetBox) {
        targetBox->Show(true);
        targetBox->node().setPosition(point);
    }
    leaderShip->SetTargetPoint(point);
    return point;
}

void MainCameraCtrl::SeeBox(float z) {
    currSpeed = speed;
    // Needs the leader set by `Init`. With a `z` of 100 and an offset of 50, the leader counts as
    // ahead beyond 150.
    const bool isAhead = targetFeet->position().z > z + SeeBoxZOffset;
    target = isAhead && targetBox ? Handle<Node>(targetBox->node()) : targetFeet;
}

}  // namespace starwake
