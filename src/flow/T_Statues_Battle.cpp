/*
 * Runs a battle from loading to victory or defeat. OnEnter clears what the last war left and
 * starts StartLoad, which builds the stage and its panels and then queues the remaining steps on
 * the loader. Once the war runs, OnEvt reacts to bus messages: a big ship's death brings on the
 * next one, and the death of the computer's boss wins. Wins and losses pass through the stage's
 * signals to onStageWon and onStageLost, where `outcome_` decides whether they still count.
 */
#include "flow/T_Statues_Battle.h"

#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/player/SaveBounds.h"
#include "data/services/ShipInfoServices.h"
#include "driver/T_FsmMgr.h"
#include "engine/audio/Audio.h"
#include "flow/SkillOffers.h"
#include "flow/StateSteps.h"
#include "flow/WarAssets.h"
#include "framework/camera/FreeCameraCtrl.h"
#include "framework/fsm/Loader.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "framework/scenery/BGMgr.h"
#include "framework/scenery/LightCtrl.h"
#include "stage/AnalysisMgr.h"
#include "stage/WarShips.h"
#include "stage/drops/DropObjMgr.h"
#include "stage/timers/BattleTimers.h"
#include "stage/timers/FsmStatusTimer_Loop.h"
#include "ui_battle/battle/UICtrl_BattleWarUI.h"
#include "ui_battle/overlays/HUD_DN.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

namespace {

namespace Ids = SkillIDTemplate;

const StateBinding<T_Statues_Battle> binding(FsmEnumStatus::Battle);

constexpr int battleFrameRate = 30;
// Upper limit for the fleet table, whatever the configuration asks for.
constexpr int mostMotherShips = 400;
constexpr float dropCatchSize = 1;
constexpr float unlockedShipBonus = 1;  // share of its life
/// Seconds after a revive in which a time-out is one that was sent before the countdown heard of it.
constexpr float staleTimeOutSeconds = 0.5f;

/// A big ship that every player has. It shares a fleet's hull upgrades, and brings its own skill.
struct DefaultShip {
    std::string_view name;
    FleetType fleet;
    // A reference, so the table copies no string and the id is read only when the skill is
    // granted.
    const std::string& skillId;
};

const DefaultShip defaultShips[] = {{"G2-B-0", FleetType::A, Ids::G2_JiGuangJuJi},
                                    {"G2-B-1", FleetType::B, Ids::G2_QijianZhuPao},
                                    {"G2-B-2", FleetType::C, Ids::G2_Daodan}};

// Matches by node name. Null means that the ship is not a default one, which setBigShipLife treats
// as an unlocked ship.
const DefaultShip* findDefaultShip(const GunShipCtrl& ship) {
    const auto found = std::ranges::find(defaultShips, ship.node().name(), &DefaultShip::name);
    return found == std::end(defaultShips) ? nullptr : found;
}

/// Counts ships by template name into a fleet table.
struct MergeCounter {
    OrderedMap<std::string, int>& mDic;

    // Repeated names add up: choosing the same ship twice gives one entry with a count of 2.
    void AddShip(const std::string& name, int count) const { mDic[name] += count; }
};

const BattleCfg& settings() {
    return MainCfg::instance->battleCfg;
}

// Sets full life to the base times one plus the bonus. A base of 1000 becomes 2000 for an unlocked
// ship, whose bonus is 1, and 1250 for a default ship whose fleet upgrades give 0.25. A ship
// missing from the configuration is logged and keeps its own life as the base.
void setBigShipLife(GunShipCtrl& ship) {
    const int* listed = settings().warPlayer.bShipHps.find(ship.node().name());
    if (!listed) logWarning("MainCfg.instance.battleCfg.warPlayer.bShipHps中找不到{0}", ship.node().name());
    const auto base = static_cast<float>(listed ? *listed : ship.Killable_->life);

    const DefaultShip* standard = findDefaultShip(ship);
    ship.plusPropertyHP = standard
                              ? WarState::GetPlusHP(standard->fleet, MainCfg::instance->updateFeet.plusHP_k)
                              : unlockedShipBonus;
    ship.Killable_->ResetHP(truncateToInt((ship.plusPropertyHP + 1) * base));
}

// Bosses are passed over, despite the name.
void ForceAllEmenyDead() {
    killComputerShips([](ShipType type) { return type != ShipType::Boss; });
}

}  // namespace

