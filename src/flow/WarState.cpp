/*
 * Carries the steps that the war states share between entering a war and leaving it. `openStage`
 * has to come first, because the later steps use the stage it stores without checking it. The
 * domains and managers gathered in this object go to the stage through `connectStage`, and the
 * stage hands back the registry and skill triggers that `firingSide` passes on. `closeWar` winds
 * it all up: it stops what still runs, clears the stage, drops the listeners, saves the player and
 * destroys the gathered managers.
 */
#include "flow/WarState.h"

#include "combat/formation/InStageShipDomain.h"
#include "combat/units/GunShipCtrl.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "driver/T_FsmMgr.h"
#include "flow/StateSteps.h"
#include "framework/audio/SoundMgr.h"
#include "framework/fsm/Loader.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/scenery/BGMgr.h"
#include "framework/util/Utils.h"
#include "stage/AnalysisMgr.h"
#include "stage/GameStageMgr.h"
#include "stage/WarShips.h"
#include "stage/drops/DropInfo.h"
#include "ui_menu/start/UICtrl_Loading.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

namespace {

constexpr int usualFrameRate = 60;

// With 5 upgrades held and a factor of 2, the share is 5 / 100 * 2 = 0.1. The cast comes before
// the division so that a whole count of 5 does not divide to 0.
float upgradeShare(ItemID upgrade, float factor) {
    return static_cast<float>(PlayerData::curr->GetItemCount(upgrade)) / 100 * factor;
}

}  // namespace

void WarState::openStage() {
    analysisMgr = AnalysisMgr::startWar();
    listenOn(EventBus::DefaultTopic, this);
    listenOn(EventBus::GlobalTopic, this);
    CtrlDefaultCamera(false);
    stage = GameStageMgr::curr->StartStageById(evtParams->Get<StageType>("stageType"),
                                               evtParams->Get<std::string>("stageId"));
    stage->Reset();
}

std::shared_ptr<InStageSkillDomain> WarState::createSkillDomain(const std::string& table, Force force) {
    return std::make_shared<InStageSkillDomain>(table, GameConfig::curr->SkillClass, PlayerData::curr, force);
}

void WarState::createDomains() {
    itemDomain = std::make_shared<InStageItemDomain>();
    shipDomain = std::make_shared<InStageShipDomain>();
    skyBoxDomain = std::make_shared<InStageSkyBoxDomain>();
}

Handle<Node> WarState::addManager(std::string_view path, std::string name) {
    return mgrObjs.emplace_back(Utils::LoadResAndInstantiate(path, std::move(name)));
}

std::function<void(Handle<Node>)> WarState::keepManager() {
    return [this](Handle<Node> manager) { mgrObjs.push_back(manager); };
}

void WarState::connectStage() {
    stage->InitService(skillDomainE, skillDomainP, itemDomain, shipDomain, skyBoxDomain, mgrObjs);
    // The three handles change only when the stage raises this event, and `closeWar` does not
    // reset them. `firingSide` therefore has to wait until the stage is built.
    stage->OnStageInited.add(guarded(this, [this](auto registry, auto playerTrigger, auto computerTrigger) {
        unitRegiterMgr = registry;
        playerSkillMgr = playerTrigger;
        aiSkillMgr = computerTrigger;
    }));
}

void WarState::loadWaveTable() const {
    if (Utils::isEditor()) {
        stage->LoadData("0", "Editor");
    } else {
        const std::string channel = PlatformFuncs::GetChannelFromP();
        stage->LoadData(PlatformFuncs::GetVerCodeFromP(), channel);
    }
}

// The request is taken by value, so the caller's copy keeps its own side and measures. A `Cycle`
// formation gets only `param`, and formations without a case keep both values that the caller set.
std::vector<ShipCfg> WarState::layOutPlayerFleet(CreateShipData request) const {
    logInfo("CreatePlayerFleet....");
    request.Force = Force::ForcePlayer;
    switch (request.FleetFormationType) {
        case FleetFormationType::Rectangle:
            request.param = 50.0f;
            request.param1 = 150.0f;
            break;
        case FleetFormationType::RectangleBattle:
            request.param = 800.0f;
            request.param1 = 700.0f;
            break;
        case FleetFormationType::Cycle: request.param = 170.0f; break;
        default: break;
    }
    return shipDomain->CreateFleet(request);
}

