/*
 * Carries out the skill requests of one side. A request message has to pass the side, the list of
 * permitted skills and the cooldown before the executor runs the action, which may put shots on a
 * queue that `update` empties a few per frame. Success is broadcast and starts the cooldown. Newly
 * won upgrade rows add to the action's numbers and to the cooldown, both kept under the skill's
 * base id. `Init` has to run before the first request, since it fills both tables.
 */
#include "weapons/skills/SkillTiggerMgr.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "engine/input/Input.h"
#include "framework/events/EvtPayloads.h"
#include "framework/fsm/WarTimer.h"
#include "weapons/bullets/ContainerZD.h"
#include "weapons/skills/SkillActions.h"

namespace starwake {

namespace Ids = SkillIDTemplate;

void SkillTiggerMgr::describe(Schema<SkillTiggerMgr>& s) {
    s.field("force", &SkillTiggerMgr::force);
    s.field("unitMgr", &SkillTiggerMgr::unitMgr);
}
REGISTER_COMPONENT(SkillTiggerMgr);

// Packs a request in the layout that `onRequest` unpacks. The id must be a base id, because
// cooldowns and actions are looked up by it. The boxed types matter too: the side travels as a
// `Force` and the target as a `Handle<Node>`.
RvmMsg SkillTiggerMgr::request(const std::string& skillBaseId, Force side, Handle<Node> target,
                               Handle<ShipMover_Leader> leader, int fingerId) {
    return {.name = Evts::MsgStr_Skill_Try2Tigger,
            .dataObj = leader,
            .dataObj_0 = skillBaseId,
            .dataObj_1 = target,
            .dataObj_2 = UnitRegiterMgr::unitOf(target),
            .dataObj_3 = side,
            .dataObj_4 = fingerId};
}

void SkillTiggerMgr::Init(const SkillList& skillInfos) {
    listenOn(EventBus::DefaultTopic, this);
    containerZDMono = Scene::find<ContainerZD>();
    // Both lookups must come before `addActions`, which hands their results to each action it
    // creates.
    if (!unitMgr) unitMgr = Scene::find<UnitRegiterMgr>();

    mSkillCD.clear();
    for (const SkillInfoPtr& row : skillInfos) {
        // An upgrade of a skill with an action gets no cooldown of its own; `OnSkillGeted` adds
        // its milliseconds to the base row's. `Item` rows are kept at any level.
        if (row->needSkillRiseCount.value() > 0 && row->canUse != CanUseType::Item) continue;
        mSkillCD.add(row->Id, SkillCD(row->Id, row->Name, row->Property.skillCD.value()));
    }
    // A fresh cooldown starts at clock time 0, so without this the skills would still be cooling
    // down early in a battle.
    ResetCD();

    addActions();
    // Seeds the actions with their base numbers, to which upgrades are added later. It has to
    // follow `addActions`, which empties the executor.
    for (const SkillInfoPtr& row : skillInfos) {
        if (row->needsNoOtherRow() && row->canUse != CanUseType::Item) {
            mSkillExecor.SetSkillProperty(row->Id, force, row->Property);
        }
    }
}

template <class Action>
void SkillTiggerMgr::addAction(const std::string& id) {
    mSkillExecor.add(id, std::make_shared<Action>(id, unitMgr, containerZDMono));
}

// Registers the actions of both sides whatever `force` is; the side check in `onRequest` decides
// which requests are served.
void SkillTiggerMgr::addActions() {
    queue_.clear();  // its shots belong to the old actions
    mSkillExecor.clear();
    addAction<Skill_No>(Ids::G2_No);
    addAction<Skill_No>(Ids::G1_No);
    addAction<Skill_G2_QiShe>(Ids::G2_QiShe);
    addAction<Skill_G1_QiShe>(Ids::G1_QiShe);
    addAction<Skill_G2_WuRenJi>(Ids::G2_WuRenJi);
    addAction<Skill_G1_WuRenJi>(Ids::G1_WuRenJi);
    addAction<Skill_G2_JiGuangJuJi>(Ids::G2_JiGuangJuJi);
    addAction<Skill_G1_JiGuangJuJi>(Ids::G1_JiGuangJuJi);
    addAction<Skill_G2_Chuanciyu>(Ids::G2_Chuanciyu);
    addAction<Skill_G1_Chuanciyu>(Ids::G1_Chuanciyu);
    addAction<Skill_G2_Daodan>(Ids::G2_Daodan);
    addAction<Skill_G1_Daodan>(Ids::G1_Daodan);
    addAction<Skill_G2_QijianZhuPao>(Ids::G2_QijianZhuPao);
    addAction<Skill_G1_QijianZhuPao>(Ids::G1_QijianZhuPao);
    addAction<Skill_GL>(Ids::G2_GL);
    addAction<Skill_QGGR>(Ids::G2_QGGR);
    addAction<Skill_G2_HeDan>(Ids::G2_HeDan);
    addAction<Skill_G1_HeDan>(Ids::G1_HeDan);
    addAction<Skill_YunShi>(Ids::YunShi);
    addAction<Skill_HeiDong>(Ids::HeiDong);
    addAction<Skill_ShuiDi>(Ids::ShuiDi);
    addAction<Skill_HuDun>(Ids::HuDun);
    addAction<Skill_Kysj>(Ids::Kysj);
    addAction<Skill_Timestop>(Ids::Timestop);
    addAction<Skill_FenShen>(Ids::Boom);
    addAction<Skill_Nizhuan>(Ids::Nizhuan);
    addAction<Skill_Wdlc>(Ids::Wdlc);
    addAction<Skill_Swlh>(Ids::Swlh);
    for (const std::string& id : {Ids::G2_lygr, Ids::G2_lyjs, Ids::G2_lyld, Ids::G2_lysl})
        addAction<Skill_G2_LySkill>(id);
}

void SkillTiggerMgr::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Skill_Try2Tigger) {
        onRequest(msg);
    } else if (msg.name == Evts::MSgStr_HaveNewSkill2Select) {
        SkillInfo::OnSkillGetedMsg(msg, [&](const SkillInfoPtr& row) {
            // The side is read inside the callback, so a message without rows need not carry one.
            if (msg.dataObj_1.as<Force>() != force) return;
            const std::string baseId = Ids::ToIDTemplate(row->Id);
            // The numbers are added first, because both broadcasts carry the new total and not the
            // upgrade's own share.
            const SkillProperty property = OnSkillGeted(*row);
            BroadcastPropertyUpdate(baseId, property);
            UpdateFingerCount(baseId, property);
        });
    } else if (msg.name == Evts::Msg_WaveChange || msg.name == Evts::MsgStr_BossCome) {
        // The wave's new carriers have not heard the count yet.
        for (const auto& [baseId, action] : mSkillExecor) {
            if (action->skillProperty) UpdateFingerCount(baseId, *action->skillProperty);
        }
    }
}

