#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"
#include "framework/pool/IPoolable.h"

namespace starwake {

class GunShipCtrl;
class TrailRenderer;
class ZdMover;

/// The base of every bullet: a pooled node with a side, a damage, a time to live and the rules of a hit. A
/// weapon fills it in and starts it; the bullet container steps its mover and takes it back when it is over.
class ZdCtrl : public IPoolable {
public:
    int fingerId = -1;     // the shot id that every hit passes on
    Handle<Node> boomObj;  // the template of the pooled hit effect
    std::string boomObjName;
    Handle<Node> src;  // what fired it; never hit by it
    Handle<GunShipCtrl> srcUnit;
    Handle<Node> target;
    Force force = Force::Neutral;
    float AddForceTo = 0;  // how far it throws a ship that it kills
    float ttl = 10;        // seconds of war time
    float deadTime = 0;    // the war time after which it goes back to the pool
    int damage = 1;
    bool missAfterHit = true;  // it dies at its first hit
    float damageWait = 0;      // seconds before a hit's damage lands
    Handle<ZdMover> mover;
    bool isDead = false;     // a dead bullet ignores contacts
    int maxDamageCount = 0;  // it dies after this many hits; 0 for no limit
    int damageCount = 0;
    Handle<Node> model;
    std::vector<Handle<Node>> models;  // shown and hidden with `model`
    std::vector<Handle<TrailRenderer>> trail;
    std::function<void()> moveAction;     // the start of its flight
    std::vector<ShipType> noAtkShipType;  // it never hurts these
    bool Unstoppable = false;             // it outlives touching something that is not a ship
    Handle<GunShipCtrl> LastHitShip;      // the last ship touched, hurt or not

    static void describe(Schema<ZdCtrl>& s);

    void ResetPoolObj() override;
    void Ready2ReturnObj() override;
    /// Makes it alive, with its whole time to live ahead.
    void beginLife();

    virtual void SetTarget(Handle<Node> obj) { target = obj; }
    void setDamage(int amount) { damage = amount; }
    void SetMoveAction(std::function<void()> action) { moveAction = std::move(action); }
    virtual void StartFire(Handle<Node> shooter);

    /// Switches its mover and its body on or off.
    void EnableZD(bool enable);
    virtual void ShowTrail(bool show);
    void Bounce();

    /// Hides it, makes it ignore contacts and ends its life.
    virtual void ForceDead();
    /// Only ends its life: it shows and hits until the container takes it back.
    virtual void forceDead();
    /// Goes back to the pool if its life is over, and answers whether it did.
    bool Try2Dead();
    void Return2Pool();
    void NavDead() { Return2Pool(); }

    /// It touched `hitObj` at `hitPoint`.
    virtual void HitEvt(Handle<Node> hitObj, Vec3 hitPoint);
    /// Hurts the ship if it may, and answers whether the hit kills.
    virtual bool HitUnit(Vec3 hitPoint, GunShipCtrl& ship);

    void start() override;
    void onContactBegin(const Contact& contact) override;
    void onOverlapBegin(Collider& other) override;

protected:
    bool spares(ShipType type) const;
    virtual void Fire();
    /// Shows the hit effect.
    virtual void Boom(Vec3 position);
    virtual void OnNotShip();

    // Hooks for the kinds of bullet

    /// The first time the bullet runs.
    virtual void Init() {}
    virtual void OnTargetWillKill(GunShipCtrl& ship, Vec3 hitPoint) {}
    /// After a hit effect.
    virtual void Die() {}

private:
    bool mayHurt(const GunShipCtrl& ship) const;
};

/// Picks the ship ahead of a node, or else the nearest one.
class TargetSelector {
public:
    std::vector<Handle<Collider>> hitColliders;

    explicit TargetSelector(int size) : hitColliders(size) {}

    Handle<GunShipCtrl> GetNeedShip(const Node& from, float reach, LayerMask hitMask);
    /// The nearest of the first `count` of `hitColliders`.
    Handle<Collider> TryGetMinDistanceObj(int count, Vec3 position) const;
};

}  // namespace starwake
