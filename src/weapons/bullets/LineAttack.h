#pragma once

#include "engine/Core.h"

namespace starwake {

class GunShipCtrl;
class LineRenderer;

/// A delayed strike that hurts every ship, of either side, in a wide box swept along a ray.
class BlitzkriegAction : public Component {
public:
    static constexpr std::size_t maxHits = 100;  // colliders looked at in one strike

    Ray r;
    int damage = 100;
    float damageWait = 1;    // seconds for which a doomed ship is thrown before it dies
    float AddForceTo = 300;  // how far it is thrown
    Vec3 halfExtents{100};
    Handle<GunShipCtrl> damageFrom;  // the attacker, which is spared
    float waitTime = 1;              // seconds from `Play` to the strike

    static void describe(Schema<BlitzkriegAction>& s);

    void Play(Ray ray, int strikeDamage, Handle<GunShipCtrl> attacker);
    void AttckAsLine(Ray ray) const;
    std::vector<Handle<Node>> GetGameObjByLine(Ray ray) const;

private:
    Routine strikeLater();
    void HurtShip(Handle<GunShipCtrl> ship) const;
};

/// The alien boss's cutting light: a beam that sweeps upwards through its target, over a warning line on the
/// plane along which one line attack strikes. It destroys itself when its time is over.
class CuttingLightAni : public Component {
public:
    Handle<BlitzkriegAction> mBlitzkriegAction;
    Handle<LineRenderer> cycleLine;  // the beam
    Handle<Node> target;             // the marker that the beam follows
    Handle<LineRenderer> warnningLine;
    float et = 0;  // the war time of its end
    bool started = false;
    float distance = 10000;  // the length of both lines
    int damageK = 1;
    Vec3 offset{0, 1, 0};  // the direction of the sweep

    static void describe(Schema<CuttingLightAni>& s);

    /// Sweeps from `reach` before the target to `reach` beyond it in `aniSpeed` seconds, and lasts `ttl`.
    void Play(float reach, int damage, const Node& fromObj, const Node& targetObj, float aniSpeed, float ttl);
    void update() override;

private:
    static void TargetMoveTo(Handle<Node> obj, Vec3 position, float time);
    void DrawCycLine();
};

}  // namespace starwake
