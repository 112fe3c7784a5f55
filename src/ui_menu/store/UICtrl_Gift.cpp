/*
 * Shows progress towards the three gifts and pays them out of the counters in `PlayerData`. A
 * claim handler works out the gift, moves its counter on, and passes both button and gift to
 * `GetItem`, which pays, saves and queues a refresh. `Reflush` then rebuilds the amounts, bars and
 * buttons from the same counters, so the panel keeps no progress of its own. While shown, it also
 * refreshes when an advert's reward is confirmed.
 */
#include "ui_menu/store/UICtrl_Gift.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/AniNumber.h"
#include "framework/ui/Sliders.h"
#include "stage/GameStageMgr.h"
#include "ui_menu/store/Rewards.h"

namespace starwake {
namespace {

/// Past its end a list repeats its last entry.
int entryOf(const std::vector<int>& list, int index) {
    // A negative index reads the first entry. With three entries, index 5 reads entry 2. The list
    // must hold at least one entry, because `at` throws on an empty one.
    return list.at(std::min<std::size_t>(std::max(index, 0), list.size() - 1));
}

int killsNeeded() {
    return entryOf(MainCfg::instance->gift_kill.count, PlayerData::curr->killLv);
}

// `allKill` keeps the running total and `killCount4Gift` the part that claims have used up. With
// 130 kills and 100 used, 30 count towards the next gift.
std::int64_t unspentKills() {
    return PlayerData::curr->allKill - PlayerData::curr->killCount4Gift;
}

// What each gift shows, and a claim pays.

std::vector<ItemVo> killGift() {
    const GiftKill& gifts = MainCfg::instance->gift_kill;
    const int level = PlayerData::curr->killLv;
    return {{ItemID::Gold, entryOf(gifts.reward_g, level)},
            {ItemID::Diamond, entryOf(gifts.reward_d, level)}};
}

/// That of the oldest mission not yet claimed; when there is none, that of the next one to win.
std::vector<ItemVo> missionGift() {
    // With 3 claimed and `currStageNo` at 5, the smaller number picks entry 3, and two gifts are
    // still due. At 5 and 5 it picks entry 5, which is shown but cannot be claimed yet.
    const GiftMission& gifts = MainCfg::instance->gift_mission;
    const int mission = std::min(PlayerData::curr->currStageNo4Gift, PlayerData::curr->currStageNo);
    return {{ItemID::TimeD, entryOf(gifts.reward_timeD, mission)},
            {ItemID::Diamond, entryOf(gifts.reward_d, mission)}};
}

std::vector<ItemVo> advertGift() {
    const GiftAdCount& gift = MainCfg::instance->gift_adcount;
    return {{ItemID::Gold, gift.reward_g}, {ItemID::Diamond, gift.reward_d}};
}

// Reads the first and the last line, so a gift needs its lines in the order of the two labels and
// must not be empty.
void showAmounts(const std::vector<ItemVo>& gift, Text& first, Text& second) {
    first.setText(Rewards::amountText(gift.front().count));
    second.setText(Rewards::amountText(gift.back().count));
}

/// Answers a tap on a shut claim button with what is still missing.
void explain(const std::string& reasonKey, std::int64_t missing) {
    broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText(reasonKey, missing)});
}

void showProgress(Slider& bar, int value, int needed) {
    bar.setMaxValue(static_cast<float>(needed));
    bar.setValue(static_cast<float>(value));
}

}  // namespace

void UICtrl_Gift::describe(Schema<UICtrl_Gift>& s) {
    s.base<UIIniter>();
    s.field("totleKillCount", &UICtrl_Gift::totleKillCount);
    s.field("sliderKill", &UICtrl_Gift::sliderKill);
    s.field("killGet", &UICtrl_Gift::killGet);
    s.field("kill_g", &UICtrl_Gift::kill_g);
    s.field("kill_d", &UICtrl_Gift::kill_d);
    s.field("missionNo", &UICtrl_Gift::missionNo);
    s.field("sliderMission", &UICtrl_Gift::sliderMission);
    s.field("missionGet", &UICtrl_Gift::missionGet);
    s.field("mission_g", &UICtrl_Gift::mission_g);
    s.field("mission_d", &UICtrl_Gift::mission_d);
    s.field("AdCount", &UICtrl_Gift::AdCount);
    s.field("AdCountSlider", &UICtrl_Gift::AdCountSlider);
    s.field("AdGiftGet", &UICtrl_Gift::AdGiftGet);
    s.field("AdGift_g", &UICtrl_Gift::AdGift_g);
    s.field("AdGift_d", &UICtrl_Gift::AdGift_d);
    s.method("OnBtn_KillGift", &UICtrl_Gift::OnBtn_KillGift);
    s.method("OnBtn_MissionGift", &UICtrl_Gift::OnBtn_MissionGift);
    s.method("OnBtn_AdGift", &UICtrl_Gift::OnBtn_AdGift);
    s.method("ExplainKillGift", &UICtrl_Gift::ExplainKillGift);
    s.method("ExplainMissionGift", &UICtrl_Gift::ExplainMissionGift);
    s.method("ExplainAdvertGift", &UICtrl_Gift::ExplainAdvertGift);
}
REGISTER_COMPONENT(UICtrl_Gift);

