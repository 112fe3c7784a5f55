#include "driver/GameState.h"

namespace starwake {

/// Where the machine stands for the first frame. It starts here without entering, and never comes back.
class T_StatusZero : public GameState {
public:
    using GameState::GameState;

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override {
        logInfo("Evts.MsgStr_Status_Zero...");
        Time::setTargetFrameRate(standardFrameRate);
        return std::nullopt;
    }

    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override {}
};

static const StateBinding<T_StatusZero> binding(FsmEnumStatus::Zero);

}  // namespace starwake