GameState::FollowUp T_Statues_Battle::OnEnter(FsmEnumStatus, FsmEvt, EvtParamPtr params, Machine&) {
    // These lists must be empty before GetPlayerFleetData and setUpFleet append to them, or ships
    // of an earlier war would take turns in this one.
    bShipSX.clear();
    bShipSXObjs.clear();
    bShipSCObjs.clear();
    currShipSX = 0;
    outcome_ = Outcome::Fighting;
    revivedAt_.reset();
    analysisMgr = AnalysisMgr::startWar();
    LightCtrl::instance->CloseAll();
    reportEntry(Evts::MsgStr_Status_Battle);

    // Stored on the player because CreatePlayerFleet reads it from there later in the load.
    PlayerData::curr->mFleetCfg =
        GetPlayerFleetData(params->Get<std::vector<BattleShipWeaponInfo>>("selectedShips"));
    // The load goes on over many frames after OnEnter has returned, so the ships and panels do not
    // exist yet at this point.
    T_FsmMgr::instance->run(StartLoad());
    Time::setTargetFrameRate(battleFrameRate);
    return std::nullopt;
}

void T_Statues_Battle::OnQuit(FsmEnumStatus, FsmEvt, EvtParamPtr, Machine&) {
    closeWar();
}

// The player's fleet

OrderedMap<std::string, int> T_Statues_Battle::GetPlayerFleetData(
    const std::vector<BattleShipWeaponInfo>& selectedShips) {
    // Besides counting the ships, this appends the chosen names to `bShipSX`, which setUpFleet
    // needs to tell the player's big ships from the rest.
    OrderedMap<std::string, int> fleet;
    const MergeCounter counter{fleet};
    counter.AddShip("G2-FS-Player", 1);
    for (const BattleShipWeaponInfo& ship : selectedShips) {
        counter.AddShip(ship.shipName, 1);
        bShipSX.push_back(ship.shipName);
    }
    counter.AddShip("G2-M-A", std::min(MainCfg::instance->mssionCfg.maxFleetSize, mostMotherShips));
    return fleet;
}

// Needs the resources that the stage has loaded, so StartLoad calls it only after
// LoadResByFleetCfg.
std::vector<ShipCfg> T_Statues_Battle::CreatePlayerFleet(FleetFormationType formation) const {
    CreateShipData request;
    request.Ships = PlayerData::curr->mFleetCfg;
    request.LoadedRes = stage->tempData.mAllStageSrcObjs;
    request.FleetFormationType = formation;
    request.midPos = settings().warPlayer.initPlayerPos;
    return layOutPlayerFleet(std::move(request));
}

// StartStage hands this to StartPlayer as a callback. It fills `bShipSXObjs` with the chosen ships
// and `bShipSCObjs` with the big ships that have entered the fight. One big ship starts active;
// the others stay inactive, and without ResetCtrl, until Try2LetShipAwaken brings them in.
void T_Statues_Battle::setUpFleet(const std::vector<Handle<GunShipCtrl>>& ships) {
    for (const Handle<GunShipCtrl>& ship : ships) {
        const std::string& name = ship->node().name();
        const bool isBig = ship->shipType == ShipType::B;
        if (isBig) setBigShipLife(*ship);
        if (std::ranges::count(bShipSX, name) > 0) bShipSXObjs.push_back(ship);

        const bool waitsForTurn = isBig && name != bShipSX.at(currShipSX);
        ship->node().setActive(!waitsForTurn);
        // A waiting ship has its life set and is already listed above, so it can still be found
        // when its turn comes.
        if (waitsForTurn) continue;
        ship->ResetCtrl();
        if (isBig) bShipSCObjs.push_back(ship);
        // Mother-ships start dead: the reserve pays for each one that comes.
        if (const auto motherShip = ship.as<GunShipCtrl_BattleMShip>()) {
            motherShip->SetBattleMShipType(BattleMShipType::Huwei);
            ship->Killable_->forceDead(false);
        }
    }
    // Goes through all the chosen ships, so a default ship's skill is there from the start even
    // while the ship waits.
    for (const Handle<GunShipCtrl>& ship : bShipSXObjs) {
        if (const DefaultShip* standard = findDefaultShip(*ship))
            skillDomainP->GetNewSkill(standard->skillId, true);
    }
}

