/*
 * Runs three small war dialogs: the pause settings, the choice of control mode and the magnet
 * offer. The settings live in GameProperty and PlayerData, not in the dialogs, so each opening
 * redraws from there. A change is written to the setting, saved and then applied or announced to
 * the rest of the game.
 */
#include "ui_battle/dialogs/WarDialogs.h"

#include "data/player/PlayerData.h"
#include "data/widgets/WalletWidgets.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "framework/config/GameProperty.h"
#include "framework/host/PlatformFuncs.h"

namespace starwake {
namespace {

/// A grey icon alone reads as "disabled" more than as "off", so the tile also names its state.
void showSwitch(const Button& button, bool on) {
    button.node().get<Image>()->color = on ? colors::white : colors::grey;
    const Handle<Node> tile = button.node().parent();
    // Both tags are optional, and exactly one is active when the tile has the pair.
    if (const Handle<Node> onTag = tile->findChild("On")) onTag->setActive(on);
    if (const Handle<Node> offTag = tile->findChild("Off")) offTag->setActive(!on);
}

}  // namespace

void UICtrl_PauseDig::describe(Schema<UICtrl_PauseDig>& s) {
    s.base<UIIniter>();
    s.field("btnClickSound", &UICtrl_PauseDig::btnClickSound);
    s.field("btnClickHDR", &UICtrl_PauseDig::btnClickHDR);
    s.method("btnClickSoundOnOff", &UICtrl_PauseDig::btnClickSoundOnOff);
    s.method("btnClickHDROnOff", &UICtrl_PauseDig::btnClickHDROnOff);
    s.method("OnExitBtn", &UICtrl_PauseDig::OnExitBtn);
    s.method("OnGoOnBtn", &UICtrl_PauseDig::OnGoOnBtn);
}
REGISTER_COMPONENT(UICtrl_PauseDig);

void UICtrl_PauseDig::Show(bool isShow) {
    WarDialog::Show(isShow);
    if (!isShow) return;
    // Applies the stored setting on opening, so that what is heard agrees with the switch drawn
    // next.
    SetMute(GameProperty::isMusicMute);
    ReflushButtion();
}

void UICtrl_PauseDig::ReflushButtion() {
    // The setting stores "muted" while the switch shows "sound on", hence the negation: muted true
    // draws the switch as off.
    showSwitch(*btnClickSound, !GameProperty::isMusicMute);
    showSwitch(*btnClickHDR, PlayerData::curr->hdr);
}

void UICtrl_PauseDig::btnClickSoundOnOff() {
    GameProperty::isMusicMute = !GameProperty::isMusicMute;
    GameProperty::Save();
    SetMute(GameProperty::isMusicMute);
    ReflushButtion();
}

void UICtrl_PauseDig::btnClickHDROnOff() {
    PlayerData::curr->hdr = !PlayerData::curr->hdr;
    // The player's setting alone does not change the picture; bloom is switched here so the effect
    // follows at once.
    Display::bloom = PlayerData::curr->hdr;
    PlayerData::curr->Save();
    ReflushButtion();
}

void UICtrl_CtrlSelectDig::describe(Schema<UICtrl_CtrlSelectDig>& s) {
    s.base<UIIniter>();
    s.method("OnClick_Auto", &UICtrl_CtrlSelectDig::OnClick_Auto);
    s.method("OnClick_YaoGan", &UICtrl_CtrlSelectDig::OnClick_YaoGan);
}
REGISTER_COMPONENT(UICtrl_CtrlSelectDig);

// Marks the card of the current mode. Until the player has chosen once, neither card is marked,
// even though ctrlMode already holds a value.
void UICtrl_CtrlSelectDig::Show(bool isShow) {
    WarDialog::Show(isShow);
    if (!isShow) return;
    const PlayerData& player = *PlayerData::curr;
    const auto mark = [&](std::string_view card, int mode) {
        if (const Handle<Node> marker = node().findChild(formatText("{0}/Selected", card)))
            marker->setActive(player.ctrlModeSelected && player.ctrlMode == mode);
    };
    mark("Btn_Auto", ControlMode::automatic);
    mark("Btn_Stick", ControlMode::stick);
}

// The mode is stored and the dialog closed before the message goes out, so listeners that read
// PlayerData find the new mode. Choosing the current mode again still saves and broadcasts.
void UICtrl_CtrlSelectDig::SetMode(int mode) {
    PlayerData& player = *PlayerData::curr;
    player.ctrlMode = mode;
    player.ctrlModeSelected = true;
    player.Save();
    Show(false);
    broadcast({Evts::MsgStr_ReflushCtrlMode});
}

void UICtrl_MagnetDig::describe(Schema<UICtrl_MagnetDig>& s) {
    s.base<UIIniter>();
    s.field("ResIconBtn", &UICtrl_MagnetDig::ResIconBtn);
    s.method("OnOK", &UICtrl_MagnetDig::OnOK);
    s.method("OnOKTimeD", &UICtrl_MagnetDig::OnOKTimeD);
    s.method("OnCannel", &UICtrl_MagnetDig::OnCannel);
}
REGISTER_COMPONENT(UICtrl_MagnetDig);

void UICtrl_MagnetDig::Show(bool isShow) {
    // The node itself is switched along with the dialog, and before the base call, so that on
    // opening the base works on an active node.
    node().setActive(isShow);
    WarDialog::Show(isShow);
    SetData(ItemID::TimeD, timeGemPrice());
}

void UICtrl_MagnetDig::SetData(ItemID item, int count) {
    // Where purchases are not available the button is not given an item or price.
    if (PlatformFuncs::HasIAPFromP()) ResIconBtn->SetData(item, count);
}

// Closes before acting, so the choice runs with this dialog already gone and may open another. The
// choice must not be empty, since calling an empty std::function throws.
void UICtrl_MagnetDig::closeWith(const std::function<void()>& choice) {
    Show(false);
    choice();
}

}  // namespace starwake
