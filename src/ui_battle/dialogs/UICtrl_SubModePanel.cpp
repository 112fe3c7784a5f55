/*
 * Shows a stage's special rules either as a list to pick from or as a single card to confirm.
 * SetData only stores the stage, type and entries; Show then fills the sub-panel that matches the
 * type and hands it the confirm callback. Picks flow from a row's click through the list's counter
 * into selectSubModeNames, which GetSelectedItems returns. ShowInfo reopens the sub-panel that
 * Show left filled, without rebuilding it, so it works only after a showing.
 */
#include "ui_battle/dialogs/UICtrl_SubModePanel.h"

#include "framework/ui/TextWidgets.h"
#include "stage/GameStageDAO.h"

namespace starwake {
namespace {

const std::string iconFolder = "T/stageIcon/";

}  // namespace

void UICtrl_SubModePanel_Item::describe(Schema<UICtrl_SubModePanel_Item>& s) {
    s.base<ListItem>();
    s.field("txt_name", &UICtrl_SubModePanel_Item::txt_name);
    s.field("txt_desc", &UICtrl_SubModePanel_Item::txt_desc);
    s.field("img_Icon", &UICtrl_SubModePanel_Item::img_Icon);
    s.field("mselectObj", &UICtrl_SubModePanel_Item::mselectObj);
    s.method("OnClick", &UICtrl_SubModePanel_Item::OnClick);
}
REGISTER_COMPONENT(UICtrl_SubModePanel_Item);

void UICtrl_SubModePanel_Item::SetData(const MssionByCfg& d) {
    model = d;
    if (txt_desc) txt_desc->setText(d.byFullDesc);
    txt_name->setText(d.byName);
    img_Icon->loadSprite(iconFolder + d.byIconResPath);
    // A freshly filled row starts unmarked; OnSelect marks it once a tap on it counts.
    mselectObj->setActive(false);
}

void UICtrl_SubModePanel_SelectMode::describe(Schema<UICtrl_SubModePanel_SelectMode>& s) {
    s.base<UIList>();
    s.field("Btn_Ok", &UICtrl_SubModePanel_SelectMode::Btn_Ok);
    s.field("txtTemplate", &UICtrl_SubModePanel_SelectMode::txtTemplate);
    s.method("OnClick", &UICtrl_SubModePanel_SelectMode::OnClick);
}
REGISTER_COMPONENT(UICtrl_SubModePanel_SelectMode);

// The needed count must be set before this call, because showCount compares against it at once.
// With 2 needed, the taps A, A, B count A twice and ignore B.
void UICtrl_SubModePanel_SelectMode::SetData(const std::vector<MssionByCfg>& data, EvtOnClickItem onPick) {
    UIList::SetData(data, [this, onPick](Handle<Node> row, const std::string& id, const MssionByCfg& entry) {
        // Comes first so that a tap beyond the limit neither marks its row nor reaches the
        // callback.
        if (currSelectedCount >= need2SelectCount) return;
        row->get<UICtrl_SubModePanel_Item>()->OnSelect();
        if (onPick) onPick(row, id, entry);
        ++currSelectedCount;
        showCount();
    });
    showCount();
}

void UICtrl_SubModePanel_SelectMode::showCount() {
    txtTemplate->SetText({toText(currSelectedCount), toText(need2SelectCount)});
    // Equality is enough, since the tap handler stops at the needed count. A need of 0 enables the
    // button straight away.
    SetBtnOn(currSelectedCount == need2SelectCount);
}

void UICtrl_SubModePanel_SelectMode::OnClick() {
    // Calling an empty std::function throws, so a tap without a handler is ignored.
    if (OnBtnOKEvt) OnBtnOKEvt();
}

void UICtrl_SubModePanel_InfoMode::describe(Schema<UICtrl_SubModePanel_InfoMode>& s) {
    s.base<UIIniter>();
    s.field("txt_title", &UICtrl_SubModePanel_InfoMode::txt_title);
    s.field("txt_desc", &UICtrl_SubModePanel_InfoMode::txt_desc);
    s.field("img_icon", &UICtrl_SubModePanel_InfoMode::img_icon);
    s.field("confirmLabel", &UICtrl_SubModePanel_InfoMode::confirmLabel);
    s.method("OnClick", &UICtrl_SubModePanel_InfoMode::OnClick);
}
REGISTER_COMPONENT(UICtrl_SubModePanel_InfoMode);

void UICtrl_SubModePanel_InfoMode::SetData(const std::string& title, const std::string& desc,
                                           const std::string& byIconResPath) {
    txt_title->SetText(title);
    txt_desc->setText(desc);
    img_icon->loadSprite(iconFolder + byIconResPath);
}

void UICtrl_SubModePanel_InfoMode::SetReading(bool reading) {
    if (!confirmLabel) return;
    // Changing the key alone does not redraw the label; LoadRes fetches the text for the new key.
    confirmLabel->key = reading ? "War_Resume" : "War_Engage";
    confirmLabel->LoadRes();
}

void UICtrl_SubModePanel_InfoMode::OnClick() {
    if (OnBtnOKEvt) OnBtnOKEvt();
}

void UICtrl_SubModePanel::describe(Schema<UICtrl_SubModePanel>& s) {
    s.base<UIIniter>();
    s.field("uiSelectMode", &UICtrl_SubModePanel::uiSelectMode);
    s.field("uiInfoMode", &UICtrl_SubModePanel::uiInfoMode);
    s.field("btn_close", &UICtrl_SubModePanel::btn_close);
    s.method("Btn_Close", &UICtrl_SubModePanel::Btn_Close);
}
REGISTER_COMPONENT(UICtrl_SubModePanel);

void UICtrl_SubModePanel::Init() {
    UIIniter::Init();
    HideAllTypePanel();
}

void UICtrl_SubModePanel::HideAllTypePanel() {
    uiSelectMode->Show(false);
    uiInfoMode->Show(false);
}

// Stores without drawing anything, so new data appears at the next Show(true).
void UICtrl_SubModePanel::SetData(std::shared_ptr<GameStageDAO> stage, SubModePanelType panelType,
                                  std::vector<MssionByCfg> cfgs) {
    currStage = std::move(stage);
    type = panelType;
    mMssionByCfgList = std::move(cfgs);
}

void UICtrl_SubModePanel::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::UI_ShowSubInfo) ShowInfo();
}

