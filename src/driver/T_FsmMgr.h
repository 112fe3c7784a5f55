#pragma once

#include "driver/GameState.h"

namespace starwake {

/// Drives the game's flow: it owns the state machine, ticks it, and saves the player when the application
/// quits. States and panels send their events through it, and the war states run their routines on it so
/// that they can stop them all at once.
class T_FsmMgr : public Component, public IEvtHandle {
public:
    static inline Handle<T_FsmMgr> instance;
    /// False for the rest of the run once the account is deleted.
    static inline bool SaveOnExit = true;

    /// The state changes inside this call. An event that has no path from the current state is ignored.
    void SendEvt(FsmMsg<FsmEvt> msg) { fsm.SendEvt(std::move(msg)); }
    /// The dictionary that travels from state to state; null before the first one is entered.
    EvtParamPtr GetCurrStatusParam() const { return fsm.GetCurrStatusEvtParams(); }
    FsmEnumStatus GetCurrStatus() const { return fsm.GetCurrStatus(); }
    /// Use `as<T>()` for a state's own class, or for an interface of it.
    Handle<GameState> GetCurrStatusObj() const { return fsm.GetCurrStatusObj().as<GameState>(); }

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return true; }

    void onCreate() override;
    void start() override;
    void update() override { fsm.OnUpdate(); }
    void onQuit() override;

private:
    Routine StartGame();

    FSM_ZKT fsm{FsmEnumStatus::Zero};
};

}  // namespace starwake
