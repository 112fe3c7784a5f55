#pragma once

#include "ui_battle/PanelSupport.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"

namespace starwake {

class SoundSrc;
class TextTemplate;

/// The picker that offers a few skills at a level-up, in missions and battles: one for nothing, or all of
/// them for time gems. What a pick does is up to the state that opened it.
class UICtrl_SkillSelector : public WarDialog {
public:
    using Offer = std::vector<std::shared_ptr<SkillInfo>>;
    using DELE_OnGetAll = std::function<void(const Offer&)>;

    std::vector<Handle<UICtrl_SkillInfo>> skillInfos;  // the cards
    Offer datas;
    Handle<TextTemplate> Btn_GetAllCount;  // the price, and the time gems owned
    DELE_OnGetAll OnGetAllEvt;
    Handle<SoundSrc> mLvupSoundSrc;  // optional
    Handle<Button> Btn_AllGet;

    static void describe(Schema<UICtrl_SkillSelector>& s);

    /// The cards beyond a short offer are hidden.
    void SetSkillInfo(Offer offer);
    void Show(bool isShow) override;
    /// Also sets the callbacks, and has the war's other panels make way or come back.
    void Show(bool isShow, const UICtrl_SkillInfo::EvtOnSelectSkill& onSelectSkill,
              DELE_OnGetAll onGetAllEvt);
    void OnGetAll();
};

}  // namespace starwake
