/*
 * Implements the buttons and the list row through which skills and timed offers are shown. The
 * skill buttons are given a skill and a trigger first, and their owner then calls ReflushCD
 * repeatedly to redraw the fill and announce readiness. The power button replaces the trigger's
 * cooldown with a gauge fed by messages. The countdown button is independent of skills: its bar is
 * only a display, and neither its end nor StopCD calls the callback, which is left to a click.
 */
#include "ui_battle/controls/SkillButtons.h"

#include "ui_battle/PanelSupport.h"
#include "ui_battle/hud/UICtrl_SkillIconList.h"
#include "weapons/skills/SkillInfo.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {

void HoldButton::describe(Schema<HoldButton>& s) {
    s.base<Button>();
    s.field("onDown", &HoldButton::wentDown);
    s.field("onUp", &HoldButton::cameUp);
}
REGISTER_COMPONENT(HoldButton);

void HoldButton::onPress(const PointerEvent& event) {
    held_ = true;
    wentDown();
}

void HoldButton::letGo() {
    // Release and disabling both lead here. Clearing the flag as it is read lets cameUp fire once
    // for each press, even if the button is switched off under the finger.
    if (std::exchange(held_, false)) cameUp();
}

void UICtrl_SkillBtns::describe(Schema<UICtrl_SkillBtns>& s) {
    s.base<UIIniter>();
    s.field("cd", &UICtrl_SkillBtns::cd);
    s.field("icon", &UICtrl_SkillBtns::icon);
    s.field("txtName", &UICtrl_SkillBtns::txtName);
    s.field("awayOn", &UICtrl_SkillBtns::awayOn);
}
REGISTER_COMPONENT(UICtrl_SkillBtns);

void UICtrl_SkillBtns::SetData(SkillInfoPtr info) {
    skill = std::move(info);
    // `info` has been moved from, so only `skill` may be used from here on.
    if (txtName) txtName->setText(skill->Name);
    showSkillIcon(*icon, skill->IconResName);
}

void UICtrl_SkillBtns::ShowAllContent(bool isShow) {
    // The node itself stays active; just its graphics and controls are switched off.
    for (const auto& graphic : node().getAllInChildren<Graphic>()) graphic->setEnabled(isShow);
    for (const auto& control : node().getAllInChildren<Control>()) control->setEnabled(isShow);
}

void UICtrl_SkillBtns::ReflushCD() {
    constexpr float millisecondsPerSecond = 1000;
    if (shoter->IsCD(skill->Id)) {
        const float whole = skill->Property.skillCD.value_or(0);
        // skillCD is in milliseconds and GetCD in seconds. With 8000 in all and 2 seconds left,
        // the fill is (8000 - 2000) / 8000 = 0.75. A skill without a cooldown time shows 0 instead
        // of dividing by zero.
        cd->setFillAmount(whole > 0 ? (whole - shoter->GetCD(skill->Id) * millisecondsPerSecond) / whole : 0);
    } else if (cd->fillAmount < 1) {
        cd->setFillAmount(1);
        broadcast({.name = Evts::MsgStr_HandSkillCD_OK, .dataStr = skill->Id});
    }
}

REGISTER_COMPONENT(UICtrl_SkillBtns_PowerSkill);

void UICtrl_SkillBtns_PowerSkill::Init() {
    UICtrl_SkillBtns::Init();
    button = node().get<Button>();
}

void UICtrl_SkillBtns_PowerSkill::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Sur_PowerChange) setPower(msg.dataObj_0.as<float>());
    if (msg.name == Evts::MsgStr_Sur_ClearPower) setPower(0);
}

void UICtrl_SkillBtns_PowerSkill::setPower(float value) {
    power = value;
    cd->setFillAmount(power / fullPower);
}

void UICtrl_SkillBtns_PowerSkill::ReflushCD() {
    setPower(power);
    button->interactable = power >= fullPower;
    if (button->interactable) {
        // Unlike the base class, this repeats the message on every refresh while the gauge is
        // full, and sends the template form of the id.
        broadcast({.name = Evts::MsgStr_HandSkillCD_OK, .dataStr = SkillIDTemplate::ToIDTemplate(skill->Id)});
    }
}

void UICtrl_CDBtn::describe(Schema<UICtrl_CDBtn>& s) {
    s.base<UIIniter>();
    s.field("mSlider", &UICtrl_CDBtn::mSlider);
    s.method("Btn_OK", &UICtrl_CDBtn::Btn_OK);
}
REGISTER_COMPONENT(UICtrl_CDBtn);

void UICtrl_CDBtn::StartCD(float ttl, OnClickBtn callback) {
    mEvtOnClickBtn = std::move(callback);
    if (node().activeInTree()) run(countDown(ttl));
}

Routine UICtrl_CDBtn::countDown(float ttl) {
    // A `ttl` of zero or less skips the loop, and with it the division. Of 12 seconds, 3 elapsed
    // leave the bar at 0.75.
    for (float elapsed = 0; elapsed < ttl; elapsed += Time::delta()) {
        mSlider->setValue(1 - elapsed / ttl);
        co_await nextFrame();
    }
    mSlider->setValue(0);
}

void UICtrl_CDBtn::StopCD() {
    stopAllRoutines();
    mSlider->setValue(0);
}

void UICtrl_CDBtn::Btn_OK() {
    // A copy, because the callback may start another countdown.
    if (const OnClickBtn callback = mEvtOnClickBtn) callback();
}

void UICtrl_SkillItem::describe(Schema<UICtrl_SkillItem>& s) {
    s.base<ListItem>();
    s.field("Icon", &UICtrl_SkillItem::Icon);
    s.field("skillName", &UICtrl_SkillItem::skillName);
    s.field("skillDesc", &UICtrl_SkillItem::skillDesc);
    s.field("force", &UICtrl_SkillItem::force);
    s.method("OnClick", &UICtrl_SkillItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_SkillItem);

void UICtrl_SkillItem::onCreate() {
    mSkillCDCtrl = node().getInChildren<SkillCDCtrl>();
    mSkillCDCtrl->force = force;
}

void UICtrl_SkillItem::SetData(const SkillInfoPtr& d) {
    skillName->setText(d->Name);
    if (skillDesc) skillDesc->setText(withLineBreaks(d->Desc));
    skillId = d->Id;
    showSkillIcon(*Icon, d->IconResName);
    node().getInChildren<SkillCDCtrl>()->skillId = skillId;
    model = d;
}

void UICtrl_SkillItem::OnClick() {
    reportClick(skillId);
}

void UICtrl_SkillItem::BeforeDestroy() {
    // Takes the cooldown control off the bus before the row goes, so that no topic keeps a
    // listener from a destroyed row.
    EventBus::instance->RemoveEvtListenerAtAllTopic(mSkillCDCtrl);
}

}  // namespace starwake
