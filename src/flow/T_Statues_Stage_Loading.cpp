// The mission state's entry, its loading and its exit.

#include "combat/camera/MainCameraCtrl.h"
#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/units/GunShipCtrl.h"
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/services/ShipInfoServices.h"
#include "driver/T_FsmMgr.h"
#include "engine/audio/Audio.h"
#include "flow/StateSteps.h"
#include "flow/T_Statues_Stage.h"
#include "framework/fsm/Loader.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "framework/scenery/LightCtrl.h"
#include "framework/ui/Markers.h"
#include "stage/AnalysisMgr.h"
#include "stage/drops/DropObjMgr.h"
#include "stage/objects/Egg.h"
#include "stage/submodes/ISubMode.h"
#include "stage/timers/MissionTimers.h"
#include "ui_battle/controls/UICtrl_Scroll.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/UICtrl_EggBox.h"
#include "ui_battle/dialogs/UICtrl_EmenyInfoPanel.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "ui_battle/hud/UICtrl_Stage.h"
#include "ui_battle/overlays/ScreenMarkers.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

namespace {

// Carries a mission from the entry of its state to its exit. `OnEnter` starts `StartLoad`, which
// builds the pool, the stage, the domains and the screens over many frames and then queues the
// remaining steps as loader tasks. Those tasks hook the stage's events, launch the fleet and add
// the timers. Later steps read members that earlier ones set, so `stage`, the skill domains,
// `subModeMgr` and `playerLeaderShip` must be in place before their first use. `OnQuit` sends the
// report, closes the war and clears what the mission left in the state.
const StateBinding<T_Statues_Stage> binding(FsmEnumStatus::Stage);

constexpr int missionFrameRate = 60;
constexpr int bigShipsInFleet = 2;
constexpr Vec3 poolPosition{0, 10000, 0};
// The two roots lie 800 units apart on the z axis, on either side of the origin; the pool sits
// 10000 units above both.
constexpr Vec3 computerRootPosition{0, 0, -400};
constexpr Vec3 playerRootPosition{0, 0, 400};

/// The escorts start out dead; skills and rebirths bring them into the war.
void launchFlagshipAlone(const std::vector<Handle<GunShipCtrl>>& ships) {
    for (const Handle<GunShipCtrl>& ship : ships) {
        const bool isFlagship = ship->shipType == ShipType::FS;
        ship->node().setActive(isFlagship);
        if (isFlagship) ship->ResetCtrl();
    }
}

}  // namespace

// Only prepares the data and starts the loading: the war does not exist yet when this returns, and
// `StartLoad` goes on over the following frames.
GameState::FollowUp T_Statues_Stage::OnEnter(FsmEnumStatus, FsmEvt, EvtParamPtr, Machine&) {
    Assets::releaseUnused();
    LightCtrl::instance->CloseAll();
    listenOn(EventBus::GlobalTopic, this);
    reportChangeIn();
    SendStatusMsg_Start();
    // `resumeOrGiveUp` uses this to tell a failure while resuming, which ends only the mission,
    // from one in a fresh war, which is thrown on.
    resuming_ = PlayerData::curr->hadNofinishWar;
    // Must be copied before `Try2SetOldData`, which may replace both values with the snapshot's;
    // `giveUpUnfinishedWar` puts this pair back.
    chosenFleet_ = {PlayerData::curr->mFleetType, PlayerData::curr->mFleetFormationType};
    Try2SetOldData();
    // The counts and template names depend on the fleet type, so they are worked out after the
    // snapshot's fleet, if there is one, has taken its place.
    PlayerData::curr->mFleetCfg = GetPlayerFleetData();
    T_FsmMgr::instance->run(StartLoad());
    Time::setTargetFrameRate(missionFrameRate);
    return std::nullopt;
}

