#pragma once

#include "engine/ui/Ui.h"
#include "framework/Enums.h"
#include "framework/ui/UIList.h"

namespace starwake {

class InStageSkillDomain;
struct SkillInfo;

/// A skill that the player holds, over all of its levels.
struct SkillSimpleInfo {
    std::string baseId;
    std::string iconResName;
    int maxLv = 0;
    int currLv = 0;    // the rows got so far
    bool had = false;  // the base row is among them
};

/// Draws a veil over a skill's icon while the skill cools down.
class SkillCDCtrl : public Component, public IEvtHandle {
public:
    std::string skillId;
    Handle<Image> CD_img;  // optional
    float currTime = 0;    // these three in seconds
    float endTime = 0;
    float cd = 0;
    Force force = Force::ForcePlayer;

    static void describe(Schema<SkillCDCtrl>& s);

    /// Takes over a running cooldown; throws when it is another skill's.
    void FromOther(const SkillCDCtrl& other);

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return enabled(); }

    void start() override;
    void update() override;
    void onDestroy() override;
};

/// One icon of the list of held skills.
class UICtrl_SkillSimpleInfo : public ListItem<SkillSimpleInfo> {
public:
    Handle<Image> skillLv;
    Handle<Image> skillIcon;
    Handle<Text> skillLvTxt;  // optional

    static void describe(Schema<UICtrl_SkillSimpleInfo>& s);
    void SetData(const SkillSimpleInfo& d) override;
};

/// The icons of the skills that the player holds, in the order they were got.
class UICtrl_SkillIconList : public UIList<SkillSimpleInfo, UICtrl_SkillSimpleInfo> {
public:
    OrderedMap<std::string, SkillSimpleInfo> skill;  // by base id
    std::shared_ptr<InStageSkillDomain> domainSkillPLayer;

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    void SetService(std::shared_ptr<InStageSkillDomain> domain) { domainSkillPLayer = std::move(domain); }

private:
    void count(const SkillInfo& got);
    void rebuild();
};

}  // namespace starwake
