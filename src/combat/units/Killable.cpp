/*
 * Counts a unit's life down and carries out its death. A lethal `OnHit` calls `OnDead`, which
 * records the position, goes through `vanish` to switch the node off, explode and broadcast, then
 * kills the dependents and runs the callback. `isBoomed` links the parts: `Boom` sets it, `OnHit`
 * ignores a unit that has it, and `ResetCtrl` clears it for the next life. The blast holder hooks
 * into that same callback to hurt the units around it.
 */
#include "combat/units/Killable.h"

#include "combat/units/GunShipCtrl.h"
#include "combat/units/HurtUtils.h"
#include "framework/events/EventBus.h"
#include "framework/pool/ObjPool.h"

namespace starwake {

namespace {

void showPooledEffect(const std::string& name, Vec3 position, int seconds) {
    const Handle<IPoolable> effect = ObjPool::instance->GetObj(name, {}, position, false);
    if (!effect) return;
    effect->node().setActive(true);
    ObjPool::instance->ReturnObjLater(effect, seconds);
}

}  // namespace

void Killable::describe(Schema<Killable>& s) {
    s.field("life", &Killable::life);
    s.field("initLife", &Killable::initLife);
    s.field("mass", &Killable::mass);
    s.field("boomObj", &Killable::boomObj);
    s.field("boomTime", &Killable::boomTime);
    s.field("hasDrop", &Killable::hasDrop);
    s.field("shipType", &Killable::shipType);
    s.field("force", &Killable::force);
    s.field("killables", &Killable::killables);
}
REGISTER_COMPONENT(Killable);

void Killable::Init() {
    initLife = life;
    if (!boomObj) fail("{0} has no boomObj", node().name());
    boomObjName = boomObj->name();
}

void Killable::ResetCtrl() {
    node().setActive(true);
    isBoomed = false;
    life = initLife;
    OnReset();
}

void Killable::ResetHP(int value) {
    life = initLife = value;
}

bool Killable::OnHit(int damage, int buffId, Handle<GunShipCtrl> srcObj, Handle<GunShipCtrl> hitObj,
                     int fingerId) {
    if (isBoomed) return true;
    const int lifeBefore = life;
    // Life is not clamped: 30 life and 50 damage leave -20, and the event below then carries -20
    // and 30.
    life -= damage;
    const bool killed = life <= 0;
    // The event below reads `life` after this call, so a death handler that resets the unit
    // changes what it reports.
    if (killed) OnDead(fingerId, true);

    broadcast({.name = Evts::MsgStr_UnitHit,
               .dataObj_0 = damage,
               .dataObj_1 = srcObj,
               .dataObj_2 = hitObj,
               .dataObj_3 = fingerId,
               .dataObj_4 = life,
               .dataObj_5 = buffId,
               .dataObj_6 = lifeBefore,
               .intP1 = fingerId});
    return killed;
}

void Killable::vanish(int fingerId, bool ani) {
    node().setActive(false);
    if (ani) Boom();

    broadcast({.name = Evts::MsgStr_Dead, .data = node(), .dataObj = this, .intP1 = fingerId});
}

void Killable::OnDead(int fingerId, bool ani) {
    // Stored before `vanish`, so that listeners to its broadcast can already read it.
    LastDeadPostion = node().position();
    vanish(fingerId, ani);
    for (const Handle<Killable>& dependent : killables) {
        // A unit that lists itself would recurse without end. Dependents explode even when this
        // unit's own `ani` is false.
        if (dependent && dependent != this) dependent->OnDead(fingerId, true);
    }
    // Called through a copy, so the callback may replace or clear `mEvtOnDead` while it runs.
    if (const auto onDead = mEvtOnDead) onDead();
}

bool Killable::Seckill() {
    life = 0;
    vanish(noFingerId, true);
    return true;
}

void Killable::Boom() {
    // Without an explosion object or a pool nothing is shown and `isBoomed` stays false.
    if (isBoomed || !boomObj || !ObjPool::instance) return;
    if (boomObjName.empty()) boomObjName = boomObj->name();
    showPooledEffect(boomObjName, node().position(), truncateToInt(boomTime));
    isBoomed = true;
}

REGISTER_COMPONENT(KillableWithEvt);

void KillableWithEvt::OnDead(int fingerId, bool ani) {
    vanish(fingerId, ani);
    if (const auto onDead = onDeadEvt) onDead();
}

void KillableWithBoom::describe(Schema<KillableWithBoom>& s) {
    s.base<Killable>();
    s.field("boomAniTime", &KillableWithBoom::boomAniTime);
    s.field("range", &KillableWithBoom::range);
    s.field("damage", &KillableWithBoom::damage);
    s.field("hitCount", &KillableWithBoom::hitCount);
    s.field("damageWait", &KillableWithBoom::damageWait);
    s.field("AddForceTo", &KillableWithBoom::AddForceTo);
    s.field("BoomSrc", &KillableWithBoom::BoomSrc);
}
REGISTER_COMPONENT(KillableWithBoom);

void KillableWithBoom::Init() {
    Killable::Init();
    // The buffer's size is the query's limit, so a later change of `hitCount` counts only after
    // another `Init`.
    colliders_.resize(hitCount);
    // A callback set before `Init` is kept, and the blast then happens only if something calls
    // `HurtNeed`.
    if (!mEvtOnDead) mEvtOnDead = [this] { HurtNeed(node()); };
}

void KillableWithBoom::HurtNeed(Handle<Node> boomFromObj) {
    const Vec3 center = boomFromObj->position();
    if (BoomSrc && ObjPool::instance) showPooledEffect(BoomSrc->name(), center, boomAniTime);
    for (const Handle<GunShipCtrl>& unit : HurtUtils::unitsNear(center, range, colliders_)) {
        HurtUtils::TryHurt(BuffId::none, damage, damageWait, static_cast<float>(AddForceTo),
                           node().position(), unit);
    }
}

}  // namespace starwake
