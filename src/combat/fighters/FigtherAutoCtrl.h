#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"
#include "framework/events/EventBus.h"
#include "weapons/weapons/WeaponFire.h"

namespace starwake {

class ContainerZD;
class FigtherAutoMover;
class GunShipCtrl;
class UnitRegiterMgr;

/// A carrier's hangar. It makes its fighters once, launches them, picks their targets, lets one of them fire
/// in each frame, and takes them all with it when the carrier dies.
class FigtherAutoCtrl : public Component, public IEvtHandle {
public:
    Handle<ContainerZD> containerZD;
    std::vector<Handle<FigtherAutoMover>> figtherAutos;
    Handle<UnitRegiterMgr> buildingKill;
    Handle<GunShipCtrl> mShipCtrl;
    Handle<FigtherAutoMover> srcObj;  // the fighters' template
    int initCount = 100;
    OnWeaponFireDelegate onWeapon;  // of the skill that launched them; it gives their bullets their damage
    int currLaunched = 0;           // every launch since the carrier's last reset
    std::vector<ShipType> hitTypes{ShipType::FS, ShipType::B, ShipType::M, ShipType::S, ShipType::Boss};

    static void describe(Schema<FigtherAutoCtrl>& s);

    void Init(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry);
    /// Fills the hangar, unless it is filled. The fighters are roots of the scene, for the stage to own.
    void InitFigther();
    /// Launches one fighter, or answers none: at most `maxCount` are out at once, and a hangar makes at most
    /// `maxCount` + 1 launches in one life of its carrier.
    Handle<FigtherAutoMover> LaunchFigther(Handle<GunShipCtrl> shipCtrl, int maxCount, int fingerId,
                                           Vec3 startPos, Vec3 dir);
    /// Starts the fighters' fire anew.
    void ResetCtrl();
    void ForceDeadAll();
    void OnWeaponFire(BaseWeapon& weapon, ZdCtrl& zd) const;
    void SetOnWeaponEvent(OnWeaponFireDelegate callback) { onWeapon = std::move(callback); }

    void OnEvt(RvmMsg& msg) override;

    void start() override;
    void update() override;
    void lateUpdate() override;
    void fixedUpdate() override;

private:
    void steer(FigtherAutoMover& fighter) const;
    Routine attack();
};

/// The hangars of the computer and of the player: the drone skills find their carriers by these classes.
class FigtherAutoCtrlG1 : public FigtherAutoCtrl {};
class FigtherAutoCtrlG2 : public FigtherAutoCtrl {};

}  // namespace starwake
