/*
 * Runs the choice that follows a draw: an event brings the drawn content, its skill rows and an
 * action, and the player picks all but one of the skills. Each tap on a card ends in
 * `OnSelectSkill`, which changes `skillSelected`, and `tryOK` then sets the confirm button by the
 * count. Confirming writes the choice into the shared `item` before it runs the action, so the
 * action finds the shortened list.
 */
#include "ui_menu/fleet/UICtrl_SkillSelectorMainMenu.h"

#include "data/player/PlayerData.h"
#include "framework/audio/SoundSrc.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/PanelHelpers.h"
#include "framework/ui/TextWidgets.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {
namespace {

constexpr int openingClip = 0;
constexpr int confirmingClip = 4;

}  // namespace

void UICtrl_SkillSelectorMainMenu::describe(Schema<UICtrl_SkillSelectorMainMenu>& s) {
    s.base<UIIniter>();
    s.field("skillInfos", &UICtrl_SkillSelectorMainMenu::skillInfos);
    s.field("title", &UICtrl_SkillSelectorMainMenu::title);
    s.field("okBtn", &UICtrl_SkillSelectorMainMenu::okBtn);
    s.field("mSoundSrcArray", &UICtrl_SkillSelectorMainMenu::mSoundSrcArray);
    s.field("bgs", &UICtrl_SkillSelectorMainMenu::bgs);
    s.method("OnClose", &UICtrl_SkillSelectorMainMenu::OnClose);
    s.method("ExplainOK", &UICtrl_SkillSelectorMainMenu::ExplainOK);
}
REGISTER_COMPONENT(UICtrl_SkillSelectorMainMenu);

// `item` has to be set before `SetData` and `Show`, which take the number to keep, the background
// and the title from it.
void UICtrl_SkillSelectorMainMenu::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::UI_SkillSelectorMainMenu) return;
    item = msg.dataObj_0.as<SlotContent>();
    saveAction = msg.action;
    SetData(msg.dataObj_1.as<SkillList>());
    Show(true);
    mSoundSrcArray->PlaySound(openingClip);
}

void UICtrl_SkillSelectorMainMenu::Show(bool isShow) {
    UIIniter::Show(isShow);
    showCanvas(*this, isShow);
    if (isShow && item) title->SetText({UICtrl_SlotItem::GetLvName(item->lv), toText(countToKeep())});
}

void UICtrl_SkillSelectorMainMenu::SetData(const SkillList& offered) {
    HideAllSkillCard();
    skillSelected.clear();
    HideAllBg();
    // The cards were all hidden above, so those beyond the offered skills stay hidden.
    for (std::size_t index = 0; index < offered.size(); ++index) {
        UICtrl_SkillInfo& card = *skillInfos.at(index);
        card.SetSkillInfo(offered[index]);
        card.OnSelectSkill = [this](const SkillInfoPtr& skill) { return OnSelectSkill(*skill); };
        card.node().setActive(true);
    }
    tryOK();
    // Levels count from 1 and the backgrounds from 0, so level 1 shows `bgs[0]`.
    bgs.at(item->lv - 1)->setActive(true);
}

void UICtrl_SkillSelectorMainMenu::HideAllSkillCard() {
    for (const Handle<UICtrl_SkillInfo>& card : skillInfos) {
        card->node().setActive(false);
        card->HideSelector();
    }
}

void UICtrl_SkillSelectorMainMenu::HideAllBg() {
    for (const Handle<Node>& background : bgs) background->setActive(false);
}

// A content with four skills gives 3. `item` must not be null here.
int UICtrl_SkillSelectorMainMenu::countToKeep() const {
    return static_cast<int>(item->skillIds.size()) - 1;
}

void UICtrl_SkillSelectorMainMenu::tryOK() {
    okBtn->interactable = std::ssize(skillSelected) == countToKeep();
}

// A chosen skill can be taken back even at the limit. With two to keep and A and B chosen, C is
// refused; after a tap on A, C is accepted and the list is B, C.
bool UICtrl_SkillSelectorMainMenu::OnSelectSkill(const SkillInfo& skill) {
    const bool takenBack = std::erase(skillSelected, skill.Id) > 0;
    if (!takenBack) {
        if (std::ssize(skillSelected) >= countToKeep()) return false;
        skillSelected.push_back(skill.Id);
        // The new count is the clip's index, so the second choice plays clip 2; the skill must be
        // in the list by now.
        mSoundSrcArray->PlaySound(static_cast<int>(skillSelected.size()));
    }
    tryOK();
    return true;
}

void UICtrl_SkillSelectorMainMenu::ExplainOK() {
    if (okBtn->interactable || !item) return;
    const auto missing = countToKeep() - std::ssize(skillSelected);
    broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText("Slots_KeepWait", missing)});
}

void UICtrl_SkillSelectorMainMenu::OnClose() {
    mSoundSrcArray->PlaySound(confirmingClip);
    Show(false);
    // Both members are left empty for the next draw. The content is the same object that the
    // action holds, hence the order.
    std::exchange(item, nullptr)->skillIds = std::exchange(skillSelected, {});
    if (const auto save = std::exchange(saveAction, nullptr)) save();
}

}  // namespace starwake
