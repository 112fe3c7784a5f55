/*
 * Holds the small widgets that menu panels share: a countdown, buttons that ask for a page, and
 * dialogs. The buttons know nothing of the menu's shell and only broadcast the page they want. Two
 * of the dialogs open on a bus message, and the answer to a dialog with an OK button goes to a
 * callback. The countdown keeps its state in its node's active flag, which other code reads
 * through IsCD.
 */
#include "ui_menu/shell/MenuWidgets.h"

#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"

namespace starwake {

void callIfSet(std::function<void()> callback) {
    // Calling an empty std::function would throw.
    if (callback) callback();
}

void UICtrl_CD::describe(Schema<UICtrl_CD>& s) {
    s.field("cdText", &UICtrl_CD::cdText);
    s.field("CdStr", &UICtrl_CD::CdStr);
    s.field("isDateTimeStr", &UICtrl_CD::isDateTimeStr);
}
REGISTER_COMPONENT(UICtrl_CD);

void UICtrl_CD::StartCD(std::int64_t seconds, DateTime end) {
    if (seconds <= 0) return;
    et = end;
    ReflushTxt(seconds, end);
    // An earlier countdown has to end first, or two routines would write the text in turn. On a
    // node that is inactive in the tree only the end time and the text are set.
    stopAllRoutines();
    if (node().activeInTree()) run(countDown(seconds));
}

Routine UICtrl_CD::countDown(std::int64_t seconds) {
    while (seconds > 0) {
        // StartCD has already shown the full time, so the count drops before the first wait: from
        // 3 it writes 2, 1 and 0, waits a second after each, and the node goes off after three
        // seconds.
        ReflushTxt(--seconds, et);
        co_await waitSeconds(1);
    }
    node().setActive(false);
}

void UICtrl_CD::ReflushTxt(std::int64_t seconds, DateTime end) {
    // Only the dates are compared: at 23:00, an end at 01:30 the next day takes CodeKey_36, and
    // one at 23:30 takes CodeKey_37.
    const CodeKeys day = DateTime::today() < end.date() ? CodeKeys::CodeKey_36 : CodeKeys::CodeKey_37;
    cdText->setText(isDateTimeStr ? localText(day, end.format("HH:mm")) : toTimeStr(seconds));
}

std::string UICtrl_CD::toTimeStr(std::int64_t seconds) {
    // 3725 seconds give 01:02:05. Hours do not roll over into days, so 90000 seconds give
    // 25:00:00.
    return formatText("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void ToAddResCtrl::describe(Schema<ToAddResCtrl>& s) {
    s.field("MainMenuType", &ToAddResCtrl::page);
    s.field("jump2SubPanel", &ToAddResCtrl::jump2SubPanel);
    s.method("OnClick", &ToAddResCtrl::OnClick);
}
REGISTER_COMPONENT(ToAddResCtrl);

void ToAddResCtrl::OnClick() {
    broadcast({.name = Evts::MsgStr_Jump2MainMenu, .dataObj = page, .intP1 = jump2SubPanel});
}

void UICtrl_TitleAndDesc::describe(Schema<UICtrl_TitleAndDesc>& s) {
    s.field("title", &UICtrl_TitleAndDesc::title);
    s.field("desc", &UICtrl_TitleAndDesc::desc);
}
REGISTER_COMPONENT(UICtrl_TitleAndDesc);

void UICtrl_TitleAndDesc::SetData(const std::string& titleText, const std::optional<std::string>& descText) {
    title->setText(titleText);
    // Without a description the text already in the cell stays; an empty string clears it.
    if (descText) desc->setText(*descText);
}

REGISTER_COMPONENT(UICtrl_TreePanel);

void UICtrl_GuideTo::describe(Schema<UICtrl_GuideTo>& s) {
    s.base<UIIniter>();
    s.field("panelG", &UICtrl_GuideTo::panelG);
    s.field("panelD", &UICtrl_GuideTo::panelD);
    s.method("Click_ToGift", &UICtrl_GuideTo::Click_ToGift);
    s.method("Click_ToStore", &UICtrl_GuideTo::Click_ToStore);
    s.method("Click_ToWar", &UICtrl_GuideTo::Click_ToWar);
    s.method("Click_Close", &UICtrl_GuideTo::Click_Close);
}
REGISTER_COMPONENT(UICtrl_GuideTo);

void UICtrl_GuideTo::Show(bool isShow) {
    UIIniter::Show(isShow);
    if (!isShow) return;
    panelG->setActive(id == ItemID::Gold);
    panelD->setActive(id == ItemID::Diamond);
}

void UICtrl_GuideTo::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_NoItem) return;
    // Set before Show, which picks the panel by it.
    id = msg.dataObj.as<ItemID>();
    Show(true);
}

void UICtrl_GuideTo::leaveFor(MainMenuType page) {
    broadcast({.name = Evts::MsgStr_Jump2MainMenu, .dataObj = page});
    Show(false);
}

void UICtrl_WarContinue::describe(Schema<UICtrl_WarContinue>& s) {
    s.base<UIIniter>();
    s.method("OnBtn_Ok", &UICtrl_WarContinue::OnBtn_Ok);
    s.method("OnBtn_Close", &UICtrl_WarContinue::OnBtn_Close);
}
REGISTER_COMPONENT(UICtrl_WarContinue);

void UICtrl_WarContinue::Show(bool isShow) {
    node().get<Canvas>()->setEnabled(isShow);
}
void UICtrl_WarContinue::OnBtn_Ok() {
    callIfSet(mEvtOnClickOk);
}
void UICtrl_WarContinue::OnBtn_Close() {
    callIfSet(mEvtOnClickClose);
}

void UICtrl_Dig_Common::describe(Schema<UICtrl_Dig_Common>& s) {
    s.base<UIIniter>();
    s.field("txt_desc", &UICtrl_Dig_Common::txt_desc);
    s.method("OnBtn_Ok", &UICtrl_Dig_Common::OnBtn_Ok);
    s.method("OnBtn_Close", &UICtrl_Dig_Common::OnBtn_Close);
}
REGISTER_COMPONENT(UICtrl_Dig_Common);

void UICtrl_Dig_Common::Show(bool isShow) {
    node().get<Canvas>()->setEnabled(isShow);
}

void UICtrl_Dig_Common::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::UI_Dig_Common_Show) return;
    Show(true);
    txt_desc->setText(msg.dataStr);
    // Replaced by each message, so an action from an earlier one cannot run under a new text.
    // mEvtOnClickClose is left as it was.
    mEvtOnClickOk = msg.action;
}

void UICtrl_Dig_Common::OnBtn_Ok() {
    // Hidden before the callback runs, so that a callback which opens this dialog again does not
    // have it closed straight away.
    Show(false);
    callIfSet(mEvtOnClickOk);
}

void UICtrl_Dig_Common::OnBtn_Close() {
    Show(false);
    callIfSet(mEvtOnClickClose);
}

}  // namespace starwake
