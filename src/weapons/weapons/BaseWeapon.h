#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"
#include "weapons/weapons/WeaponFire.h"

namespace starwake {

class ContainerZD;
class GunShipCtrl;
class UnitRegiterMgr;

/// What a mount was asked to fire.
struct Shot {
    Handle<Node> target;
    Force force = Force::Neutral;  // the side that fires
    OnWeaponFireDelegate onWeapon;
    int fingerId = -1;  // the shot id: that of the touch that fired it, or -1
    float speed = 0;    // added to the bullet's own
};

/// The phases that a mount steps its weapon through. `useTime` is the length of the phase, in seconds.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    virtual void Init() {}
    virtual void StartUp(Handle<Node> target, float useTime) {}
    virtual void EnergyStorage(Handle<Node> target, float useTime) {}
    virtual void BeReady(Handle<Node> target, float useTime) {}
    /// Answers the bullet that it started, or none.
    virtual Handle<ZdCtrl> Fire(const Shot& shot, float useTime) = 0;
    virtual void CD(Handle<Node> target, float useTime) {}
    virtual void Die() {}
};

/// The base of every weapon: the steps of making a bullet, filling it in and starting it.
class BaseWeapon : public Component, public IWeapon {
public:
    // The mount sets these three.
    Handle<ContainerZD> containerZD;
    Handle<UnitRegiterMgr> buildingKill;
    Handle<GunShipCtrl> src;              // the ship that carries it
    std::vector<ShipType> noAtkShipType;  // its bullets never hurt these

    static void describe(Schema<BaseWeapon>& s);

    /// Takes a bullet of the template `zd` from the pool, facing as the weapon does. A template that the pool
    /// does not know is copied, with a warning.
    Handle<ZdCtrl> CreateZD(int layerId, Handle<Node> zd) { return CreateZD(layerId, zd, node().position()); }
    Handle<ZdCtrl> CreateZD(int layerId, Handle<Node> zd, Vec3 pos);
    Handle<ZdCtrl> TryGetZdCtrl(Handle<Node> z) const;

protected:
    /// A pooled bullet on the firing side's layer, filled in.
    ZdCtrl& takeBullet(Handle<Node> zd, const Shot& shot);
    /// A bullet that is not pooled and keeps its template's layer, filled in.
    /// Without `withSparedTypes` the copy keeps the spared types of its own template.
    ZdCtrl& copyBullet(Handle<Node> zd, Vec3 pos, const Shot& shot, bool withSparedTypes = true);
    /// Hands the bullet to the shot's callback and starts it. `flight` is its start of flight.
    Handle<ZdCtrl> launch(ZdCtrl& bullet, const Shot& shot, std::function<void()> flight);

private:
    void fillIn(ZdCtrl& bullet, const Shot& shot) const;
};

/// A weapon whose template `zd` can be exchanged, as a refit does.
class TemplateWeapon : public BaseWeapon {
public:
    Handle<Node> zd;

    static void describe(Schema<TemplateWeapon>& s);
};

}  // namespace starwake
