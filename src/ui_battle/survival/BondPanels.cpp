/*
 * Shows how far the player's skills have come towards the bonds of each skill class. A message
 * with new counts makes a panel drop its lines and build one for each class, with the thresholds
 * taken from the config. A line that has a template for bonds also lists them, each lit or unlit.
 * The full panel inherits all this and opens as a dialog when the small one asks for it by
 * message.
 */
#include "ui_battle/survival/BondPanels.h"

#include "data/config/MainCfg.h"
#include "framework/ui/TextWidgets.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"

namespace starwake {
namespace {

const SkillClassTypeData& classOf(const std::string& skillClassId) {
    return MainCfg::instance->mSkillClassTypeData.at(skillClassId);
}

template <class T>
void destroyAll(std::vector<Handle<T>>& widgets) {
    // The list is emptied before the first widget goes, so the member is not left with handles to
    // destroyed ones.
    for (const Handle<T>& widget : std::exchange(widgets, {})) {
        widget->node().setActive(false);  // or a layout would keep its place until the frame ends
        widget->node().destroy();
    }
}

}  // namespace

void UICtrl_SkillSelectorSurvive_Jb_Item::describe(Schema<UICtrl_SkillSelectorSurvive_Jb_Item>& s) {
    s.field("jbName", &UICtrl_SkillSelectorSurvive_Jb_Item::jbName);
    s.field("jbDesc", &UICtrl_SkillSelectorSurvive_Jb_Item::jbDesc);
    s.field("bg", &UICtrl_SkillSelectorSurvive_Jb_Item::bg);
    s.field("OnColor", &UICtrl_SkillSelectorSurvive_Jb_Item::OnColor);
    s.field("OffColor", &UICtrl_SkillSelectorSurvive_Jb_Item::OffColor);
}
REGISTER_COMPONENT(UICtrl_SkillSelectorSurvive_Jb_Item);

void UICtrl_SkillSelectorSurvive_Jb_Item::SetData(int count, const SkillClassTypeDataJbInfo& info,
                                                  bool isOn) const {
    jbName->SetText(toText(count));
    jbDesc->setText(info.desc);
    bg->color = isOn ? OnColor : OffColor;
}

void UICtrl_JB_SmallItem::describe(Schema<UICtrl_JB_SmallItem>& s) {
    s.base<UIIniter>();
    s.field("icon", &UICtrl_JB_SmallItem::icon);
    s.field("desc", &UICtrl_JB_SmallItem::desc);
    s.field("nameTxt", &UICtrl_JB_SmallItem::nameTxt);
    s.field("src", &UICtrl_JB_SmallItem::src);
    s.field("alphaC", &UICtrl_JB_SmallItem::alphaC);
}
REGISTER_COMPONENT(UICtrl_JB_SmallItem);

void UICtrl_JB_SmallItem::SetData(const std::string& skillClassId,
                                  const OrderedMap<std::string, SkillClassTypeDataJbInfo>& bonds, int curr,
                                  int next) {
    ClearItems();
    showSkillClassIcon(*icon, skillClassId);
    desc->setText(formatText("{0}/{1}", curr, next));
    nameTxt->setText(classOf(skillClassId).name);
    // The fade is one step down, followed by one step up for each bond reached. With the default
    // alphaC, an alpha of 1 falls to 0.3, the first bond brings it back to 1, and the cap in
    // brighten holds it there for further bonds. The step starts from the text's current colour,
    // so it counts on a line that is filled once, as AddLine does with its new copy.
    brighten(-1);
    for (const auto& [threshold, bond] : bonds) {
        // The thresholds are text keys and have to be parsed before they are compared. With bonds
        // at 2 and 4 and a curr of 3, the first is lit and the second is not.
        const int needed = parseInt(threshold);
        if (curr >= needed) brighten(1);
        // The copy joins the list before it is filled, so that the next ClearItems finds it.
        if (src) jbItems.emplace_back(showCopyOf(src))->SetData(needed, bond, curr >= needed);
    }
}

void UICtrl_JB_SmallItem::ClearItems() {
    destroyAll(jbItems);
}

void UICtrl_JB_SmallItem::brighten(float times) const {
    // Both texts get the same step. Only alpha is capped, and with the default alphaC it is also
    // the only channel that changes.
    for (const Handle<Text>& text : {nameTxt, desc}) {
        const Color old = text->color;
        text->color = {old.r + times * alphaC.r, old.g + times * alphaC.g, old.b + times * alphaC.b,
                       std::min(1.0f, old.a + times * alphaC.a)};
    }
}

void UICtrl_JB_SmallPanel::describe(Schema<UICtrl_JB_SmallPanel>& s) {
    s.base<UIIniter>();
    s.field("itemSrc", &UICtrl_JB_SmallPanel::itemSrc);
    s.method("OnClick2OpenFull", &UICtrl_JB_SmallPanel::OnClick2OpenFull);
}
REGISTER_COMPONENT(UICtrl_JB_SmallPanel);

int UICtrl_JB_SmallPanel::GetNextJBlv(int curr, const std::string& skillClassId) {
    // The first threshold above curr wins, so the result is the nearest one only while the map
    // yields them in rising order. With 2, 4 and 6, a curr of 2 gives 4, and a curr of 6 gives 6
    // back.
    for (const auto& [threshold, bond] : classOf(skillClassId).jb) {
        if (const int needed = parseInt(threshold); needed > curr) return needed;
    }
    return curr;
}

int UICtrl_JB_SmallPanel::GetNextJBMaxLv(const std::string& skillClassId) {
    int most = 0;
    // Looks at all the thresholds, so their order does not matter here. A class without bonds
    // gives 0.
    for (const auto& [threshold, bond] : classOf(skillClassId).jb) most = std::max(most, parseInt(threshold));
    return most;
}

void UICtrl_JB_SmallPanel::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_SkillClassCountChanged) SetData(msg.dataObj.as<SkillClassCounts>());
}

void UICtrl_JB_SmallPanel::SetData(const SkillClassCounts& counts) {
    ClearLines();
    for (const auto& [skillClassId, count] : counts) AddLine(skillClassId, count);
}

void UICtrl_JB_SmallPanel::ClearLines() {
    destroyAll(lines);
}

void UICtrl_JB_SmallPanel::AddLine(const std::string& skillClassId, int curr) {
    lines.push_back(showCopyOf(itemSrc));
    lines.back()->SetData(skillClassId, classOf(skillClassId).jb, curr, GetNextJBlv(curr, skillClassId));
}

void UICtrl_JB_FullPanel::describe(Schema<UICtrl_JB_FullPanel>& s) {
    s.base<UICtrl_JB_SmallPanel>();
    s.method("OnClick2Close", &UICtrl_JB_FullPanel::OnClick2Close);
}
REGISTER_COMPONENT(UICtrl_JB_FullPanel);

void UICtrl_JB_FullPanel::OnEvt(RvmMsg& msg) {
    // The base handles the message with the counts. Without this call the full panel would open
    // with no lines built from it.
    UICtrl_JB_SmallPanel::OnEvt(msg);
    if (msg.name == Evts::UI_OpenJBFullPanel) Show(true);
}

void UICtrl_JB_FullPanel::Show(bool isShow) {
    showAsDialog(*this, isShow);
}

}  // namespace starwake
