/*
 * Offers skills in a battle and carries out the player's choice. Run draws an offer and opens the
 * picker with two callbacks, which lead to pick for one skill or takeAll for the whole offer. Both
 * act only while the offer is open, and both close the picker before they announce anything.
 */
#include "flow/SkillOffers.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

void reportPicked(const SkillInfo& skill) {
    broadcastGlobal({.name = Evts::MsgStr_HaveNewSkillByUI, .dataStr = skill.Id});
}

// Empty rows are skipped. The message lists all the skills in `dataObjs`, while `dataObj_0` ends
// up as the last one given. It is returned unsent.
RvmMsg takeWholeOffer(InStageSkillDomain& playerSkills, const SkillList& offer) {
    RvmMsg obtained{.name = Evts::MSgStr_HaveNewSkill2Select};
    for (const SkillInfoPtr& skill : offer) {
        if (!skill) continue;
        playerSkills.GetNewSkill(skill->Id, false);
        obtained.dataObjs.push_back(skill);
        obtained.dataObj_0 = skill;
        obtained.dataObj_1 = Force::ForcePlayer;
        reportPicked(*skill);
    }
    return obtained;
}

void payForWholeOffer() {
    PlayerData::curr->AddItem(ItemID::TimeD, -MainCfg::instance->mssionCfg.warPlayer.timeD4All);
    PlayerData::curr->Save();
}

FsmStatusTimer_SkillGet::FsmStatusTimer_SkillGet(std::string id, std::string name, float interval,
                                                 StagePtr stage, Handle<UICtrl_SkillSelector> picker)
    : FsmStatusTimer(std::move(id), std::move(name), interval, true),
      currStage(std::move(stage)),
      skillDomainP(currStage->skillDomain_Player),
      uICtrl_SkillSelector(picker) {}

void FsmStatusTimer_SkillGet::Run() {
    SkillList offer =
        skillDomainP->GetRanSkillNotHasFromPool(skillsInOffer, {}, currStage->tempDataPlayer.CurrLv);
    // When there is nothing to offer, the picker stays shut and the flag stays off.
    if (offer.empty()) return;

    // The picker may outlast this timer: a win in the frame in which it opens removes the timers.
    offerOpen_ = true;
    uICtrl_SkillSelector->SetSkillInfo(std::move(offer));
    // The callbacks share ownership of the timer, which therefore has to be held by a shared_ptr
    // before Run is called.
    uICtrl_SkillSelector->Show(
        true, [timer = shared_from_this()](const SkillInfoPtr& skill) { return timer->pick(*skill); },
        [timer = shared_from_this()](const SkillList& skills) { timer->takeAll(skills); });
}

void FsmStatusTimer_SkillGet::OnUpdate(float toNextTimeLen) {
    broadcast({.name = Evts::MSgStr_Battle_NextSkillGet, .floatP1 = toNextTimeLen});
}

bool FsmStatusTimer_SkillGet::pick(const SkillInfo& skill) {
    // The false answer tells the picker that the choice was not taken.
    if (!offerOpen_) return false;
    skillDomainP->GetNewSkill(skill.Id, true);
    closePicker();
    reportPicked(skill);
    return true;
}

void FsmStatusTimer_SkillGet::takeAll(const SkillList& offer) {
    // Also keeps a second tap from charging the player twice.
    if (!offerOpen_) return;
    RvmMsg obtained = takeWholeOffer(*skillDomainP, offer);
    closePicker();
    broadcast(std::move(obtained));
    payForWholeOffer();
}

// The flag falls before the picker is touched, so any later choice finds the offer closed.
void FsmStatusTimer_SkillGet::closePicker() {
    offerOpen_ = false;
    uICtrl_SkillSelector->Show(false, {}, {});
}

}  // namespace starwake
