#pragma once

#include "ui_menu/fleet/SlotWidgets.h"

namespace starwake {

class Button;
class SoundSrcArray;
class TextTemplate;
class UICtrl_SkillInfo;
struct SkillInfo;

/// Shows the skills that were drawn for a slot and has the player keep all but one of them.
class UICtrl_SkillSelectorMainMenu : public UIIniter {
public:
    std::vector<Handle<UICtrl_SkillInfo>> skillInfos;
    Handle<TextTemplate> title;  // takes the level's name and the number to keep
    Handle<Button> okBtn;
    Handle<SoundSrcArray> mSoundSrcArray;  // opening, the first three choices, confirming
    std::vector<Handle<Node>> bgs;         // one for each level
    std::function<void()> saveAction;
    SlotContent item;
    std::vector<std::string> skillSelected;  // in the order chosen

    static void describe(Schema<UICtrl_SkillSelectorMainMenu>& s);

    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;
    void SetData(const std::vector<std::shared_ptr<SkillInfo>>& offered);
    void HideAllSkillCard();
    void HideAllBg();
    /// Chooses the skill or takes it back; answers false when as many are chosen as may be kept.
    bool OnSelectSkill(const SkillInfo& skill);
    void tryOK();
    /// Confirms: the chosen skills become the slot's content.
    void OnClose();
    /// Said when the grey confirm button is tapped: how many skills are still to choose.
    void ExplainOK();

private:
    int countToKeep() const;
};

}  // namespace starwake
