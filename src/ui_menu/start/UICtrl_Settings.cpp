/*
 * Shows the current player's id and gates account deletion behind a toggle. The delete button's
 * `interactable` flag is the only state: `OnToggle` sets it, and `ExplainDel` reads it to decide
 * whether a hint is due.
 */
#include "ui_menu/start/UICtrl_Settings.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LocalizationManager.h"

namespace starwake {

void UICtrl_Settings::describe(Schema<UICtrl_Settings>& s) {
    s.base<UIIniter>();
    s.field("userID", &UICtrl_Settings::userID);
    s.field("btn_Del", &UICtrl_Settings::btn_Del);
    s.field("toggle_Agree", &UICtrl_Settings::toggle_Agree);
    s.method("OnToggle", &UICtrl_Settings::OnToggle);
    s.method("OnBtnDel", &UICtrl_Settings::OnBtnDel);
    s.method("ExplainDel", &UICtrl_Settings::ExplainDel);
}

REGISTER_COMPONENT(UICtrl_Settings);

void UICtrl_Settings::Show(bool isShow) {
    UIIniter::Show(isShow);
    // Read on hiding as well as showing, so a player must be loaded before either call.
    userID->setText(PlayerData::curr->userId);
}

void UICtrl_Settings::OnToggle() {
    btn_Del->interactable = toggle_Agree->isOn();
}

void UICtrl_Settings::OnBtnDel() {
    // Only announces the request; the deletion itself is left to whoever listens on the global
    // topic.
    broadcastGlobal({Evts::ClearAndDelAcc});
}

void UICtrl_Settings::ExplainDel() {
    if (!btn_Del->interactable)
        broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText("Settings_DeleteWait")});
}

}  // namespace starwake
