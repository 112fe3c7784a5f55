#include "stage/submodes/ISubMode.h"

#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "stage/submodes/Modifiers.h"
#include "stage/submodes/Mutations.h"
#include "weapons/bullets/ContainerZD.h"

namespace starwake {

namespace {

template <class Mode>
std::shared_ptr<ISubMode> make() {
    return std::make_shared<Mode>();
}

constexpr std::pair<std::string_view, std::shared_ptr<ISubMode> (*)()> subModeClasses[] = {
    {"ISubMode_DG_BY", make<ISubMode_DG_BY>},     {"SubMode_DG_1", make<SubMode_DG_1>},
    {"SubMode_DG_2", make<SubMode_DG_2>},         {"SubMode_DG_3", make<SubMode_DG_3>},
    {"SubMode_CQ_BZ", make<SubMode_CQ_BZ>},       {"SubMode_CQ_KB", make<SubMode_CQ_KB>},
    {"SubMode_CQ_LN", make<SubMode_CQ_LN>},       {"SubMode_CQ_YN", make<SubMode_CQ_YN>},
    {"Sub_ModeGroup_CQ", make<Sub_ModeGroup_CQ>}, {"SubMode_Empty", make<SubMode_Empty>},
};

}  // namespace

std::shared_ptr<ISubMode> SubModeFactory::NewSubMode(std::string_view name) {
    for (const auto& [className, create] : subModeClasses) {
        if (className == name) return create();
    }
    if (name.empty()) {
        logInfo("subMode is Empty");
    } else {
        logInfo("SubModeFactory.NewSubMode: {0} is not found.", name);
    }
    return make<SubMode_Empty>();
}

ISubMode::ISubMode(std::string className) : Name(std::move(className)) {
    logInfo("SubMode:{0}", Name);
}

Routine ISubMode::OnStartLoaded(StagePtr) {
    mShipIniter = Scene::find<ShipIniter>();
    co_await nextFrame();
    containerZD = Scene::find<ContainerZD>();
    co_await nextFrame();
    targetCtrl = Scene::find<UnitRegiterMgr>();
}

void ISubMode::OnStarted(StagePtr, Handle<ShipMover_Leader> leader) {
    playerLeaderShip = leader.as<ShipMover_Leader_Player>();
}

void ISub_ModeGroup::OnStageLoaded(StagePtr stage) {
    InitSubModeGroup();
    LogIfErr([&stage](ISubMode& mode) { mode.OnStageLoaded(stage); });
}

Routine ISub_ModeGroup::OnStartLoaded(StagePtr stage) {
    for (const auto& mode : modes) co_await mode->OnStartLoaded(stage);
}

void ISub_ModeGroup::OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) {
    for (const auto& mode : modes) mode->OnStarted(stage, leader);
}

TimerList ISub_ModeGroup::AddTimers(StagePtr stage, Handle<ShipMover_Leader> leader,
                                    Handle<UnitRegiterMgr> registry, InStageSkillDomain& enemySkills,
                                    InStageSkillDomain& playerSkills) {
    TimerList timers;
    for (const auto& mode : modes) {
        std::ranges::move(mode->AddTimers(stage, leader, registry, enemySkills, playerSkills),
                          std::back_inserter(timers));
    }
    return timers;
}

void ISub_ModeGroup::OnEvt(RvmMsg& msg) {
    for (const auto& mode : modes) mode->OnEvtGet(msg);
}

void ISub_ModeGroup::OnStatusQuit(StagePtr stage) {
    LogIfErr([&stage](ISubMode& mode) { mode.OnStatusQuit(stage); });
}

void ISub_ModeGroup::onDestroy() {
    LogIfErr(&ISubMode::onDestroy);
}

void ISub_ModeGroup::LogIfErr(const std::function<void(ISubMode&)>& hook) {
    for (const auto& mode : modes) {
        try {
            hook(*mode);
        } catch (const std::exception& error) {
            logError("{0}: {1}", mode->Name, error.what());
        }
    }
}

}  // namespace starwake