// The payloads are unpacked before the side is compared, so a wrongly typed request is a fault
// even for the manager of the other side. A request during a cooldown is dropped, not kept for
// later.
void SkillTiggerMgr::onRequest(const RvmMsg& msg) {
    const auto leader = SkillRequestPayload::leader(msg).as<Handle<ShipMover_Leader>>();
    const Boxed& skillId = SkillRequestPayload::skillId(msg);
    const std::string id = skillId.empty() ? std::string() : skillId.as<std::string>();
    const auto target = SkillRequestPayload::target(msg).as<Handle<Node>>();
    SkillRequestPayload::targetUnit(msg).as<Handle<GunShipCtrl>>();  // not used, but anything else is a fault
    const auto side = SkillRequestPayload::side(msg).as<Force>();
    const int fingerId = SkillRequestPayload::fingerId(msg).as<int>();
    if (side != force || id.empty()) return;
    // An unset list permits every skill, while a list that is set but empty permits none.
    if (canShoutSkills && std::ranges::count(*canShoutSkills, id) == 0) return;
    if (!IsCD(id)) Shout(leader, target, side, id, fingerId);
}

void SkillTiggerMgr::Shout(Handle<ShipMover_Leader> player, Handle<Node> target, Force side,
                           const std::string& skillBaseId, int fingerId) {
    SkillCD& cooldown = mSkillCD.at(skillBaseId);
    // An action that reports failure costs nothing: no message goes out and the cooldown does not
    // start.
    if (!mSkillExecor.Try2Act(skillBaseId, target, player, queue_, force, fingerId)) return;
    // The message carries the length in force now, in seconds, so it includes a temporary change
    // by `ChangeCD`.
    broadcast({.name = Evts::MsgStr_Shot_Suc,
               .dataStr = skillBaseId,
               .intP1 = static_cast<int>(side),
               .floatP1 = cooldown.dLen});
    cooldown.CoolDownStart();
}