void T_Statues_Stage::OnQuit(FsmEnumStatus, FsmEvt, EvtParamPtr, Machine&) {
    // An unfinished war that could not be rebuilt may leave before its sub-mode exists.
    if (!subModeMgr) subModeMgr = NewSubModeByName("");
    // The sub-mode is handed `stage`, and the report reads both `stage` and `analysisMgr`, so the
    // two calls come before `closeWar`.
    subModeMgr->OnStatusQuit(stage);
    SendReport2Ser();
    closeWar();
    ReBorned = MainCfg::instance->mssionCfg.maxReBorned;
    // The member is already null while `onDestroy` runs, and the temporary keeps the object alive
    // until that call has returned.
    std::exchange(subModeMgr, nullptr)->onDestroy();
    bossShip = {};
    pendingExit_ = {};
    // Offers still waiting belong to this war; left in the queue, they would open in the next one.
    ShowSkillSelectorQueue.clear();
    // Left true, this would make `Try2ShowNextSelector` refuse the offers of the next war.
    offerOpen_ = false;
}

void T_Statues_Stage::OnIng(float now) {
    // While no war timer exists, as early in loading, the caller's time is passed on instead.
    WarState::OnIng(WarTimer::instance ? WarTimer::now() : now);
}

void T_Statues_Stage::SendStatusMsg_Start() {
    reportStatus(Evts::MsgStr_Status_Stage);
}

void T_Statues_Stage::SendStatusMsg_Success() {
    reportStageStarted();
}

void T_Statues_Stage::SendReport2Ser() const {
    broadcastGlobal({.name = Evts::MsgStr_PlayerMissionReport,
                     .dataObj_0 = stage->id,
                     .dataObj_1 = toJson(analysisMgr->damageType2Player)});
}

// The player's fleet

OrderedMap<std::string, int> T_Statues_Stage::GetPlayerFleetData() {
    const FleetType fleet = PlayerData::curr->mFleetType;
    // The two sizes are added without overflow and the sum is capped below. With sizes 6 and 4 and
    // a limit of 8, the fleet gets min(8, 10) = 8 ships of type M; the flagship and the two B
    // ships do not count against that limit.
    const int earned =
        addSaturating(FleetUtils::GetFeetSize(fleet), MainCfg::instance->GetInitFeetSize(fleet));
    return {{formatText("G2-FS-{0}", fleet), 1},
            {formatText("G2-B-{0}", fleet), bigShipsInFleet},
            {formatText("G2-M-{0}", fleet), std::min(MainCfg::instance->mssionCfg.maxFleetSize, earned)}};
}

// The enum's value is the index into the configured list. `at` throws for a type that the list
// does not cover, so a mismatch between enum and configuration shows up at once.
int T_Statues_Stage::GetHpByType4Player(FleetType fleet) {
    return MainCfg::instance->mssionCfg.warPlayer.fsHp.at(static_cast<int>(fleet));
}

float T_Statues_Stage::GetSpeedByType4Player(FleetType fleet) {
    return MainCfg::instance->mssionCfg.warPlayer.fsSpeed.at(static_cast<int>(fleet));
}

std::vector<ShipCfg> T_Statues_Stage::CreatePlayerFleet(const OrderedMap<std::string, int>& ships,
                                                        const ShipTemplates& templates,
                                                        FleetFormationType formation) const {
    CreateShipData request;
    request.Ships = ships;
    request.LoadedRes = templates;
    request.FleetFormationType = formation;
    return layOutPlayerFleet(std::move(request));
}

// Doubles as a check: an empty list goes to `fail` before anything is listed.
void T_Statues_Stage::PrintShipCfg(const std::vector<ShipCfg>& slots) {
    logInfo("PrintShipCfg....");
    if (slots.empty()) fail("playerShipCfgs is null!");
    for (const ShipCfg& slot : slots) logInfo("{0}", slot.ToString());
}

// `StartStage` hands this to `StartPlayer` as a callback. Escorts pass through unchanged; the
// flagship gets its life and speed from the configuration plus the bonuses that `LoadStage`
// stored.
void T_Statues_Stage::setFlagshipProperties(Handle<GunShipCtrl> ship, FleetType fleet) const {
    if (ship->shipType != ShipType::FS) return;
    const PlusPropertyFromPlayer& bonus = stage->tempDataPlayer.plusProperty4Player;
    ship->plusPropertyHP = bonus.hp;
    // The bonus is a share of the configured life, and the fraction is cut off: 1000 with a bonus
    // of 0.25 gives 1250.
    ship->Killable_->ResetHP(truncateToInt((1 + bonus.hp) * static_cast<float>(GetHpByType4Player(fleet))));

    ShipMover_Leader& leader = *stage->tempDataPlayer.playerLeaderShip;
    // Assigned, not added to, so a second call starts again from the configured speed and the
    // bonus does not pile up.
    leader.MoveSpeed = GetSpeedByType4Player(fleet);
    // The bonus counts only when the leader's mover sits on this very ship. A speed of 20 with a
    // bonus of 0.5 becomes 30.
    if (&leader.node() == &ship->node()) leader.MoveSpeed += leader.MoveSpeed * bonus.speed;
}

