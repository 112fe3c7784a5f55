#pragma once

#include <set>

#include "data/config/SkillClassTypeData.h"
#include "framework/Initable.h"
#include "framework/events/EventBus.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {

/// By class id, the number of different skills that the player owns.
using SkillClassCounts = OrderedMap<std::string, int>;

/// The bonds of a survival war. It counts the player's skills by class, announces the counts of the classes
/// that have bonds (`MsgStr_SkillClassCountChanged`, `dataObj` the `SkillClassCounts`), and fires each bond
/// once when its count is reached.
class KizunaSys : public Component, public Initable, public IEvtHandle {
public:
    // The survival state sets these two.
    SkillClasses mSkillClassTypeData;
    std::function<void(const std::string& actionId)> mEvtActionKizuna;

    void Init() override { listenOn(EventBus::DefaultTopic, this); }
    void OnEvt(RvmMsg& msg) override;

    void SetSkillClassTypeData(SkillClasses classes) { mSkillClassTypeData = std::move(classes); }
    /// Both throw for a skill without a class.
    const SkillClassTypeData& GetSkillClassDataBySkillId(SkillType type) const;
    const std::string& ToSkillClassTypeId(const std::string& skillBaseId) const;
    /// The actions of the steps that the count reaches.
    static std::vector<std::string> IsTiggerKizuna(
        const OrderedMap<std::string, SkillClassTypeDataJbInfo>& jb, int currCount);
    bool IsKizunaRuned(const std::string& actionId) const { return actionedList.contains(actionId); }

private:
    void CountSkill(const std::string& skillBaseId) { ++skillCount[skillBaseId]; }
    SkillClassCounts CountSkillClass() const;
    void OnSkillClassCount(const SkillClassCounts& counts);
    void Try2ActionKizuna(const std::vector<std::string>& actionIds);
    void SaveActioned(const std::string& actionId) { actionedList.insert(actionId); }

    std::set<std::string> skillQuChong;  // the rows that were counted
    OrderedMap<std::string, int> skillCount;
    std::set<std::string> actionedList;
};

}  // namespace starwake
