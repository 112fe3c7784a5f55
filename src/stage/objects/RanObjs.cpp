/*
 * Runs the stage's pooled hazards, from their creation on request to their return. `RanObjsMgr`
 * turns messages into hazards, and `IRanObjs` filters touches by ship and counts down while a
 * hazard is off screen. The mine answers a touch by lighting a fuse that ends in an area blast,
 * and the black hole by moving the ship elsewhere. Since instances are reused, each return must
 * undo what that life switched on.
 */
#include "stage/objects/RanObjs.h"

#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/HurtUtils.h"
#include "data/config/MainCfg.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "framework/util/InScreenChk.h"

namespace starwake {

namespace {
constexpr float blackHoleThrow = 3000;
}

std::vector<Vec3> circlePoints(float radius) {
    constexpr int pointCount = 100;
    std::vector<Vec3> points;
    // Makes 99 points 3.6 degrees apart, from 0 to 352.8; the hundredth repeats the first, which
    // closes the line exactly.
    for (int index = 0; index < pointCount - 1; ++index) {
        const float angle = 360.0f / pointCount * static_cast<float>(index) * degreesToRadians;
        points.emplace_back(std::sin(angle) * radius, 0, std::cos(angle) * radius);
    }
    points.push_back(points.front());
    return points;
}

void IRanObjs::describe(Schema<IRanObjs>& s) {
    s.base<IPoolable>();
    s.field("ttl", &IRanObjs::ttl);
    s.field("mInScreenChk", &IRanObjs::mInScreenChk);
}

void IRanObjs::Ready2ReturnObj() {
    // Switched off, so that its watcher reports afresh once it stands in its next place.
    node().setActive(false);
    chkDead = false;
}

void IRanObjs::start() {
    mInScreenChk->OnBecameInvisibleEvt = guarded(this, [this] { startCountdown(); });
    // Coming back into view cancels the countdown, and the next disappearance starts a full one.
    mInScreenChk->OnBecameVisibleEvt = guarded(this, [this] { chkDead = false; });
    // The watcher's first report came before anyone listened.
    if (!mInScreenChk->isScreen) startCountdown();
}

void IRanObjs::startCountdown() {
    chkDead = true;
    // With a `ttl` of 15, a hazard lost from view at 40 goes once the clock passes 55.
    if (WarTimer::instance) et = WarTimer::now() + ttl;
}

void IRanObjs::update() {
    if (chkDead && WarTimer::now() > et) ObjPool::instance->ReturnObj(this);
}

void IRanObjs::onOverlapBegin(Collider& other) {
    const Handle<GunShipCtrl> ship = UnitRegiterMgr::unitOf(other.node());
    if (ship && !ship->IsDead() && ship->IsInScreen() && !ship->IsFlying()) onTouched(*ship);
}

void RanObj_BigBomb::describe(Schema<RanObj_BigBomb>& s) {
    s.base<IRanObjs>();
    s.field("BoomSrc", &RanObj_BigBomb::BoomSrc);
    s.field("boomAniTime", &RanObj_BigBomb::boomAniTime);
    s.field("range", &RanObj_BigBomb::range);
    s.field("damage", &RanObj_BigBomb::damage);
    s.field("mLineRenderer", &RanObj_BigBomb::mLineRenderer);
    s.field("AddForceTo", &RanObj_BigBomb::AddForceTo);
    s.field("damageWait", &RanObj_BigBomb::damageWait);
    s.field("hitCount", &RanObj_BigBomb::hitCount);
}
REGISTER_COMPONENT(RanObj_BigBomb);

void RanObj_BigBomb::InitedByPool() {
    // The ring is worked out once per instance, so a later change to `range` would alter the blast
    // but not the line.
    mLineRenderer->points = circlePoints(range);
    mLineRenderer->setEnabled(false);
    // The buffer is sized once and reused by each blast of this instance.
    colliders_.resize(hitCount);
}

void RanObj_BigBomb::Ready2ReturnObj() {
    IRanObjs::Ready2ReturnObj();
    mLineRenderer->setEnabled(false);
    boomed = false;
    // A fuse left burning would set the mine off in its next life.
    cancelCall(fuse_);
}

void RanObj_BigBomb::onTouched(GunShipCtrl&) {
    // Further touches while armed must not light a second fuse or put off the first.
    if (boomed) return;
    boomed = true;
    mLineRenderer->setEnabled(true);
    fuse_ = callAfter(MainCfg::instance->mssionCfg.ranObj_bomb_time, [this] { goOff(); });
}

void RanObj_BigBomb::goOff() {
    if (!ObjPool::instance) return;  // the war ended earlier in this frame
    const Vec3 position = node().position();
    // The blast is only for show: if the pool has none left, the damage below still lands. It is
    // pooled apart from the mine because it stays for `boomAniTime` seconds after the mine has
    // gone.
    if (const Handle<IPoolable> blast = ObjPool::instance->GetObj(BoomSrc->name(), {}, position, true)) {
        blast->node().setActive(true);
        ObjPool::instance->ReturnObjLater(blast, boomAniTime);
    }
    HurtUtils::TryHurtNear(position, range, colliders_, damage, damageWait, static_cast<float>(AddForceTo));
    ObjPool::instance->ReturnObj(this);
}

REGISTER_COMPONENT(RanObj_HeiDong);

Vec2 RanObj_HeiDong::RandomCirclePoint(float radius) {
    const float angle = Random::value() * 360 * degreesToRadians;
    // The point lies on the circle itself, not inside it, so the black hole throws a ship the full
    // 3000 units.
    return {std::sin(angle) * radius, std::cos(angle) * radius};
}

void RanObj_HeiDong::onTouched(GunShipCtrl& ship) {
    const Vec2 offset = RandomCirclePoint(blackHoleThrow);
    // The circle's second coordinate becomes z, and y is set to 0 to keep the exit on the war
    // plane. An angle of 90 degrees leads to 3000 units along x.
    const Vec3 exit{node().position().x + offset.x, 0, node().position().z + offset.y};
    if (ship.force == Force::ForceComputer) {
        ship.RePosTo(exit);
    } else if (ship.force == Force::ForcePlayer && ship.shipType == ShipType::FS) {
        // Of the player's ships only the `FS` triggers a transfer, through its leader mover; a
        // touch by one of the others does nothing.
        if (const auto leader = ship.node().get<ShipMover_Leader_Player>()) leader->TransferTo(exit);
    }
}

void RanObjsMgr::describe(Schema<RanObjsMgr>& s) {
    s.field("objSrc", &RanObjsMgr::objSrc);
}
REGISTER_COMPONENT(RanObjsMgr);

void RanObjsMgr::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_RanObjCreate) CreateRanObj(msg.dataObj_0.as<int>(), msg.dataObj.as<Vec3>());
    if (msg.name == Evts::MsgStr_TargetRanObjCreate) CreateObj(msg.intP1, msg.dataObj.as<Vec3>());
}

void RanObjsMgr::CreateRanObj(int highestKind, Vec3 position) {
    // `highestKind` is inclusive, hence the added 1, and the list's size caps it: 2 draws from 0
    // to 2, and 9 with four templates draws from 0 to 3.
    CreateObj(Random::range(0, std::min<int>(highestKind + 1, objSrc.size())), position);
}

void RanObjsMgr::CreateObj(int kind, Vec3 position) {
    const std::string& templateName = objSrc.at(kind)->node().name();
    // The pool finds the hazard by its template's name; when it has none to give, the request is
    // dropped.
    if (const auto hazard = ObjPool::instance->GetObj(templateName, {}, position))
        hazard->node().setActive(true);
}

}  // namespace starwake