// Loading. Each heavy step takes a frame of its own, so that the loading screen keeps moving.

Routine T_Statues_Stage::StartLoad() {
    co_await resumeOrGiveUp(loadWar());
}

// `LoadStage` must come before `LoadUI`, because the screens are given the stage, the skill
// domains, the camera and the sub-mode's own screens. The fleet is laid out only after its
// resources are loaded.
Routine T_Statues_Stage::loadWar() {
    co_await nextFrame();
    mPoolMgr = InitObjPool();
    co_await nextFrame();
    co_await LoadStage();
    // Possible only now, since `LoadStage` creates both the stage and the sub-mode.
    stage->OnStartPanelHide = guarded(subModeMgr.get(), [this] { subModeMgr->OnStartPanelHide(); });
    co_await LoadUI();
    // The stick is one of the screens from `LoadUI`; called earlier, this would find none and do
    // nothing. Mode 0 is the one in which the stick follows.
    SetCtrlMode4Scroll(PlayerData::curr->ctrlMode == 0);
    co_await nextFrame();
    stage->LoadResByWaves();
    co_await nextFrame();
    stage->LoadResByFleetCfg();
    stage->RegStageObject(mPoolMgr->node());
    co_await nextFrame();

    // This shared pointer is held across the waits below, so the player data stays alive until the
    // fleet is laid out.
    const std::shared_ptr<PlayerData> player = stage->tempDataPlayer.mPlayerData;
    stage->tempDataPlayer.PlayerShipCfgs =
        CreatePlayerFleet(player->mFleetCfg, stage->tempData.mAllStageSrcObjs, player->mFleetFormationType);
    co_await nextFrame();

    stage->tempDataPlayer.PlayerFleetType = player->mFleetType;
    // The stage gets the loader first, so whatever it queues there stands ahead of the tasks added
    // below.
    stage->CreateObjs(mPoolMgr, loader());
    // The order matters. Events are hooked before the stage starts, so that its first ones are
    // heard, and the stored wave is set before the start as well. Skills, escorts and life follow
    // once the flagship exists. The drop step creates the magnet timer that `AddTimers` then
    // registers.
    for (const auto task : {&T_Statues_Stage::InitEvts, &T_Statues_Stage::Try2RestartOldWar,
                            &T_Statues_Stage::StartStage, &T_Statues_Stage::Try2RestartOldWar_OnStarted,
                            &T_Statues_Stage::Try2RestartOldWar_DropObjs, &T_Statues_Stage::AddTimers}) {
        // Each task has a guard of its own, because it runs from the loader and not inside the
        // guarded `loadWar`. The call through the member pointer is still virtual, so a derived
        // state's override is the one that runs.
        loader().AddTask([this, task] { return resumeOrGiveUp((this->*task)()); });
    }
    loader().StartActions();
}

Handle<ObjPool> T_Statues_Stage::InitObjPool() {
    const Handle<Node> pool =
        Utils::LoadResAndInstantiate(WarAssets::managerPath(GetStageTypePath(), WarAssets::poolManager),
                                     std::string(WarAssets::poolManager));
    pool->setPosition(poolPosition);
    return pool->get<ObjPool>();
}

