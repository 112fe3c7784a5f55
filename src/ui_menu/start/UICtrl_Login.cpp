/*
 * Sets up the title screen and turns its buttons into requests to the platform layer or onto the
 * global topic. `Init` chooses the caption for a new or returning user, then `start` sets the
 * background moving and picks the version text, age badge and buttons. A login goes out as a
 * broadcast that carries a callback; the user id comes back through it and is passed to
 * `mEvtOnClickLogin`.
 */
#include "ui_menu/start/UICtrl_Login.h"

#include "engine/system/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/config/GameProperty.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/util/Utils.h"
#include "platform/android/LoginMgr.h"

namespace starwake {
namespace {

constexpr Vec3 planetDrift{0, -1600, 0};
constexpr Vec3 fleetDrift{0, 0, 2000};
constexpr std::array badgeAges{8, 12};

// The offset is added to the position the node has now, in local space. With the default times the
// planet covers 1600 units in 720 seconds, about 2.2 a second, and the ships 2000 in 240, about
// 8.3.
void drift(Handle<Node> node, Vec3 offset, float seconds, TweenLoop loop) {
    Tween::moveTo(node, node->localPosition() + offset,
                  {.seconds = seconds, .ease = Ease::Linear, .loop = loop, .space = Space::Local});
}

}  // namespace

void UICtrl_Login::describe(Schema<UICtrl_Login>& s) {
    s.base<UIIniter>();
    s.field("ageObjs", &UICtrl_Login::ageObjs);
    s.field("bg", &UICtrl_Login::bg);
    s.field("bgPlantAniTime", &UICtrl_Login::bgPlantAniTime);
    s.field("shipBG", &UICtrl_Login::shipBG);
    s.field("bgShipAniTime", &UICtrl_Login::bgShipAniTime);
    s.field("verTxt", &UICtrl_Login::verTxt);
    s.field("moreGameBtn", &UICtrl_Login::moreGameBtn);
    s.field("Btn_Login", &UICtrl_Login::Btn_Login);
    s.field("Btn_SignWithApple", &UICtrl_Login::Btn_SignWithApple);
    s.field("Btn_taptap", &UICtrl_Login::Btn_taptap);
    s.field("loadCloudSaveBtn", &UICtrl_Login::loadCloudSaveBtn);
    s.field("btn_Del", &UICtrl_Login::btn_Del);
    s.field("txt_login_new", &UICtrl_Login::txt_login_new);
    s.field("txt_login_conti", &UICtrl_Login::txt_login_conti);
    s.method("OnClickLogin", &UICtrl_Login::OnClickLogin);
    s.method("OnClickPv", &UICtrl_Login::OnClickPv);
    s.method("OnClickUsr", &UICtrl_Login::OnClickUsr);
    s.method("OnClickMore", &UICtrl_Login::OnClickMore);
    s.method("OnClickDelAcc", &UICtrl_Login::OnClickDelAcc);
}

REGISTER_COMPONENT(UICtrl_Login);

void UICtrl_Login::Init() {
    UIIniter::Init();
    SetMute(GameProperty::isMusicMute);
    loadCloudSaveBtn->setActive(Utils::isEditor());
    const bool returning = Settings::has(LoginMgr::lastUserKey);
    txt_login_new->setActive(!returning);
    txt_login_conti->setActive(returning);
}

void UICtrl_Login::start() {
    UIIniter::start();
    drift(bg, planetDrift, bgPlantAniTime, TweenLoop::PingPong);
    drift(shipBG, fleetDrift, bgShipAniTime, TweenLoop::None);
    // The editor has no installed package to ask for a version or a channel.
    verTxt->setText(formatText("V {0}", Utils::isEditor() ? "Editor" : PlatformFuncs::GetVerFromP()));
    SetAgeLimit();
    // Comes after `SetAgeLimit`, because on Apple it hides the badges which that call may have
    // shown.
    chooseButtons();
}

// Exactly one of the three login buttons is left on. The Apple and editor tests come first, so
// neither of them asks the platform for a channel.
void UICtrl_Login::chooseButtons() {
    const bool apple = Utils::IsApple();
    const bool tapChannel =
        !apple && !Utils::isEditor() && containsText(lowerCase(PlatformFuncs::GetChannelFromP()), "taptap");
    const bool ordinary = !apple && !tapChannel;
    Btn_SignWithApple->setActive(apple);
    Btn_taptap->setActive(tapChannel);
    Btn_Login->setActive(ordinary);
    moreGameBtn->setActive(ordinary && PlatformFuncs::HasMoreGamesFromP());
    btn_Del->setActive(false);
    if (apple) Utils::SetActive({ageObjs.begin(), ageObjs.end()}, false);
}

// No rating, or an empty one, turns both badges off. "12" lights the second badge only, and text
// that is not a number counts as 8. A number without a badge, such as 16, returns early and leaves
// the badges as they are.
void UICtrl_Login::SetAgeLimit() {
    const std::string rating = PlatformFuncs::GetAgeLimitNoFromP().value_or("");
    const int age = tryParseInt(rating).value_or(badgeAges[0]);
    if (std::ranges::count(badgeAges, age) == 0) return;
    for (std::size_t badge = 0; badge < ageObjs.size(); ++badge) {
        ageObjs[badge]->setActive(!rating.empty() && age == badgeAges[badge]);
    }
}

void UICtrl_Login::OnClickLogin(bool withLoaded) {
    LastClickTime_OnClickLogin = Time::real();
    // The answer comes later and the callback uses this screen, hence the `guarded` wrapper below.
    // The login handler gets the id first, and the id is remembered after that.
    const auto loggedIn = [this](const std::string& userId) {
        if (mEvtOnClickLogin) mEvtOnClickLogin(*this, userId);
        LoginMgr::rememberUser(userId);
    };
    broadcastGlobal({.name = withLoaded ? Evts::Login_StartWithLoaded : Evts::Login_Start,
                     .actionStr = guarded(this, loggedIn)});
}

void UICtrl_Login::OnClickPv() {
    PlatformFuncs::StartPvActivityFromP();
}

void UICtrl_Login::OnClickUsr() {
    PlatformFuncs::StartUsrActivityFromP();
}

void UICtrl_Login::OnClickMore() {
    PlatformFuncs::StartMoreGamesFromP();
}

void UICtrl_Login::OnClickDelAcc() {
    PlatformFuncs::StartDelAccountFromP();
}

}  // namespace starwake
