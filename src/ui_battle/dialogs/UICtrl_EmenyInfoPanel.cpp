/*
 * Fills the handbook of enemy ships and opens it from messages on the bus. SetDataShips builds the
 * rows, and a click on a row, like an automatic selection, ends in SetDataWeapons, which marks the
 * row and fills in the description and weapon list. OnEvt gathers the kinds announced in the stage
 * and, on a request to open, stores the mode, the wanted kind and the live ships before Show
 * filters the rows by them. Rows are matched by shipName throughout, so that name is the key
 * shared by messages, filter and selection.
 */
#include "ui_battle/dialogs/UICtrl_EmenyInfoPanel.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "framework/ui/ColorConst.h"

namespace starwake {
namespace {

// The count is drawn with two digits, so larger values are capped: 5 shows as "05" and 120 as
// "99".
constexpr int largestShownCount = 99;

// The sprite path uses the lower-cased ship name, so "Raider" loads "T/Ships/raider". List rows
// and the large portrait share it.
void showShipPicture(Image& image, const EmenyShipInfo& ship) {
    image.loadSprite("T/Ships/" + lowerCase(ship.shipName));
}

}  // namespace

void UICtrl_Emeny_ShipItem::describe(Schema<UICtrl_Emeny_ShipItem>& s) {
    s.base<ListItem>();
    s.field("txt_Name", &UICtrl_Emeny_ShipItem::txt_Name);
    s.field("img_icon", &UICtrl_Emeny_ShipItem::img_icon);
    s.field("img_select", &UICtrl_Emeny_ShipItem::img_select);
    s.field("img_lv", &UICtrl_Emeny_ShipItem::img_lv);
    s.field("txt_Desc", &UICtrl_Emeny_ShipItem::txt_Desc);
    s.method("OnClick", &UICtrl_Emeny_ShipItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_Emeny_ShipItem);

// The copy in model is what later clicks, filtering and selection read, so it has to be set along
// with the visuals.
void UICtrl_Emeny_ShipItem::SetData(const EmenyShipInfo& d) {
    model = d;
    txt_Name->setText(d.cnShipName);
    showShipPicture(*img_icon, d);
    img_lv->color = ColorConst::GetColorByLv(PzLv(d.lv));
    if (txt_Desc) txt_Desc->setText(d.forceTxt);
}

void UICtrl_Emeny_WeaponItem::describe(Schema<UICtrl_Emeny_WeaponItem>& s) {
    s.base<ListItem>();
    s.field("txt_Name", &UICtrl_Emeny_WeaponItem::txt_Name);
    s.field("txt_Count", &UICtrl_Emeny_WeaponItem::txt_Count);
    s.field("skillIcon", &UICtrl_Emeny_WeaponItem::skillIcon);
}
REGISTER_COMPONENT(UICtrl_Emeny_WeaponItem);

void UICtrl_Emeny_WeaponItem::SetData(const EmenyWeaponInfo& d) {
    txt_Name->setText(d.cnName);
    txt_Count->setText(formatText("{0:00}", std::min(d.count, largestShownCount)));
    if (skillIcon) showSkillIcon(*skillIcon, d.skillResIcon);
}

REGISTER_COMPONENT(UICtrl_Emeny_ShipList);
REGISTER_COMPONENT(UICtrl_Emeny_ShipWeaponList);

void UICtrl_EmenyInfoPanel::describe(Schema<UICtrl_EmenyInfoPanel>& s) {
    s.base<UIIniter>();
    s.field("mUICtrl_Emeny_ShipList", &UICtrl_EmenyInfoPanel::mUICtrl_Emeny_ShipList);
    s.field("mUICtrl_Emeny_ShipWeaponList", &UICtrl_EmenyInfoPanel::mUICtrl_Emeny_ShipWeaponList);
    s.field("nameTxt", &UICtrl_EmenyInfoPanel::nameTxt);
    s.field("forceText", &UICtrl_EmenyInfoPanel::forceText);
    s.field("desc", &UICtrl_EmenyInfoPanel::desc);
    s.field("portrait", &UICtrl_EmenyInfoPanel::portrait);
    s.method("OnClick_Close", &UICtrl_EmenyInfoPanel::OnClick_Close);
}
REGISTER_COMPONENT(UICtrl_EmenyInfoPanel);

// The four payload slots are read back by position in OnEvt: show flag, mode, kind to select, live
// ships. Change both places together.
void UICtrl_EmenyInfoPanel::openInWar(std::optional<std::string> kindToSelect) {
    broadcast({.name = Evts::MsgStr_UI_ShowEmenyInfo,
               .dataObj_0 = true,
               .dataObj_1 = EmenyInfoPanelShowMode::CurrInWar,
               .dataObj_2 = std::move(kindToSelect),
               .dataObj_3 = UnitRegiterMgr::instance->GetLiveShips(Force::ForceComputer)});
}

// Starts hidden. Show(false) returns before it touches the rows, so the list needs no data yet.
void UICtrl_EmenyInfoPanel::start() {
    UIIniter::start();
    Show(false);
}

void UICtrl_EmenyInfoPanel::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        // A set, so a kind announced several times is held once.
        case Evts::MsgStr_UI_SetNewEnemy: shipInStage.insert(msg.dataStr); break;
        case Evts::MsgStr_UI_SetNewEnemyDefaultSelectName: defaultSelectName = msg.dataStr; break;
        case Evts::MsgStr_UI_ShowEmenyInfo:
            // Mode, name and ships must all be stored before Show, which reads them to filter and
            // select.
            mode = msg.dataObj_1.as<EmenyInfoPanelShowMode>();
            defaultSelectName = msg.dataObj_2.text();
            // A message without a ship list counts as one with no live ships.
            shipInWar = msg.dataObj_3.tryAs<ShipList>().value_or(ShipList());
            Show(msg.dataObj_0.as<bool>());
            break;
        default: break;
    }
}

