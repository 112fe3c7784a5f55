/*
 * Shows one slot as locked, empty or filled, and runs the paid draw that gives it new content.
 * `SetService` has to come before a filled slot is shown or a draw is made, and `SetData` before
 * `ResetData`, which reuses the ship, index and stars it stored. A draw rolls the content, takes
 * the diamonds and broadcasts an event for the choice. That event carries `SaveSkillAddtionItem`
 * as its action, which puts the content into the player's data and shows the slot anew.
 */
#include "ui_menu/fleet/UICtrl_SlotItem_B.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "data/widgets/WalletWidgets.h"
#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"
#include "ui_menu/fleet/LotterySystem.h"
#include "ui_menu/missions/Gates.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {
namespace {

constexpr float badgeScale = 0.25f;
constexpr int firstContentId = 10000;
constexpr int contentIdCount = 9999;

}  // namespace

void UICtrl_SlotItem_B::describe(Schema<UICtrl_SlotItem_B>& s) {
    s.base<UIIniter>();
    s.field("lvText", &UICtrl_SlotItem_B::lvText);
    s.field("lvOutlineBorder", &UICtrl_SlotItem_B::lvOutlineBorder);
    s.field("IconLvObj", &UICtrl_SlotItem_B::IconLvObj);
    s.field("icons", &UICtrl_SlotItem_B::icons);
    s.field("UnlockPanel", &UICtrl_SlotItem_B::UnlockPanel);
    s.field("EmptyPanel", &UICtrl_SlotItem_B::EmptyPanel);
    s.field("BtnEmptyReflush", &UICtrl_SlotItem_B::BtnEmptyReflush);
    s.field("starNeed", &UICtrl_SlotItem_B::starNeed);
    s.field("LockPanel", &UICtrl_SlotItem_B::LockPanel);
    s.method("OnClick", &UICtrl_SlotItem_B::OnClick);
    s.method("OnBtn_SlotReflushSkillItem", &UICtrl_SlotItem_B::OnBtn_SlotReflushSkillItem);
}
REGISTER_COMPONENT(UICtrl_SlotItem_B);

void UICtrl_SlotItem_B::SetService(std::shared_ptr<InStageSkillDomain> skills,
                                   std::shared_ptr<LotterySystem> lottery) {
    mInStageSkillDomain = std::move(skills);
    mLotterySystem = std::move(lottery);
}

void UICtrl_SlotItem_B::SetData(std::string ship, int slotIdx, SlotContent content, int starsNeeded,
                                SlotClick click) {
    // The popup is looked up once and kept; the search includes inactive nodes because the popup
    // may be hidden.
    if (!mDig_SkillAddInfo) mDig_SkillAddInfo = Scene::find<Dig_SkillAddInfo>(Inactive::Include);
    if (!onClickItemEvt) onClickItemEvt = std::move(click);
    shipId = std::move(ship);
    selectedSlotIdx = slotIdx;
    needStar = starsNeeded;
    item = std::move(content);

    // The members above must be set by now, since `IsLocked` and `GetCost` read `needStar` and
    // `item`.
    UnlockPanel->setActive(item != nullptr);
    LockPanel->setActive(IsLocked());
    EmptyPanel->setActive(!item && !IsLocked());
    if (item) {
        lvText->setText(GetLvName(item->lv));
        descText = CreateDescText(GetSkillAddtionItemDesc());
        SetIcon(*item);
    } else if (IsLocked()) {
        starNeed->SetData(needStar);
    } else {
        BtnEmptyReflush->SetData(ItemID::Diamond, GetCost());
    }
}

void UICtrl_SlotItem_B::SetIcon(const SkillAddtionItem& content) {
    lvOutlineBorder->color = slotLevelColor(content.lv);
    IconLvObj->SetLv(content.lv, badgeScale);
    icons->SetSkills(content.skillIds);
}

void UICtrl_SlotItem_B::ResetData() {
    // The slot's own members go back in as arguments. `SetData` takes them by value, so `shipId`
    // is not overwritten while it is being read.
    SetData(shipId, selectedSlotIdx, PlayerData::curr->skillAddtionItem4Ship.at(shipId).at(selectedSlotIdx),
            needStar, onClickItemEvt);
}

void UICtrl_SlotItem_B::OnClick() {
    if (onClickItemEvt) onClickItemEvt(shipId, selectedSlotIdx);
}

