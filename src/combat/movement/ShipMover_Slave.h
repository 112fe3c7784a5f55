#pragma once

#include "combat/units/UnitInterfaces.h"
#include "engine/Core.h"

namespace starwake {

class GunShipCtrl;
class IShipMover;
class LineRenderer;
class ShipMover_Leader;
class TrailRenderer;

/// Keeps an escort in its place in the formation. The unit registry calls `OnUpdate` in every frame.
class ShipMover_Slave : public Component, public IHasId {
public:
    using MoveActonFunc = std::function<void(int idx, Vec3 direct, float speed, float dTime)>;

    bool UseJobs = false;  // moved by the registry's batched move
    Handle<ShipMover_Leader> leader;
    float speed = 2;          // with `UseJobs`, units per second; else the share of the way closed per second
    Handle<Node> targetPos;   // marks its place
    Handle<Node> targetObjF;  // what it faces
    MoveActonFunc mMoveActonFuncEvts;  // set by the registry for an escort in the batched move

    static void describe(Schema<ShipMover_Slave>& s);

    int GetId() const override { return node().instanceId(); }
    /// `idx` is the escort's slot in the batched move, or -1.
    virtual void OnUpdate(int idx);

    void SetInitTargetTo(Handle<Node> slotMarker, Handle<Node> facingMarker);
    /// Destroys both markers.
    void ClearInitTargetTo();
    /// Goes back to the markers of the last `SetInitTargetTo`.
    void Reset2Init();
    void LookAt(Handle<Node> target) { targetObjF = target; }
    bool IsNullPosCtrl() const { return !targetPos || !targetObjF; }

protected:
    /// Hands the escort's heading and speed to the batched move; false when it has to move itself.
    bool flyInJob(int idx);
    /// The leader that this escort's leader is chasing, or none.
    Handle<ShipMover_Leader> lockedLeader() const;
    /// Moves at most one frame's way towards the target, by the batched move if the escort is in it.
    void chase(int idx, const Node& target);

private:
    struct Markers {
        Handle<Node> slot;
        Handle<Node> facing;
    };

    Markers bakByInit;
};

/// An escort that closes on the leader that its own leader has locked.
class ShipMover_Slave_TargetLock : public ShipMover_Slave {
public:
    void OnUpdate(int idx) override;
};

/// An escort that chases an enemy of its own, ever faster. Speeds are units per second.
class ShipMover_Slave_TargetLockMany : public ShipMover_Slave_TargetLock {
public:
    float initSpeed = 0;
    float aSpeed = 0;  // gained in each fixed step
    float maxSpeed = 10;
    Handle<GunShipCtrl> TargetEmeny;

    static void describe(Schema<ShipMover_Slave_TargetLockMany>& s);

    /// Also drops the target; the present speed stays.
    void SetData(float initialSpeed, float acceleration, float topSpeed);
    void OnUpdate(int idx) override;

    void fixedUpdate() override;
};

/// A fighter-style escort: it chases the first leader that it sees locked, easing towards its top speed, or
/// hands the ship to a special mover. Speeds are units per second.
class ShipMover_Slave_TargetLock_SF : public ShipMover_Slave_TargetLock {
public:
    float SpeedK = 1;  // factor on the top speed given to `SetData`
    float initSpeed = 0;
    float bakMaxSpeed = 0;  // the normal top speed
    float maxSpeed = 10;
    Handle<Node> leaderT;
    Handle<TrailRenderer> mTrailRenderer;  // shown from a dash until its speed is back to normal
    Handle<LineRenderer> toTargetLine;
    bool moveEnable = true;  // off, `shipMover` moves the ship
    Handle<IShipMover> shipMover;
    bool isSpeedChange = false;

    static void describe(Schema<ShipMover_Slave_TargetLock_SF>& s);

    /// The acceleration is not used: this escort eases at a fixed rate.
    void SetData(float initialSpeed, float acceleration, float topSpeed);
    /// Ignored while an earlier change lasts.
    void SetMaxSpeedTemp(float newMaxSpeed, float ttl);
    void RestoreMaxSpeed();
    void ClearTrail();
    void OnUpdate(int idx) override;

    void fixedUpdate() override;
    void onDisable() override;

private:
    CallId restoreCall_;
};

}  // namespace starwake
