/*
 * Holds the two pickers of survival, one for skills and one for bosses. The skill picker fills its
 * rows through SetData and reports picks through callbacks; SetCanGetCount then takes the number
 * of picks made and switches between going on and taking all. While it is open, a strip listens
 * for messages about new skills and adds an icon for each. The boss picker is a plain list that a
 * message opens.
 */
#include "ui_battle/survival/SurvivalPickers.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "framework/ui/ColorConst.h"
#include "framework/ui/Sliders.h"
#include "framework/ui/TextWidgets.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"

namespace starwake {

void UICtrl_Survive_SkillItem::describe(Schema<UICtrl_Survive_SkillItem>& s) {
    s.base<ListItem>();
    s.method("OnClick", &UICtrl_Survive_SkillItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_Survive_SkillItem);

void UICtrl_Survive_SkillItem::SetData(const SkillInfoPtr& d) {
    // OnClick reads the id through this pointer, so a row needs a skill that is not null before it
    // can be clicked.
    model = d;
    skillInfoUI = node().get<UICtrl_SkillInfo>();
    skillInfoUI->SetSkillInfo(d);
}

void UICtrl_SkillSelectorSurvive_SkillGetedItem::describe(
    Schema<UICtrl_SkillSelectorSurvive_SkillGetedItem>& s) {
    s.field("img_bg", &UICtrl_SkillSelectorSurvive_SkillGetedItem::img_bg);
    s.field("img_icon", &UICtrl_SkillSelectorSurvive_SkillGetedItem::img_icon);
}
REGISTER_COMPONENT(UICtrl_SkillSelectorSurvive_SkillGetedItem);

void UICtrl_SkillSelectorSurvive_SkillGetedItem::SetData(const SkillInfo& info) const {
    img_bg->color = ColorConst::GetColorByLv(info.lv);
    showSkillIcon(*img_icon, info.IconResName);
}

void UICtrl_SkillSelectorSurvive_SkillGeted::describe(Schema<UICtrl_SkillSelectorSurvive_SkillGeted>& s) {
    s.base<UIIniter>();
    s.field("src", &UICtrl_SkillSelectorSurvive_SkillGeted::src);
    s.field("contain", &UICtrl_SkillSelectorSurvive_SkillGeted::contain);
}
REGISTER_COMPONENT(UICtrl_SkillSelectorSurvive_SkillGeted);

void UICtrl_SkillSelectorSurvive_SkillGeted::OnEvt(RvmMsg& msg) {
    // Only a visible strip collects icons, so skills got while the picker is closed are not added.
    if (msg.name != Evts::MSgStr_HaveNewSkill2Select || !node().activeInTree()) return;
    // The message tells which force got the skills, and those of any force but the player's are
    // dropped.
    if (msg.dataObj_1.as<Force>() != Force::ForcePlayer) return;
    for (const SkillInfoPtr& skill : playerSkillsOf(msg)) showCopyOf(src, contain)->SetData(*skill);
}

void UICtrl_SkillSelectorSurvive_SkillGeted::Clear() const {
    for (const Handle<Node>& icon : contain->children()) {
        // The template may sit among the icons. Destroying it would leave OnEvt nothing to copy
        // for the next skill.
        if (icon != &src->node()) icon->destroy();
    }
}

void UICtrl_SkillSelectorSurvive::describe(Schema<UICtrl_SkillSelectorSurvive>& s) {
    s.base<UIList>();
    s.field("txt_canGet", &UICtrl_SkillSelectorSurvive::txt_canGet);
    s.field("txt_nolvup", &UICtrl_SkillSelectorSurvive::txt_nolvup);
    s.field("txt_AllGeted", &UICtrl_SkillSelectorSurvive::txt_AllGeted);
    s.field("btn_GoOn", &UICtrl_SkillSelectorSurvive::btn_GoOn);
    s.field("Btn_AllGet", &UICtrl_SkillSelectorSurvive::Btn_AllGet);
    s.field("Btn_GetAllCount", &UICtrl_SkillSelectorSurvive::Btn_GetAllCount);
    s.field("ps_skillPoint", &UICtrl_SkillSelectorSurvive::ps_skillPoint);
    s.field("skillGeted", &UICtrl_SkillSelectorSurvive::skillGeted);
    s.method("OnClickPass", &UICtrl_SkillSelectorSurvive::OnClickPass);
    s.method("OnClickGetAll", &UICtrl_SkillSelectorSurvive::OnClickGetAll);
}
REGISTER_COMPONENT(UICtrl_SkillSelectorSurvive);

void UICtrl_SkillSelectorSurvive::Init() {
    UIList::Init();
    // This takes the whole closing path of Show, so an OnExitUI that is already set by now is
    // called as well.
    Show(false);
}

void UICtrl_SkillSelectorSurvive::Show(bool isShow) {
    showAsDialog(*this, isShow);
    broadcast({.name = Evts::MsgStr_UI_OnlyMe, .dataObj = isShow});
    skillGeted->Show(isShow);
    // Cleared on opening and on closing alike, so each opening starts with an empty strip.
    skillGeted->Clear();
    if (!isShow) {
        if (OnExitUI) OnExitUI();
        ps_skillPoint->ClearPoints();
        return;
    }

    const int price = MainCfg::instance->surviveCfg.warPlayer.timeD4All;
    const int owned = PlayerData::curr->GetItemCount(ItemID::TimeD);
    Btn_GetAllCount->SetText({toText(price), toText(owned)});
    Btn_AllGet->interactable = owned >= price;
    // SetCanGetCount and OnClickGetAll only ever switch this text on, so opening has to switch it
    // off. For the same reason SetCanGetCount belongs after Show, or its text would be hidden
    // again.
    txt_AllGeted->node().setActive(false);
    scrollRect->setNormalizedPosition({0, 0});
}

void UICtrl_SkillSelectorSurvive::SetData(const SkillList& offers, EvtOnClickItem evt) {
    UIList::SetData(offers, std::move(evt));
    // Kept for OnClickGetAll, which hands over the whole offer, and for SetCanGetCount, which asks
    // whether any row is left.
    data = offers;
}

// Call it after SetData, because it tests the rows now on offer. With 1 of 3 picked and rows left,
// two points show and taking all stays possible. With 3 of 3 picked, the rows are disabled and the
// player can go on. With 1 of 3 picked but no row left, the player can also go on, and the text
// for an exhausted offer appears. If none is allowed, the text for no level-up shows instead.
void UICtrl_SkillSelectorSurvive::SetCanGetCount(int picked, int allowed) {
    getedCount = picked;
    max = allowed;
    ps_skillPoint->SetPoint(max - getedCount);
    txt_canGet->SetText({toText(max), toText(getedCount)});
    txt_nolvup->node().setActive(max == 0);

    const bool picksLeft = getedCount < max;
    const bool canPick = picksLeft && !data.empty();
    btn_GoOn->node().setActive(!canPick);
    Btn_AllGet->node().setActive(canPick);
    if (!canPick) DisableAllBtn();
    if (picksLeft && !canPick) txt_AllGeted->node().setActive(true);
}

void UICtrl_SkillSelectorSurvive::DisableAllBtn() const {
    for (const Handle<UICtrl_Survive_SkillItem>& row : listData) {
        for (const Handle<Button>& button : row->node().getAllInChildren<Button>())
            button->interactable = false;
    }
}

void UICtrl_SkillSelectorSurvive::OnClickGetAll() {
    // The callback has to come first, since Reflush replaces data with an empty list.
    if (mEvtGetAll) mEvtGetAll(data);
    Reflush({});
    // Equal numbers mean that no pick is left, which brings up the button to go on.
    SetCanGetCount(max, max);
    // With no picks left, SetCanGetCount does not show this text by itself, so it is done here.
    txt_AllGeted->node().setActive(true);
}

void UICtrl_SurBossItem::describe(Schema<UICtrl_SurBossItem>& s) {
    s.base<ListItem>();
    s.field("txt_name", &UICtrl_SurBossItem::txt_name);
    s.field("txt_desc", &UICtrl_SurBossItem::txt_desc);
    s.field("txt_jiangli", &UICtrl_SurBossItem::txt_jiangli);
    s.field("icon", &UICtrl_SurBossItem::icon);
    s.method("OnClickBoss", &UICtrl_SurBossItem::OnClickBoss);
}
REGISTER_COMPONENT(UICtrl_SurBossItem);

void UICtrl_SurBossItem::SetData(const BossVo& d) {
    txt_name->setText(d.name);
    txt_desc->setText(d.desc);
    txt_jiangli->SetText(toText(d.jiangli));
    icon->loadSprite("T/Boss/" + d.icon);
}

void UICtrl_SurBossSelector::describe(Schema<UICtrl_SurBossSelector>& s) {
    s.base<UIList>();
    s.method("OnClickClose", &UICtrl_SurBossSelector::OnClickClose);
}
REGISTER_COMPONENT(UICtrl_SurBossSelector);

void UICtrl_SurBossSelector::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::UI_OpenBossSelector) Show(true);
}

void UICtrl_SurBossSelector::Show(bool isShow) {
    showAsDialog(*this, isShow);
}

}  // namespace starwake