void T_Statues_Battle::grantStartingSkills() const {
    for (const std::string& id : {Ids::G1_QiShe, Ids::G1_QijianZhuPao}) skillDomainE->GetNewSkill(id, true);
    for (const std::string& id : {Ids::G2_QiShe, Ids::G2_Daodan, Ids::G2_QijianZhuPao})
        skillDomainP->GetNewSkill(id, true);

    const PlayerData& player = *PlayerData::curr;
    for (const std::string& id : player.GetSkillHad(ShipInfo::GetShipId(player.mFleetType))) {
        // These two skills are left out of a battle even if the player owns them.
        if (id == Ids::G1_WuRenJi || id == Ids::G2_WuRenJi) continue;
        // A skill that the battle's pool does not know is logged and skipped, so it does not stop
        // the others from being granted.
        if (skillDomainP->IsMy(id)) {
            skillDomainP->GetNewSkill(id, true);
        } else {
            logWarning("skillId={0}不存在于本战斗模式中", id);
        }
    }
}

// Loading

Routine T_Statues_Battle::StartLoad() {
    // The pool comes first, since the stage's objects are registered under it and created from it
    // below.
    mPoolMgr =
        Utils::LoadResAndInstantiate(WarAssets::managerPath(WarAssets::battleType, WarAssets::poolManager),
                                     std::string(WarAssets::poolManager))
            ->get<ObjPool>();
    co_await LoadStage();
    // Must follow LoadStage, because the war panel is given the stage and the player's skill
    // domain.
    co_await LoadUI();

    stage->LoadResByWaves();
    stage->LoadResByFleetCfg();
    stage->RegStageObject(mPoolMgr->node());
    stage->emenyFormatMax = settings().warEmeny.emenyFormatMax;
    stage->tempDataPlayer.PlayerShipCfgs = CreatePlayerFleet(FleetFormationType::RectangleBattle);
    stage->tempDataPlayer.PlayerFleetType = PlayerData::curr->mFleetType;
    stage->CreateObjs(mPoolMgr, loader());
    UnitRegiterMgr::instance->buffEnable = false;
    // The order matters: InitEvts has to subscribe before StartStage sets the stage going, and
    // AddTimers passes on the leader and the big ships that StartStage puts in place.
    for (const auto task : {&T_Statues_Battle::InitEvts, &T_Statues_Battle::StartStage,
                            &T_Statues_Battle::AddTimers, &T_Statues_Battle::AtLast}) {
        // Each task holds a plain pointer to this state, which must therefore outlive the loader's
        // queue.
        loader().AddTask(std::bind(task, this));
    }
    loader().StartActions();
}

Routine T_Statues_Battle::LoadStage() {
    openStage();
    skillDomainP = createSkillDomain(GameConfig::curr->SkillProperties_Battle_Player, Force::ForcePlayer);
    // The waits between heavy steps give frames back, so that the load does not block the display
    // in one long stretch.
    co_await nextFrame();
    skillDomainE = createSkillDomain(GameConfig::curr->SkillProperties_Battle_Emeny, Force::ForceComputer);
    co_await nextFrame();

    createDomains();
    skyBoxDomain->BG_Asteroid = false;
    addManagers();
    // Looked up after addManagers, which brings in the battle's camera. InitWarMgr below needs
    // both the camera and the listener.
    mFreeCameraCtrl = Scene::find<FreeCameraCtrl>();
    mAudioListener = Scene::find<AudioListener>();
    co_await shipDomain->InitWarMgr(keepManager(), mFreeCameraCtrl->mCamera, mAudioListener);

    shipDomain->SetPos(Vec3(0), Vec3(0));
    connectStage();
    stage->InitCfg(PlayerData::curr, GameConfig::curr->LvInStage, "Cfg/LvInStage.csv");
    loadWaveTable();
    co_await nextFrame();
}

void T_Statues_Battle::addManagers() {
    const auto add = [this](std::string_view name) {
        return addManager(WarAssets::managerPath(WarAssets::battleType, name), std::string(name));
    };
    add(WarAssets::battleMid);
    add(WarAssets::battleCamera)->setPosition(settings().warPlayer.cameraInitPos);
    mDropObjMgr = add(WarAssets::battleDrops)->get<DropBoxMgr_Battle>();
}

