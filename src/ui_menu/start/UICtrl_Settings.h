#pragma once

#include "framework/ui/UIIniter.h"

namespace starwake {

class Button;
class Text;
class Toggle;

/// Shows the player's user id, and offers to delete the account once the player has ticked the agreement.
class UICtrl_Settings : public UIIniter {
public:
    Handle<Text> userID;
    Handle<Button> btn_Del;
    Handle<Toggle> toggle_Agree;

    static void describe(Schema<UICtrl_Settings>& s);

    void OnEvt(RvmMsg& msg) override {}
    void Show(bool isShow) override;
    void OnToggle();
    void OnBtnDel();
    /// Said when the grey delete button is tapped: the agreement comes first.
    void ExplainDel();
};

}  // namespace starwake
