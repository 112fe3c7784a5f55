/*
 * Builds the main menu from separately loaded panels, wires them to the player's record and the
 * stage catalogue, and turns a click on a stage into the event that leaves the state. A player
 * without a war behind him gets no menu, and the first mission starts one frame later. Mission
 * cards, the survival card and the offer to resume a war all end in StartStageMissionAction, which
 * puts up the loading screen and packs the parameters. Every node made here is noted in ownNodes_,
 * from which OnQuit destroys it.
 */
#include "flow/T_Statues_MainMenu.h"

#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/services/TributeSerivce.h"
#include "driver/GameCtrl.h"
#include "driver/T_FsmMgr.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "flow/StateSteps.h"
#include "framework/audio/SoundMgr.h"
#include "framework/fsm/Loader.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/scenery/LightCtrl.h"
#include "stage/GameStageDAO.h"
#include "stage/GameStageMgr.h"
#include "ui_battle/results/UICtrl_ItemGet.h"
#include "ui_menu/fleet/UICtrl_FeetUp.h"
#include "ui_menu/fleet/UICtrl_SkillSelectorMainMenu.h"
#include "ui_menu/lobby/UICtrl_Battle.h"
#include "ui_menu/missions/UICtrl_FeetSelector.h"
#include "ui_menu/shell/MenuMarkers.h"
#include "ui_menu/shell/MenuWidgets.h"
#include "ui_menu/shell/UICtrl_MainMenu.h"
#include "ui_menu/start/UICtrl_DamagedSave.h"
#include "ui_menu/start/WarStart.h"
#include "ui_menu/store/Promotions.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

namespace {

const StateBinding<T_Statues_MainMenu> binding(FsmEnumStatus::MainMenu);

/// A state cannot be left from inside its own entry step.
Routine Next(FsmMsg<FsmEvt> event) {
    co_await nextFrame();
    T_FsmMgr::instance->SendEvt(event);
}

std::vector<StagePtr> missions() {
    return GameStageMgr::curr->GetStageDAOs(StageType::Mission);
}

// False when the parameters are missing or carry no stage result, as on the way in from the login,
// and also when the player broke the war off himself.
bool cameFromFinishedWar(const EvtParamPtr& params) {
    return params && params->contains("StageResult") &&
           params->Get<StageResult>("StageResult") != StageResult::ExitByPlayer;
}

}  // namespace

GameState::FollowUp T_Statues_MainMenu::OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params,
                                                Machine& fsm) {
    restartWaitingOverlay();
    LightCtrl::instance->OpenLight("CommonLight");
    reportEntry(Evts::MsgStr_Status_MainMenu);
    // On this branch no panel is loaded, so ui and ui_wc are not set and OnQuit has no nodes to
    // destroy.
    if (PlayerData::curr->warCount == 0) {
        startFirstMission();
    } else {
        InitMenu(params);
        GameCtrl::SaveGame2Cloud(0);
    }
    return std::nullopt;
}

void T_Statues_MainMenu::startFirstMission() {
    logInfo("首次游戏直接进入战斗");
    chooseFleet(FleetType::A);
    const StagePtr first = missions().at(0);
    // The argument is evaluated at once, so the loading screen is already up in this frame; only
    // the sending of the event waits for the next one.
    runner().Run(Next(StartStageMissionAction(StageType::Mission, first->id, first->subMode)));
}

template <class Panel>
Handle<Panel> T_Statues_MainMenu::loadPanel(std::string_view path, bool init) {
    // The node is named after the last part of the path: "UI/Common/UI_Dig_Common" gives
    // "UI_Dig_Common". Without a slash, rfind answers npos, and adding one wraps it to 0, so the
    // whole path is the name.
    const auto panel = UIIniter::Load<Panel>(path, std::string(path.substr(path.rfind('/') + 1)), {}, init);
    ownNodes_.emplace_back(panel->node());
    return panel;
}

// The order of the steps matters. offerStages fills the shell that createShell made, and
// offerUnfinishedWar sets its handlers on the panel that createPopUps stored in ui_wc. The
// broadcast comes last, when all the panels exist to hear it.
void T_Statues_MainMenu::InitMenu(const EvtParamPtr& params) {
    const Handle<Node> soundMgr =
        ownNodes_.emplace_back(Utils::LoadResAndInstantiate(named<"P/SoundMgr">(), "SoundMgr", {}));
    soundMgr->get<SoundMgr>()->Init();
    createShell();
    createPopUps();
    offerStages();
    if (ui->TipesCtrl && cameFromFinishedWar(params)) ui->TipesCtrl->Try2ShowTipes();
    offerUnfinishedWar();
    // The travelling parameters are passed on and on: the word is said once.
    if (params && params->erase(unfinishedWarDroppedKey))
        UICtrl_DamagedSave::Open(localText("Menu_UnfinishedLost"));
    broadcast({.name = Evts::MsgStr_UI_Try2ShowActivity});
}

void T_Statues_MainMenu::createShell() {
    const GameConfig& texts = *GameConfig::curr;
    const auto tributeSerivce = std::make_shared<TributeSerivce>();
    tributeSerivce->LoadShipInfoCfg(texts.BattleInfo);
    const auto battleShipService = std::make_shared<BattleShipService>(texts.BattleInfo);

    // Loaded without its initialisation, because the parts of the menu must first get their
    // services; Init follows once these are set.
    ui = loadPanel<UICtrl_MainMenu>(named<"UI/UI_MainMenu">(), false);
    ui->node().get<Canvas>()->worldCamera = Camera::main();
    ui->mUICtrl_Battle->SetSerivce(tributeSerivce, battleShipService);
    // The same service object goes to the battle panel and to this one, so both work on shared
    // state.
    ui->node().getInChildren<UICtrl_MainMenuPOI>()->SetSerivce(tributeSerivce);
    ui->mUICtrl_FeetUp->SetDomainAndCfg(std::make_shared<InStageSkillDomain>(
        texts.SkillProperties_Mssion_Player, texts.SkillClass, PlayerData::curr, Force::ForcePlayer));
    ui->Init();
}