Routine T_Statues_Battle::LoadUI() {
    restartWaitingOverlay();
    const Handle<Node> hud = Utils::LoadResAndInstantiate(named<"UI/HUD_Battle">(), "HUD_Battle");
    hud->get<HUD_DN_Battle>()->isPlayerShow = false;
    co_await nextFrame();
    uICtrl_SkillSelector =
        UIIniter::Load<UICtrl_SkillSelector>(named<"UI/UI_SkillSelector">(), "UI_SkillSelector", {}, false);
    co_await nextFrame();
    uICtrl_BattleWarUI = UIIniter::Load<UICtrl_BattleWarUI>(named<"UI/UI_Battle">(), "UI_Battle", {}, false);
    uICtrl_BattleWarUI->SetData(stage);
    uICtrl_BattleWarUI->SetService(skillDomainP);
    co_await nextFrame();

    stage->RegStageObject(hud);
    stage->RegStageUI(uICtrl_SkillSelector);
    stage->RegStageUI(uICtrl_BattleWarUI);
}

Routine T_Statues_Battle::InitEvts() {
    // Waits for the stage's start, so the time spent loading is not counted by the war's clock.
    stage->OnStart.add([this](GameStageDAO&) {
        grantStartingSkills();
        WarTimer::instance->Reset();
    });
    stage->OnLevelup.add(
        [](GameStageDAO& raised) { logInfo("恭喜升级到:{0}", raised.tempDataPlayer.CurrLv); });
    stage->OnExpGet.add(
        [](GameStageDAO&, int, int, int needed, int held) { reportExperience(needed, held); });
    stage->OnSuccess.add([this](GameStageDAO&) { onStageWon(); });
    stage->OnFail.add([this](GameStageDAO&) { onStageLost(); });
    co_await nextFrame();
}

Routine T_Statues_Battle::StartStage() {
    mDropObjMgr->Init({}, dropCatchSize);
    // setUpFleet has to run within this call, because `bShipSXObjs` is read a few lines further
    // down.
    playerLeaderShip = stage->StartPlayer(stage->tempDataPlayer.PlayerShipCfgs, {},
                                          std::bind_front(&T_Statues_Battle::setUpFleet, this));
    playerShip = playerLeaderShip->node().get<GunShipCtrl>();
    closeLoadingScreen();
    stage->StartStage();

    uICtrl_BattleWarUI->SetShips(bShipSXObjs);
    // Only announces the ship. setUpFleet has already activated it, so Try2LetShipAwaken is not
    // needed for the first turn.
    LetShipAwaken(bShipSXObjs.at(currShipSX));
    reportStageStarted();
    broadcast({.name = Evts::MsgStr_StageInited});
    co_await nextFrame();
}

Routine T_Statues_Battle::AddTimers() {
    const int reserve = evtParams->Get<int>("mShipCount");
    const int seconds = evtParams->Get<int>("seconds");
    uICtrl_BattleWarUI->SetBattleTimeLen(seconds);

    // The third argument is the interval in seconds. Reinforcements and the battle clock run at
    // 1.0 and the two firing timers at 0.1, ten times as often.
    AddTimer(std::make_shared<FsmStatusTimer_Loop>("FsmStatusTimer_Loop", "不断补充兵力的定时器", 1.0f, stage,
                                                   reserve, settings().MaxAtWarMShipCount, bShipSXObjs));
    AddTimer(std::make_shared<FsmStatusTimer_BattlePerSecond>(
        "Timer_BattlePerSecond", "每秒执行的关卡定时任务", 1.0f, stage, aiSkillMgr, seconds));
    AddTimer(std::make_shared<FsmStatusTimer_Battle_Emeny>("Timer_EmenyAI", "敌人AI", 0.1f,
                                                           firingSide(Force::ForceComputer)));
    AddTimer(std::make_shared<FsmStatusTimer_Battle_Player>("Timer_PlayerAI", "我方AI", 0.1f,
                                                            firingSide(Force::ForcePlayer)));
    // Has to be created as a shared_ptr, since the timer calls shared_from_this when it opens the
    // picker.
    AddTimer(std::make_shared<FsmStatusTimer_SkillGet>(
        "Timer_Skill", "技能获取定时器", settings().warPlayer.getSkillCD, stage, uICtrl_SkillSelector));
    AddTimer(std::make_shared<FsmStatusTimer_BattleDropObjsCome>(
        "FsmStatusTimer_BattleDropObjsCome", "自动拾取", 3.0f, mDropObjMgr, playerLeaderShip));
    co_await nextFrame();
}

