/*
 * Blocks the screen from the moment a request starts until an answer, a tap or a time-out ends the
 * wait. `OnEvt` sorts messages into `open` and `close`, and both go through `Show`, which keeps
 * the canvas, the pause messages, the sound and the tap delay in step. The canvas's enabled flag
 * is the record of whether it is shown.
 */
#include "ui_menu/start/UICtrl_Waiting.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "framework/config/GameProperty.h"
#include "framework/util/Utils.h"

namespace starwake {

void UICtrl_Waiting::describe(Schema<UICtrl_Waiting>& s) {
    s.base<UIIniter>();
    s.field("duration", &UICtrl_Waiting::duration);
    s.field("iOSDuration", &UICtrl_Waiting::iOSDuration);
    s.field("canCloseTime", &UICtrl_Waiting::canCloseTime);
    s.method("OnClick", &UICtrl_Waiting::OnClick);
}

REGISTER_COMPONENT(UICtrl_Waiting);

void UICtrl_Waiting::Init() {
    UIIniter::Init();
    logInfo("WaitingUI init...");
    listen();
    // Besides hiding the canvas, this sends the go-on message and sets the sound by the mute
    // setting.
    Show(false);
}

void UICtrl_Waiting::start() {
    UIIniter::start();
    listen();
}

void UICtrl_Waiting::listen() {
    listenOn(EventBus::GlobalTopic, this);
    listenOn(EventBus::DefaultTopic, this);
}

void UICtrl_Waiting::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        using enum Evts;
        case Login_Start:
        case Login_StartWithLoaded:
        case Show_R_AD_Start:
        case IAP_PayStart: open(msg.name); break;
        case MsgStr_ItemGeted:
        case MsgStr_ItemGetedArray:
        case LoginOK:
        case Load_R_AD_OnError:
        case Show_R_AD_OnViewRenderFail:
        case Show_R_AD_OnAdClose:
        case Show_R_AD_OnVideoError:
        case Show_R_AD_OnRewardVerify:
        case Show_R_AD_OnAdShowFailed:
        case IAP_PaySuccess:
        case IAP_PayFail:
        case IAP_PayCannel:
        case MsgStr_LoadingShow:
        case UI_MainMenu: close(msg.name); break;
        default: break;
    }
}

void UICtrl_Waiting::open(Evts cause) {
    logInfo("GetEvt={0}", cause);
    // A second request during a wait neither restarts the time-out nor pauses again.
    if (IsShow()) return;
    Show(true);
    // Started after `Show`, since `Show` stops the routine held in `timeOut_` and the new one must
    // not be stopped with it.
    timeOut_ = run(Timeouter(Utils::IsiPhone() ? iOSDuration : duration));
}

void UICtrl_Waiting::close(Evts cause) {
    // Many closing messages also arrive when nothing is waiting; without this test each would send
    // a go-on message.
    if (!IsShow()) return;
    logInfo("GetEvt={0}", cause);
    Show(false);
}

Routine UICtrl_Waiting::Timeouter(float seconds) {
    co_await waitRealSeconds(seconds);
    Show(false);
}

void UICtrl_Waiting::Show(bool isShow) {
    logInfo("Wait.Show={0}", isShow);
    stopRoutine(timeOut_);  // a time-out belongs to one showing
    node().get<Canvas>()->setEnabled(isShow);
    broadcast({isShow ? Evts::MsgStr_Game_Pause : Evts::MsgStr_Game_GoOn});
    // Shown at real time 100 with the default delay of 5, it ignores taps up to and including 105.
    et = isShow ? Time::real() + canCloseTime : 0;
    // Hiding does not bring the sound back for a player who has muted it.
    AudioListener::setPaused(isShow || GameProperty::isMusicMute);
}

bool UICtrl_Waiting::IsShow() const {
    return node().get<Canvas>()->enabled();
}

void UICtrl_Waiting::OnClick() {
    if (Time::real() > et) Show(false);
}

}  // namespace starwake
