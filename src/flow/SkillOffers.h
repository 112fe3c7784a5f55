#pragma once

#include "framework/events/RvmMsg.h"
#include "framework/fsm/FsmStatusTimer.h"
#include "stage/GameStageDAO.h"
#include "weapons/skills/SkillInfo.h"

// What the skill picker's choices do, in missions and in battles.
namespace starwake {

class UICtrl_SkillSelector;

inline constexpr int skillsInOffer = 3;

/// Tells the host of a skill that the player chose.
void reportPicked(const SkillInfo& skill);
/// Gives the player every row of an offer. Answers their one announcement, for when the picker has closed.
RvmMsg takeWholeOffer(InStageSkillDomain& playerSkills, const SkillList& offer);
/// Takes the time gems for that, and saves.
void payForWholeOffer();

/// A battle has no levels: it offers skills at a fixed interval, and counts down to the next offer.
class FsmStatusTimer_SkillGet : public FsmStatusTimer,
                                public std::enable_shared_from_this<FsmStatusTimer_SkillGet> {
public:
    StagePtr currStage;
    std::shared_ptr<InStageSkillDomain> skillDomainP;
    Handle<UICtrl_SkillSelector> uICtrl_SkillSelector;

    FsmStatusTimer_SkillGet(std::string id, std::string name, float interval, StagePtr stage,
                            Handle<UICtrl_SkillSelector> picker);

    void Run() override;
    void OnUpdate(float toNextTimeLen) override;

private:
    bool pick(const SkillInfo& skill);
    void takeAll(const SkillList& offer);
    void closePicker();

    bool offerOpen_ = false;  // two fingers can tap two cards in one frame
};

}  // namespace starwake