Routine T_Statues_Battle::AtLast() {
    // The registry raises this only while buffs are on, and a battle switches them off.
    unitRegiterMgr->OnFixedUpdateEvt = [registry = unitRegiterMgr] {
        for (const Force side : {Force::ForcePlayer, Force::ForceComputer}) {
            // Loops over a copy, because OnShipDead may change the registry's list of live ships.
            for (const Handle<GunShipCtrl>& ship : ShipList(registry->GetLiveShips(side))) {
                if (ship->shipType == ShipType::M && ship->IsDead()) registry->OnShipDead(ship);
            }
        }
    };
    broadcastGlobal({.name = Evts::MsgStr_Status_Battle_Success});
    co_await nextFrame();
}

// The war

void T_Statues_Battle::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_Dead:
            if (const Handle<GunShipCtrl> ship = UnitRegiterMgr::unitOf(msg.data)) {
                // Every death goes through both calls. The first reacts to big ships and the
                // second to the computer's boss, so at most one of them acts on a given ship.
                NextPlayerShipFS(ship);
                Try2Win(ship);
            }
            break;
        case Evts::MsgStr_Player_Reborn: onRevived(); break;
        case Evts::MsgStr_Game_GoOn: Time::setScale(1); break;
        case Evts::MsgStr_Game_Pause: Time::setScale(0); break;
        case Evts::MsgStr_DropObj_Catch: DropObjCatch(msg.dataObj.as<DropInfo>()); break;
        case Evts::MsgStr_LetShipAwaken: Try2LetShipAwaken(msg.intP1); break;
        // NextPlayerShipFS sends this when no big ship is left, so that defeat also travels over
        // the bus.
        case Evts::MsgStr_Battle_PlayerAllDead: stage->Fail(); break;
        case Evts::MsgStr_Battle_TimeOut:
            // The countdown repeats its message, so one that is ignored here does not cancel the
            // time limit.
            if (!hasJustRevived()) stage->Fail();
            break;
        default: break;
    }
    // The analysis gets every message, including those without a case above, and only after the
    // battle has reacted.
    analysisMgr->OnEvt(msg);
}

void T_Statues_Battle::DropObjCatch(const DropInfo& drop) const {
    // Only items go into the stage's account, but the catch of any drop is passed on to the
    // interface.
    if (drop.type == DropType::Item) stage->AddItem(drop.itemId, drop.count);
    broadcast(
        {.name = Evts::MsgStr_DropObj_Catch_UI, .dataObj_0 = &playerLeaderShip->node(), .dataObj_1 = drop});
}

// The big ships' turns

void T_Statues_Battle::NextPlayerShipFS(Handle<GunShipCtrl> ship) {
    if (ship->shipType != ShipType::B) return;
    const int next = GetFirstNoDead(bShipSXObjs);
    if (next < 0) {
        // Stores -1, meaning that no ship has the turn. Try2LetShipAwaken checks for it before it
        // hides the previous ship, and onRevived sets the index back to 0.
        currShipSX = next;
        broadcast({.name = Evts::MsgStr_Battle_PlayerAllDead});
        return;
    }
    Try2LetShipAwaken(next);
    KillAllEmenySShip();
}

// Searches from the front and returns an index: lives of 0, 350 and 500 give 1. The answer is -1
// if all are dead or the list is empty.
int T_Statues_Battle::GetFirstNoDead(const std::vector<Handle<GunShipCtrl>>& ships) {
    const auto living = std::ranges::find_if(
        ships, [](const Handle<GunShipCtrl>& ship) { return ship->Killable_->life > 0; });
    return living == ships.end() ? -1 : static_cast<int>(living - ships.begin());
}

