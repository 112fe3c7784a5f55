/*
 * Runs a weapon mount's firing cycle as a coroutine. `TryFire` stores the shot and starts the
 * loop, which steps the weapon from start-up to cooldown and ends when nothing more is armed.
 * `state` and `fireIng` link the two: the first tells whether a shot can be taken, the second that
 * one is due.
 */
#include "weapons/weapons/WeaponControl.h"

#include "combat/units/GunShipCtrl.h"
#include "framework/pool/ObjPool.h"
#include "weapons/bullets/ContainerZD.h"

namespace starwake {

void WeaponControl::describe(Schema<WeaponControl>& s) {
    s.field("weapon", &WeaponControl::weapon);
    s.field("w_StartUp", &WeaponControl::w_StartUp);
    s.field("w_EnergyStorage", &WeaponControl::w_EnergyStorage);
    s.field("w_BeReady", &WeaponControl::w_BeReady);
    s.field("w_Fire", &WeaponControl::w_Fire);
    s.field("w_CD", &WeaponControl::w_CD);
}
REGISTER_COMPONENT(WeaponControl);

void WeaponControl::Init(Handle<GunShipCtrl> ship, Handle<ContainerZD> containerZD,
                         Handle<UnitRegiterMgr> buildingKill) {
    if (!weapon) {
        logInfo("{0} ---->  weapon is null!!!", node().name());
        return;
    }
    shipCtrl = ship;
    // The weapon's handles are set before its `Init`, which may read them, as `Weapon25` does with
    // `src`.
    weapon->containerZD = containerZD;
    weapon->buildingKill = buildingKill;
    weapon->src = ship;
    weapon->Init();
    restart();
}

void WeaponControl::TryFire(Handle<Node> target, Force force, const OnWeaponFireDelegate& onWeapon,
                            int fingerId, float delay, float speed) {
    shot.onWeapon = onWeapon;
    if (!isLive()) return;
    if (state == WeaponState::Wait && CanFire()) {
        shot.target = target;
        shot.force = force;
        shot.fingerId = fingerId;
        shot.speed = speed;
        time = delay;
        fireIng = true;
    }
    StartFireLoop();
}

bool WeaponControl::CanFire() const {
    return shipCtrl && !shipCtrl->IsDead() && node().active();
}

// The `loop_` test keeps a mount to one loop, however often it is asked.
void WeaponControl::StartFireLoop() {
    if (isLive() && !loop_ && isArmed()) loop_ = run(fire());
}

// A stopped loop never reaches the line that clears `loop_`, so it is cleared here; otherwise no
// new loop could start.
void WeaponControl::StopFire() {
    loop_ = {};
    stopAllRoutines();
}

// A shot that is armed but not yet picked up by the loop survives, and the new loop fires it.
void WeaponControl::restart() {
    state = WeaponState::Wait;
    StopFire();
    StartFireLoop();
}

// `Die` refuses shots until `onEnable` sets the state back to `Wait`.
void WeaponControl::onDisable() {
    if (weapon) weapon->Die();
    state = WeaponState::Die;
    StopFire();
}

Routine WeaponControl::fire() {
    // Puts the first pass a frame after the request, outside the `TryFire` call that started the
    // loop.
    co_await nextFrame();
    while (isArmed()) {
        // Cleared as the shot is taken up, so that the loop goes round again only for a newly
        // armed one.
        fireIng = false;
        co_await waitSeconds(time);

        state = WeaponState::StartUp;
        weapon->StartUp(shot.target, w_StartUp);
        co_await waitSeconds(w_StartUp);

        state = WeaponState::EnergyStorage;
        weapon->EnergyStorage(shot.target, w_EnergyStorage);
        co_await waitSeconds(w_EnergyStorage);

        state = WeaponState::BeReady;
        weapon->BeReady(shot.target, w_BeReady);
        co_await waitSeconds(w_BeReady);

        state = WeaponState::Fire;
        // Without a pool the mount skips this phase's shot and wait, and goes on to the cooldown.
        if (ObjPool::instance) {
            const Handle<ZdCtrl> bullet = weapon->Fire(shot, w_Fire);
            if (!bullet) co_await nextFrame();
            ContainerZD::Instance->RegZD(bullet);
            co_await waitSeconds(w_Fire);
        }

        state = WeaponState::CD;
        weapon->CD(shot.target, w_CD);
        co_await waitSeconds(w_CD);

        state = WeaponState::Wait;
        // The mount is already waiting during this frame, so a shot armed now is fired by the same
        // loop.
        co_await nextFrame();
    }
    loop_ = {};
}

}  // namespace starwake
