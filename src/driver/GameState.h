#pragma once

#include "framework/events/EventBus.h"
#include "framework/fsm/FSM.h"

namespace starwake {

class Loader;
class Runner;

NAMED_ENUM(FsmEnumStatus, Zero = 0, Load = 1, Login = 2, MainMenu = 3, Stage = 4, Battle = 5,
           SurviveStage = 6, StageEstimate = 7, SurviveStageEstimate = 8, BattleEstimate = 9);

NAMED_ENUM(FsmEvt, toLoad = 0, LoadCfgFinish = 1, LoginSuccess = 2, StageExit = 3, StageStart = 4,
           BattleStart = 5, SurviveStageStart = 6, StageFinish = 7);

using FSM_ZKT = FSM<FsmEnumStatus, FsmEvt>;

/// Broadcasts `ErrReport` for the host. `origin` stands where a stack trace would.
void reportError(std::string_view message, std::string_view origin);

/// The base of the game's states, with the reports that all of them make. A state's class name is the text
/// of those reports and so reaches the host: do not rename one. Each state binds itself in its source file:
///
///     const StateBinding<T_Statues_Login> binding(FsmEnumStatus::Login);
class GameState : public IFsmStatus<FsmEnumStatus, FsmEvt>, public IEvtHandle {
public:
    static constexpr int standardFrameRate = 60;

    using IFsmStatus::IFsmStatus;

    void OnErr(const std::exception& error) override;
    void OnEvt(RvmMsg& msg) override {}
    Handle<Node> GetObj() override { return rootObj; }

protected:
    /// Listens on the global topic, then reports the entry and the state's own status message there.
    void reportEntry(Evts status);
    /// Reports the exit and empties the default topic.
    void reportExit();

    // The single reports, for a state that needs them apart
    void reportChangeIn() const;
    static void reportStatus(Evts status);
    void reportChangeOut() const;

    // The root object's components
    Runner& runner() const;
    Loader& loader() const;

private:
    std::string className() const { return typeName(typeid(*this)); }
};

using StateFactory = std::shared_ptr<GameState> (*)(FsmEnumStatus, Handle<Node>);
/// What the driver makes its state objects with. The states depend on nearly everything, so it cannot
/// name their classes.
std::map<FsmEnumStatus, StateFactory>& stateFactories();

/// Declared at namespace scope, tells the driver which class stands for a state.
template <class State>
struct StateBinding {
    explicit StateBinding(FsmEnumStatus id) {
        stateFactories()[id] = [](FsmEnumStatus statsId, Handle<Node> rootObj) -> std::shared_ptr<GameState> {
            return std::make_shared<State>(statsId, rootObj);
        };
    }
};

}  // namespace starwake