// Builds the stage with its domains, managers and waves. The sub-mode comes last, because
// `OnStageLoaded` hands it the stage with all of this in place.
Routine T_Statues_Stage::LoadStage() {
    ReBorned = MainCfg::instance->mssionCfg.maxReBorned;
    openStage();
    co_await nextFrame();

    const FleetType fleet = PlayerData::curr->mFleetType;
    const UpdateFeet& factors = MainCfg::instance->updateFeet;
    // Stored as shares here and applied by `setFlagshipProperties` once the ships are made.
    stage->tempDataPlayer.plusProperty4Player.hp = GetPlusHP(fleet, factors.plusHP_k);
    stage->tempDataPlayer.plusProperty4Player.speed = GetPlusSpeed(fleet, factors.plusSpeed_k);
    plusProperty4PlayerExp = GetPlusExp(fleet, factors.plusExp_k);
    // Both skill domains must exist before `LoadUI`, which passes them to the control panel, the
    // stage display and the egg box.
    skillDomainP = CreateInStageSkillDomainP();
    co_await nextFrame();
    skillDomainE = CreateInStageSkillDomainE();
    co_await nextFrame();
    emenyShipInfoService = std::make_shared<EmenyShipInfoService>(GameConfig::curr->EmenyInfo);
    co_await nextFrame();
    inStageDropObjDomain = std::make_shared<InStageDropObjDomain>(GameConfig::curr->DropObj);
    co_await nextFrame();
    createDomains();
    co_await nextFrame();

    co_await LoadMgrObjs();
    // Looked up after the managers are added and before `InitWarMgr`, which needs the camera and
    // the listener.
    mMainCameraCtrl = Scene::find<MainCameraCtrl>();
    mAudioListener = Scene::find<AudioListener>();
    co_await shipDomain->InitWarMgr(keepManager(), mMainCameraCtrl->mCamera, mAudioListener);
    shipDomain->SetPos(computerRootPosition, playerRootPosition);
    co_await nextFrame();

    connectStage();
    InitStageLv();
    co_await nextFrame();
    loadWaveTable();
    co_await nextFrame();
    // An ordinary mission gets an empty sub-mode object and not null, so the later steps call it
    // without a check.
    subModeMgr = NewSubModeByName(evtParams->valueOr("subModeName").text());
    subModeMgr->OnStageLoaded(stage);
}

std::shared_ptr<InStageSkillDomain> T_Statues_Stage::CreateInStageSkillDomainP() {
    return createSkillDomain(GameConfig::curr->SkillProperties_Mssion_Player, Force::ForcePlayer);
}

std::shared_ptr<InStageSkillDomain> T_Statues_Stage::CreateInStageSkillDomainE() {
    return createSkillDomain(GameConfig::curr->SkillProperties_Mssion_Emeny, Force::ForceComputer);
}

void T_Statues_Stage::InitStageLv() {
    stage->InitCfg(PlayerData::curr, GameConfig::curr->LvInStage, "Cfg/LvInStage.csv");
}

std::shared_ptr<ISubMode> T_Statues_Stage::NewSubModeByName(const std::string& name) {
    logInfo("NewSubModeByName:{0}", name);
    return SubModeFactory::NewSubMode(name);
}

Handle<Node> T_Statues_Stage::addWarCtrl(std::string_view name) {
    return addManager(WarAssets::managerPath(GetStageTypePath(), name), std::string(name));
}

Routine T_Statues_Stage::LoadMgrObjs() {
    for (const std::string_view name : WarAssets::managers) {
        addWarCtrl(name);
        co_await nextFrame();
    }

    // The egg manager is made on a stage without eggs too; `noEgg` skips only the draw of a wave
    // and the objects for it.
    const Handle<EggMgr> eggs = addWarCtrl(WarAssets::eggManager)->get<EggMgr>();
    if (!stage->noEgg) {
        const EggParams& params = MainCfg::instance->mssionCfg.eggParams;
        const int waveNumber = Random::range(params.minWaveIdx, params.maxWaveIdx);
        std::ranges::copy(eggs->OnStageStart(waveNumber, 0, Vec3()), std::back_inserter(mgrObjs));
    }
    co_await nextFrame();
}

