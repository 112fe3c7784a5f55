/*
 * Turns the damage that a unit takes into pick-ups. OnEvt narrows the shared event topic down to
 * messages about its own unit, OnHit adds the damage to `damagePool`, and fixedUpdate pays out
 * whole shares through Try2Drog and DropRes. What is left over stays in the pool for later hits.
 */
#include "combat/units/ShipTriggers.h"

#include "combat/units/GunShipCtrl.h"
#include "framework/events/EvtPayloads.h"

namespace starwake {

void IShipTrigger::start() {
    listenOn(EventBus::DefaultTopic, this);
    mCtrl = node().get<GunShipCtrl>();
}

void TriggerOnHit::OnEvt(RvmMsg& msg) {
    // A message that arrives while the unit is dead is passed over and not kept.
    if (!mCtrl || mCtrl->IsDead()) return;
    if (msg.name == Evts::MsgStr_Dead) {
        if (msg.dataObj.as<Handle<Killable>>() == mCtrl->Killable_) OnDead();
    } else if (msg.name == Evts::MsgStr_UnitHit &&
               UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>() == mCtrl) {
        OnHit(UnitHitPayload::damage(msg).as<int>(), UnitHitPayload::source(msg).as<Handle<GunShipCtrl>>(),
              mCtrl, UnitHitPayload::buffId(msg).as<int>());
    }
}

void Trigger_HitDrogRes::describe(Schema<Trigger_HitDrogRes>& s) {
    s.field("damagePreDrop", &Trigger_HitDrogRes::damagePreDrop);
    s.field("dropType", &Trigger_HitDrogRes::dropType);
    s.field("dropItemID", &Trigger_HitDrogRes::dropItemID);
    s.field("ranDistance", &Trigger_HitDrogRes::ranDistance);
}
REGISTER_COMPONENT(Trigger_HitDrogRes);

void Trigger_HitDrogRes::fixedUpdate() {
    if (damagePool >= damagePreDrop) Try2Drog();
}

void Trigger_HitDrogRes::Try2Drog() {
    // Keeps a share of 0 from reaching the division. With 120 in the pool and a share of 50, the
    // drop is 2 and 20 stays.
    if (damagePreDrop <= 0) return;
    DropRes(damagePool / damagePreDrop);
    damagePool %= damagePreDrop;
}

void Trigger_HitDrogRes::DropRes(int count) const {
    RvmMsg drop{.name = Evts::MsgStr_ForceDrop, .data = mCtrl->node(), .dataObj = mCtrl, .intP1 = count};
    if (dropType == DropType::Exp || dropType == DropType::Item) drop.intP2 = static_cast<int>(dropType);
    if (dropType == DropType::Item) drop.intP3 = static_cast<int>(dropItemID);
    drop.floatP1 = ranDistance;
    broadcast(std::move(drop));
}

}  // namespace starwake
