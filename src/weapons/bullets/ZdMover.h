#pragma once

#include "combat/movement/Mover.h"

namespace starwake {

class RigidBody;
namespace Kesh {
class Vexel;
}

/// Flies a bullet straight, or homes on a target, gaining speed by a fixed step in each frame. The bullet
/// container steps it.
class ZdMover : public Mover {
public:
    using MoveActonFunc = std::function<void(int idx, Vec3 direct, float speed, float dTime)>;

    bool UseJobs = false;  // the bullet may take a slot of the container's batched move
    Vec3 srcDirect;        // `direct` as it was given, before the start normalised it
    Vec3 direct;
    float speed = 0;     // at the start, in units per second
    float maxSpeed = 0;  // 0: worked out at the first start
    float aSpeed = 0;    // gained per frame, not per second
    float currSpeed = 0;
    bool started = false;
    Handle<Node> target;
    MoveActonFunc mMoveActonFuncEvts;  // set while the bullet holds a slot

    static void describe(Schema<ZdMover>& s);

    /// None also stops the flight.
    virtual void setTarget(Handle<Node> obj);
    virtual void StartMove();
    /// Starts, and turns the model once towards the object or point without homing on it.
    void StartMoveLookAtButNoLock(Handle<Node> obj);
    virtual void StartMoveLookAtButNoLock(Vec3 position);
    virtual void StartMoveLock(Handle<Node> obj);
    /// One frame of flight; `idx` is the bullet's place in the container.
    virtual void OnUpdate(int idx);
    virtual void StopMove();

protected:
    /// Heads for the target, if there is one.
    void home();
    /// Moves one frame's way along `direct`.
    void advance(float unitsPerSecond);
    void accelerate();
    /// The model, or the mover's own node without one.
    Node& body() const { return model ? *model : node(); }
};

/// Leaves a black hole where it was put.
class ZdMover_BH : public ZdMover {
public:
    void MoveTo(Vec3 position) { node().setPosition(position); }
    void OnUpdate(int idx) override {}
};

/// Swings a blade back and forth through its ship like a weight on a spring. It needs no start: its first
/// step throws it forward at `speed`.
class ZDMover_CCY_GZ : public ZdMover {
public:
    Handle<Node> src;
    Handle<RigidBody> rb;
    float f = 0;  // the spring's stiffness, per second squared

    static void describe(Schema<ZDMover_CCY_GZ>& s);

    void OnUpdate(int idx) override;
    void StopMove() override;

private:
    bool thrown_ = false;
};

/// The main gun's beam: the root stays at the muzzle, and the child that carries the collider travels out
/// with no top speed.
class ZdMover_DHP : public ZdMover {
public:
    Handle<Node> sonObj;

    static void describe(Schema<ZdMover_DHP>& s);

    void StartMove() override;
    void OnUpdate(int idx) override;
    /// Also brings the child back, ready for the next shot.
    void StopMove() override;

private:
    std::optional<Vec3> sonHome_;
};

/// Hands a lock-on rocket's target to its steering, which moves it in the fixed step.
class ZdMover_LockRocket : public ZdMover {
public:
    Handle<Kesh::Vexel> vexel;

    static void describe(Schema<ZdMover_LockRocket>& s);

    void setTarget(Handle<Node> obj) override;
    void StartMove() override;
    void StartMoveLock(Handle<Node> obj) override;
    void OnUpdate(int idx) override {}
    void onDisable() override;
};

/// Rides on its launcher for `delay` seconds and then flies the arc that `Init` worked out.
class ZdMover_Missile : public ZdMover {
public:
    float hight = 16;
    float gravity = -9.8f;
    Vec3 position;
    Vec3 dest;
    Vec3 velocity;
    float time = 0;  // seconds of flight
    float delay = 0;
    bool delaying = false;
    Handle<Node> weaponPos;

    static void describe(Schema<ZdMover_Missile>& s);

    /// Aims the arc from here to the target.
    void Init();
    void StartMove() override { run(leaveLauncher()); }
    void OnUpdate(int idx) override;
    void StopMove() override { started = false; }

private:
    Routine leaveLauncher();
};

/// Flies the nuke, and turns it along its way once it shows.
class ZdMover_NBomb : public ZdMover {
public:
    bool islookAted = false;

    void StartMove() override;
    void OnUpdate(int idx) override;
};

/// Flies off to one side for `rainTime` seconds, then turns once towards the target.
class ZdMover_RocketRain : public ZdMover {
public:
    float rainTime = 3;
    std::vector<int> dirs{0, 1, 2, 3};  // the sides to pick from: up, down, right, left

    static void describe(Schema<ZdMover_RocketRain>& s);

    void StartMove() override;
    void OnUpdate(int idx) override;

private:
    Routine fanOutAndDive();
    Vec3 randomSide() const;
    void headAlong(Vec3 direction);
};

/// Homes the water drop on its prey.
class ZdMover_WP : public ZdMover {};

/// Flies a meteor straight at a steady `speed`.
class StarMover : public ZdMover {
public:
    void StartMove() override;
    void OnUpdate(int idx) override;
};

}  // namespace starwake
