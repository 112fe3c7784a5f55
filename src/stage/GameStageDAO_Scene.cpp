// Building a stage's scene, one task after another, and taking it down again.

#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/Shields.h"
#include "data/config/MainCfg.h"
#include "framework/fsm/Loader.h"
#include "framework/pool/ObjPool.h"
#include "framework/scenery/BGMgr.h"
#include "framework/ui/UIIniter.h"
#include "stage/GameStageDAO.h"
#include "stage/StagePanels.h"
#include "stage/objects/Egg.h"
#include "weapons/bullets/ContainerZD.h"
#include "weapons/bullets/HitEffects.h"
#include "weapons/bullets/LineAttack.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {

namespace {

// Builds a stage's scene as a chain of coroutine tasks on a loader, and later takes it apart.
// `InitService` must supply the domains first, and the waves and ship templates must be loaded,
// because the tasks read them. `CreateObjs` then queues the tasks in the order in which they feed
// each other: the fleets decide which templates the pool copies, and the last steps initialise
// triggers, panels and objects. What is passed to `RegStageObject` or `RegStageUI` gathers in
// `tempData`, which `Reset` walks to destroy it before emptying the lists.
constexpr int skyCount = 3;

/// Enough copies for a whole stage, so that no ship is made in the middle of the war.
int poolSizeOf(const Node& shipTemplate) {
    // This test comes before the ship type, so a boss of type `M` gets 1 copy and not 200.
    if (shipTemplate.get<ShipMover_Leader_Player>() || shipTemplate.get<IBoss>()) return 1;
    switch (shipTemplate.get<GunShipCtrl>()->shipType) {
        case ShipType::M: return 200;
        case ShipType::S: return 600;
        default: return 10;
    }
}

template <class T>
void destroyAll() {
    for (const Handle<T>& component : Scene::findAll<T>(Inactive::Include)) component->node().destroy();
}

}  // namespace

void GameStageDAO::InitService(std::shared_ptr<InStageSkillDomain> computerSkills,
                               std::shared_ptr<InStageSkillDomain> playerSkills,
                               std::shared_ptr<InStageItemDomain> items,
                               std::shared_ptr<InStageShipDomain> ships,
                               std::shared_ptr<InStageSkyBoxDomain> sky,
                               const std::vector<Handle<Node>>& managers) {
    skillDomain_Computer = std::move(computerSkills);
    skillDomain_Player = std::move(playerSkills);
    mInStageItemDomain = std::move(items);
    mInStageShipDomain = std::move(ships);
    mInStageSkyBoxDomain = std::move(sky);
    RegStageObject(managers);
    // The parameter `sky` has been moved from and is empty by now, so the member is used.
    RegStageObject(mInStageSkyBoxDomain->InitMgr());
}

// A registered node is destroyed by `Reset`, and if it is active when `AfterInit_S2` runs, its
// `Initable` components are initialised there. The list takes duplicates: a pooled ship comes in
// through `FinishInitPool` and again when its fleet starts, which `destroyOwnedObjects` allows
// for.
void GameStageDAO::RegStageObject(Handle<Node> object) {
    tempData.mAllStageObjs.push_back(object);
}

void GameStageDAO::RegStageObject(const std::vector<Handle<Node>>& objects) {
    for (const Handle<Node>& object : objects) RegStageObject(object);
}

void GameStageDAO::RegStageObject(const std::vector<Handle<GunShipCtrl>>& ships) {
    for (const Handle<GunShipCtrl>& ship : ships) RegStageObject(ship->node());
}

void GameStageDAO::RegStageUI(Handle<UIIniter> panel) {
    tempData.mAllUIObjs.push_back(panel);
}

