#pragma once

#include "combat/movement/Mover.h"

namespace starwake {

class Collider;
class TrailRenderer;

/// Flies a new unit onto the field. It sits on the child that holds the unit's model, which streaks in from
/// far behind while the unit itself stays in its place, untouchable.
class FastMoveFrom : public Mover {
public:
    Vec3 from;
    Vec3 to;
    std::vector<Handle<TrailRenderer>> trailRenderer;
    Handle<Collider> colliderShip;
    float speed = 1;  // share of the remaining way, per second
    Vec3 srcScale{1};
    float st = 0;  // battle-clock time at which the flight starts
    bool running = false;
    bool playImm = true;  // fly in whenever the unit is switched on
    bool trailShowOnEnd = true;
    bool inited = false;
    std::function<void()> OnEndEvt;  // called once

    static void describe(Schema<FastMoveFrom>& s);

    /// With `delay` the flight starts after a random wait, so that a wave arrives ship by ship.
    void PlayAt(float distance = 4000, bool delay = true);
    void OnEnd();
    void ShowTrail(bool show);

    void update() override;
};

}  // namespace starwake
