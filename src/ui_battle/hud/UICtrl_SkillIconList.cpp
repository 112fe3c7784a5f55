/*
 * Keeps the row of icons for the skills the player holds, each with a veil that shrinks while the
 * skill cools down. A new-skill event is counted per base skill in an ordered map, from which the
 * whole list is then rebuilt. A running cooldown is carried from the old icon to the new one with
 * the same skill id. Between rebuilds each SkillCDCtrl listens for its own skill's shots.
 */
#include "ui_battle/hud/UICtrl_SkillIconList.h"

#include "ui_battle/PanelSupport.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

void SkillCDCtrl::describe(Schema<SkillCDCtrl>& s) {
    s.field("skillId", &SkillCDCtrl::skillId);
    s.field("CD_img", &SkillCDCtrl::CD_img);
    s.field("force", &SkillCDCtrl::force);
}
REGISTER_COMPONENT(SkillCDCtrl);

void SkillCDCtrl::start() {
    listenOn(EventBus::DefaultTopic, this);
    showIfPresent(CD_img, false);
}

void SkillCDCtrl::onDestroy() {
    // The event bus may already be gone when the scene is torn down.
    if (EventBus::instance) EventBus::instance->RemoveEvtListenerAtAllTopic(this);
}

void SkillCDCtrl::update() {
    if (!CD_img) return;
    currTime += Time::delta();
    const bool cooling = currTime < endTime;
    // With a cd of 8, an endTime of 20 and a currTime of 18, a quarter of the veil is left. A cd
    // of 0 is never divided by, because endTime then equals currTime and cooling is false.
    CD_img->setFillAmount(cooling ? (endTime - currTime) / cd : 0);
    CD_img->node().setActive(cooling);
}

void SkillCDCtrl::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_Shot_Suc || Force(msg.intP1) != force || msg.dataStr != skillId) return;
    // A shot during a running cooldown does not restart it.
    if (!CD_img || currTime < endTime) return;
    CD_img->node().setActive(true);
    cd = msg.floatP1;
    currTime = Time::now();
    endTime = currTime + cd;
}

void SkillCDCtrl::FromOther(const SkillCDCtrl& other) {
    if (other.skillId != skillId) fail("SkillCDCtrl.FromOther 技能id不一致");
    if (CD_img && other.CD_img) CD_img->fillAmount = other.CD_img->fillAmount;
    currTime = other.currTime;
    endTime = other.endTime;
    cd = other.cd;
}

void UICtrl_SkillSimpleInfo::describe(Schema<UICtrl_SkillSimpleInfo>& s) {
    s.base<ListItem>();
    s.field("skillLv", &UICtrl_SkillSimpleInfo::skillLv);
    s.field("skillIcon", &UICtrl_SkillSimpleInfo::skillIcon);
    s.field("skillLvTxt", &UICtrl_SkillSimpleInfo::skillLvTxt);
}
REGISTER_COMPONENT(UICtrl_SkillSimpleInfo);

void UICtrl_SkillSimpleInfo::SetData(const SkillSimpleInfo& d) {
    constexpr float alphaWithoutBase = 0.05f;
    model = d;
    skillLv->setFillAmount(static_cast<float>(d.currLv) / static_cast<float>(d.maxLv));
    showSkillIcon(*skillIcon, d.iconResName);
    skillIcon->color = colors::white.withAlpha(d.had ? 1 : alphaWithoutBase);
    // rebuild matches old and new icons by this id, so it must be set along with the rest of the
    // data.
    if (const auto cooldown = node().getInChildren<SkillCDCtrl>()) cooldown->skillId = d.baseId;
    if (skillLvTxt) skillLvTxt->setText(formatText("Lv.{0}", d.currLv));
}

REGISTER_COMPONENT(UICtrl_SkillIconList);

void UICtrl_SkillIconList::Init() {
    UIList::Init();
    skill.clear();
}

void UICtrl_SkillIconList::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MSgStr_HaveNewSkill2Select) return;
    for (const SkillInfoPtr& got : playerSkillsOf(msg)) {
        if (got->canUse != CanUseType::Item) count(*got);
    }
    rebuild();
}

void UICtrl_SkillIconList::count(const SkillInfo& got) {
    const std::string baseId = SkillIDTemplate::ToIDTemplate(got.Id);
    if (!skill.contains(baseId))
        skill.add(baseId, {baseId, got.IconResName, domainSkillPLayer->GetMaxLv(got.Id)});
    // A new entry starts at level 0 and is raised to 1 here. The base row may come after other
    // rows; until then the icon stays faint.
    SkillSimpleInfo& held = skill.at(baseId);
    ++held.currLv;
    if (got.Id == baseId) held.had = true;
}

void UICtrl_SkillIconList::rebuild() {
    // The old icons last until the end of the frame, so their cooldowns can still be read afterwards.
    OrderedMap<std::string, Handle<SkillCDCtrl>> earlier;
    for (const auto& icon : listData) {
        if (const auto cooldown = icon->node().getInChildren<SkillCDCtrl>())
            earlier[cooldown->skillId] = cooldown;
    }
    // Replaces the icons in listData, so the old cooldowns had to be collected before this call. A
    // skill without an earlier icon starts with no cooldown.
    SetData(skill.values(), {});
    for (const auto& icon : listData) {
        const auto cooldown = icon->node().getInChildren<SkillCDCtrl>();
        if (cooldown && earlier.contains(cooldown->skillId))
            cooldown->FromOther(*earlier.at(cooldown->skillId));
    }
}

}  // namespace starwake