void UICtrl_SlotItem_B::fixedUpdate() {
    // A draw on another slot may have spent the diamonds.
    if (mLotterySystem && EmptyPanel->active()) BtnEmptyReflush->btn->interactable = canPay();
}

std::vector<std::string> UICtrl_SlotItem_B::GetSkillAddtionItemDesc() const {
    std::vector<std::string> lines;
    if (!item) return lines;
    for (const SkillInfoPtr& skill : mInStageSkillDomain->GetSkillInfos(item->skillIds)) {
        // Trimming also drops the two spaces after the name when a skill has no description.
        const std::string line = formatText("<color=#A8FF51>{0}</color>  {1}", skill->Name, skill->Desc);
        // The lines of a skill text run on as the war log writes them.
        lines.push_back(joinLineMarks(trimmed(line), LocalizationManager::Instance->CurrLanguage));
    }
    return lines;
}

// An empty slot costs the base price, and so does one of level 1. With a base of 25 and a factor
// of 0.5, level 2 gives (0.5 * 1 + 1) * 25 = 37.5, cut to 37.
int UICtrl_SlotItem_B::GetCost() const {
    const SkillItemPool& prices = MainCfg::instance->skillItem;
    if (!item) return prices.d_Cost;
    return truncateToInt((prices.d_CostLvK * static_cast<float>(item->lv - 1) + 1) *
                         static_cast<float>(prices.d_Cost));
}

bool UICtrl_SlotItem_B::canPay() const {
    return PlayerData::curr->GetItemCount(ItemID::Diamond) >= GetCost();
}

// A filled slot never draws below its present level. An empty one follows the plan by the number
// of draws saved so far: with a plan of 2, 3, 1 the first draw gets at least level 2, the second
// at least 3, and later ones at least 1. The signed size lets an empty plan fall through to 1 as
// well.
int UICtrl_SlotItem_B::leastLevel() const {
    if (item) return item->lv;
    const std::vector<int>& plan = MainCfg::instance->skillItem.godPlan;
    const int draws = PlayerData::curr->FsupCount;
    return draws < std::ssize(plan) - 1 ? plan.at(draws) : 1;  // the plan's last entry is never used
}

SlotContent UICtrl_SlotItem_B::GetRanSkillAddtionItem(int baseLv) const {
    const auto content = std::make_shared<SkillAddtionItem>();
    content->lv = std::max(mLotterySystem->DrawItemLv(), baseLv);
    content->skillIds = mLotterySystem->DrawSkill(shipId, content->lv + 1);
    content->id = firstContentId + Random::range(0, contentIdCount);
    // Level 3 asks for four skills, so that three remain after the choice; with only three drawn
    // the result is null.
    return std::ssize(content->skillIds) > content->lv ? content : nullptr;
}

void UICtrl_SlotItem_B::OnBtn_SlotReflushSkillItem() {
    // Both refusals come before the payment, so neither changes the player's data.
    if (!canPay()) return broadcast({.name = Evts::MsgStr_NoItem, .dataObj = ItemID::Diamond});
    const SlotContent drawn = GetRanSkillAddtionItem(leastLevel());
    if (!drawn) return broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText("Slots_PoolEmpty")});
    // The rows are fetched while `drawn` still has all its skills; confirming the choice shortens
    // that same object.
    const SkillList rows = mInStageSkillDomain->GetSkillInfos(drawn->skillIds);

    // The price depends on the present content, which stays in the slot until the choice is
    // confirmed.
    PlayerData::curr->AddItem(ItemID::Diamond, -GetCost());
    PlayerData::curr->Save();
    broadcast(
        {.name = Evts::UI_SkillSelectorMainMenu,
         .dataObj_0 = drawn,
         .dataObj_1 = rows,
         .action = guarded(this, [this, drawn] { SaveSkillAddtionItem(shipId, selectedSlotIdx, drawn); })});
}

void UICtrl_SlotItem_B::SaveSkillAddtionItem(const std::string& ship, int slotIdx, SlotContent content) {
    PlayerData& player = *PlayerData::curr;
    player.AddRanSkillItem(ship, slotIdx, std::move(content));
    // The count rises when a choice is saved, not when the draw is paid, and stops at `mostTimes`.
    // `leastLevel` uses it as the index into the plan.
    player.FsupCount = addUpTo(player.FsupCount, 1, SaveBounds::mostTimes);
    player.Save();
    mDig_SkillAddInfo->Show(false);
    // Reads the slot back from the player's data, so it has to follow `AddRanSkillItem`.
    ResetData();
}

}  // namespace starwake
