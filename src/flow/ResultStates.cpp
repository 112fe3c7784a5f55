/*
 * Ends a war by booking what it earned and showing its result. On entry a state joins the event
 * bus, notes the spoils as owed, records the kills with a save, and then loads its sounds and
 * panels into a list that OnQuit destroys. The spoils must be noted before recordKills, whose save
 * stores them. Missions and survival wars share one OnEnter and differ in OnWinOrLose, while
 * battles have an entry of their own.
 */
#include "flow/ResultStates.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "driver/GameCtrl.h"
#include "driver/T_FsmMgr.h"
#include "flow/StateSteps.h"
#include "framework/audio/SoundMgr.h"
#include "framework/fsm/Loader.h"
#include "ui_battle/results/ResultScreens.h"
#include "ui_battle/results/SurviveUtils.h"
#include "ui_battle/results/UICtrl_ItemGet.h"
#include "ui_menu/start/UICtrl_Loading.h"

namespace starwake {

namespace {

const StateBinding<T_Statues_StageEstimate> missionBinding(FsmEnumStatus::StageEstimate);
const StateBinding<T_Statues_SurviveStageEstimate> survivalBinding(FsmEnumStatus::SurviveStageEstimate);
const StateBinding<T_Statues_BattleEstimate> battleBinding(FsmEnumStatus::BattleEstimate);

// Waiting a frame lets OnEnter return before the exit event is sent, so the machine is not asked
// to change state in the middle of an entry. The event carries the current state's parameters on.
Routine exitInNextFrame() {
    co_await nextFrame();
    T_FsmMgr::instance->SendEvt({FsmEvt::StageExit, T_FsmMgr::instance->GetCurrStatusParam()});
}

}  // namespace

void ResultState::beginEntry() {
    // The previous state's exit took the overlay off the bus, so it has to be initialised again.
    restartWaitingOverlay();
    // Confirmed adverts reach OnEvt through this topic.
    listenOn(EventBus::GlobalTopic, this);
    reportChangeIn();
}

/// The save made here also stores the spoils as owed, which the screen's claim pays.
void ResultState::recordKills() const {
    PlayerData& player = *PlayerData::curr;
    const auto kills = evtParams->Get<std::int64_t>("killCount");
    player.SetMaxKillsOnShot(evtParams->Get<int>("maxKillsOnShot"));
    // The lifetime total is added with a bound, so a long career does not run past what the save
    // accepts.
    player.allKill = addUpTo(player.allKill, kills, SaveBounds::mostKills);
    player.Save();
}

void ResultState::createSoundManager() {
    ownedObjects_.push_back(Utils::LoadResAndInstantiate(named<"P/SoundMgr">(), "SoundMgr"));
    ownedObjects_.back()->get<SoundMgr>()->Init();
}

// The body is in this source file, so only code here can instantiate it for another panel type.
template <class Panel>
Handle<Panel> ResultState::loadPanel(std::string_view path, std::string name) {
    const Handle<Panel> panel = UIIniter::Load<Panel>(path, std::move(name));
    ownedObjects_.push_back(panel->node());
    return panel;
}

void ResultState::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::Show_R_AD_OnRewardVerify) countAdvert();
}

void ResultState::OnQuit(FsmEnumStatus, FsmEvt, EvtParamPtr, Machine&) {
    SoundMgr::Clear();
    PlayerData::curr->Save();
    // The exchange empties the list first, so the next entry starts with none of these handles. An
    // object that is already gone is skipped.
    for (const Handle<Node>& object : std::exchange(ownedObjects_, {})) {
        if (object) object->destroy();
    }
    reportExit();
    // The loading panel keeps its subscriptions; the other panels lose theirs, including hidden
    // ones.
    detachPanels([](const UIIniter& panel) { return !dynamic_cast<const UICtrl_Loading*>(&panel); });
    EventBus::instance->RemoveEvtListenerAtAllTopic(this);
    // Follows the destroys, because assets still held by the result's objects would not count as
    // unused.
    Assets::releaseUnused();
    GameCtrl::SaveGame2Cloud(0);
}

GameState::FollowUp T_Statues_StageEstimate::OnEnter(FsmEnumStatus, FsmEvt, EvtParamPtr params, Machine&) {
    beginEntry();
    SendStatusMsg_Done();
    const auto result = params->Get<StageResult>("StageResult");
    // A war left by the player shows no screen and pays nothing.
    if (result != StageResult::ExitByPlayer)
        PlayerData::OweSpoils(ItemID::Gold, params->Get<int>("spoilsItems_Gold"));
    // Kills count even when the player left the war, unlike the gold above.
    recordKills();
    if (result == StageResult::ExitByPlayer) {
        OnExitByPlayer();
    } else {
        OnWinOrLose(*params, result);
    }
    return std::nullopt;
}