void UICtrl_EmenyInfoPanel::Show(bool isShow) {
    WarDialog::Show(isShow);
    if (!isShow) return;

    const bool inWar = mode == EmenyInfoPanelShowMode::CurrInWar;
    // With no live ships the filter is not rebuilt, and the one from the previous opening applies.
    if (inWar && !shipInWar.empty()) collectKindsInWar();
    for (const auto& row : shipItems()) {
        const std::string& kind = row->model.shipName;
        // In a war with the filter {A, C}, rows A and C stay and B is hidden. Outside a war the
        // filter is ignored.
        const bool listed = !inWar || shipNameWillShow.empty() || shipNameWillShow.contains(kind);
        row->node().setActive(listed);
        // Without a requested kind, the first listed row becomes the selection. The name is then
        // kept, so later rows do not replace it.
        if (listed && defaultSelectName.empty()) defaultSelectName = kind;
    }
    Try2SelectItem(defaultSelectName);
}

// Starts again from the announced kinds, so live kinds from an earlier opening drop out. With A
// announced, two live ships of kind B and C requested, the result is {A, B, C}.
void UICtrl_EmenyInfoPanel::collectKindsInWar() {
    shipNameWillShow = shipInStage;
    for (const auto& ship : shipInWar) {
        // Handles of ships that no longer exist are skipped.
        if (ship) shipNameWillShow.insert(ship->GetShipTypeID());
    }
    // The requested kind must be listed, or its row would be selected while hidden.
    if (!defaultSelectName.empty()) shipNameWillShow.insert(defaultSelectName);
}

void UICtrl_EmenyInfoPanel::SetDataShips(const std::vector<EmenyShipInfo>& data) {
    mUICtrl_Emeny_ShipList->SetData(
        data, [this](Handle<Node>, const std::string&, const EmenyShipInfo& ship) { SetDataWeapons(ship); });
    // Filling a row leaves its selection mark untouched, so the marks are cleared here.
    HideAllShipsSelect();
}

void UICtrl_EmenyInfoPanel::SetDataWeapons(const EmenyShipInfo& info) {
    SetShipSelect(info);
    nameTxt->setText(info.cnShipName);
    forceText->setText(info.forceTxt);
    desc->setText(info.desc);
    if (portrait) showShipPicture(*portrait, info);
    mUICtrl_Emeny_ShipWeaponList->SetData(info.weapons);
}

void UICtrl_EmenyInfoPanel::SetShipSelect(const EmenyShipInfo& info) {
    for (const auto& row : shipItems()) row->Select(row->model.shipName == info.shipName);
}

void UICtrl_EmenyInfoPanel::HideAllShipsSelect() {
    for (const auto& row : shipItems()) row->Select(false);
}

// An empty name returns before the marks are cleared. An unknown name clears them and selects
// nothing.
void UICtrl_EmenyInfoPanel::Try2SelectItem(const std::string& name) {
    if (name.empty()) return;
    HideAllShipsSelect();
    for (const auto& row : shipItems()) {
        if (row->model.shipName == name) SetDataWeapons(row->model);
    }
}

}  // namespace starwake
