#pragma once

#include "weapons/weapons/BaseWeapon.h"

namespace starwake {

NAMED_ENUM(WeaponState, Die = -1, Wait = 0, StartUp = 1, EnergyStorage = 2, BeReady = 3, Fire = 4, CD = 5);

/// A weapon mount. Armed by its ship's strategy, it waits its delay, steps its weapon through the firing
/// phases and registers the bullet with the container. Its loop runs only while there is a shot to fire, so a
/// thousand idle mounts cost nothing.
class WeaponControl : public Component {
public:
    Handle<GunShipCtrl> shipCtrl;
    Handle<BaseWeapon> weapon;
    // The waits after the phases, in seconds of scaled time. Each lasts at least one frame.
    float w_StartUp = 0;
    float w_EnergyStorage = 0;
    float w_BeReady = 0;
    float w_Fire = 0;
    float w_CD = 0;
    WeaponState state = WeaponState::Wait;
    Shot shot;             // each phase reads it as it is then
    float time = 0;        // the delay of the armed shot, in seconds
    bool fireIng = false;  // a shot is armed and has not started

    static void describe(Schema<WeaponControl>& s);

    /// Binds the mount to its ship and drops the shot in progress.
    void Init(Handle<GunShipCtrl> ship, Handle<ContainerZD> containerZD, Handle<UnitRegiterMgr> buildingKill);
    /// Arms one shot if the mount is waiting. The callback is taken even by a busy mount.
    void TryFire(Handle<Node> target, Force force, const OnWeaponFireDelegate& onWeapon, int fingerId,
                 float delay = 0, float speed = 0);
    bool CanFire() const;
    void StartFireLoop();
    void StopFire();

    void onEnable() override { restart(); }
    void onDisable() override;

private:
    bool isArmed() const { return fireIng && shot.onWeapon; }
    void restart();
    Routine fire();

    /// A loop that fails stays recorded, and so jams the mount until it is enabled or initialised again.
    RoutineId loop_;
};

}  // namespace starwake