void GameStageDAO::CreateObjs(Handle<ObjPool> warPool, Handle<Loader> loader) {
    pool = warPool;
    containerZD = Scene::find<ContainerZD>();
    targetCtrl = Scene::find<UnitRegiterMgr>();
    shotER = Scene::findAll<SkillTiggerMgr>();

    const auto queue = [&](Routine (GameStageDAO::*task)()) {
        // The bound `shared_from_this()` keeps the stage alive while the loader holds the task, so
        // a `shared_ptr` must already own the stage.
        loader->AddTask(std::bind(task, shared_from_this()));
    };
    queue(&GameStageDAO::CreateScene);
    queue(&GameStageDAO::CreateWavesFleet);
    queue(&GameStageDAO::CreatePool);
    // Called between the two so that any task the pool adds to the loader stands after
    // `CreatePool`, which fills `unitCfg`, and before `FinishInitPool`, which collects the pool's
    // objects.
    pool->Init(loader);
    queue(&GameStageDAO::FinishInitPool);
    queue(&GameStageDAO::AfterInit_S1);
    queue(&GameStageDAO::AfterInit_S2);
    queue(&GameStageDAO::AfterInit_PlayerShips);
}

Routine GameStageDAO::CreateScene() {
    mInStageSkyBoxDomain->SetSkyBox(formatText("Nebula_Skybox_0{0}", Random::range(1, skyCount + 1)));
    RegStageObject(mInStageSkyBoxDomain->SetBG(mBGResName));
    co_await nextFrame();
}

Routine GameStageDAO::CreateWavesFleet() {
    logInfo("CreateWavesFleet....");
    // The loop walks a copy because it suspends after each wave, and a change to `mWaves` in the
    // meantime would break its iterators. The copied pointers still lead to the same waves.
    for (const WavePtr& wave : std::vector(mWaves)) {
        CreateShipData request;
        request.Ships = wave->mEnemyShip;
        request.LoadedRes = tempData.mAllStageSrcObjs;
        request.Force = Force::ForceComputer;
        request.FleetFormationType = FleetFormationType::Debunching;
        request.param = emenyFormatMax;
        wave->waveShipCfgs = mInStageShipDomain->CreateFleet(request);
        co_await nextFrame();
    }
}

Routine GameStageDAO::CreatePool() {
    logInfo("CreatePool...");
    ShipTemplates used;
    toSrcArray(used, tempDataPlayer.PlayerShipCfgs);
    for (const WavePtr& wave : mWaves) toSrcArray(used, wave->waveShipCfgs);
    pool->unitCfg = ToPoolCfgs(used);
    co_await nextFrame();
}

// Keeps one entry per template name, so three slots of the same ship add one template. `slot.src`
// is read unchecked and must be set.
void GameStageDAO::toSrcArray(ShipTemplates& templates, const std::vector<ShipCfg>& slots) {
    for (const ShipCfg& slot : slots) {
        if (!templates.contains(slot.src->name())) templates.add(slot.src->name(), slot.src);
    }
}

std::vector<PoolCfg> GameStageDAO::ToPoolCfgs(const ShipTemplates& templates) {
    std::vector<PoolCfg> entries;
    for (const auto& [templateName, source] : templates) {
        entries.push_back({source->get<GunShipCtrl>(), poolSizeOf(*source)});
    }
    return entries;
}

Routine GameStageDAO::FinishInitPool() {
    RegStageObject(pool->GetAllObjs());
    co_await nextFrame();
}

Routine GameStageDAO::AfterInit_S1() {
    logInfo("AfterInit_S1...");
    // The bonus grows from nothing: a step of 2 gives 0 in stage 1 and 6 in stage 4. `value_or`
    // lets a bonus that was set beforehand win.
    const float bonus = MainCfg::instance->mssionCfg.warEmeny.emenyPlusP * static_cast<float>(stageNo - 1);
    plusProperty4Enemy.hostHp = plusProperty4Enemy.hostHp.value_or(bonus);
    plusProperty4Enemy.hostAtk = plusProperty4Enemy.hostAtk.value_or(bonus);

    for (const Handle<SkillTiggerMgr>& trigger : shotER) {
        if (trigger->force == Force::ForceComputer) {
            SkillTiggerMgrAI = trigger;
            trigger->Init(skillDomain_Computer->mSkillInfo);
        } else if (trigger->force == Force::ForcePlayer) {
            SkillTiggerMgrPlayer = trigger;
            trigger->Init(skillDomain_Player->mSkillInfo);
        }
    }
    co_await nextFrame();
}

