/*
 * Builds the state machine from the registered factories and the table of paths, then sends the
 * event that leaves `Zero`. From there, events sent through the manager move the game along the
 * table. The manager also listens on the global topic for the deletion of the account, which
 * decides whether quitting saves.
 */
#include "driver/T_FsmMgr.h"

#include "data/player/PlayerData.h"

namespace starwake {
namespace {

struct Path {
    FsmEnumStatus from;
    FsmEvt event;
    FsmEnumStatus to;
};

using enum FsmEnumStatus;
using enum FsmEvt;

// The same event can lead to different places, as the current state is part of the match:
// `StageFinish` goes from `Battle` to `BattleEstimate`, but from `Stage` to `StageEstimate`. Each
// estimate returns to `MainMenu`.
constexpr Path paths[] = {
    {Zero, toLoad, Load},
    {Load, LoadCfgFinish, Login},
    {Login, LoginSuccess, MainMenu},
    {MainMenu, StageStart, Stage},
    {MainMenu, SurviveStageStart, SurviveStage},
    {MainMenu, BattleStart, Battle},
    {Stage, StageFinish, StageEstimate},
    {SurviveStage, StageFinish, SurviveStageEstimate},
    {Battle, StageFinish, BattleEstimate},
    {SurviveStageEstimate, StageExit, MainMenu},
    {StageEstimate, StageExit, MainMenu},
    {BattleEstimate, StageExit, MainMenu},
};

const FrameHook resetting(FramePhase::Reset, 220, [] { T_FsmMgr::SaveOnExit = true; });

}  // namespace

REGISTER_COMPONENT(T_FsmMgr);

void T_FsmMgr::onCreate() {
    instance = this;
    listenOn(EventBus::GlobalTopic, this);
}

void T_FsmMgr::start() {
    for (const auto& [id, make] : stateFactories()) fsm.Bind(make(id, node()));
    for (const Path& path : paths) fsm.SetPath(path.from, path.to, path.event);
    run(StartGame());
}

// Waits a frame, so that the first state change comes after `start` has returned.
Routine T_FsmMgr::StartGame() {
    co_await nextFrame();
    SendEvt({toLoad, std::make_shared<EvtParam>()});
}

void T_FsmMgr::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::ClearAndDelAcc) SaveOnExit = false;
}

void T_FsmMgr::onQuit() {
    // A deleted account must not be written back, and before a player is loaded there is nothing
    // to save.
    if (SaveOnExit && PlayerData::curr) PlayerData::curr->Save();
}

}  // namespace starwake