void UICtrl_SubModePanel::Show(bool isShow) {
    // Hidden on each call, so a first showing offers no way out but the confirm button. ShowInfo
    // turns it on again for reading.
    btn_close->node().setActive(false);
    WarDialog::Show(isShow);
    if (!isShow) return;
    // This catches a list that was never set. An empty list passes, yet InfoMode needs at least
    // one entry.
    if (!mMssionByCfgList) fail("mMssionByCfgList is null");
    HideAllTypePanel();
    // From here on ShowInfo has filled content to reopen.
    presented_ = true;
    switch (type) {
        case SubModePanelType::InfoMode: return showDescription();
        case SubModePanelType::SelectMode: return showCandidates();
    }
    // Reached only when type holds neither of the two values, since both cases return.
    refuseType();
}

void UICtrl_SubModePanel::showDescription() {
    // The card describes the first entry alone; at() throws on an empty list.
    const MssionByCfg& entry = mMssionByCfgList->at(0);
    uiInfoMode->SetData(entry.byName, entry.byFullDesc, entry.byIconResPath);
    // The sub-panel gets its own copy of the callback, so the handler must be set on this panel
    // before Show.
    uiInfoMode->OnBtnOKEvt = OnBtnOKEvt;
    uiInfoMode->SetReading(false);
    uiInfoMode->Show(true);
}

void UICtrl_SubModePanel::showCandidates() {
    // Must precede SetData, which draws the "picked of needed" text and sets the confirm button
    // from this number.
    uiSelectMode->SetNeed2SelectCount(currStage->subModeSelectCount);
    uiSelectMode->SetData(*mMssionByCfgList,
                          [this](Handle<Node>, const std::string&, const MssionByCfg& entry) {
                              selectSubModeNames.push_back(entry.subModeName);
                          });
    uiSelectMode->OnBtnOKEvt = OnBtnOKEvt;
    uiSelectMode->Show(true);
}

void UICtrl_SubModePanel::ShowInfo() {
    // Before the first showing there is nothing to read, and the choice still needs its confirm button.
    if (!presented_) return;
    // Calls the base directly: this class's own Show would refill the sub-panels and hide the
    // close button again.
    WarDialog::Show(true);
    btn_close->node().setActive(true);
    // Hides the confirm button, while the rows keep the marks of what was picked.
    if (type == SubModePanelType::SelectMode) uiSelectMode->InfoMode();
    if (type == SubModePanelType::InfoMode) uiInfoMode->SetReading(true);
}

// InfoMode yields the one name on the card. SelectMode yields the picks so far, so A tapped twice
// gives {A, A}, and before the last pick the result is shorter than the needed count.
std::vector<std::string> UICtrl_SubModePanel::GetSelectedItems() const {
    switch (type) {
        case SubModePanelType::InfoMode: return {mMssionByCfgList.value().at(0).subModeName};
        case SubModePanelType::SelectMode: return selectSubModeNames;
    }
    refuseType();
}

// Being noreturn, it lets the functions that end with it go without a return value.
void UICtrl_SubModePanel::refuseType() const {
    fail("UICtrl_SubModePanel.type is error:{0}", type);
}

}  // namespace starwake