void T_Statues_StageEstimate::SendStatusMsg_Done() {
    reportStatus(Evts::MsgStr_Status_StageDone);
}

void T_Statues_StageEstimate::OnExitByPlayer() {
    runner().Run(exitInNextFrame());
}

// One star for surviving and one for each share of full life that is reached. If the marks were
// 0.5 and 0.8, 60 of 100 life would give 1 + 1 + 0 = 2 stars, and 80 would give 3.
int T_Statues_StageEstimate::GetStars(int hp, int hpMax) {
    const WarCfgPlayer& marks = MainCfg::instance->mssionCfg.warPlayer;
    const auto reaches = [=](float share) {
        return static_cast<float>(hp) >= share * static_cast<float>(hpMax);
    };
    return (hp > 0) + reaches(marks.starsHp2) + reaches(marks.starsHp3);
}

void T_Statues_StageEstimate::OnWinOrLose(const EvtParam& results, StageResult result) {
    createSoundManager();
    ui = loadPanel<UICtrl_StageFinish>(named<"UI/UI_StageFinish">(), "UI_StageFinish");
    const int hp = results.Get<int>("hp");
    const int hpMax = results.Get<int>("hpMax");
    const int stars = GetStars(hp, hpMax);
    ui->SetData(results.Get<std::string>("stageId"), results.Get<int>("spoilsItems_Gold"),
                results.Get<int>("spoilsItems_Diamond"), hp, hpMax, results.Get<int>("gamelen"),
                results.Get<int>("aliveships"), results.Get<int>("aliveshipsMax"),
                results.Get<std::int64_t>("killCount"), stars, result);
    ui_itemGet = loadPanel<UICtrl_ItemGet>(named<"UI/UI_ItemGet">(), "UI_ItemGet");
    // A loss, or a stage that is not a mission, gets the screen but no stars and no reward item.
    if (result != StageResult::Win || results.Get<StageType>("stageType") != StageType::Mission) return;

    PlayerData& player = *PlayerData::curr;
    player.SetStageStars(results.Get<int>("stageNo"), stars);
    const auto reward = results.Get<ItemID>("itemID");
    // Granted only while the player holds none, so winning the stage again does not pile the item
    // up.
    if (player.GetItemCount(reward) == 0) player.AddItem(reward, 1);
    // A second save is needed, since the one in recordKills ran before the stars and the reward
    // were set.
    player.Save();
}

// Replaces the mission's version without calling it, so `ui` stays empty and neither stars nor a
// reward item are stored. The rank comes from the war's length alone.
void T_Statues_SurviveStageEstimate::OnWinOrLose(const EvtParam& results, StageResult result) {
    createSoundManager();
    uiSurFinish = loadPanel<UICtrl_SurviveStageFinish>(named<"UI/UI_SurviveStageFinish">(), "UI_StageFinish");
    const int rank = SurviveUtils::GetRank(SurviveUtils::ToMinute(results.Get<int>("gamelen")));
    uiSurFinish->SetData(results.Get<std::string>("stageId"), results.Get<int>("spoilsItems_Gold"),
                         results.Get<int>("spoilsItems_Diamond"), results.Get<float>("sPercent"),
                         results.Get<float>("mPercent"), results.Get<float>("bPercent"),
                         results.Get<float>("otherPercent"), rank, result);
    ui_itemGet = loadPanel<UICtrl_ItemGet>(named<"UI/UI_ItemGet">(), "UI_ItemGet");
}

GameState::FollowUp T_Statues_BattleEstimate::OnEnter(FsmEnumStatus, FsmEvt, EvtParamPtr params, Machine&) {
    beginEntry();
    reportStatus(Evts::MsgStr_Status_BattleDone);
    // A battle owes diamonds where a mission owes gold. There is no check for a player who left.
    PlayerData::OweSpoils(ItemID::Diamond, params->Get<int>("spoilsItems_Diamond"));
    recordKills();
    createSoundManager();
    ui = loadPanel<UICtrl_BattleFinish>(named<"UI/UI_BattleFinish">(), "UI_BattleFinish");
    ui->SetData(params->Get<StageResult>("StageResult"), params->Get<std::string>("stageId"),
                params->Get<int>("spoilsItems_Gold"), params->Get<int>("spoilsItems_Diamond"), 0,
                params->Get<std::int64_t>("killCount"), params->Get<std::int64_t>("killCountM"),
                params->Get<std::int64_t>("killCountS"), params->Get<std::int64_t>("DamageFS"));
    return std::nullopt;
}

}  // namespace starwake
