#pragma once

#include "weapons/bullets/ZdCtrl.h"

namespace starwake {

class CuttingLightAni;
namespace Kesh {
class Vexel;
}

/// A rocket that picks a random enemy for itself, and another whenever that one is dead.
class ZdCtrl_LockRockets : public ZdCtrl {
public:
    static inline const std::vector<ShipType> lockType{ShipType::FS, ShipType::Boss, ShipType::B, ShipType::M,
                                                       ShipType::S};
    Handle<GunShipCtrl> targetShip;
    Handle<Kesh::Vexel> vexel;

    static void describe(Schema<ZdCtrl_LockRockets>& s);

    void ResetPoolObj() override;
    void StartFire(Handle<Node> shooter) override;
    void SetTarget(Handle<Node> obj) override;
    void ClearTarget();
    Handle<Node> GetRanNewTarget() const;
    void fixedUpdate() override;
};

/// A seeker: it takes the ship ahead of it or near it, and no target that it is given.
class ZdCtrl_GL : public ZdCtrl_LockRockets {
public:
    TargetSelector targetSelector{1};
    LayerMask mask;
    float TiggerDistance = 200;

    static void describe(Schema<ZdCtrl_GL>& s);

    void SetTarget(Handle<Node> obj) override { ZdCtrl_LockRockets::SetTarget(nullptr); }
    void start() override;
    void fixedUpdate() override;
};

/// The missile's refit: an unguided torpedo of fourfold damage.
class ZdCtrl_LockRockets_GZ : public ZdCtrl_LockRockets {
public:
    void SetTarget(Handle<Node> obj) override {}
    bool HitUnit(Vec3 hitPoint, GunShipCtrl& ship) override;
    void fixedUpdate() override {}
};

/// Passes the contacts of a bullet's child on to the bullet.
class Zd_Son_Collider : public Component {
public:
    std::function<void(const Contact&)> Zd_Event;
    std::function<void(Collider&)> Zd_TriggerEvent;

    void onContactBegin(const Contact& contact) override;
    void onOverlapBegin(Collider& other) override;
};

/// The main gun's beam, whose travelling child carries the collider.
class ZdCtrl_DHP : public ZdCtrl {
public:
    Handle<Zd_Son_Collider> zd_Son_Collider;

    static void describe(Schema<ZdCtrl_DHP>& s);

protected:
    void Init() override;
    /// Shows the hit where the child is; the root is still at the muzzle.
    void Boom(Vec3 position) override;
};

/// The main gun's refit, of twofold damage.
class ZdCtrl_DHP_GZ : public ZdCtrl_DHP {
public:
    bool HitUnit(Vec3 hitPoint, GunShipCtrl& ship) override;
};

/// The laser's refit, of sixfold damage.
class ZDCtrl_JJGJ_GZ : public ZdCtrl {
public:
    bool HitUnit(Vec3 hitPoint, GunShipCtrl& ship) override;
};

/// The alien boss's bullet, which also launches a cutting light at its target.
class ZdCtrl_BossZP_Alien : public ZdCtrl {
public:
    Handle<CuttingLightAni> aniSrc;
    float aniSpeed = 2;  // seconds of the sweep

    static void describe(Schema<ZdCtrl_BossZP_Alien>& s);

protected:
    void Fire() override;
    void Boom(Vec3 position) override;
};

/// A needle of the piercing rain; its mover does all the work.
class ZdCtrl_RocketRain : public ZdCtrl {};

/// A meteor. Only the computer's ships of certain types stop it.
class ZdCtrl_Star : public ZdCtrl {
public:
    Handle<Node> DeadBoom;  // the template of its last blast
    std::vector<ShipType> coll2DeadShipType;

    static void describe(Schema<ZdCtrl_Star>& s);

    void HitEvt(Handle<Node> hitObj, Vec3 hitPoint) override;

protected:
    void OnNotShip() override {}

private:
    void Try2Boom4Dead(Handle<GunShipCtrl> ship);
    void Boom4Dead();
};

}  // namespace starwake
