#pragma once

#include "engine/Core.h"
#include "framework/events/EventBus.h"

namespace starwake {

class Camera;
struct CfgTo;
class GridOverlay;
class ShipMover_Leader;
class TargetBox;

/// The camera of missions and survival: it follows the player's leader over the war plane, from one of
/// several preset views.
class MainCameraCtrl : public Component, public IEvtHandle {
public:
    /// One preset view.
    struct CamerDir {
        Vec3 boxPos;
        float cameraRX = 0;  // pitch
        bool hasGrid = false;

        static void describe(Schema<CamerDir>& s);
    };

    Handle<Node> target;      // followed now
    Handle<Node> targetFeet;  // the leader
    Handle<Camera> mCamera;
    bool inited = false;
    bool canCtrl = true;
    Handle<ShipMover_Leader> leaderShip;
    Handle<TargetBox> targetBox;
    float speed = 1;  // share of the way to the target, per second
    float currSpeed = 0;
    Handle<GridOverlay> mGrid2D;
    float SeeBoxZOffset = 50;
    Handle<Node> CameraBox;  // a preset places this
    Handle<Node> CameraObj;  // and pitches this
    std::vector<CamerDir> mCamerDirs;
    int mCamerDirIndex = 1;  // the next preset

    static void describe(Schema<MainCameraCtrl>& s);

    /// Applies the next preset. Following begins with `MsgStr_StageInited`.
    void Init();
    void Init(Handle<ShipMover_Leader> leader);
    void Init(const CfgTo& cfg) { inited = true; }
    void NextPos();
    /// Ignores an index that has no preset.
    void SetPos(int index);
    /// Sends the leader to the point of the war plane under that pixel, and answers it; zero when there is
    /// none.
    Vec3 ClickPlane(Vec2 tPos);
    /// Follows the target marker instead of the leader while the leader is ahead of `z`.
    void SeeBox(float z);

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return enabled(); }

    void update() override;
};

}  // namespace starwake