/// The table offers its configured gifts and repeats of the last: past its end there is none to pay, however
/// many kills are left unspent.
bool UICtrl_Gift::isKillGiftDue() {
    const std::size_t offered = MainCfg::instance->gift_kill.count.size();
    const int claimed = PlayerData::curr->killLv;
    return claimed >= 0 && static_cast<std::size_t>(claimed) < offered && unspentKills() >= killsNeeded();
}

bool UICtrl_Gift::isMissionGiftDue() {
    return PlayerData::curr->currStageNo4Gift < PlayerData::curr->currStageNo;
}

bool UICtrl_Gift::isAdvertGiftDue() {
    return PlayerData::curr->adCount >= MainCfg::instance->gift_adcount.count;
}

void UICtrl_Gift::Show(bool isShow) {
    UIIniter::Show(isShow);
    if (isShow) {
        listenOn(EventBus::GlobalTopic, this);
    } else {
        EventBus::instance->RemoveEvtListenerAtAllTopic(this);
    }
}

void UICtrl_Gift::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::Show_R_AD_OnRewardVerify) Reflush();
}

void UICtrl_Gift::Reflush() {
    // The counters are read when the queued step runs, not when it is queued, so a refresh asked
    // for before another change in the same frame still shows the final figures.
    Acts.push_back([this] {
        showKillGift();
        showMissionGift();
        showAdvertGift();
    });
}

void UICtrl_Gift::showKillGift() {
    totleKillCount->SetTargetValue(static_cast<double>(PlayerData::curr->allKill));
    sliderKill->SetMax(static_cast<float>(killsNeeded()));
    // This may exceed the maximum, since kills beyond one gift's price stay unspent and count
    // towards the next.
    sliderKill->targetValue = static_cast<float>(unspentKills());
    killGet->interactable = isKillGiftDue();
    showAmounts(killGift(), *kill_g, *kill_d);
}

void UICtrl_Gift::showMissionGift() {
    missionNo->setText(toText(PlayerData::curr->currStageNo));
    missionGet->interactable = isMissionGiftDue();
    // A mission is either won or not, so the bar has two states: 1 of 1 when a gift is due and 0
    // of 1 otherwise.
    showProgress(*sliderMission, missionGet->interactable ? 1 : 0, 1);
    showAmounts(missionGift(), *mission_g, *mission_d);
}

void UICtrl_Gift::showAdvertGift() {
    const int watched = PlayerData::curr->adCount;
    const int needed = MainCfg::instance->gift_adcount.count;
    AdCount->setText(toText(watched));
    AdGiftGet->interactable = isAdvertGiftDue();
    showProgress(*AdCountSlider, watched, needed);
    showAmounts(advertGift(), *AdGift_g, *AdGift_d);
}

void UICtrl_Gift::OnBtn_KillGift() {
    if (!isKillGiftDue()) return;  // a second tap within the frame of the first
    // Both the gift and its price are looked up by `killLv`, so both are read before the level
    // rises. With prices of 10 and 50 and 70 unspent kills, the first claim uses 10 and moves to
    // level 1. The 60 left then cover the second gift.
    const std::vector<ItemVo> gift = killGift();
    PlayerData& player = *PlayerData::curr;
    player.killCount4Gift = addSaturating(player.killCount4Gift, killsNeeded());
    player.killLv = addSaturating(player.killLv, 1);
    GetItem(*killGet, gift);
}

void UICtrl_Gift::OnBtn_MissionGift() {
    // Taken before the counter moves, or the claim would pay the next mission's gift and skip this
    // one.
    const std::vector<ItemVo> gift = missionGift();
    PlayerData::curr->currStageNo4Gift = addSaturating(PlayerData::curr->currStageNo4Gift, 1);
    GetItem(*missionGet, gift);
}

void UICtrl_Gift::OnBtn_AdGift() {
    int& watched = PlayerData::curr->adCount;
    // Adverts beyond the price carry over: 7 watched at a price of 5 leave 2. The floor of zero
    // keeps the count from going negative.
    watched = std::max(0, watched - MainCfg::instance->gift_adcount.count);
    GetItem(*AdGiftGet, advertGift());
}

void UICtrl_Gift::ExplainKillGift() {
    // Tests the kills themselves, so the number in the message is above zero: 30 unspent of 100
    // needed gives 70.
    if (unspentKills() < killsNeeded()) explain("Store_KillGiftWait", killsNeeded() - unspentKills());
}

void UICtrl_Gift::ExplainMissionGift() {
    if (isMissionGiftDue()) return;
    // The gift of a mission comes with its first win; past the last mission there is none left to come.
    const int next = PlayerData::curr->currStageNo;
    // With 30 missions, 30 still names one to win and 31 lies past the end. Without a stage
    // manager the number of missions is unknown, and the player gets the ordinary waiting message.
    if (GameStageMgr::curr && next > std::ssize(GameStageMgr::curr->GetStageDAOs(StageType::Mission))) {
        broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText("Store_MissionGiftDone")});
    } else {
        explain("Store_MissionGiftWait", next);
    }
}

void UICtrl_Gift::ExplainAdvertGift() {
    if (!isAdvertGiftDue())
        explain("Store_AdvertGiftWait", MainCfg::instance->gift_adcount.count - PlayerData::curr->adCount);
}

void UICtrl_Gift::GetItem(Button& claimed, const std::vector<ItemVo>& lines) {
    // Shut at once, because the refresh that decides afresh whether a gift is due runs later. If
    // progress for another gift remains, that refresh opens the button again.
    claimed.interactable = false;
    Rewards::give(lines);
    Reflush();
}

}  // namespace starwake