Routine GameStageDAO::AfterInit_S2() {
    logInfo("AfterInit_S2...");
    for (const Handle<UIIniter>& panel : std::vector(tempData.mAllUIObjs)) {
        panel->Init();
        if (const auto controls = panel.as<IStageControlPanel>()) {
            // `OnStartPanelHide` is handed over at this moment, so it has to be set before this
            // task runs.
            controls->SetCurrStage(shared_from_this(), OnStartPanelHide);
        }
        co_await nextFrame();
    }

    // All are collected first, because an `Init` may switch objects on or off.
    std::vector<Handle<Initable>> waiting;
    for (const Handle<Node>& object : tempData.mAllStageObjs) {
        if (object && object->activeInTree()) {
            std::ranges::copy(object->getAllInChildren<Initable>(), std::back_inserter(waiting));
        }
    }
    for (const Handle<Initable>& component : waiting) component->Init();
    co_await nextFrame();
}

Routine GameStageDAO::AfterInit_PlayerShips() {
    logInfo("AfterInit_PlayerShips...");
    broadcast({.name = Evts::MsgStr_UI_LockShip_Loaded, .data = Scene::findNode("Locker")});
    // Raised in the last task, since `AfterInit_S1` is what fills `SkillTiggerMgrPlayer` and
    // `SkillTiggerMgrAI`.
    OnStageInited(targetCtrl, SkillTiggerMgrPlayer, SkillTiggerMgrAI);
    co_await nextFrame();
}

// The stage's events lose their listeners first, so none of those hears of the teardown. Waves,
// levels and skill domains are dropped as well, so they must be supplied again before the next
// `CreateObjs`.
void GameStageDAO::Reset() {
    decided_ = false;
    OnStart.clear();
    OnSuccess.clear();
    OnFail.clear();
    OnExpGet.clear();
    OnLevelup.clear();
    OnStageTimePassOneSeconds.clear();
    OnStageInited.clear();
    OnWaveStart.clear();
    OnStartPanelHide = {};
    pool = {};

    destroyAll<GunShipCtrl>();
    destroyAll<ZdCtrl>();
    destroyAll<OnHitCtrl>();
    for (const Handle<Node>& marker : Scene::findTagged("TargetBox")) marker->destroy();
    if (const auto tips = Scene::find<IStageTips>(Inactive::Include)) {
        tips->OnMgrDestroy();
        tips.as<Component>()->node().destroy();
    }
    destroyAll<EggCtrl>();
    destroyAll<CuttingLightAni>();
    // Needs the lists in `tempData`, so it must run before they are emptied below.
    destroyOwnedObjects();
    if (const auto shields = ShieldGroupMgr::GetInstance()) shields->Clear();

    mWaves.clear();
    lvExp.clear();
    skillDomain_Computer.reset();
    skillDomain_Player.reset();
    tempData = {};
    tempDataPlayer = {};
    // Comes last, when the waves and template lists have let go of their handles.
    Assets::releaseUnused();
}

void GameStageDAO::destroyOwnedObjects() {
    for (const Handle<Node>& object : tempData.mAllStageObjs) {
        // Many registered ships were already destroyed by the calls in `Reset`, and a node may be
        // listed twice; both show up here as an empty handle or a doomed node.
        if (!object || object->isDoomed()) continue;
        // The bus must forget the node's handlers while they can still be fetched from it.
        EventBus::instance->RemoveEvtListenerAtAllTopic(object->getAll<IEvtHandle>());
        object->destroy();
    }
    for (const Handle<UIIniter>& panel : tempData.mAllUIObjs) {
        if (panel) panel->node().destroy();
    }
}

void GameStageDAO::ClearPool() {
    // Looks the pool up in the scene and not in `pool`, so it still works after `Reset` has
    // emptied that member.
    if (const auto scenePool = Scene::find<ObjPool>()) scenePool->DestroyAll();
}

}  // namespace starwake