void T_Statues_MainMenu::createPopUps() {
    loadPanel<UICtrl_ItemGet>(named<"UI/UI_ItemGet">());
    loadPanel<UICtrl_GuideTo>(named<"UI/UI_GuideTo">());
    // The one pop-up whose handle is kept, since its buttons are wired later. The others are
    // reached again only through their nodes in ownNodes_.
    ui_wc = loadPanel<UICtrl_WarContinue>(named<"UI/UI_WarContinue">());
    loadPanel<UICtrl_Activity>(named<"UI/UI_Activity">())->SetData(MainCfg::instance->activity);
    loadPanel<UICtrl_ShopAD>(named<"UI/UI_ShopAD">());
    loadPanel<UICtrl_SkillSelectorMainMenu>(named<"UI/UI_SkillSelectorMenu">());
    loadPanel<UICtrl_Dig_Common>(named<"UI/Common/UI_Dig_Common">());
}

void T_Statues_MainMenu::offerStages() {
    GameStageMgr& catalogue = *GameStageMgr::curr;
    // The catalogue takes in the player's progress before the lists below are fetched from it for
    // the cards.
    catalogue.ReflushMissionFinished(PlayerData::curr->finishedMission, PlayerData::curr->currStageNo);
    catalogue.TryReflushMissionByData();

    ui->SetMissionData(missions(), std::bind_front(&T_Statues_MainMenu::StartStageMission, this));
    // Only the first survival stage is offered. With none in the catalogue, at() throws and the
    // entry to the menu fails.
    ui->SetSurviveStageData(catalogue.GetStageDAOs(StageType::Survival).at(0),
                            std::bind_front(&T_Statues_MainMenu::StartSurviveStageMission, this));
}

void T_Statues_MainMenu::offerUnfinishedWar() {
    ui_wc->mEvtOnClickOk = [this] {
        ui_wc->Show(false);
        // Stage numbers count from one and the list from zero, so a stored 3 picks the mission at
        // index 2. The number is read at the click, not when the handler is set. A stored 0 would
        // wrap to a huge index, which at() rejects with an exception.
        const StagePtr unfinished = missions().at(std::size_t(PlayerData::curr->wartemp_stageNo) - 1);
        // The stored war is left untouched here, unlike on closing. The empty handle stands in for
        // the clicked card, which the handler ignores.
        StartStageMission({}, unfinished->id, unfinished);
    };
    ui_wc->mEvtOnClickClose = [this] {
        ui_wc->Show(false);
        // Cleared before saving, so that the save holds the record without the dropped war.
        PlayerData::curr->ClearWarTemp();
        PlayerData::curr->Save();
    };
    if (PlayerData::curr->hadNofinishWar) ui_wc->Show(true);
}

void T_Statues_MainMenu::StartStageMission(Handle<Node>, const std::string& stageId, const StagePtr& stage) {
    T_FsmMgr::instance->SendEvt(StartStageMissionAction(StageType::Mission, stageId, stage->subMode));
}

void T_Statues_MainMenu::StartSurviveStageMission(Handle<Node>, const std::string& stageId,
                                                  const StagePtr& stage) {
    T_FsmMgr::instance->SendEvt(StartStageMissionAction(StageType::Survival, stageId, stage->subMode));
}

FsmMsg<FsmEvt> T_Statues_MainMenu::StartStageMissionAction(StageType type, const std::string& stageId,
                                                           const std::string& subModeName) {
    logInfo("StartStageMissionAction({0},{1},{2})", type, FsmEnumStatus::MainMenu, subModeName);
    // The parameters come from the loading screen step and travel with the event to the next
    // state; the sub-mode is added to them here.
    const EvtParamPtr params = showLoadingScreen(type, stageId);
    params->Put("subModeName", subModeName);

    if (type != StageType::Mission && type != StageType::Survival) fail("未知关卡类型:{0}", type);
    return {type == StageType::Survival ? FsmEvt::SurviveStageStart : FsmEvt::StageStart, params};
}

void T_Statues_MainMenu::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        // A verified reward is counted first and then falls through, so the new count is part of
        // the save. The purchase events only save.
        case Evts::Show_R_AD_OnRewardVerify: countAdvert(); [[fallthrough]];
        case Evts::IAP_PayStart:
        case Evts::IAP_PaySuccess:
        case Evts::IAP_PayFail:
        case Evts::IAP_PayCannel:
        case Evts::IAP_Paying: GameCtrl::SaveGame2Cloud(0); break;
        default: break;
    }
}

void T_Statues_MainMenu::OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) {
    SoundMgr::Clear();
    // The list is emptied before the first node is destroyed, so the next entry starts with none
    // left over. A node that has already gone leaves an empty handle, which is skipped.
    for (const Handle<Node>& node : std::exchange(ownNodes_, {})) {
        if (node) node->destroy();
    }
    reportExit();
    detachPanels(&UIIniter::clearEvtListenerOnFsmChange);
    EventBus::instance->RemoveEvtListenerAtAllTopic(this);
    // Comes last, because assets used by the menu's nodes can only count as unused once those
    // nodes are destroyed.
    Assets::releaseUnused();
}

}  // namespace starwake
