#pragma once

#include "combat/units/Killable.h"
#include "weapons/bullets/ZdCtrl.h"

namespace starwake {

class SphereCollider;

NAMED_ENUM(NBombStatus, Move = 0, Bombing = 1, Bombed = 2);

/// The nuke's hit points. Losing them only marks it, for the nuke to read.
class Killable_NBomb : public Killable {
public:
    void OnDead(int fingerId, bool ani = true) override { isBoomed = true; }
};

/// The nuke. It flies until it touches a ship, then swells a sphere that hurts and pushes the ships it
/// reaches. Shot down in flight, it changes sides and goes off on the spot.
class ZdCtrl_NBomb : public ZdCtrl {
public:
    Handle<Node> nBoom;  // the blast's look
    Handle<Killable> killable;
    NBombStatus bombStatus = NBombStatus::Move;
    float hitForce = 500;
    float drag = 0;  // these two go to the bodies that it pushes
    float angularDrag = 0;
    float targetSize = 4000;  // the radius that the sphere grows towards
    float step = 150;         // frames of growth
    Handle<GunShipCtrl> shipCtrl;
    Handle<SphereCollider> sphereCollider;

    static void describe(Schema<ZdCtrl_NBomb>& s);

    /// Also undoes the last blast.
    void Ready2ReturnObj() override;
    void StartFire(Handle<Node> shooter) override;
    /// Stops and goes off.
    void BoomBoomBoom();

    void start() override;
    void update() override { OnBeKilled(); }
    void onContactBegin(const Contact& contact) override;

protected:
    void Boom(Vec3 position) override {}
    /// The shots that it is open to must not end it as a wall ends a bullet.
    void OnNotShip() override {}
    virtual void OnBeKilled();
    /// Swaps the bomb's look for the blast's.
    virtual void ShowModel() { showBlast(true); }
    virtual void OnBombingColl(const Contact& collision);
    virtual Routine Bombing();

private:
    void findParts();
    /// Lets the other side's bullets and blasts hit it. It does not count as a live ship, so nothing aims at
    /// it.
    void openToFire();
    void showBlast(bool blast);
    void OnMoveColl(const Contact& collision);
    void Froce2Unit(Node& obj, Vec3 point) const;
    void OnHitFx(Vec3 point) const;

    std::optional<float> flightRadius_;  // the sphere's radius before the blast
};

/// The black hole. It stays where it is put and pulls in the ships that were within `targetSize` of it, of
/// any side, apart from the types that it spares.
class ZdCtrl_BH : public ZdCtrl_NBomb {
public:
    Vec3 Scale2Size{200};  // the model's scale when it has opened
    std::vector<Handle<GunShipCtrl>> gunShipCtrl;

    static void describe(Schema<ZdCtrl_BH>& s);

    void Pull(Node& obj, float speed) const;

    void start() override;
    void fixedUpdate() override { run(pullShips()); }

protected:
    void OnBeKilled() override {}
    void ShowModel() override {}
    void OnBombingColl(const Contact& collision) override { bombStatus = NBombStatus::Bombed; }
    Routine Bombing() override { co_await nextFrame(); }

private:
    bool reaches(Handle<GunShipCtrl> ship) const;
    Routine pullShips();
};

/// Put on a ship by a black hole: the ship spins, drifts to the hole and dies there.
class ShipMoverByBH : public Component, public IReMove {
public:
    Vec3 targetPos;
    Handle<Node> pullSrc;
    float speed = 50;  // units per second

    void StartMove(Vec3 pullPoint, float unitsPerSecond);
    /// Gives the ship its own mover back.
    void ReMoveSelf() override;

    void start() override;
    void update() override;

private:
    Handle<Component> stoppedMover_;
};

}  // namespace starwake
