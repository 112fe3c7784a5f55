/*
 * Holds the firing code of the single weapon kinds. Most take a pooled bullet or clone a template,
 * choose how it flies, and hand both to `launch`; `Weapon13` restores a shield and `Weapon25`
 * sends out drones, so these answer no bullet. `Weapon23` and `Weapon25` also keep state between
 * phases and listen on the event bus, so their calls depend on the order in which the mount steps
 * through the phases.
 */
#include "weapons/weapons/Weapons.h"

#include "combat/fighters/FigtherAutoCtrl.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/Shields.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/tween/ClipPlayer.h"
#include "framework/scenery/Decoration.h"
#include "weapons/bullets/BulletKinds.h"
#include "weapons/bullets/ZdCtrl_Ship.h"
#include "weapons/bullets/ZdMover.h"
#include "weapons/weapons/Turret.h"

namespace starwake {

namespace {

constexpr int firstShotId = 10;  // above the ids of touches
constexpr int shotIdLimit = 999999;

// A meteor starts beneath the camera, up to `meteorSpread` to either side.
constexpr float meteorSpread = 1500;
constexpr float meteorDepth = -100;
constexpr float meteorHeadStart = 10;
constexpr float meteorLift = 50;

// `FingerId` is shared by all `Weapon23` mounts and holds the id of the latest shot; -1 stands for
// none.
const FrameHook forgetShot(FramePhase::Reset, 240, [] { Weapon23::FingerId = -1; });

// The closure runs later, as the bullet's `moveAction`. It holds copies, so the direction stays
// that of the moment of the shot.
std::function<void()> flyStraight(Handle<ZdMover> mover, Vec3 direction) {
    return [mover, direction] {
        mover->direct = direction;
        mover->StartMove();
    };
}

/// Flies straight, with the model facing the point.
std::function<void()> flyTowards(Handle<ZdMover> mover, Vec3 from, Vec3 point) {
    // Both points are fixed when the shot is made, so a target that moves on is not followed.
    return [mover, from, point] {
        mover->direct = point - from;
        mover->StartMoveLookAtButNoLock(point);
    };
}

}  // namespace

REGISTER_COMPONENT(Weapon10);
REGISTER_COMPONENT(Weapon11);
REGISTER_COMPONENT(Weapon12);
REGISTER_COMPONENT(Weapon21);
REGISTER_COMPONENT(Weapon22);
REGISTER_COMPONENT(Weapon24);

Handle<ZdCtrl> Weapon10::ShoutRocket(const Shot& shot) {
    if (!zd) {
        logInfo("Weapon10 子弹为空");
        return {};
    }
    ZdCtrl& bullet = takeBullet(zd, shot);
    bullet.mover->speed += shot.speed;
    return launch(bullet, shot, flyStraight(bullet.mover, node().forward()));
}

Handle<ZdCtrl> Weapon12::ShoutLeser(const Shot& shot) {
    // The flight needs a point to aim at, so there is no shot without a target.
    if (!shot.target) return {};
    if (!shot.onWeapon) logInfo("onWeapon null");
    ZdCtrl& bullet = takeBullet(zd, shot);
    return launch(bullet, shot, flyTowards(bullet.mover, node().position(), shot.target->position()));
}

void Weapon13::describe(Schema<Weapon13>& s) {
    s.base<TemplateWeapon>();
    s.field("dir", &Weapon13::dir);
    s.field("ship", &Weapon13::ship);
}
REGISTER_COMPONENT(Weapon13);

// A `ship` set on the weapon takes precedence over the one that carries it.
Handle<ZdCtrl> Weapon13::Fire(const Shot& shot, float useTime) {
    ShieldGroupMgr::instance->RestShield(shot.force, ship ? ship : src, dir, zd);
    return {};
}

Handle<ZdCtrl> Weapon21::ShoutLockRocket(const Shot& shot) {
    // Only a template with `ZdCtrl_LockRockets` may be fired without a target; the others read its
    // position below. A missing template passes this test and fails in `CreateZD`.
    if (!shot.target && zd && !zd->get<ZdCtrl_LockRockets>()) return {};
    ZdCtrl& bullet = takeBullet(zd, shot);
    if (auto* rocket = componentCast<ZdCtrl_LockRockets>(&bullet)) {
        // Drops any target that the rocket still holds. The empty flight leaves `moveAction`
        // unset.
        rocket->ClearTarget();
        return launch(bullet, shot, {});
    }
    return launch(bullet, shot, flyTowards(bullet.mover, node().position(), shot.target->position()));
}

Handle<ZdCtrl> Weapon22::ShoutRocketRain(const Shot& shot) {
    ZdCtrl& bullet = takeBullet(zd, shot);
    // The kind of mover is looked up when the flight starts, not now. An enabled
    // `ZdMover_RocketRain` gets the target and is started here; a `ZDMover_CCY_GZ` is only told
    // which ship it belongs to.
    return launch(bullet, shot, [mover = bullet.mover, target = shot.target, ship = src] {
        if (mover.as<ZdMover_RocketRain>() && mover->enabled()) {
            mover->setTarget(target);
            mover->StartMove();
        } else if (const auto swing = mover.as<ZDMover_CCY_GZ>()) {
            swing->src = ship->node();
        }
    });
}

void Weapon23::describe(Schema<Weapon23>& s) {
    s.base<TemplateWeapon>();
    s.field("ani", &Weapon23::ani);
    s.field("audioSource", &Weapon23::audioSource);
    s.field("isLockTarget", &Weapon23::isLockTarget);
}
REGISTER_COMPONENT(Weapon23);

void Weapon23::onCreate() {
    // Optional: without an `IRotate` on the node, the charge starts with no turn before it.
    iRotate = node().get<IRotate>();
    if (EventBus::instance) listenOn(EventBus::DefaultTopic, this);
}

// Remembers where the current target died, so that a shot already charging can still be aimed
// there. Other deaths are ignored.
void Weapon23::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_Dead || !target || msg.data != target) return;
    targetDeadPos = target->get<Killable>()->LastDeadPostion;
    // A fighter's death records no position.
    if (targetDeadPos == Vec3(0)) targetDeadPos.reset();
}