// Screens take two paths: panels are registered with the stage at once, while plain objects
// collect in `uiObjects` until `finishLoadingUI` hands them over together.
Routine T_Statues_Stage::LoadUI() {
    restartWaitingOverlay();
    // The assignment replaces the whole list, so nothing left from an earlier load is handed to
    // this stage.
    uiObjects = {Utils::LoadResAndInstantiate(named<"UI/HUD">(), "HUD")};
    co_await nextFrame();
    loadControlPanel(named<"UI/UI_MainBtns">());
    co_await nextFrame();
    stage->RegStageUI(
        UIIniter::Load<UICtrl_SkillSelector>(named<"UI/UI_SkillSelector">(), "UI_SkillSelector", {}, false));
    co_await nextFrame();
    loadStageHud(named<"UI/UI_Mission">());
    co_await nextFrame();

    mUICtrl_EmenyInfoPanel = UIIniter::Load<UICtrl_EmenyInfoPanel>(named<"UI/UI_NewEmenyShipInfo">(),
                                                                   "UI_NewEmenyShipInfo", {}, false);
    mUICtrl_EmenyInfoPanel->SetDataShips(emenyShipInfoService->GetAllShipInfo());
    stage->RegStageUI(mUICtrl_EmenyInfoPanel);
    co_await nextFrame();

    co_await loadOverlays();
    // Must come before `finishLoadingUI`, which empties the list; screens added later would never
    // reach the stage.
    std::ranges::copy(subModeMgr->LoadUI(), std::back_inserter(uiObjects));
    finishLoadingUI();
    co_await nextFrame();
}

void T_Statues_Stage::loadControlPanel(std::string_view path) {
    ui_skill = UIIniter::Load<UICtrl_Skill>(path, "UI_MainBtns", {}, false);
    ui_skill->skillDomain_Computer = skillDomainE;
    ui_skill->skillDomain_Player = skillDomainP;
    stage->RegStageUI(ui_skill);
}

void T_Statues_Stage::loadStageHud(std::string_view path) {
    const auto hud = UIIniter::Load<UICtrl_Stage>(path, "UI_Mission", {}, false);
    hud->SetStage(stage);
    hud->SetService(skillDomainP);
    // With this refit the life display is switched off; `addRefitShield` gives the same flagship
    // its shield once it exists.
    if (PlayerData::curr->hasRefit(GzType::Ship_SB)) hud->ShowHP(false);
    stage->RegStageUI(hud);
}

Routine T_Statues_Stage::loadOverlays() {
    const auto eggBox = UIIniter::Load<UICtrl_EggBox>(named<"UI/UI_EggBox">(), "UI_EggBox", {}, false);
    eggBox->Init(skillDomainP->mEggSkillList);
    // Kept because `Try2ShowNextSelector` holds offers back while this dialog's canvas is shown.
    eggBox_ = eggBox;
    stage->RegStageUI(eggBox);
    co_await nextFrame();

    const auto bars =
        UIIniter::Load<UICtrl_HUD_ShipPanel>(named<"UI/UI_HUD_ShipPanel">(), "UI_HUD_ShipPanel");
    // The bars use the battle camera, which `LoadStage` must have found by now.
    bars->node().get<Canvas>()->worldCamera = mMainCameraCtrl->mCamera;
    stage->RegStageUI(bars);
    co_await nextFrame();

    for (const std::string_view name : WarAssets::overlays) {
        uiObjects.push_back(Utils::LoadResAndInstantiate(WarAssets::overlayPath(name), std::string(name)));
        co_await nextFrame();
    }
    // The search must follow the loop that makes the overlays, and it takes in inactive objects,
    // so the marker is found even while it is switched off.
    lockShip = Scene::find<LockShip>(Inactive::Include);
    touchPoint = Scene::find<TouchPoint>();
    co_await nextFrame();
}

void T_Statues_Stage::finishLoadingUI() {
    // Uses `lockShip` directly, so `loadOverlays` must have run first.
    broadcast({.name = Evts::MsgStr_UI_LockShip_Loaded, .data = lockShip->node()});
    stage->RegStageObject(std::exchange(uiObjects, {}));
}

void T_Statues_Stage::SetCtrlMode4Scroll(bool follow) {
    // The control mode can change while the war still loads; the stick is told again once it exists.
    if (const auto stick = Scene::find<UICtrl_Scroll>()) stick->SetScrollFollow(follow);
}

// The loader's tasks