// Gives the turn to the ship at this index, after a death or on request by message. A ship on its
// first entry is reset and noted as having fought; one that returns is only switched on again,
// without a reset.
void T_Statues_Battle::Try2LetShipAwaken(int index) {
    const Handle<GunShipCtrl> ship = bShipSXObjs.at(index);
    const bool hasFought = std::ranges::count(bShipSCObjs, ship) > 0;
    // A ship that has fought may return only while the registry still counts it as live. One that
    // has not fought yet skips this test.
    if (hasFought && !unitRegiterMgr->isLive(ship)) {
        fail("试图唤醒的飞船，没有死过，也没有上过场，name={0}", ship->node().name());
    }

    // The ship that had the turn is hidden before the index moves on. Nothing is hidden if no ship
    // had it or if the same ship is asked for again.
    if (currShipSX >= 0 && currShipSX != index) bShipSXObjs.at(currShipSX)->node().setActive(false);
    currShipSX = index;
    if (hasFought) {
        ship->node().setActive(true);
    } else {
        bShipSCObjs.push_back(ship);
        ship->ResetCtrl();
    }
    // Comes after `currShipSX` is set, because the announcement works out the following ship from
    // it.
    LetShipAwaken(ship);
}

// Changes no ship, but tells listeners which one has the turn and which stands next in the list.
// With three ships and index 1 it names the ship at 2; with index 2 there is none, so the second
// value is empty.
void T_Statues_Battle::LetShipAwaken(Handle<GunShipCtrl> ship) const {
    const int following = currShipSX + 1;
    broadcast({.name = Evts::MSgStr_Battle_CurrFSChange,
               .dataObj_0 = ship,
               .dataObj_1 = following < std::ssize(bShipSXObjs) ? Boxed(bShipSXObjs[following]) : Boxed()});
}

// Win, loss and revive

void T_Statues_Battle::Try2Win(Handle<GunShipCtrl> ship) const {
    if (ship->force == Force::ForceComputer && ship->shipType == ShipType::Boss) stage->Success();
}

// A win also overrules a loss that is still on screen: after a revive there would be no boss left to kill.
void T_Statues_Battle::onStageWon() {
    // Marks the win and checks for an earlier one in a single step, so a repeated signal cannot
    // raise the rank twice. From here on onStageLost ignores any loss.
    if (std::exchange(outcome_, Outcome::Won) == Outcome::Won) return;
    PlayerData::curr->battleRankLv = addUpTo(PlayerData::curr->battleRankLv, 1, SaveBounds::mostRank());
    // Saved at once, before the panel starts to leave the war.
    PlayerData::curr->Save();
    uICtrl_BattleWarUI->LeaveWar(UICtrl_BattleWarUI::leaveSeconds, StageResult::Win);
    ForceAllEmenyDead();
    playerLeaderShip->CloseCollision();
    // Stops reinforcements, skill offers and the countdown, which would otherwise run on while the
    // war closes.
    ClearTimer();
    broadcastGlobal({.name = Evts::MsgStr_BattleWin});
}

// The timers run on after a loss, and the countdown reports its end at every run.
void T_Statues_Battle::onStageLost() {
    // Lets only the first loss through, and none after a win.
    if (outcome_ != Outcome::Fighting) return;
    outcome_ = Outcome::Lost;
    uICtrl_BattleWarUI->LeaveWar(UICtrl_BattleWarUI::leaveSeconds, StageResult::Lose);
    broadcastGlobal({.name = Evts::MsgStr_BattleLose});
}

void T_Statues_Battle::onRevived() {
    // Only a lost war is reopened; a win stands even if a revive arrives afterwards.
    if (outcome_ == Outcome::Lost) {
        outcome_ = Outcome::Fighting;
        stage->GoOn();
    }
    // Starts the short span in which OnEvt disregards a time-out.
    revivedAt_ = WarTimer::now();
    // Turns begin again with the first ship, which also replaces the -1 left when all had died.
    currShipSX = 0;
    LetShipAwaken(bShipSXObjs.at(currShipSX));
    KillAllEmenySShip();
}

// False if there was no revive in this war. After a revive at 100.0, a time-out at 100.3 is
// disregarded, while one at 100.5 counts because the comparison is strict.
bool T_Statues_Battle::hasJustRevived() const {
    return revivedAt_ && WarTimer::now() - *revivedAt_ < staleTimeOutSeconds;
}

}  // namespace starwake
