/*
 * Shows a power's objects for a time when its skill is requested, and deals the damage of zones
 * around a node. A visual keeps the latest numbers announced for its skill and uses them at the
 * next request. The zone works apart from that, in a routine that lives while its component is
 * enabled.
 */
#include "weapons/skills/PowerVisuals.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/HurtUtils.h"
#include "engine/physics/Physics.h"
#include "framework/events/EvtPayloads.h"

namespace starwake {

void PowerVisual::start() {
    listenOn(EventBus::DefaultTopic, this);
}

void PowerVisual::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Skill_PropertyUpdate && msg.dataObj.tryAs<std::string>() == skillId_) {
        // An announcement that carries no property clears the stored one, and requests then show
        // nothing until the next.
        skillProperty = msg.dataObj_1.tryAs<SkillProperty>();
    } else if (msg.name == Evts::MsgStr_Skill_Try2Tigger &&
               SkillRequestPayload::skillId(msg).tryAs<std::string>() == skillId_) {
        if (skillProperty && skillProperty->bulletAtk) run(StartLC(*skillProperty->bulletAtk));
    }
}

Routine PowerVisual::StartLC(float ttl) {
    show(true);
    co_await waitSeconds(ttl);
    show(false);
}

void Action_Swlh::describe(Schema<Action_Swlh>& s) {
    s.field("weaponObj", &Action_Swlh::weaponObj);
}
REGISTER_COMPONENT(Action_Swlh);

void Action_Wdlc::describe(Schema<Action_Wdlc>& s) {
    s.field("hundun_tb", &Action_Wdlc::hundun_tb);
    s.field("hundun_quanshen", &Action_Wdlc::hundun_quanshen);
}
REGISTER_COMPONENT(Action_Wdlc);

void Action_Wdlc::show(bool on) {
    hundun_tb->setActive(!on);
    hundun_quanshen->setActive(on);
}

void PowerGlow::describe(Schema<PowerGlow>& s) {
    s.field("skillId", &PowerGlow::skillId_);
    s.field("flames", &PowerGlow::flames);
}
REGISTER_COMPONENT(PowerGlow);

void HurtZone::describe(Schema<HurtZone>& s) {
    s.field("victims", &HurtZone::victims);
    s.field("radius", &HurtZone::radius);
    s.field("damage", &HurtZone::damage);
    s.field("interval", &HurtZone::interval);
}
REGISTER_COMPONENT(HurtZone);

Routine HurtZone::grind() {
    // The layer is worked out once per start, so a change of `victims` takes effect only when the
    // zone is enabled again.
    const LayerMask layer = LayerMask::of(GunShipCtrl::GetShipLayerIdByForce(victims));
    while (true) {
        // The wait comes first, so a zone does no harm until one interval has passed. The loop has
        // no end of its own; `onDisable` stops it.
        co_await waitSeconds(interval);
        // Read anew for each pulse, so the zone follows a moving node.
        const Vec3 center = node().position();
        for (const Handle<Collider>& touched : Physics::overlapSphere(center, radius, layer)) {
            HurtUtils::TryHurt(BuffId::none, damage, 0, 0, center, UnitRegiterMgr::unitOf(touched->node()));
        }
    }
}

}  // namespace starwake