// The target is recorded here, at the charge, because it may die before `Fire`. With a turning
// model the sound plays during the turn and the charge animation follows it; without one the
// animation starts at once.
void Weapon23::EnergyStorage(Handle<Node> newTarget, float useTime) {
    target = newTarget;
    targetDeadPos.reset();  // left over if the last charge was cut short
    if (!iRotate) return playCharge();
    if (audioSource) audioSource->play();
    iRotate->ModelRotate(target, guarded(this, [this] {
                             playCharge();
                             if (audioSource) audioSource->stop();
                         }));
}

void Weapon23::playCharge() {
    if (!ani) return;
    ani->setEnabled(true);
    ani->play();
}

Handle<ZdCtrl> Weapon23::Fire(const Shot& shot, float useTime) {
    // The shot comes in as const, so a copy takes the new id. The same number goes to the bullet
    // and to `FingerId`, and being 10 or more it cannot be mistaken for a touch or for -1.
    Shot numbered = shot;
    numbered.fingerId = FingerId = Random::range(firstShotId, shotIdLimit);
    const Handle<ZdCtrl> bullet = ShoutMainLaser(numbered);
    broadcast({.name = Evts::MsgStr_UnLockUnit, .data = shot.target, .intP1 = 0, .intP2 = 0, .intP3 = 0});
    return bullet;
}

// Does the work of `launch` itself, since the bullet starts from the ship's node instead of the
// weapon's and the camera shake comes just before. Here `moveAction` is set after the callback, so
// one set by the callback is replaced, except on a lock rocket.
Handle<ZdCtrl> Weapon23::ShoutMainLaser(const Shot& shot) {
    ZdCtrl& bullet = takeBullet(zd, shot);
    if (shot.onWeapon) shot.onWeapon(*this, bullet);
    if (auto* rocket = componentCast<ZdCtrl_LockRockets>(&bullet)) {
        rocket->ClearTarget();
    } else {
        bullet.SetTarget(shot.target);
        bullet.moveAction =
            flyStraight(bullet.mover, isLockTarget ? GetDirectByLockTarget() : GetDirect(node()));
    }
    if (shot.force == Force::ForcePlayer) broadcast({.name = Evts::MsgStr_CamShake});
    bullet.StartFire(src->node());
    // Must follow the aiming above, which reads both fields that this clears.
    ClearDeadLog();
    return bullet;
}

// Aims at the place of death if there is one, else at the target, else straight ahead. The height
// is dropped to keep the flight level: from (10, 5, 0) to (40, -20, 40) gives (30, 0, 40).
Vec3 Weapon23::GetDirectByLockTarget() const {
    const Vec3 way =
        target ? targetDeadPos.value_or(target->position()) - node().position() : node().forward();
    return {way.x, 0, way.z};
}

void Weapon23::ClearDeadLog() {
    // With no target, `OnEvt` ignores deaths until the next charge.
    target = nullptr;
    targetDeadPos.reset();
}

Handle<ZdCtrl> Weapon24::ShoutNBomb(const Shot& shot) {
    if (!shot.target) return {};
    ZdCtrl& bullet = takeBullet(zd, shot);
    // The direction is taken once, so the bomb flies on past a target that has moved.
    return launch(bullet, shot, flyStraight(bullet.mover, shot.target->position() - node().position()));
}

void Weapon25::describe(Schema<Weapon25>& s) {
    s.base<BaseWeapon>();
    s.field("fac", &Weapon25::fac);
    s.field("ani", &Weapon25::ani);
    s.field("aniEvent", &Weapon25::aniEvent);
    s.field("fly_direction", &Weapon25::fly_direction);
    s.field("fly_count", &Weapon25::fly_count);
    s.field("time_span", &Weapon25::time_span);
}
REGISTER_COMPONENT(Weapon25);

void Weapon25::Init() {
    // A `fac` set in the data wins over the ship's own. `src` has to be set by now.
    if (!fac) fac = src->figtherAuto;
    listenOn(EventBus::DefaultTopic, this);
}

