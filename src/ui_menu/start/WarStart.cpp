/*
 * Creates the loading screen, subscribes it to the global topic before it is shown, and leaves it
 * with the stage in the current state's parameters.
 */
#include "ui_menu/start/WarStart.h"

#include "driver/T_FsmMgr.h"
#include "ui_menu/start/UICtrl_Loading.h"

namespace starwake {

EvtParamPtr showLoadingScreen(StageType type, const std::string& stageId) {
    const auto loading = UIIniter::Load<UICtrl_Loading>(named<"UI/UI_Loading">(), "UI_Loading");
    listenOn(EventBus::GlobalTopic, loading);

    const EvtParamPtr params = T_FsmMgr::instance->GetCurrStatusParam();
    // The key has the same text as `UICtrl_Login::Key_LoadingUI`.
    params->Put("uiLoading", loading);
    params->Put("stageType", type);
    params->Put("stageId", stageId);
    loading->Show(true);
    return params;
}

}  // namespace starwake
