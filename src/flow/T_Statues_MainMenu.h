#pragma once

#include "driver/GameState.h"
#include "framework/Enums.h"

namespace starwake {

class GameStageDAO;
class UICtrl_MainMenu;
class UICtrl_WarContinue;

/// The state between wars. It builds the main menu afresh at each entry and starts missions and survival
/// stages; a player who has never fought goes straight on to the first mission.
class T_Statues_MainMenu : public GameState {
public:
    using GameState::GameState;

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnEvt(RvmMsg& msg) override;

    /// Puts up the loading screen and answers the event that starts the stage.
    FsmMsg<FsmEvt> StartStageMissionAction(StageType type, const std::string& stageId,
                                           const std::string& subModeName);

private:
    void startFirstMission();
    void InitMenu(const EvtParamPtr& params);
    void createShell();
    void createPopUps();
    void offerStages();
    void offerUnfinishedWar();
    // The click handlers of a mission's card and of the survival card.
    void StartStageMission(Handle<Node> card, const std::string& stageId,
                           const std::shared_ptr<GameStageDAO>& stage);
    void StartSurviveStageMission(Handle<Node> card, const std::string& stageId,
                                  const std::shared_ptr<GameStageDAO>& stage);

    /// Makes a panel that goes when the state is left.
    template <class Panel>
    Handle<Panel> loadPanel(std::string_view path, bool init = true);

    Handle<UICtrl_MainMenu> ui;
    Handle<UICtrl_WarContinue> ui_wc;
    std::vector<Handle<Node>> ownNodes_;
};

}  // namespace starwake