// Base rows and `Item` rows return their own numbers and change nothing here; `Init` has already
// seeded the base rows.
SkillProperty SkillTiggerMgr::OnSkillGeted(const SkillInfo& skill) {
    if (skill.needsNoOtherRow() || skill.canUse == CanUseType::Item) return skill.Property;
    const std::string baseId = Ids::ToIDTemplate(skill.Id);
    const SkillProperty sum = mSkillExecor.AddSkillProperty(baseId, force, skill.Property);

    const float addedMilliseconds = skill.Property.skillCD.value_or(0);
    // While a temporary cooldown is in force, the normal length waits in `oldSkillCD`, in seconds.
    // The upgrade goes there, so a parked 8 with -1000 ms becomes 7 and takes effect when the
    // change ends.
    if (float* parked = oldSkillCD.find(baseId)) {
        *parked += addedMilliseconds / 1000;
    } else {
        SkillCD& cooldown = mSkillCD.at(baseId);
        // The start is left alone, so a cooldown under way goes on with the new length instead of
        // becoming ready.
        cooldown.SetCD(cooldown.GetCD() + addedMilliseconds, false);
    }
    return sum;
}

void SkillTiggerMgr::BroadcastPropertyUpdate(const std::string& baseId,
                                             const SkillProperty& newProperty) const {
    broadcast({.name = Evts::MsgStr_Skill_PropertyUpdate,
               .dataObj = baseId,
               .dataObj_1 = newProperty,
               .dataObj_2 = force});
}

void SkillTiggerMgr::UpdateFingerCount(const std::string& baseId, const SkillProperty& newProperty) const {
    if (baseId != Ids::G1_WuRenJi && baseId != Ids::G2_WuRenJi) return;
    // The count is cut, not rounded: 3.9 allows 3. A missing count throws.
    broadcast({.name = Evts::MsgStr_Skill_MaxFingerCount,
               .dataObj_1 = truncateToInt(newProperty.skillshootShipCount.value()),
               .dataObj_2 = force});
}

// Spreads a volley over several frames, at most `shotsPerFrame` entries in each. An empty entry
// fires nothing but still uses up a pass.
void SkillTiggerMgr::update() {
    for (int pass = 0; pass < shotsPerFrame && !queue_.empty(); ++pass) {
        // The shot is moved out and its entry removed before it runs, so it may itself add to the
        // queue or clear it.
        const std::function<void()> shot = std::move(queue_.front());
        queue_.pop_front();
        if (shot) shot();
    }
}

// Drops the shots still waiting when the mouse button or the first touch is let go. The end of a
// second touch leaves them.
void SkillTiggerMgr::try2ClearQueue() {
    const std::vector<Touch>& touches = Input::touches();
    if (Input::mouseReleased() || (!touches.empty() && touches.front().phase == TouchPhase::Ended))
        queue_.clear();
}

float SkillTiggerMgr::GetCD(const std::string& skillBaseId) const {
    return mSkillCD.at(skillBaseId).GetRemainingTime(WarTimer::now());
}

void SkillTiggerMgr::ResetCD() {
    for (auto& [id, cooldown] : mSkillCD) cooldown.ResetCD();
}

void SkillTiggerMgr::AllCD() {
    for (auto& [id, cooldown] : mSkillCD) cooldown.CoolDownStart();
}

// An unknown id is ignored here, so callers need not check whether the skill has a cooldown.
void SkillTiggerMgr::StartCD(const std::string& skillId) {
    if (SkillCD* cooldown = mSkillCD.find(skillId)) cooldown->CoolDownStart();
}

// `percent` is a fraction: 0.6 turns a cooldown of 10 s into 6 s, for `timeLen` seconds.
void SkillTiggerMgr::ChangeCD(const std::string& skillid, float percent, float timeLen) {
    run(ChangeCDIE(skillid, percent, timeLen));
}

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
Routine SkillTiggerMgr::ChangeCDIE(std::string skillid, float percent, float timeLen) {
    logInfo("ChangeCDIE skillId={0}  percent={1}%  timeLen={2}", skillid, percent * 100, timeLen);
    const std::string id = Ids::ToIDTemplate(skillid);
    const float length = GetMaxCD(id);
    // Parked only once, so that an overlapping change does not replace the normal length with a
    // shortened one.
    if (!oldSkillCD.contains(id)) oldSkillCD.add(id, length);
    logInfo("ChangeCDIE skillId={0}  newCD={1}", id, length * percent);
    mSkillCD.at(id).dLen = length * percent;
    // The reset follows the new length, because a ready cooldown's start is worked out from its
    // length.
    ResetCD(id);

    co_await waitSeconds(timeLen);

    // Of overlapping changes, the first to end restores the length.
    if (!oldSkillCD.contains(id)) co_return;
    // The parked length includes upgrades won in the meantime. The start stays, so a skill fired 6
    // s ago under a length of 5 has 4 s to wait again once 10 is restored.
    mSkillCD.at(id).dLen = oldSkillCD.at(id);
    oldSkillCD.erase(id);
    logInfo("ChangeCDIE skillId={0} reset timeLen={1}", id, GetMaxCD(id));
}

}  // namespace starwake
