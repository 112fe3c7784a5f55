/*
 * Locks parts of the menu behind a number from the save: wars fought, mission reached or stars
 * earned. The base start asks the virtual IsOK and passes the answer to the buttons, the lock and
 * the "new" marker. A subclass changes what is counted by overriding IsOK, which hands its count
 * to opensWith for comparison with needWarCount. The threshold therefore has to be set before
 * start runs. The star gate adds a skip button on its lock, and the survival gate records the skip
 * in the save.
 */
#include "ui_menu/missions/Gates.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/localisation/LocalizedWidgets.h"
#include "framework/ui/TextWidgets.h"

namespace starwake {

namespace {
constexpr float newMarkerSeconds = 10;
}

void UICtrl_WarCountNeed::describe(Schema<UICtrl_WarCountNeed>& s) {
    s.field("needWarCount", &UICtrl_WarCountNeed::needWarCount);
    s.field("id", &UICtrl_WarCountNeed::id);
    s.field("newTipes", &UICtrl_WarCountNeed::newTipes);
    s.field("locker", &UICtrl_WarCountNeed::locker);
    s.field("UnlockItem", &UICtrl_WarCountNeed::UnlockItem);
    s.field("txt_need", &UICtrl_WarCountNeed::txt_need);
    s.field("needOneKey", &UICtrl_WarCountNeed::needOneKey);
    s.method("ExplainLock", &UICtrl_WarCountNeed::ExplainLock);
}
REGISTER_COMPONENT(UICtrl_WarCountNeed);

void UICtrl_WarCountNeed::start() {
    // With the switch off, buttons, lock and marker stay as the scene has them. IsOK ignores the
    // switch, so other callers still get the real answer.
    if (!MainCfg::instance->mssionCfg.warCountNeed) return;
    const bool ok = IsOK();
    SetBtnEnable(ok);
    if (locker) locker->setActive(!ok);
    if (!ok && txt_need) showWarsLeft();

    PlayerData& player = *PlayerData::curr;
    // The marker belongs to open gates with an id and is shown once per id. The save is written at
    // once, not when the marker goes, so leaving the menu early does not bring it back.
    if (!ok || id.empty() || !newTipes || player.ShowedNew.contains(id)) return;
    newTipes->setActive(true);
    player.ShowedNew[id] = true;
    player.Save();
    callAfter(newMarkerSeconds, [this] { HideNewTipes(); });
}

// The count must be short when this runs. With needWarCount 5 and 4 wars fought, left is 1 and the
// singular row replaces the usual one before the number is filled in.
void UICtrl_WarCountNeed::showWarsLeft() {
    const int left = needWarCount - PlayerData::curr->warCount;
    const Handle<LocalizationText> words = txt_need->node().get<LocalizationText>();
    if (words && left == 1 && !needOneKey.empty()) {
        words->key = needOneKey;
        words->LoadRes();
    }
    txt_need->SetText(toText(left));
}

void UICtrl_WarCountNeed::SetBtnEnable(bool ok) {
    for (const Handle<Button>& button : node().getAllInChildren<Button>()) button->interactable = ok;
}

void UICtrl_WarCountNeed::ExplainLock(const std::string& reasonKey) {
    if (reasonKey.empty()) return;
    broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText(reasonKey, needWarCount)});
}

bool UICtrl_WarCountNeed::IsOK() const {
    return opensWith(PlayerData::curr->warCount);
}

// UnKonw stands for "no unlock item" and never opens a gate. Owning one piece is enough, and it is
// not used up.
bool UICtrl_WarCountNeed::HasUnlockItem(ItemID item) const {
    return item != ItemID::UnKonw && PlayerData::curr->GetItemCount(item) > 0;
}

void UICtrl_StageNoNeed::describe(Schema<UICtrl_StageNoNeed>& s) {
    s.base<UICtrl_WarCountNeed>();
    s.field("txt_locker", &UICtrl_StageNoNeed::txt_locker);
}
REGISTER_COMPONENT(UICtrl_StageNoNeed);

// Reaching the mission is enough, it need not be won: with a threshold of 5, currStageNo 5 opens
// the gate.
bool UICtrl_StageNoNeed::IsOK() const {
    return opensWith(PlayerData::curr->currStageNo);
}

// Changes the threshold and the lock's text, but does not evaluate the gate again. A given text is
// written straight to the Text component, past the template that would take the number.
void UICtrl_StageNoNeed::SetData(int needCount, const std::string& lockerTipes) {
    needWarCount = needCount;
    if (lockerTipes.empty()) {
        txt_locker->SetText(toText(needCount));
    } else {
        txt_locker->node().get<Text>()->setText(lockerTipes);
    }
}

void UI_StarNeed::describe(Schema<UI_StarNeed>& s) {
    s.base<UIIniter>();
    s.field("starNumber", &UI_StarNeed::starNumber);
}
REGISTER_COMPONENT(UI_StarNeed);

void UI_StarNeed::SetData(int stars) {
    starNumber->setText(toText(stars));
}

void UICtrl_StageStarsNeed::describe(Schema<UICtrl_StageStarsNeed>& s) {
    s.base<UICtrl_WarCountNeed>();
    s.field("canSkip", &UICtrl_StageStarsNeed::canSkip);
    s.field("starNeed", &UICtrl_StageStarsNeed::starNeed);
}
REGISTER_COMPONENT(UICtrl_StageStarsNeed);

void UICtrl_StageStarsNeed::start() {
    UICtrl_WarCountNeed::start();
    starNeed->SetData(needWarCount);
    // Set again here because the base start returns early when the configuration switch is off,
    // and the star lock has to follow the stars even then.
    locker->setActive(!IsOK());
    const Handle<Button> skip = locker->getInChildren<Button>();
    if (!skip) return logWarning("No button found in locker");
    skip->interactable = true;
    skip->clicked.add(guarded(this, [this] { OnClickSkip(); }));
}

bool UICtrl_StageStarsNeed::IsOK() const {
    return opensWith(PlayerData::curr->GetStageTotalStar());
}

// In this class a skip lifts the lock for the present showing and leaves no record, so the next
// start counts the stars again. A subclass that wants to keep it overrides OnSkipEvt.
void UICtrl_StageStarsNeed::OnClickSkip() {
    if (!canSkip) return;
    OnSkipEvt();
    locker->setActive(false);
}

REGISTER_COMPONENT(UICtrl_StageStarsNeed_Survive);

// The skip is saved on every platform but read back in the editor alone. Elsewhere the stars or
// the unlock item decide at each start.
bool UICtrl_StageStarsNeed_Survive::IsOK() const {
    return UICtrl_StageStarsNeed::IsOK() || (Utils::isEditor() && PlayerData::curr->Sur_clickedSkip);
}

void UICtrl_StageStarsNeed_Survive::OnSkipEvt() {
    PlayerData::curr->Sur_clickedSkip = true;
    PlayerData::curr->Save();
}

REGISTER_COMPONENT(StarGauges);

void StarGauges::fixedUpdate() {
    SetTargetValue(PlayerData::curr->GetStageTotalStar());
}

}  // namespace starwake