void WarState::closeLoadingScreen() const {
    if (const auto screen = evtParams->valueOr("uiLoading").as<Handle<UICtrl_Loading>>()) {
        // The screen leaves the bus before it is destroyed, so that no later event is sent to a
        // dead listener. Without a screen in the parameters nothing happens.
        EventBus::instance->RemoveEvtListenerAtAllTopic(screen);
        screen->node().destroy();
    }
}

void WarState::reportStageStarted() const {
    reportStatus(Evts::MsgStr_Status_Stage_Success);
    broadcastGlobal({.name = Evts::MsgStr_StageStart, .intP1 = stage->stageNo});
}

void WarState::reportExperience(int needed, int held) {
    broadcast(RvmMsg::ofInts(Evts::MsgStr_ExpChange, needed, held));
}

float WarState::GetPlusHP(FleetType fleet, float factor) {
    return upgradeShare(FleetUtils::FleetHpItem.at(static_cast<int>(fleet)), factor);
}

float WarState::GetPlusSpeed(FleetType fleet, float factor) {
    return upgradeShare(FleetUtils::FleetSpeedItem.at(static_cast<int>(fleet)), factor);
}

float WarState::GetPlusExp(FleetType fleet, float factor) {
    return upgradeShare(FleetUtils::FleetExpItem.at(static_cast<int>(fleet)), factor);
}

// Any force other than `ForcePlayer`, neutral ones included, gets the computer's skills and
// trigger. The leader is the player's for both sides.
FiringSide WarState::firingSide(Force force) const {
    const bool isPlayer = force == Force::ForcePlayer;
    const Force enemy = GunShipCtrl::GetEmenyForceByTargetForce(force);
    return {.stage = stage,
            .skills = isPlayer ? skillDomainP : skillDomainE,
            .own = force,
            .enemy = enemy,
            .enemyLayer = LayerMask::of(GunShipCtrl::GetShipLayerIdByForce(enemy)),
            .trigger = isPlayer ? playerSkillMgr : aiSkillMgr,
            .registry = unitRegiterMgr,
            .playerLeader = playerLeaderShip};
}

void WarState::KillAllEmenySShip() {
    killComputerShips([](ShipType type) { return type == ShipType::S; });
}

void WarState::closeWar() {
    Time::setTargetFrameRate(usualFrameRate);
    // The routines stop before the stage is cleared, so that none of them goes on working with a
    // war that is being taken down.
    T_FsmMgr::instance->stopAllRoutines();
    // The player can leave while the last loading tasks still run, and the next war needs the loader.
    loader().stopAllRoutines();
    loader().taskList.clear();
    loader().isTasking = false;
    SoundMgr::Clear();
    ClearTimer();
    stage->ClearPool();
    stage->Reset();

    reportExit();
    detachPanels([](const UIIniter& panel) { return panel.clearEvtListenerOnFsmChange; });
    // Undoes both `listenOn` calls of `openStage` at once.
    EventBus::instance->RemoveEvtListenerAtAllTopic(this);
    CtrlDefaultCamera(true);
    playerLeaderShip = {};
    // A war left while time stands still would otherwise hand a scale of 0 to the next screen,
    // where `FreeCameraCtrl`, for one, does nothing at that scale.
    Time::setScale(1);

    PlayerData& player = *PlayerData::curr;
    player.warCount = addUpTo(player.warCount, 1, SaveBounds::mostTimes);
    player.ClearTemp();
    player.ClearWarTemp();
    // Saving follows the count and both clearings, so that the save reflects them.
    player.Save();
    ClearMgrsObjs();
    Assets::releaseUnused();
}

void WarState::CtrlDefaultCamera(bool enabled) {
    // The node is looked up once and kept, so that turning it back on does not depend on finding a
    // node that is inactive by then.
    if (!defaultCamera_) defaultCamera_ = Scene::findNode("DefaultCamera");
    defaultCamera_->setActive(enabled);
}

void WarState::ClearMgrsObjs() {
    // The list is emptied before the first manager is destroyed, so nothing that runs meanwhile
    // can meet a half-cleared list, and a second call does nothing. Managers that are already gone
    // are skipped.
    for (const Handle<Node>& manager : std::exchange(mgrObjs, {})) {
        if (manager) manager->destroy();
    }
}

}  // namespace starwake
