#pragma once

#include "framework/ui/UIIniter.h"

namespace starwake {

class Text;

/// The title screen. It shows the login button that suits the platform and the channel, asks the platform
/// layer for a user id, and hands that id to the login state.
class UICtrl_Login : public UIIniter {
public:
    /// The key under which a state leaves its open loading screen in the travelling dictionary.
    static constexpr const char* Key_LoadingUI = "uiLoading";

    std::function<void(UICtrl_Login&, const std::string& userId)> mEvtOnClickLogin;

    std::array<Handle<Node>, 2> ageObjs;  // the badges for the ages 8 and 12
    Handle<Node> bg;                      // the planet
    float bgPlantAniTime = 720;           // seconds for each leg of its drift
    Handle<Node> shipBG;
    float bgShipAniTime = 240;
    Handle<Text> verTxt;
    Handle<Node> moreGameBtn;
    Handle<Node> Btn_Login;
    Handle<Node> Btn_SignWithApple;
    Handle<Node> Btn_taptap;
    Handle<Node> loadCloudSaveBtn;
    Handle<Node> btn_Del;
    Handle<Node> txt_login_new;
    Handle<Node> txt_login_conti;
    float LastClickTime_OnClickLogin = 0;  // real time

    static void describe(Schema<UICtrl_Login>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override {}
    void SetAgeLimit();

    void OnClickLogin(bool withLoaded);
    void OnClickPv();
    void OnClickUsr();
    void OnClickMore();
    void OnClickDelAcc();

    void start() override;

private:
    void chooseButtons();
};

}  // namespace starwake
