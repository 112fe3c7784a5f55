/*
 * Puts an offer of skills on a fixed set of cards and lets the player take one or buy the lot.
 * SetSkillInfo stores the offer and fills the cards, the longer Show opens the picker and gives
 * each card the pick callback, and OnGetAll passes the stored offer on. A single pick goes
 * straight from the card to that callback.
 */
#include "ui_battle/skills/UICtrl_SkillSelector.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "framework/audio/SoundSrc.h"
#include "framework/fsm/WarTimer.h"
#include "framework/ui/TextWidgets.h"

namespace starwake {
namespace {

// A new player is not offered all the skills at once until one of these is reached.
constexpr int getAllFromStage = 2;
constexpr float getAllFromWarSeconds = 60;

}  // namespace

void UICtrl_SkillSelector::describe(Schema<UICtrl_SkillSelector>& s) {
    s.base<UIIniter>();
    s.field("skillInfos", &UICtrl_SkillSelector::skillInfos);
    s.field("Btn_GetAllCount", &UICtrl_SkillSelector::Btn_GetAllCount);
    s.field("mLvupSoundSrc", &UICtrl_SkillSelector::mLvupSoundSrc);
    s.field("Btn_AllGet", &UICtrl_SkillSelector::Btn_AllGet);
    s.method("OnGetAll", &UICtrl_SkillSelector::OnGetAll);
}
REGISTER_COMPONENT(UICtrl_SkillSelector);

void UICtrl_SkillSelector::SetSkillInfo(Offer offer) {
    datas = std::move(offer);
    for (std::size_t index = 0; index < skillInfos.size(); ++index) {
        // A null entry hides its card just as a missing one does. With three cards and an offer of
        // two, index 2 fails the size test, which comes first so that datas is not read past its
        // end.
        const bool offered = index < datas.size() && datas[index];
        skillInfos[index]->node().setActive(offered);
        if (offered) skillInfos[index]->SetSkillInfo(datas[index]);
    }
}

void UICtrl_SkillSelector::Show(bool isShow) {
    WarDialog::Show(isShow);
    if (!isShow) return;
    if (mLvupSoundSrc) mLvupSoundSrc->PlaySound();

    const PlayerData& player = *PlayerData::curr;
    const int price = MainCfg::instance->mssionCfg.warPlayer.timeD4All;
    const int owned = player.GetItemCount(ItemID::TimeD);
    Btn_GetAllCount->SetText({toText(price), toText(owned)});
    // Whether the button is seen and whether it can be pressed are separate matters: stage or war
    // time reveals it, while the gems owned enable it. Owning exactly the price is enough.
    Btn_AllGet->node().setActive(player.currStageNo >= getAllFromStage ||
                                 WarTimer::now() > getAllFromWarSeconds);
    Btn_AllGet->interactable = owned >= price;
}

void UICtrl_SkillSelector::Show(bool isShow, const UICtrl_SkillInfo::EvtOnSelectSkill& onSelectSkill,
                                DELE_OnGetAll onGetAllEvt) {
    Show(isShow);
    // This runs on closing too, so empty callbacks passed along with false clear the old ones.
    for (const auto& card : skillInfos) card->OnSelectSkill = onSelectSkill;
    OnGetAllEvt = std::move(onGetAllEvt);
    broadcast({.name = Evts::MsgStr_UI_OnlyMe, .dataObj = isShow});
}

void UICtrl_SkillSelector::OnGetAll() {
    // Copies, because the callback closes the picker and may open the next offer.
    if (const DELE_OnGetAll getAll = OnGetAllEvt) getAll(Offer(datas));
}

}  // namespace starwake
