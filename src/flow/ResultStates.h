#pragma once

#include "driver/GameState.h"
#include "framework/Enums.h"

namespace starwake {

class UICtrl_BattleFinish;
class UICtrl_ItemGet;
class UICtrl_StageFinish;
class UICtrl_SurviveStageFinish;

/// What the three result states share: they add the war's kills to the player's records, own the sounds and
/// screens of the result, and ask for a cloud save when they are left. The screens pay the rewards out.
class ResultState : public GameState {
public:
    using GameState::GameState;

    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnEvt(RvmMsg& msg) override;

protected:
    void beginEntry();
    void recordKills() const;
    void createSoundManager();
    /// Makes an initialised panel that goes when the state exits.
    template <class Panel>
    Handle<Panel> loadPanel(std::string_view path, std::string name);

private:
    std::vector<Handle<Node>> ownedObjects_;
};

/// The result of a mission: a win stores the stars and grants the stage's reward.
class T_Statues_StageEstimate : public ResultState {
public:
    using ResultState::ResultState;

    Handle<UICtrl_StageFinish> ui;
    Handle<UICtrl_ItemGet> ui_itemGet;

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    /// From 0 to 3.
    static int GetStars(int hp, int hpMax);

protected:
    virtual void OnWinOrLose(const EvtParam& results, StageResult result);
    /// Goes on to the menu in the next frame, without a screen.
    virtual void OnExitByPlayer();
    virtual void SendStatusMsg_Done();
};

/// The result of a survival war, whose records the war itself has stored.
class T_Statues_SurviveStageEstimate : public T_Statues_StageEstimate {
public:
    using T_Statues_StageEstimate::T_Statues_StageEstimate;

    Handle<UICtrl_SurviveStageFinish> uiSurFinish;

protected:
    void OnWinOrLose(const EvtParam& results, StageResult result) override;
};

/// The result of a battle. It always shows its screen, since leaving a battle counts as a loss.
class T_Statues_BattleEstimate : public ResultState {
public:
    using ResultState::ResultState;

    Handle<UICtrl_BattleFinish> ui;

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
};

}  // namespace starwake
