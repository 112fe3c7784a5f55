#pragma once

#include "engine/Core.h"
#include "framework/fsm/Cooldowns.h"

namespace starwake {

class LineRenderer;

/// The base of what drives a ship that flies in no formation.
class IShipMover : public Component {
public:
    bool moving = false;
    Handle<Node> target;

    virtual void StartMove(Handle<Node> goal);
};

/// Turns to its target once, then flies straight on.
class BossMover : public IShipMover {
public:
    float speed = 50;  // units per second

    static void describe(Schema<BossMover>& s);

    void StartMove(Handle<Node> goal) override;

    void update() override;
};

/// Has the stage drop a mine near its target every ten seconds. It does not move the ship.
class Bomber : public IShipMover {
public:
    void start() override;
    void update() override;

private:
    CDer cd_{10};
};

/// Shows a warning line, then charges through the spot where its target stood, again and again.
class ImpactMover : public IShipMover {
public:
    float attackInterval = 5;  // seconds from the start of a charge to the next warning
    float warnningTime = 2;    // seconds
    Handle<LineRenderer> lineRenderer;
    float maxSpeed = 500;  // units per second
    float currentSpeed = 0;
    float acceleration = 5;  // per frame; negative while braking
    bool IsAttacking = false;

    static void describe(Schema<ImpactMover>& s);

    /// Each call starts one more cycle of attacks.
    void StartMove(Handle<Node> goal) override;
    void HidePathWarning();

    void onEnable() override;
    void onDisable() override;

private:
    Routine attackCycle();
    Routine charge(Vec3 spot);
    void endAttack();
};

/// Marks a clone ship, which the player's leader places on the path that it has flown.
class ShipMoverOption : public Component {
public:
    void MoveToPosition(Vec3 position, Quat rotation);
};

}  // namespace starwake
