#pragma once

#include "engine/ui/Ui.h"

namespace starwake {

struct SkillInfo;

/// Shows the picture of a skill class, or that of the class "other" when it has none.
void showSkillClassIcon(Image& image, std::string_view classId);

/// The card of one skill row. Every widget but the name and the icon is optional.
class UICtrl_SkillInfo : public Component {
public:
    /// Answers whether the card's marker is to flip.
    using EvtOnSelectSkill = std::function<bool(std::shared_ptr<SkillInfo>)>;

    Handle<Text> Name;
    Handle<Text> ClassName;
    Handle<Text> Description;
    Handle<Text> LvText;
    Handle<Image> skillIcon;
    Handle<Image> skillClassIcon;
    std::shared_ptr<SkillInfo> skillInfo;
    Handle<Slider> skillSlider;  // how many the player owns
    Handle<Image> selector;
    Handle<Image> lvBG;  // takes the colour of the row's quality
    bool canClick = true;
    EvtOnSelectSkill OnSelectSkill;

    static void describe(Schema<UICtrl_SkillInfo>& s);

    /// Null leaves the card as it is.
    void SetSkillInfo(std::shared_ptr<SkillInfo> info);
    void HideSelector();
    void OnClickSkill();
};

}  // namespace starwake
