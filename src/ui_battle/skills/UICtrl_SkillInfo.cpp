/*
 * Fills a card from one skill row and passes clicks on it to a callback. SetSkillInfo keeps the
 * row, so that OnClickSkill can hand the same one over later, and the callback's answer decides
 * whether the marker flips.
 */
#include "ui_battle/skills/UICtrl_SkillInfo.h"

#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ColorConst.h"
#include "ui_battle/PanelSupport.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {

void showSkillClassIcon(Image& image, std::string_view classId) {
    // Silent, since a class without a picture of its own is covered by the fallback on the next
    // line.
    image.sprite = Assets::load<Sprite>(formatText("T/SkillClass/{0}", classId), Assets::IfMissing::Silent);
    if (!image.sprite) image.loadSprite("T/SkillClass/other");
}

void UICtrl_SkillInfo::describe(Schema<UICtrl_SkillInfo>& s) {
    s.field("Name", &UICtrl_SkillInfo::Name);
    s.field("ClassName", &UICtrl_SkillInfo::ClassName);
    s.field("Description", &UICtrl_SkillInfo::Description);
    s.field("LvText", &UICtrl_SkillInfo::LvText);
    s.field("skillIcon", &UICtrl_SkillInfo::skillIcon);
    s.field("skillClassIcon", &UICtrl_SkillInfo::skillClassIcon);
    s.field("skillSlider", &UICtrl_SkillInfo::skillSlider);
    s.field("selector", &UICtrl_SkillInfo::selector);
    s.field("lvBG", &UICtrl_SkillInfo::lvBG);
    s.field("canClick", &UICtrl_SkillInfo::canClick);
    s.method("OnClickSkill", &UICtrl_SkillInfo::OnClickSkill);
}
REGISTER_COMPONENT(UICtrl_SkillInfo);

void UICtrl_SkillInfo::SetSkillInfo(SkillInfoPtr info) {
    if (!info) return;
    skillInfo = std::move(info);
    const SkillInfo& skill = *skillInfo;
    const bool isBaseRow = skill.IsBase();

    Name->setText(isBaseRow ? formatText("<color=#A6FF72>{0}</color>", skill.Name) : skill.Name);
    if (ClassName) ClassName->setText(skill.className);
    if (Description) Description->setText(withLineBreaks(skill.Desc));
    if (skillSlider) skillSlider->setValue(static_cast<float>(skill.hasCount));
    if (lvBG) lvBG->color = ColorConst::GetColorByLv(skill.lv);
    // A base row takes the fixed text whatever its count is. Another row shows its count only when
    // that is above 0, and otherwise leaves the label untouched.
    if (LvText && isBaseRow) {
        LvText->setText(localText(CodeKeys::CodeKey_1));
    } else if (LvText && skill.hasCount > 0) {
        LvText->setText(localText(CodeKeys::CodeKey_2, skill.hasCount));
    }
    showSkillIcon(*skillIcon, skill.IconResName);
    if (skillClassIcon) showSkillClassIcon(*skillClassIcon, skill.classTypeId);
    if (selector) selector->color = ColorConst::GetColorSelect();
    // A card that is filled again starts unmarked, so the next flip in OnClickSkill shows the
    // marker.
    HideSelector();
}

void UICtrl_SkillInfo::HideSelector() {
    showIfPresent(selector, false);
}

void UICtrl_SkillInfo::OnClickSkill() {
    // A copy, because a pick closes the picker, which clears the callback.
    const EvtOnSelectSkill select = OnSelectSkill;
    // The order of the tests matters: the callback runs only if clicks are allowed, and the marker
    // flips only if it returned true. The selector is tested last, so a card without one still
    // reports its pick.
    if (canClick && select && select(skillInfo) && selector)
        selector->node().setActive(!selector->node().active());
}

}  // namespace starwake
