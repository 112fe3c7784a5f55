#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/WarCfg.h"

// How a stage reaches its panels, and the panels the state that runs the stage.
namespace starwake {

class GameStageDAO;

/// The control panel, which gets its stage when the stage initialises its panels.
class IStageControlPanel {
public:
    virtual ~IStageControlPanel() = default;
    virtual void SetCurrStage(std::shared_ptr<GameStageDAO> stage,
                              std::function<void()> onStartPanelHide) = 0;
};

/// The manager of the tips and warnings over the battlefield.
class IStageTips {
public:
    virtual ~IStageTips() = default;
    /// Called just before the stage destroys the manager.
    virtual void OnMgrDestroy() = 0;
    /// The temporary switch of the warnings about enemy fire.
    virtual void allowShoutWarnings(bool allowed) = 0;
};

NAMED_ENUM(SubModePanelType, SelectMode = 0, InfoMode = 1);

/// The panel that describes a sub-mode or lets the player pick some. It is shown and hidden like any panel.
class ISubModePanel {
public:
    std::function<void()> OnBtnOKEvt;

    virtual ~ISubModePanel() = default;
    virtual void SetData(std::shared_ptr<GameStageDAO> stage, SubModePanelType panelType,
                         std::vector<MssionByCfg> cfgs) = 0;
    /// The class names of the chosen sub-modes.
    virtual std::vector<std::string> GetSelectedItems() const = 0;
};

/// The mission or survival state, as the control panel's debug buttons see it.
class IWarState {
public:
    virtual ~IWarState() = default;
    /// Leaves the war after `len` seconds of scaled time.
    virtual void LeaveWar(float len, StageResult result, bool isDebug) = 0;
};

}  // namespace starwake
