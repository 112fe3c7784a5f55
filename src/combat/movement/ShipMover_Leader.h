#pragma once

#include <array>

#include "combat/movement/ShipMover_Slave.h"
#include "combat/registry/UnitColl.h"
#include "framework/events/EventBus.h"

namespace starwake {

/// Leads a fleet. For each escort it carries two markers: where the escort belongs, and a point ahead of that
/// for it to face. It drives towards `targetPoint`, or chases the leader that it has `Locked`.
class ShipMover_Leader : public Component, public IEvtHandle {
public:
    Handle<Node> LeaderFObj;
    UnitColl<ShipMover_Slave> slaves;
    Handle<Node> targetBox;  // the marker that the leader follows; it glides towards `targetPoint`
    Vec3 targetPoint;
    float LoockAtSpeed = 3;  // share of the marker's way, per second
    float MoveSpeed = 0.7f;  // units per second; in a chase, the share of the way per second
    Handle<ShipMover_Leader> Locked;
    bool Running = false;
    float hitRang = 1000;  // stand-off distance
    Handle<LineRenderer> cycleLine;
    Handle<LineRenderer> ZhuPaoLine;  // the main gun's aiming line
    Handle<Node> mWaypoint;
    std::array<Vec3, 2> zDrawLine{};  // the ends of the aiming line
    bool CanUpdateZuPaoLine = false;

    static void describe(Schema<ShipMover_Leader>& s);

    /// Makes the ships its escorts, each in the place where it is now.
    virtual void Init(const std::vector<Handle<GunShipCtrl>>& ships);
    /// False for none, and for a ship that is already an escort of this leader.
    bool Try2RegSlave(Handle<GunShipCtrl> ship);
    /// Broadcasts `MsgStr_SlaveReg`: `dataObj` the ship, `dataObj_0` this leader.
    void RegSlave(Handle<GunShipCtrl> ship);
    void UnRegSlave(Handle<GunShipCtrl> ship);
    /// The escorts' units, dead ones too, in the order they joined.
    std::vector<Handle<GunShipCtrl>> escorts() const;
    int GetLiveShipCount(ShipType type) const;

    /// Heads for the point at the leader's own height, stopping `standOff` short of it.
    void SetTargetPoint(Vec3 point, float standOff);
    void SetTargetPoint(Vec3 point) { targetPoint = point; }
    /// Moves the leader there, and every escort by the same offset.
    Vec3 SetPos(Vec3 position);
    /// One frame's step; a goal within that step is not reached.
    void MoveTo(Vec3 goal, float speed);
    void CloseCollision();

    /// Gives the leader an off-screen pointer for ten seconds, once.
    void InitWayPoint(std::string_view resPath);
    void HideWaypoint();
    /// Draws the aiming line through that point.
    void DrawLine(Vec3 through);
    /// Keeps the aiming line on the target for `ttl` seconds of the battle clock.
    void DrawZhuPaoLine(Handle<Node> target, float ttl, bool isShow);

    void OnEvt(RvmMsg& msg) override {}
    bool Enable() override { return node().activeInTree(); }

    void update() override;
    void fixedUpdate() override;

private:
    void CreatNewPos(ShipMover_Slave& escort);
    Routine holdLineOn(Handle<Node> target, float ttl);
};

}  // namespace starwake