Routine T_Statues_Stage::InitEvts() {
    // Both screens are looked up in the scene, so this task depends on the screens having been
    // loaded before the loader started.
    uICtrl_SkillSelector = Scene::find<UICtrl_SkillSelector>();
    uICtrl_WinOrLose = Scene::find<UICtrl_WinOrLose>();
    stage->OnStart.add([this](GameStageDAO&) { onStageStarted(); });
    // The handlers capture this state and call its methods directly, so they count on it outliving
    // the stage's events.
    stage->OnLevelup.add([this](GameStageDAO&) { onStageLevelup(); });
    stage->OnWaveStart.add([this](GameStageDAO&, WaveDAO& wave) { onWaveStarted(wave); });
    stage->OnSuccess.add([this](GameStageDAO&) { onStageWon(); });
    stage->OnFail.add([this](GameStageDAO&) { onStageLost(); });
    stage->OnExpGet.add(
        [](GameStageDAO&, int, int, int needed, int held) { reportExperience(needed, held); });
    co_await nextFrame();
}

Routine T_Statues_Stage::StartStage() {
    InitDropObjMgr();
    co_await nextFrame();

    // Passed on as a callback, so that each ship can get its values while `StartPlayer` sets up
    // the fleet.
    const auto setProperties = [this](GameStageDAO&, Handle<GunShipCtrl> ship, FleetType fleet) {
        setFlagshipProperties(ship, fleet);
    };
    playerLeaderShip =
        stage->StartPlayer(stage->tempDataPlayer.PlayerShipCfgs, setProperties, launchFlagshipAlone);
    co_await nextFrame();

    mMainCameraCtrl->Init(playerLeaderShip);
    playerShip = playerLeaderShip->node().get<GunShipCtrl>();
    // Reads `playerShip`, which the line above has just set.
    InitZD_GZ();
    closeLoadingScreen();
    // The loading screen is closed by now, so the player can see what the sub-mode does here. The
    // stage starts only when this step has finished.
    co_await subModeMgr->OnStartLoaded(stage);
    stage->StartStage();
    co_await nextFrame();

    // Sent after the stage has started, so listeners can rely on a running war and an existing
    // flagship.
    SendStatusMsg_Success();
    broadcast({.name = Evts::MsgStr_StageInited});
    broadcast({.name = Evts::BGLookAt, .data = playerLeaderShip->node()});
}

void T_Statues_Stage::InitDropObjMgr() {
    Scene::find<DropObjMgr>()->Init(inStageDropObjDomain->GetWeightList(),
                                    MainCfg::instance->mssionCfg.dropGetSize);
}

// Reads `playerLeaderShip`, so it can run only after `StartStage`.
void T_Statues_Stage::createMagnetTimer() {
    mFsmStatusTimer_DropObjsCome = std::make_shared<FsmStatusTimer_DropObjsCome>(
        "Timer_DropObjsCome", "掉落物吸引", 1.0f, Scene::find<DropObjMgr>(), playerLeaderShip);
}

Routine T_Statues_Stage::AddTimers() {
    AddTimer(mFsmStatusTimer_DropObjsCome);
    AddTimer(std::make_shared<FsmStatusTimer_WaveStart>("Timer_Wave", "控制波进入的定时器", 5.0f, stage,
                                                        playerLeaderShip));
    AddTimer(std::make_shared<FsmStatusTimer_StagePerSecond>("Timer_StagePerSecond", "每秒执行的关卡定时任务",
                                                             1.0f, stage, playerLeaderShip));
    // The AI of both sides runs at an interval of 0.1 against the 1.0 of the timer above: ten
    // rounds for each of its ticks.
    AddTimer(std::make_shared<FsmStatusTimer_Emeny>("Timer_EmenyAI", "敌人AI", 0.1f,
                                                    firingSide(Force::ForceComputer)));
    AddTimer(std::make_shared<FsmStatusTimer_Player>("Timer_PlayerAI", "我方AI", 0.1f,
                                                     firingSide(Force::ForcePlayer)));
    co_await nextFrame();

    // The sub-mode's timers go in after the common ones. Mind the order of the last two arguments:
    // the computer's skills first, then the player's.
    for (auto& timer :
         subModeMgr->AddTimers(stage, playerLeaderShip, unitRegiterMgr, *skillDomainE, *skillDomainP)) {
        AddTimer(std::move(timer));
    }
    co_await nextFrame();
}

}  // namespace starwake
