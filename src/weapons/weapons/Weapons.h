#pragma once

#include "framework/events/EventBus.h"
#include "weapons/weapons/BaseWeapon.h"

// The weapons. The number in a name is that of the strategy key that fires the weapon.
namespace starwake {

class AniEvent;
class AudioSource;
class ClipPlayer;
class FigtherAutoCtrl;
class IRotate;

/// The cannon: one shell straight ahead, whatever the target.
class Weapon10 : public TemplateWeapon {
public:
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutRocket(shot); }

private:
    Handle<ZdCtrl> ShoutRocket(const Shot& shot);
};

/// A mount's weapon that fires nothing.
class Weapon11 : public BaseWeapon {
public:
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return {}; }
};

/// The laser: one bolt towards the target.
class Weapon12 : public TemplateWeapon {
public:
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutLeser(shot); }

private:
    Handle<ZdCtrl> ShoutLeser(const Shot& shot);
};

/// Raises the shield wall `zd` ahead of its ship.
class Weapon13 : public TemplateWeapon {
public:
    float dir = 0;             // how far ahead
    Handle<GunShipCtrl> ship;  // none: the ship that carries it

    static void describe(Schema<Weapon13>& s);
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override;
};

/// The missile tube. A lock-on rocket finds its own target; any other kind flies towards the given one.
class Weapon21 : public TemplateWeapon {
public:
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutLockRocket(shot); }

private:
    Handle<ZdCtrl> ShoutLockRocket(const Shot& shot);
};

/// Fires one needle of the piercing rain, or one swinging blade of its refit.
class Weapon22 : public TemplateWeapon {
public:
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutRocketRain(shot); }

private:
    Handle<ZdCtrl> ShoutRocketRain(const Shot& shot);
};

/// The main gun. It charges while its turret turns, then fires level at its target, or at the spot where that
/// died meanwhile.
class Weapon23 : public TemplateWeapon, public IEvtHandle {
public:
    /// The id of the latest shot of any main gun, by which the kills of one shot are counted.
    static inline int FingerId = -1;

    Handle<ClipPlayer> ani;
    Handle<IRotate> iRotate;
    Handle<AudioSource> audioSource;  // sounds while the turret turns
    bool isLockTarget = true;         // off, it fires straight ahead
    Handle<Node> target;
    std::optional<Vec3> targetDeadPos;

    static void describe(Schema<Weapon23>& s);

    void EnergyStorage(Handle<Node> newTarget, float useTime) override;
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override;
    /// Level; straight ahead when there is no target.
    Vec3 GetDirectByLockTarget() const;
    static Vec3 GetDirect(const Node& muzzle) { return muzzle.forward(); }

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return true; }
    Handle<Node> GetObj() override { return {}; }
    void onCreate() override;

private:
    Handle<ZdCtrl> ShoutMainLaser(const Shot& shot);
    void playCharge();
    void ClearDeadLog();
};

/// Fires a nuke towards the target.
class Weapon24 : public TemplateWeapon {
public:
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutNBomb(shot); }

private:
    Handle<ZdCtrl> ShoutNBomb(const Shot& shot);
};

/// Launches fighters from its ship's hangar: at its clip's event, or without a clip when it fires.
class Weapon25 : public BaseWeapon, public IEvtHandle {
public:
    Handle<FigtherAutoCtrl> fac;  // none: the hangar of the ship that carries it
    Handle<ClipPlayer> ani;
    Handle<AniEvent> aniEvent;
    Handle<Node> fly_direction;
    int fly_count = 1;       // launches per shot
    float time_span = 0.5f;  // seconds before each
    Handle<GunShipCtrl> target;
    int fingerId = -1;
    int maxCount = -1;  // how many fighters may be out, as the skill trigger announces

    static void describe(Schema<Weapon25>& s);

    void Init() override;
    void StartUp(Handle<Node> newTarget, float useTime) override;
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override;
    void CD(Handle<Node> newTarget, float useTime) override;
    void LaunchFigther() { run(_launchFigther()); }

    void OnEvt(RvmMsg& msg) override;
    /// Also while its carrier lies in the pool, where every message of the war would pile up otherwise.
    bool Enable() override { return true; }
    void onDestroy() override;

private:
    Routine _launchFigther();
};

/// Sends a meteor at the target from below the camera.
class Weapon31 : public BaseWeapon {
public:
    Handle<Node> zd_Star;

    static void describe(Schema<Weapon31>& s);
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutStar(shot); }

private:
    Handle<ZdCtrl> ShoutStar(const Shot& shot);
};

/// Opens a black hole on the target.
class Weapon32 : public BaseWeapon {
public:
    Handle<Node> zd_BH;

    static void describe(Schema<Weapon32>& s);
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutBlockHold(shot); }

private:
    Handle<ZdCtrl> ShoutBlockHold(const Shot& shot);
};

/// Lets a water drop loose on the enemy's ships.
class Weapon33 : public BaseWeapon {
public:
    Handle<Node> zd_WP;

    static void describe(Schema<Weapon33>& s);
    Handle<ZdCtrl> Fire(const Shot& shot, float useTime) override { return ShoutWP(shot); }

private:
    Handle<ZdCtrl> ShoutWP(const Shot& shot);
};

}  // namespace starwake
