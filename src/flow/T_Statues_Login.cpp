#include "flow/T_Statues_Login.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "engine/render/Display.h"
#include "engine/system/Settings.h"
#include "flow/StateSteps.h"
#include "framework/audio/SoundMgr.h"
#include "framework/scenery/LightCtrl.h"
#include "framework/util/Utils.h"
#include "platform/android/LoginMgr.h"
#include "ui_menu/start/UICtrl_DamagedSave.h"
#include "ui_menu/start/UICtrl_Login.h"

namespace starwake {
namespace {

const StateBinding<T_Statues_Login> binding(FsmEnumStatus::Login);

/// The mission after which each big ship of battle mode is unlocked.
constexpr std::pair<int, ItemID> shipUnlocks[] = {
    {2, ItemID::Item_BattleShip_unlock_B_3}, {3, ItemID::Item_BattleShip_unlock_B_4},
    {4, ItemID::Item_BattleShip_unlock_B_5}, {5, ItemID::Item_BattleShip_unlock_B_6},
    {6, ItemID::Item_BattleShip_unlock_B_7},
};

SkillSlots DeepCopy(SkillSlots slots) {
    for (auto& slot : slots) {
        if (slot) slot = std::make_shared<SkillAddtionItem>(*slot);
    }
    return slots;
}

void makeDueGrants(PlayerData& player) {
    for (const auto& [stageNo, unlock] : shipUnlocks) {
        if (stageNo < player.currStageNo && player.GetItemCount(unlock) == 0) player.AddItem(unlock, 1);
    }
    // Ship by ship, so that one added to the configuration after the save was made gets its slots too.
    for (const ShipInfo& ship : MainCfg::instance->ship) {
        if (player.skillAddtionItem4Ship.contains(ship.id)) continue;
        player.skillAddtionItem4Ship.add(ship.id, DeepCopy(player.skillAddtionItems));
    }
}

void reportSaved(const PlayerData& player) {
    broadcastGlobal({.name = Evts::MsgStr_PlayerDataSaved, .dataStr = PlayerDataMiniVo(player).ToString()});
}

}  // namespace

GameState::FollowUp T_Statues_Login::OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params,
                                             Machine& fsm) {
    restartWaitingOverlay();  // or it would miss the host's answer, and hang on over a login that failed
    LightCtrl::instance->OpenLight("LoginLight");
    Time::setTargetFrameRate(standardFrameRate);
    reportEntry(Evts::MsgStr_Status_Login);
    soundMgr = Utils::LoadResAndInstantiate(named<"P/SoundMgr">(), "SoundMgr");
    soundMgr->get<SoundMgr>()->Init();
    ui = UIIniter::Load<UICtrl_Login>(named<"UI/UI_Login">(), "UI_Login", {}, true);
    ui->mEvtOnClickLogin = guarded(this, [this](UICtrl_Login&, const std::string& userId) { logIn(userId); });
    return std::nullopt;
}

void T_Statues_Login::logIn(const std::string& userId) {
    // A record that has outlived a reload of the scene still has its report.
    if (PlayerData::curr) PlayerData::curr->onSavedEvt.clear();
    const MainCfg& cfg = *MainCfg::instance;
    PlayerData::Load(userId, cfg.initG, cfg.initD, cfg.initTimeD, makeDueGrants);
    // The player hears once what became of a damaged save, before anything else of the game.
    if (const auto notice = std::exchange(PlayerData::loadNotice, std::nullopt)) {
        UICtrl_DamagedSave::Open(*notice, guarded(this, [this] { enterMenu(); }));
        return;
    }
    enterMenu();
}

void T_Statues_Login::enterMenu() {
    PlayerData::curr->onSavedEvt.add(reportSaved);
    Display::bloom = PlayerData::curr->hdr;
    T_FsmMgr::instance->SendEvt({FsmEvt::LoginSuccess, evtParams});
}

Routine T_Statues_Login::Try2AutoLogin() {
    co_await nextFrame();
    if (!Settings::getText(LoginMgr::lastUserKey).empty()) ui->OnClickLogin(false);
}

void T_Statues_Login::OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) {
    try {
        SoundMgr::Clear();
        soundMgr->destroy();
        ui->node().destroy();
        reportChangeOut();
        Assets::releaseUnused();
    } catch (const std::exception& error) {
        logError("{0}", error.what());
        OnErr(error);
    }
    EventBus::instance->Clear(EventBus::DefaultTopic);
}

}  // namespace starwake
