/*
 * Fills the mission cards and the survival card from stage data and the player's save. A mission
 * card first writes the stage's own texts and picture. Try2SetBG then chooses the background and,
 * for a mutation stage, writes the mutation's texts over the first ones, so that order matters.
 * The survival card turns the best time and damage into text and a rank icon, and passes a tap to
 * the callback its owner has set.
 */
#include "ui_menu/missions/StageCards.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Ui.h"
#include "framework/ui/ResIcon.h"
#include "framework/ui/TextWidgets.h"
#include "stage/GameStageDAO.h"
#include "ui_battle/results/SurviveUtils.h"
#include "ui_battle/results/UICtrl_Stars.h"
#include "ui_battle/survival/UICtrl_SurviveStage.h"

namespace starwake {

namespace {

// Replaces each "@" in the text: "A@B" becomes two lines with a line break as the replacement, and
// "AB" with an empty one.
std::string ResetChar(const std::string& text, std::string_view replacement) {
    return replaceAll(text, "@", replacement);
}

}  // namespace

void UICtrl_StageItem::describe(Schema<UICtrl_StageItem>& s) {
    s.base<ListItemBase>();
    s.field("Icon", &UICtrl_StageItem::Icon);
    s.field("Name", &UICtrl_StageItem::Name);
    s.field("Desc", &UICtrl_StageItem::Desc);
    s.field("StageNo", &UICtrl_StageItem::StageNo);
    s.field("bgFinished", &UICtrl_StageItem::bgFinished);
    s.field("bgCurr", &UICtrl_StageItem::bgCurr);
    s.field("bgNoyet", &UICtrl_StageItem::bgNoyet);
    s.field("bgBY", &UICtrl_StageItem::bgBY);
    s.field("itemInfoObj", &UICtrl_StageItem::itemInfoObj);
    s.field("ItemIcon", &UICtrl_StageItem::ItemIcon);
    s.field("stars", &UICtrl_StageItem::stars);
    s.field("repaceA", &UICtrl_StageItem::repaceA);
    s.method("OnClick", &UICtrl_StageItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_StageItem);

void UICtrl_StageItem::SetData(const StagePtr& d) {
    constexpr float notYetOpacity = 0.1f;
    model = d;
    IsPOI = d->mBYData.has_value();
    StageId = d->id;
    show(d->name, d->desc, d->mIcon);
    // Opacity is written for every status, not just for missions still to come, so a card that is
    // filled again for another stage does not stay faint.
    Icon->color = colors::white.withAlpha(d->stageStatus == StageStatus::Noyet ? notYetOpacity : 1);
    if (stars) stars->SetData(PlayerData::curr->GetStageStars(d->stageNo), false);
    // Pads to two digits, so mission 7 reads "07" and mission 12 stays "12".
    if (StageNo) StageNo->setText(formatText("{0:00}", d->stageNo));
    if (itemInfoObj) {
        // UnKonw means that the stage gives no item. The whole reward block is then hidden and the
        // old sprite is left alone.
        const bool hasReward = d->item != ItemID::UnKonw;
        itemInfoObj->setActive(hasReward);
        if (hasReward && ItemIcon) ItemIcon->sprite = ResUtils::GetItemSprite(d->item);
    }
    Try2SetBG(*d);
}

void UICtrl_StageItem::Try2SetBG(const GameStageDAO& stage) {
    // A card needs all four backgrounds to take part. If one is unset, this returns before the
    // mutation's texts as well, and the card keeps the stage's own.
    if (!bgFinished || !bgCurr || !bgNoyet || !bgBY) return;
    const std::optional<ByDataVo>& mutation = stage.mBYData;
    if (mutation) show(mutation->name, mutation->desc, mutation->byIconResPath);
    // A mutation outranks the status: a finished stage with a mutation shows bgBY and not
    // bgFinished. The conditions exclude one another, so two backgrounds are never on together.
    bgBY->node().setActive(mutation.has_value());
    bgNoyet->node().setActive(!mutation && stage.stageStatus == StageStatus::Noyet);
    bgCurr->node().setActive(!mutation && stage.stageStatus == StageStatus::Curr);
    bgFinished->node().setActive(!mutation && stage.stageStatus == StageStatus::Finished);
}

void UICtrl_StageItem::show(const std::string& name, const std::string& desc, const std::string& icon) {
    const char* lineBreak = repaceA ? "\n" : "";
    Name->setText(ResetChar(name, lineBreak));
    Desc->setText(ResetChar(desc, lineBreak));
    Icon->loadSprite(formatText("T/stageIcon/{0}", icon));
}

void UICtrl_SurviveStageItem::describe(Schema<UICtrl_SurviveStageItem>& s) {
    s.base<UIIniter>();
    s.field("rank", &UICtrl_SurviveStageItem::rank);
    s.field("txt_time", &UICtrl_SurviveStageItem::txt_time);
    s.field("txt_dps", &UICtrl_SurviveStageItem::txt_dps);
    s.method("OnClick", &UICtrl_SurviveStageItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_SurviveStageItem);

// The rank is found from whole minutes of the best time; damage is shown but has no say in it.
void UICtrl_SurviveStageItem::SetData(int bestSeconds, int bestDps) {
    const int minutes = SurviveUtils::ToMinute(bestSeconds);
    // In the form of the war's own clock, so that the record reads the same here and in the war.
    txt_time->SetText(UICtrl_SurviveStage::ToTimeFormat(static_cast<float>(bestSeconds)));
    txt_dps->SetText(toText(bestDps));
    rank->sprite = SurviveUtils::LoadRankIcon(SurviveUtils::GetRank(minutes));
}

void UICtrl_SurviveStageItem::OnClick() {
    if (mEvtOnClickItem) mEvtOnClickItem();
}

}  // namespace starwake
