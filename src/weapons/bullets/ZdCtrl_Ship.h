#pragma once

#include "framework/events/EventBus.h"
#include "weapons/bullets/ZdCtrl.h"

namespace starwake {

class Killable;

/// Makes a ship a projectile: it rams the other side's ships with as much damage as it first had life. It
/// lives as long as its ship, and the bullet container does not know it.
class ZdCtrl_Ship : public ZdCtrl {
public:
    Handle<Killable> killable;
    Handle<GunShipCtrl> ship;

    static void describe(Schema<ZdCtrl_Ship>& s);

    void start() override;
    void onContactBegin(const Contact& contact) override;
    void onOverlapBegin(Collider& other) override;

protected:
    virtual bool IgnoreHit(Node& obj) const;
    /// After every contact that was not ignored, whether it hurt or not.
    virtual void OnHited() {}
};

/// A ship that dies of its ramming.
class ZdCtrl_Ship_SelfDead : public ZdCtrl_Ship {
protected:
    void OnHited() override;
};

/// The water drop: it rams the small and middle ships on screen one after another, and heads back to its
/// launcher while there are none.
class ZdCtrl_WP : public ZdCtrl_Ship, public IEvtHandle {
public:
    std::vector<Handle<GunShipCtrl>> liveEnemyShip;
    Handle<GunShipCtrl> targetShip;

    /// Adds prey, apart from the types that it spares.
    void AddTargetList(const std::vector<Handle<GunShipCtrl>>& ships);
    void forceDead() override;

    void OnEvt(RvmMsg& msg) override;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

protected:
    bool IgnoreHit(Node& obj) const override;

private:
    /// The first ship of the list that it can hunt now.
    Handle<GunShipCtrl> RanShip() const;
    void LockNew(Handle<GunShipCtrl> prey);
    void headHome();
};

}  // namespace starwake
