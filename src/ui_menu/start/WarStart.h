#pragma once

#include "framework/Enums.h"
#include "framework/fsm/EvtParam.h"

namespace starwake {

/// Puts up the loading screen for a stage. Answers the current state's parameters, which now name that screen
/// and the stage.
EvtParamPtr showLoadingScreen(StageType type, const std::string& stageId);

}  // namespace starwake
