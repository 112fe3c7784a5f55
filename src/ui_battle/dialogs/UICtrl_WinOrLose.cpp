/*
 * Switches between the start, win and lose panels of a mission and runs the revive countdown. The
 * panels are separate nodes on one canvas: SetWin and SetLose choose the node, while Show turns
 * the whole canvas on or off. Two waits can be pending, the delayed end of the start panel and the
 * countdown's deadline, and dismiss drops both before hiding. Paying or watching an advert ends in
 * the same reborn message. The survival variant reuses the start panel but replaces the countdown
 * with the time survived and a rank.
 */
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"

#include "data/player/PlayerData.h"
#include "data/widgets/WalletWidgets.h"
#include "framework/fsm/WarTimer.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/localisation/LocalizedWidgets.h"
#include "framework/ui/PanelHelpers.h"
#include "framework/ui/TextWidgets.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/results/SurviveUtils.h"

namespace starwake {

void UICtrl_WinOrLose::describe(Schema<UICtrl_WinOrLose>& s) {
    s.base<UIIniter>();
    s.field("win", &UICtrl_WinOrLose::win);
    s.field("lose", &UICtrl_WinOrLose::lose);
    s.field("btnLose", &UICtrl_WinOrLose::btnLose);
    s.field("btnLoseTimeD", &UICtrl_WinOrLose::btnLoseTimeD);
    s.field("rebornTipes", &UICtrl_WinOrLose::rebornTipes);
    s.field("objectiveText", &UICtrl_WinOrLose::objectiveText);
    s.field("StageName", &UICtrl_WinOrLose::StageName);
    s.field("countDownTime", &UICtrl_WinOrLose::countDownTime);
    s.field("panelStart", &UICtrl_WinOrLose::panelStart);
    s.field("ResBuyBtn", &UICtrl_WinOrLose::ResBuyBtn);
    s.field("mCountDownSlider", &UICtrl_WinOrLose::mCountDownSlider);
    s.field("mCountDownSliderTimeD", &UICtrl_WinOrLose::mCountDownSliderTimeD);
    s.method("OnBtnStartClose", &UICtrl_WinOrLose::OnBtnStartClose);
    s.method("OnBtnWinExit", &UICtrl_WinOrLose::OnBtnWinExit);
    s.method("OnBtnRevive", &UICtrl_WinOrLose::OnBtnRevive);
    s.method("OnBtnReviveByTimD", &UICtrl_WinOrLose::OnBtnReviveByTimD);
}
REGISTER_COMPONENT(UICtrl_WinOrLose);

void UICtrl_WinOrLose::Show(bool isShow) {
    showCanvas(*this, isShow);
}

void UICtrl_WinOrLose::SetOnStart(int waveCount, const std::string& stageName, const std::string& desc,
                                  std::function<void()> onStartPanelHide) {
    // "@" is removed from the name before display: "Outer@Rim" becomes "OuterRim".
    showStartPanel(replaceAll(stageName, "@", ""), std::move(onStartPanelHide));
    if (!desc.empty()) {
        setObjective(desc);
    } else if (objectiveText) {
        // Without a description the localised template stays in use and receives the wave count,
        // such as "12".
        objectiveText->SetText(toText(waveCount));
    }
}

void UICtrl_WinOrLose::showStartPanel(std::string name, std::function<void()> onHide) {
    win->setActive(false);
    lose->setActive(false);
    panelStart->setActive(true);
    StageName->setText(std::move(name));
    // A start panel shown again must drop the earlier wait, or that one would close the new panel
    // too soon and run its old callback.
    cancelCall(startPanelEnd_);
    startPanelEnd_ = callAfter(countDownTime, [this, onHide = std::move(onHide)] {
        panelStart->setActive(false);
        // A war that is decided this early keeps its panel.
        if (!win->active() && !lose->active()) Show(false);
        // Runs also when the war is already decided; only the hiding depends on that.
        if (onHide) onHide();
    });
}

// Writes to the plain Text on the template's node, after switching off the localised label there
// so that the two do not compete for it.
void UICtrl_WinOrLose::setObjective(const std::string& desc) {
    if (!objectiveText) return;
    Try2DisableLocalText();
    objectiveText->node().get<Text>()->setText(desc);
}

bool UICtrl_WinOrLose::showsOutcome() const {
    // The canvas test is needed because dismiss hides the canvas but leaves the win or lose node
    // active.
    return isCanvasShown(*this) && (win->active() || lose->active());
}

void UICtrl_WinOrLose::Try2DisableLocalText() {
    if (const auto localised = objectiveText->node().get<LocalizationText>()) {
        localised->noUse = true;
        localised->setEnabled(false);
    }
}

void UICtrl_WinOrLose::OnBtnStartClose() {
    // Ignores a click once the start panel is gone, which would otherwise take down a win or lose
    // panel.
    if (!panelStart->activeInTree()) return;
    for (const Handle<Node>& panel : {win, lose, panelStart}) panel->setActive(false);
    dismiss();
}

// Both waits end here, so no late call can hide a panel shown afterwards and update stops moving
// the sliders.
void UICtrl_WinOrLose::dismiss() {
    cancelCall(startPanelEnd_);
    countdownEnd_.reset();
    Show(false);
}

void UICtrl_WinOrLose::SetWin() {
    win->setActive(true);
    lose->setActive(false);
    showIfPresent(btnLose, false);
    showIfPresent(btnLoseTimeD, false);
}

void UICtrl_WinOrLose::OnBtnWinExit() {
    // Works on a copy, so the handler may replace OnBtnWinExitEvt while it runs.
    if (const auto exit = OnBtnWinExitEvt) exit();
}

void UICtrl_WinOrLose::SetLose(bool reborn) {
    win->setActive(false);
    lose->setActive(true);
    showIfPresent(btnLose, reborn);
    // The gem offer is handled only where purchases are available. Its price is filled in only
    // when a revive is offered.
    if (!btnLoseTimeD || !PlatformFuncs::HasIAPFromP()) return;
    btnLoseTimeD->node().setActive(reborn);
    if (reborn) ResBuyBtn->SetData(ItemID::TimeD, timeGemPrice());
}

void UICtrl_WinOrLose::StartLosePanelCD(float len, int hadRebornCount, int totleRebornCount) {
    mCountDownSlider->setMaxValue(len);
    if (mCountDownSliderTimeD) mCountDownSliderTimeD->setMaxValue(len);
    rebornTipes->SetText({toText(hadRebornCount), toText(totleRebornCount)});
    // Stores a deadline instead of counting down: with war time 100 and len 10 it is 110, and at
    // 104 the sliders show 6. Reaching zero only shows on the sliders; nothing here acts on it.
    countdownEnd_ = WarTimer::now() + len;
    showCountdown(len);
}

void UICtrl_WinOrLose::update() {
    UIIniter::update();
    if (countdownEnd_) showCountdown(*countdownEnd_ - WarTimer::now());
}

void UICtrl_WinOrLose::showCountdown(float seconds) {
    mCountDownSlider->setValue(seconds);
    if (mCountDownSliderTimeD) mCountDownSliderTimeD->setValue(seconds);
}

void UICtrl_WinOrLose::OnBtnRevive() {
    dismiss();
    // The reborn message goes out from the callback, not on the click. The callback captures
    // nothing, so it does not depend on this panel.
    requestAdvert(*this, "AD:重生", [] { broadcast({Evts::MsgStr_Player_Reborn}); });
}

void UICtrl_WinOrLose::OnBtnReviveByTimD() {
    // Payment comes first: if it fails, the panel and its countdown stay, and the player can still
    // choose otherwise.
    if (!payTimeGemPrice()) return;
    dismiss();
    broadcast({Evts::MsgStr_Player_Reborn});
}

void UICtrl_StartWinLost_Survive::describe(Schema<UICtrl_StartWinLost_Survive>& s) {
    s.base<UICtrl_WinOrLose>();
    s.field("txt_Rank", &UICtrl_StartWinLost_Survive::txt_Rank);
    s.field("img_Rank", &UICtrl_StartWinLost_Survive::img_Rank);
}
REGISTER_COMPONENT(UICtrl_StartWinLost_Survive);

// The name is shown unchanged and the objective is always the description, even an empty one; the
// wave count is not used.
void UICtrl_StartWinLost_Survive::SetOnStart(int waveCount, const std::string& stageName,
                                             const std::string& desc,
                                             std::function<void()> onStartPanelHide) {
    showStartPanel(stageName, std::move(onStartPanelHide));
    setObjective(desc);
}

// Sets no deadline, so update leaves the slider alone. The revive counts are ignored and the
// controls for reviving are hidden.
void UICtrl_StartWinLost_Survive::StartLosePanelCD(float len, int hadRebornCount, int totleRebornCount) {
    mCountDownSlider->setMaxValue(len);
    mCountDownSlider->setValue(0);
    showIfPresent(mCountDownSlider, false);
    showIfPresent(rebornTipes, false);
    showIfPresent(btnLose, false);

    // Fractions are dropped once, so clock and rank start from the same whole second: 125.9 counts
    // as 125 for both.
    const int seconds = truncateToInt(PlayerData::curr->Sur_Tmp_CurrTotleTime);
    txt_Rank->SetText(SurviveUtils::clockText(seconds));
    img_Rank->sprite = SurviveUtils::LoadRankIcon(SurviveUtils::GetRank(SurviveUtils::ToMinute(seconds)));
}

}  // namespace starwake
