#pragma once

#include "data/config/WarCfg.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIList.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {

class PointSlider;
class TextTemplate;
class UICtrl_SkillInfo;

/// An offered skill: a list row round the skill card on the same node.
class UICtrl_Survive_SkillItem : public ListItem<SkillInfoPtr> {
public:
    Handle<UICtrl_SkillInfo> skillInfoUI;

    static void describe(Schema<UICtrl_Survive_SkillItem>& s);

    void SetData(const SkillInfoPtr& d) override;
    void OnClick() { reportClick(model->Id); }
};

/// The icon of a skill just got, on the colour of its quality.
class UICtrl_SkillSelectorSurvive_SkillGetedItem : public Component {
public:
    Handle<Image> img_bg;
    Handle<Image> img_icon;

    static void describe(Schema<UICtrl_SkillSelectorSurvive_SkillGetedItem>& s);

    void SetData(const SkillInfo& info) const;
};

/// The strip of the skills got while the picker is open, those from bonds too.
class UICtrl_SkillSelectorSurvive_SkillGeted : public UIIniter {
public:
    Handle<UICtrl_SkillSelectorSurvive_SkillGetedItem> src;
    Handle<Node> contain;

    static void describe(Schema<UICtrl_SkillSelectorSurvive_SkillGeted>& s);

    void OnEvt(RvmMsg& msg) override;
    void Clear() const;
};

/// The picker that opens at each wave of survival and pauses the war. The player takes one of its skills for
/// each level gained, or all of them for time gems. What a pick does is up to the state that opened it.
class UICtrl_SkillSelectorSurvive : public UIList<SkillInfoPtr, UICtrl_Survive_SkillItem> {
public:
    std::function<void()> OnExitUI;
    Handle<TextTemplate> txt_canGet;  // the picks allowed, and the picks made
    Handle<Text> txt_nolvup;
    Handle<Text> txt_AllGeted;
    Handle<Button> btn_GoOn;
    Handle<Button> Btn_AllGet;
    Handle<TextTemplate> Btn_GetAllCount;  // the price, and the time gems owned
    Handle<PointSlider> ps_skillPoint;     // the picks left
    int getedCount = 0;
    int max = 0;
    Handle<UICtrl_SkillSelectorSurvive_SkillGeted> skillGeted;
    SkillList data;
    std::function<void(const SkillList&)> mEvtGetAll;

    static void describe(Schema<UICtrl_SkillSelectorSurvive>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override {}
    void Show(bool isShow) override;
    void SetData(const SkillList& offers, EvtOnClickItem evt) override;
    /// Replaces the rows and keeps the callback.
    void Reflush(const SkillList& infos) { SetData(infos, mEvtOnClickItem); }
    /// The player can go on once the picks are made, or no row is left to pick.
    void SetCanGetCount(int picked, int allowed);
    void DisableAllBtn() const;

    void OnClickPass() { Show(false); }
    void OnClickGetAll();
};

/// A boss that can be called, with the seconds that its death earns.
class UICtrl_SurBossItem : public ListItem<BossVo> {
public:
    Handle<Text> txt_name;
    Handle<Text> txt_desc;
    Handle<TextTemplate> txt_jiangli;
    Handle<Image> icon;

    static void describe(Schema<UICtrl_SurBossItem>& s);

    void SetData(const BossVo& d) override;
    void OnClickBoss() { reportClick(model.id); }
};

/// The choice of bosses. It pauses the war while it is open.
class UICtrl_SurBossSelector : public UIList<BossVo, UICtrl_SurBossItem> {
public:
    static void describe(Schema<UICtrl_SurBossSelector>& s);

    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;
    void OnClickClose() { Show(false); }

    void onCreate() override { Show(false); }
};

}  // namespace starwake
