/*
 * Runs the store page: it switches tabs, shows the daily amounts and cooldowns, and pays the daily
 * grants and the promo code. A free claim goes straight to `SetCDAndAction`, while a draw or the
 * time gems hand that call to an advert as its reward, so their cooldown starts on confirmation.
 * The cooldowns live in `PlayerData` under the `CdStr` keys, and the countdown widgets are filled
 * from there. After a grant or a cleared cooldown, the code looks up whichever store is present
 * instead of holding on to the page that was tapped.
 */
#include "ui_menu/store/UICtrl_PayStore.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Ui.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/ui/Markers.h"
#include "ui_menu/shell/MenuWidgets.h"
#include "ui_menu/store/Purchases.h"
#include "ui_menu/store/Rewards.h"
#include "ui_menu/store/UICtrl_Gift.h"

namespace starwake {
namespace {

/// The places in `itemTexts`.
enum ItemText { FreeGold, FreeDiamonds, DiamondDraw, PromoCode, GoldDraw, TimeGems };

const GiftDaliy& daily() {
    return MainCfg::instance->gift_daliy;
}

std::string rangeText(int min, int max) {
    return formatText("+{0}~{1}", min, max);
}

/// None outside the main menu. It need not be the store whose button asked for an advert.
Handle<UICtrl_PayStore> presentStore() {
    return Scene::find<UICtrl_PayStore>(Inactive::Include);
}

}  // namespace

void UICtrl_PayStore::describe(Schema<UICtrl_PayStore>& s) {
    s.base<UIIniter>();
    s.field("itemTexts", &UICtrl_PayStore::itemTexts);
    s.field("DouyinKey", &UICtrl_PayStore::DouyinKey);
    s.field("mUICtrl_Gift", &UICtrl_PayStore::mUICtrl_Gift);
    s.field("mUICtrl_LiBao", &UICtrl_PayStore::mUICtrl_LiBao);
    s.field("mMainScrollView", &UICtrl_PayStore::mMainScrollView);
    s.field("uICtrl_CDs", &UICtrl_PayStore::uICtrl_CDs);
    s.field("mPanels", &UICtrl_PayStore::mPanels);
    s.field("mSubMenu", &UICtrl_PayStore::mSubMenu);
    s.field("mSelectorLine", &UICtrl_PayStore::mSelectorLine);
    s.method("ShowSubPanel", &UICtrl_PayStore::ShowSubPanel);
    s.method("OnClick_FreeGold", &UICtrl_PayStore::OnClick_FreeGold);
    s.method("OnClick_FreeGold_CDEnd", &UICtrl_PayStore::OnClick_FreeGold_CDEnd);
    s.method("OnClick_FreeDiamond", &UICtrl_PayStore::OnClick_FreeDiamond);
    s.method("OnClick_FreeDiamond_CDEnd", &UICtrl_PayStore::OnClick_FreeDiamond_CDEnd);
    s.method("OnClick_AdGold", &UICtrl_PayStore::OnClick_AdGold);
    s.method("OnClick_AdDiamond", &UICtrl_PayStore::OnClick_AdDiamond);
    s.method("OnClick_AdTimeD", &UICtrl_PayStore::OnClick_AdTimeD);
    s.method("OnClick_ChkKey", &UICtrl_PayStore::OnClick_ChkKey);
}
REGISTER_COMPONENT(UICtrl_PayStore);

void UICtrl_PayStore::Init() {
    UIIniter::Init();
    mUICtrl_Gift->Init();
    mUICtrl_LiBao->Init();
}

void UICtrl_PayStore::Show(bool isShow) {
    UIIniter::Show(isShow);
    if (isShow) {
        ReflushData();
        // The daily tab is opened first so that the callback can replace it with another tab.
        // `exchange` empties `OnInitEvt` before the call, so it runs once, and a callback set from
        // inside it is kept for the next showing.
        Acts.push_back([this] {
            ShowSubPanel(dailyPanel);
            if (const auto opened = std::exchange(OnInitEvt, nullptr)) opened(*this, idx);
        });
    }
    // Passed on whichever tab is open, which ties the gift panel's advert listener to the page
    // being shown.
    mUICtrl_Gift->Show(isShow);
    mUICtrl_LiBao->Show(isShow);
}

// The index must fit both `mSubMenu` and `mPanels`, or `at` throws.
void UICtrl_PayStore::ShowSubPanel(int index) {
    idx = index;
    mSelectorLine->SelectTo(mSubMenu.at(index)->get<Rect>());
    HideAllSubPanel();
    // Must come before the countdowns are refreshed, because `ReflushCDStart` skips those that are
    // not active in the tree.
    mPanels.at(index)->setActive(true);
    if (index != dailyPanel) return;
    ReflushCDShow();
    ReflushCDStart();
    ReflushData();
}

void UICtrl_PayStore::HideAllSubPanel() {
    for (const Handle<Node>& panel : mPanels) panel->setActive(false);
}

void UICtrl_PayStore::ResetPos() {
    mMainScrollView->setNormalizedPosition({0, 0});
}

// `itemTexts` needs all six places in the order of `ItemText`, since `at` throws on a shorter
// list. The promo code's place is left alone, as it has no amount to show.
void UICtrl_PayStore::ReflushData() {
    const GiftDaliy& gifts = daily();
    itemTexts.at(FreeGold)->SetData(Rewards::amountText(gifts.daliy_g));
    itemTexts.at(FreeDiamonds)->SetData(Rewards::amountText(gifts.daliy_d));
    itemTexts.at(DiamondDraw)->SetData(rangeText(gifts.daliy_ad_d_min, gifts.daliy_ad_d_max));
    itemTexts.at(GoldDraw)->SetData(rangeText(gifts.daliy_ad_g_min, gifts.daliy_ad_g_max));
    itemTexts.at(TimeGems)->SetData(Rewards::amountText(gifts.daliy_td));
}

void UICtrl_PayStore::ReflushCDShow() {
    if (!PlayerData::curr) return;
    // Overlong cooldowns are cut before the remaining times are read, so the widgets show the
    // corrected values.
    LimitCDs();
    for (const Handle<UICtrl_CD>& countdown : uICtrl_CDs) {
        if (countdown) countdown->node().setActive(PlayerData::curr->GetCDTime(countdown->CdStr) > 0);
    }
}

void UICtrl_PayStore::ReflushCDStart() {
    if (!PlayerData::curr) return;
    for (const Handle<UICtrl_CD>& countdown : uICtrl_CDs) {
        // A hidden countdown has nothing left to count, so `ReflushCDShow` has to run first to
        // settle which are visible.
        if (!countdown || !countdown->node().activeInTree()) continue;
        const std::string& key = countdown->CdStr;
        countdown->StartCD(PlayerData::curr->GetCDTime(key), PlayerData::curr->GetCDEndTime(key));
    }
}

bool UICtrl_PayStore::HasNoInCD() const {
    // One finished cooldown is enough for a yes. Empty entries are passed over, and a list without
    // countdowns gives no.
    return std::ranges::any_of(uICtrl_CDs, [](const Handle<UICtrl_CD>& countdown) {
        return countdown && PlayerData::curr->GetCDTime(countdown->CdStr) <= 0;
    });
}

void UICtrl_PayStore::OnClick_FreeGold() {
    // No click guard is needed here: the first tap starts the cooldown, and `SetCDAndAction` turns
    // away a tap that comes while it runs.
    SetCDAndAction([] { GetItem(ItemID::Gold, daily().daliy_g); }, CdStr::DaliyGold, daily().daliy_g_cd);
}

void UICtrl_PayStore::OnClick_FreeGold_CDEnd() {
    // The advert pays for the end of the wait and grants no gold itself. The player still has to
    // claim it.
    Rewards::offerForAdvert("AD:金币免费领取结束CD", [] { CDEnd(CdStr::DaliyGold); });
}

void UICtrl_PayStore::OnClick_FreeDiamond() {
    SetCDAndAction([] { GetItem(ItemID::Diamond, daily().daliy_d); }, CdStr::DaliyDiamond,
                   daily().daliy_d_cd);
}

void UICtrl_PayStore::OnClick_FreeDiamond_CDEnd() {
    Rewards::offerForAdvert("AD:钻石免费领取结束CD", [] { CDEnd(CdStr::DaliyDiamond); });
}

void UICtrl_PayStore::OnClick_AdGold() {
    if (!acceptClick(LastClickTime_AdGold)) return;
    // Copies the settings, so the range is the one in force at the tap. The cooldown's length is
    // read later, when the advert is confirmed.
    const auto draw = [gifts = daily()] { RanGold(gifts.daliy_ad_g_min, gifts.daliy_ad_g_max); };
    Rewards::offerForAdvert("AD:碰运气-金币",
                            [draw] { SetCDAndAction(draw, CdStr::DaliyAdGold, daily().daliy_ad_g_cd); });
}

void UICtrl_PayStore::OnClick_AdDiamond() {
    if (!acceptClick(LastClickTime_AdDiamond)) return;
    const auto draw = [gifts = daily()] { RanDiamond(gifts.daliy_ad_d_min, gifts.daliy_ad_d_max); };
    Rewards::offerForAdvert("AD:碰运气",
                            [draw] { SetCDAndAction(draw, CdStr::DaliyAdDiamond, daily().daliy_ad_d_cd); });
}

void UICtrl_PayStore::OnClick_AdTimeD() {
    if (!acceptClick(LastClickTime_AdTimeD)) return;
    Rewards::offerForAdvert("AD:时光宝石", [] {
        // `LimitCDs` makes the same choice between the two lengths. Change both together, or a
        // cooldown started here could be cut to the other length at the next refresh.
        const int seconds = PlatformFuncs::HasIAPFromP() ? daily().daliy_td_cd_hadIAP : daily().daliy_td_cd;
        SetCDAndAction([] { GetItem(ItemID::TimeD, daily().daliy_td); }, CdStr::DaliyTimeD, seconds);
    });
}

void UICtrl_PayStore::OnClick_ChkKey() {
    const GiftDouyin& gift = MainCfg::instance->gift_Douyin;
    // Without the test for an empty key, a code left unset in the settings would match an empty
    // input field.
    if (gift.gifeKey.empty() || gift.gifeKey != DouyinKey->text()) return;
    if (PlayerData::curr->UseDouyinCode(gift.gifeKey)) GetItem(ItemID::Diamond, gift.reward_d);
}

bool UICtrl_PayStore::acceptClick(float& lastClickTime) {
    // Refused clicks are not recorded, so repeated tapping does not lengthen the wait: after a
    // click accepted at 10.0, one at 10.6 is refused and one at 11.0 passes. The fields start at
    // -1, which lets a click at time 0 through.
    if (Time::real() - lastClickTime < clickGuardSeconds) return false;
    lastClickTime = Time::real();
    return true;
}

void UICtrl_PayStore::SetCDAndAction(const std::function<void()>& action, const std::string& key,
                                     std::int64_t seconds) {
    PlayerData& player = *PlayerData::curr;
    if (player.IsCD(key)) return;
    player.SetCD(key, seconds);  // first, so that no save holds the gift without its cooldown
    action();
    // The grants in this class have already saved through `Rewards::give`. This save covers an
    // action that does not.
    player.Save();
    if (const auto store = presentStore()) {
        store->ReflushCDShow();
        store->ReflushCDStart();
    }
}

void UICtrl_PayStore::CDEnd(const std::string& key) {
    PlayerData::curr->ClearCD(key);
    if (const auto store = presentStore()) {
        // Hiding the finished countdown is enough, as no new one has to be started.
        store->ReflushCDShow();
    } else {
        PlayerData::curr->Save();  // in the menu, counting the advert saves
    }
}

void UICtrl_PayStore::LimitCDs() {
    if (!PlayerData::curr || !MainCfg::instance) return;
    PlayerData& player = *PlayerData::curr;
    const GiftDaliy& gifts = daily();
    player.LimitCD(CdStr::DaliyGold, gifts.daliy_g_cd);
    player.LimitCD(CdStr::DaliyDiamond, gifts.daliy_d_cd);
    player.LimitCD(CdStr::DaliyAdGold, gifts.daliy_ad_g_cd);
    player.LimitCD(CdStr::DaliyAdDiamond, gifts.daliy_ad_d_cd);
    player.LimitCD(CdStr::DaliyTimeD,
                   PlatformFuncs::HasIAPFromP() ? gifts.daliy_td_cd_hadIAP : gifts.daliy_td_cd);
}

void UICtrl_PayStore::GetItem(ItemID itemId, int count) {
    // Gold and diamonds are also reported on the global topic, with their amount. Other items,
    // such as time gems, are given without a report.
    if (itemId == ItemID::Gold || itemId == ItemID::Diamond) {
        const Evts report = itemId == ItemID::Gold ? Evts::MsgStr_GetG : Evts::MsgStr_GetD;
        broadcastGlobal({.name = report, .dataStr = "从福利", .intP1 = count});
    }
    Rewards::give(itemId, count);
}

void UICtrl_PayStore::RanGold(int min, int max) {
    // With 100 and 200 the draw gives 100 to 199.
    GetItem(ItemID::Gold, Random::range(min, max));
}

void UICtrl_PayStore::RanDiamond(int min, int max) {
    GetItem(ItemID::Diamond, Random::range(min, max));
}

}  // namespace starwake
