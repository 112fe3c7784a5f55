/*
 * Turns the player's new skills into bonds. Each announced row that passes the filter is counted
 * once under its base id, then the class counts are rebuilt from those and broadcast. After the
 * broadcast, the steps that a class has reached run their actions, except those that have run
 * before.
 */
#include "weapons/skills/KizunaSys.h"

namespace starwake {

REGISTER_COMPONENT(KizunaSys);

void KizunaSys::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MSgStr_HaveNewSkill2Select) return;
    SkillInfo::OnSkillGetedMsg(msg, [this](const SkillInfoPtr& row) {
        // The insertion comes last in the test, so a row that the other conditions reject is not
        // remembered as counted.
        if (!row->isPlayer || !row->needsNoOtherRow() || !skillQuChong.insert(row->Id).second) return;
        CountSkill(SkillIDTemplate::ToIDTemplate(row->Id));
        OnSkillClassCount(CountSkillClass());
    });
}

const SkillClassTypeData& KizunaSys::GetSkillClassDataBySkillId(SkillType type) const {
    return skillClassOf(mSkillClassTypeData, type);
}

const std::string& KizunaSys::ToSkillClassTypeId(const std::string& skillBaseId) const {
    return GetSkillClassDataBySkillId(SkillIDTemplate::ToSkillType(skillBaseId)).id;
}

SkillClassCounts KizunaSys::CountSkillClass() const {
    SkillClassCounts counts;
    // Adds one per base id and ignores `times`, so several rows of one skill raise its class by 1
    // only.
    for (const auto& [baseId, times] : skillCount) {
        const std::string& classId = ToSkillClassTypeId(baseId);
        if (!mSkillClassTypeData.at(classId).jb.empty()) ++counts[classId];
    }
    return counts;
}

void KizunaSys::OnSkillClassCount(const SkillClassCounts& counts) {
    broadcast({.name = Evts::MsgStr_SkillClassCountChanged, .dataObj = counts});
    for (const auto& [id, skillClass] : mSkillClassTypeData) {
        if (const int* count = counts.find(skillClass.id))
            Try2ActionKizuna(IsTiggerKizuna(skillClass.jb, *count));
    }
}

std::vector<std::string> KizunaSys::IsTiggerKizuna(
    const OrderedMap<std::string, SkillClassTypeDataJbInfo>& jb, int currCount) {
    std::vector<std::string> actionIds;
    for (const auto& [needed, step] : jb) {
        // Lower steps are included: with steps at 2 and 4, a count of 3 gives the first and a
        // count of 4 gives both. `Try2ActionKizuna` drops those that have already run.
        if (parseInt(needed) <= currCount) actionIds.push_back(step.actionId);
    }
    return actionIds;
}

void KizunaSys::Try2ActionKizuna(const std::vector<std::string>& actionIds) {
    for (const std::string& actionId : actionIds) {
        if (IsKizunaRuned(actionId)) continue;
        mEvtActionKizuna(actionId);
        SaveActioned(actionId);
    }
}

}  // namespace starwake
