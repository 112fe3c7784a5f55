#pragma once

#include "driver/GameState.h"

namespace starwake {

class UICtrl_Loading;

/// The first state. Behind the loading screen it reads the player's switches, the configuration texts, the
/// language tables and the stage list, and then moves on to the login. It also hooks the log, so that from
/// then on every exception is reported to the host.
class T_Statues_Load : public GameState {
public:
    using GameState::GameState;
    ~T_Statues_Load() override;

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;

private:
    void loadConfiguration();
    void onLanguageReady();
    Routine StartGame();
    void ChkPoint(int point);

    void HandleLog(const LogEntry& entry);
    void unhookLog();

    Handle<UICtrl_Loading> ui;
    std::string lastLogMD5;
    std::optional<int> logHook_;
};

}  // namespace starwake
