#pragma once

#include "framework/events/EventBus.h"
#include "weapons/skills/ISkillAct.h"

namespace starwake {

/// One side's skill trigger. It turns requests into actions when the cooldown allows, runs their queued shots
/// a few in each frame, and adds the upgrade rows that the side gets to its skills.
///
/// `MsgStr_Shot_Suc`: `dataStr` the base id, `intP1` the side, `floatP1` the cooldown in seconds.
/// `MsgStr_Skill_PropertyUpdate`: `dataObj` the base id, `dataObj_1` the `SkillProperty`, `dataObj_2` the
/// side. `MsgStr_Skill_MaxFingerCount`: `dataObj_1` how many drones may be out, `dataObj_2` the side.
class SkillTiggerMgr : public Component, public IEvtHandle {
public:
    static constexpr int shotsPerFrame = 10;

    Force force = Force::ForcePlayer;
    Handle<ContainerZD> containerZDMono;
    Handle<UnitRegiterMgr> unitMgr;  // none: the war's registry
    OrderedMap<std::string, SkillCD> mSkillCD;
    SkillExecor mSkillExecor;
    std::optional<std::vector<std::string>> canShoutSkills;  // when set, only these may fire

    static void describe(Schema<SkillTiggerMgr>& s);

    /// The `MsgStr_Skill_Try2Tigger` message that asks a side's trigger for a skill.
    static RvmMsg request(const std::string& skillBaseId, Force side, Handle<Node> target = {},
                          Handle<ShipMover_Leader> leader = {}, int fingerId = -1);

    /// Starts the trigger with the side's whole table; every skill is ready.
    void Init(const SkillList& skillInfos);
    /// Tries the action, without looking at the cooldown, and starts that if it goes off.
    void Shout(Handle<ShipMover_Leader> player, Handle<Node> target, Force side,
               const std::string& skillBaseId, int fingerId);
    void SetCanShoutSkill(std::optional<std::vector<std::string>> ids) { canShoutSkills = std::move(ids); }

    // Cooldowns, in seconds. Those that take a base id throw for one that is not in the table.

    bool IsCD(const std::string& skillBaseId) const { return mSkillCD.at(skillBaseId).IsCD(); }
    /// What is left; 0 or less when the skill is ready.
    float GetCD(const std::string& skillBaseId) const;
    float GetMaxCD(const std::string& skillBaseId) const { return mSkillCD.at(skillBaseId).dLen; }
    void ResetCD();
    void ResetCD(const std::string& skillBaseId) { mSkillCD.at(skillBaseId).ResetCD(); }
    /// Starts every cooldown.
    void AllCD();
    /// Does nothing for an unknown id.
    void StartCD(const std::string& skillId);
    /// Makes the skill ready and multiplies its cooldown by `percent` (1 is the whole) for `timeLen` seconds.
    void ChangeCD(const std::string& skillid, float percent, float timeLen);

    ShotQueue& GetQueue() { return queue_; }
    /// Drops the queued shots if the player has just let go.
    void try2ClearQueue();

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return node().activeInTree(); }
    void update() override;

private:
    template <class Action>
    void addAction(const std::string& id);
    void addActions();
    void onRequest(const RvmMsg& msg);
    /// Adds an upgrade row to its skill, and answers the skill's numbers.
    SkillProperty OnSkillGeted(const SkillInfo& skill);
    void BroadcastPropertyUpdate(const std::string& baseId, const SkillProperty& newProperty) const;
    void UpdateFingerCount(const std::string& baseId, const SkillProperty& newProperty) const;
    Routine ChangeCDIE(std::string skillid, float percent, float timeLen);

    ShotQueue queue_;
    OrderedMap<std::string, float> oldSkillCD;  // the lengths to go back to after `ChangeCD`
};

}  // namespace starwake
