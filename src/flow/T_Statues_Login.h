#pragma once

#include "driver/GameState.h"

namespace starwake {

class UICtrl_Login;

/// Shows the title screen and waits for it to bring a user id. Then it loads or creates that player, makes
/// the grants that are due at every load, tells the player what became of a save that was damaged, and
/// moves on to the main menu. By then the login manager has
/// already settled whether the local save or the cloud copy counts.
class T_Statues_Login : public GameState {
public:
    using GameState::GameState;

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;

    /// Presses the login button for a player who has logged in before. The title screen waits for a tap,
    /// so nothing runs this by default.
    Routine Try2AutoLogin();

private:
    void logIn(const std::string& userId);
    void enterMenu();

    Handle<UICtrl_Login> ui;
    Handle<Node> soundMgr;
};

}  // namespace starwake