void Weapon25::onDestroy() {
    // The bus may already be gone when the weapon is destroyed.
    if (EventBus::instance) EventBus::instance->RemoveEvtListenerAtAllTopic(this);
}

void Weapon25::OnEvt(RvmMsg& msg) {
    // Each side has its own limit, so the message counts only if it names the side of this ship.
    if (msg.name == Evts::MsgStr_Skill_MaxFingerCount && src->force == msg.dataObj_2.as<Force>()) {
        maxCount = msg.dataObj_1.as<int>();
    }
}

void Weapon25::StartUp(Handle<Node> newTarget, float useTime) {
    // The animation's event is bound here and released in `CD`, so it launches drones only within
    // a firing cycle.
    if (aniEvent) aniEvent->aniEvent = guarded(this, [this] { LaunchFigther(); });
}

void Weapon25::CD(Handle<Node> newTarget, float useTime) {
    if (ani) ani->stop();
    if (aniEvent) aniEvent->aniEvent = nullptr;
}

// Needs a unit that is on the screen. With `ani` the launch waits for the animation's event;
// without it the launch starts directly and needs `fly_direction`.
Handle<ZdCtrl> Weapon25::Fire(const Shot& shot, float useTime) {
    const Handle<GunShipCtrl> enemy = UnitRegiterMgr::unitOf(shot.target);
    if (!enemy || !enemy->IsInScreen()) return {};
    // The drones get the shot's callback by way of `fac`, as there is no bullet to hand it.
    if (fac) fac->onWeapon = shot.onWeapon;
    target = enemy;
    fingerId = shot.fingerId;
    if (ani) {
        ani->play();
    } else if (fly_direction) {
        LaunchFigther();
    } else {
        fail("无人机发射，需要指定方向fly_direction");
    }
    return {};
}

Routine Weapon25::_launchFigther() {
    for (int launched = 0; launched < fly_count; ++launched) {
        co_await waitSeconds(time_span);
        if (maxCount <= 0 || !fac) {
            logWarning("无人机发射失败:maxCount={0},fac={1}", maxCount,
                       fac ? fac->node().name() : std::string());
        } else {
            fac->LaunchFigther(target, maxCount, fingerId, node().position(), fly_direction->forward());
        }
    }
}

void Weapon31::describe(Schema<Weapon31>& s) {
    s.base<BaseWeapon>();
    s.field("zd_Star", &Weapon31::zd_Star);
}
REGISTER_COMPONENT(Weapon31);

Handle<ZdCtrl> Weapon31::ShoutStar(const Shot& shot) {
    if (!shot.target) return {};
    const Vec3 eye = Camera::main()->node().position();
    const Vec3 aim = shot.target->position();
    Vec3 from{eye.x + Random::range(-meteorSpread, meteorSpread), meteorDepth, eye.z};
    // The head start runs along the path, the lift straight up. From (300, -100, 0) towards (300,
    // 0, 0) the meteor starts at (300, -40, 0), and the flight direction below is measured from
    // there.
    from += normalized(aim - from) * meteorHeadStart + axis::up * meteorLift;
    ZdCtrl& bullet = copyBullet(zd_Star, from, shot);
    bullet.node().lookAt(aim);
    return launch(bullet, shot, flyStraight(bullet.mover, aim - from));
}

void Weapon32::describe(Schema<Weapon32>& s) {
    s.field("zd_BH", &Weapon32::zd_BH);
}
REGISTER_COMPONENT(Weapon32);

Handle<ZdCtrl> Weapon32::ShoutBlockHold(const Shot& shot) {
    if (!shot.target) return {};
    // Fixed at the shot: the hole stays where the target was.
    const Vec3 place = shot.target->position();
    // The black hole spares what its own template says, whatever the weapon spares.
    ZdCtrl& bullet = copyBullet(zd_BH, place, shot, false);
    // The template must carry a `ZdMover_BH`, as the flight uses it unchecked.
    return launch(bullet, shot, [mover = bullet.mover.as<ZdMover_BH>(), place] {
        mover->MoveTo(place);
        mover->StartMove();
    });
}

void Weapon33::describe(Schema<Weapon33>& s) {
    s.base<BaseWeapon>();
    s.field("zd_WP", &Weapon33::zd_WP);
}
REGISTER_COMPONENT(Weapon33);

// The template must carry a `ZdCtrl_WP`. A missing target is not turned away here but goes on to
// `StartMoveLock`.
Handle<ZdCtrl> Weapon33::ShoutWP(const Shot& shot) {
    logInfo("{0}：开火", node().name());
    ZdCtrl_WP& drop = *copyBullet(zd_WP, node().position(), shot).node().get<ZdCtrl_WP>();
    logInfo("水滴：{0}", drop.node().name());
    // The drop gets its list of ships before `launch`, so it has them when it starts.
    drop.AddTargetList(buildingKill->GetLiveShips(GunShipCtrl::GetEmenyForceByTargetForce(shot.force)));
    return launch(drop, shot, [mover = drop.mover, target = shot.target] { mover->StartMoveLock(target); });
}

}  // namespace starwake
