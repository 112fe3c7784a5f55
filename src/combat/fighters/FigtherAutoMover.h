#pragma once

#include "combat/movement/Mover.h"
#include "engine/tween/Curve.h"
#include "framework/Enums.h"
#include "weapons/weapons/WeaponFire.h"

namespace starwake {

class FigtherAutoCtrl;
class GunShipCtrl;
class KillableWithEvt;
class RigidBody;

/// Flies one fighter by pushing its rigid body: out of the hangar, round towards its target, and then in
/// loose passes over it. Its hangar calls it in every frame.
class FigtherAutoMover : public Mover {
public:
    enum class State { Die, OutMove, OutMove2, LockMove };

    bool launch = false;               // out of the hangar
    Handle<GunShipCtrl> target;        // what it flies at
    Handle<GunShipCtrl> attackTarget;  // what it shoots at
    Handle<GunShipCtrl> mShipCtrl;
    Handle<KillableWithEvt> killable;
    Handle<RigidBody> mRigidbody;
    float speed = 2;  // acceleration in the last phase
    Force emenyForce = Force::Neutral;
    Handle<FigtherAutoCtrl> motherShip;
    Curve outCurve;  // the strength of each launch phase over time; its last key ends the phase
    Curve outCurve2;
    float outTime = 0;  // seconds into the launch phase
    State state = State::Die;
    Vec3 outDir;
    float st = 0;  // battle-clock time of the last change of `offset`
    float maxSpeed = 30;
    Vec3 offset;  // of the point that it flies at from its target
    OnWeaponFireDelegate onWeapon;
    float sc = 500;  // the range of its lock and its gun

    static void describe(Schema<FigtherAutoMover>& s);

    void OnInit();
    /// Puts the fighter back in the hangar.
    void ResetShip();
    bool IsLaunch() const { return launch; }
    /// All three do nothing for a fighter that is already out. The first two start from the carrier, heading
    /// its way.
    virtual void Launch(Handle<GunShipCtrl> enemy);
    void Launch(Handle<GunShipCtrl> enemy, float acceleration);
    void Launch(Handle<GunShipCtrl> enemy, Vec3 startPos, Vec3 direction);

    void OnUpdate();
    virtual void OnLateUpdate();
    /// Takes a living enemy in range as `attackTarget`, unless it has one.
    virtual void Try2Lock();
    bool AttackChk() const;
    /// Fires at `attackTarget`, or drops it when it is dead or out of range.
    void Try2Attack();
    void OnWeaponFire(BaseWeapon& weapon, ZdCtrl& zd) const;
    void SetOnWeaponEvent(OnWeaponFireDelegate callback) { onWeapon = std::move(callback); }

protected:
    virtual void OutMove();
    virtual void OutMove2();
    virtual void LockMove();

    /// Lets a frame of the launch phase pass, and answers the curve's value.
    float advance(const Curve& phase);
    Vec3 towardsTarget() const;
    void push(Vec3 velocityChange);
    /// Draws a new `offset` when the last is older than that many seconds, and answers whether it did.
    bool renewOffsetAfter(float seconds);
    void accelerate();
    void faceTravel();

private:
    Routine runPhases();

    Vec3 lastPoint;
};

/// The computer's fighter, which pulls back hard as it turns to its target.
class FigtherAutoMoverG1 : public FigtherAutoMover {
public:
    float outMove2_up_speed = 2;

    static void describe(Schema<FigtherAutoMoverG1>& s);

protected:
    void OutMove2() override;
};

/// The player's fighter, which is catapulted out, and returns to its carrier when no enemy is on screen.
class FigtherAutoMoverG2 : public FigtherAutoMover {
public:
    float lockMoveTime = 0;  // seconds between changes of `offset`; it grows with each

    using FigtherAutoMover::Launch;
    void Launch(Handle<GunShipCtrl> enemy) override;
    void OnLateUpdate() override;

protected:
    void OutMove() override;
    void OutMove2() override;
    void LockMove() override;
};

}  // namespace starwake
