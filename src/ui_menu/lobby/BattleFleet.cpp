/*
 * Fills the page that lists the big ships with their weapons, and the page where the player picks
 * ships and starts a battle. On the second, `Show` fills the list and soon afterwards preselects
 * default ships, and each tap goes through `toggle`. A start button leads through `startIfChosen`
 * to `StartBattle`, which takes the ships from the player's stock and then sends the battle event.
 * The choice is kept in `selected` as ship names, and `ToSelectedVo` turns these into full infos
 * when the stock is changed and when the event is built.
 */
#include "ui_menu/lobby/BattleFleet.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "engine/ui/Ui.h"
#include "framework/audio/SoundSrc.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ColorConst.h"
#include "framework/ui/PanelHelpers.h"
#include "framework/ui/TextWidgets.h"
#include "ui_menu/start/WarStart.h"

namespace starwake {

namespace {

constexpr int shortBattleSeconds = 300;
constexpr int longBattleSeconds = 600;
constexpr int mostMotherShipsTaken = 1000;
constexpr float preselectDelay = 0.1f;  // seconds
constexpr int unlockOffset = 100;       // from a big ship's item to the item that unlocks it
constexpr Color availableTint{1, 1, 1, 1};
constexpr Color unavailableTint{0.4f, 0.46f, 0.58f, 0.85f};

// 7 becomes "07", and 250 is shown as "99".
std::string twoDigits(int count) {
    return formatText("{0:00}", std::min(count, 99));
}

// A default ship can be used with none in stock.
bool isAvailable(const BattleShipWeaponInfo& ship) {
    return ship.isDefault || PlayerData::curr->GetItemCount(ship.itemid) > 0;
}

// A default ship gets its label first, so its stock is never shown. For the others a count takes
// precedence, and only at zero does the text depend on the unlocking item.
std::string stockText(const BattleShipWeaponInfo& ship) {
    if (ship.isDefault) return localText(CodeKeys::CodeKey_31);
    const PlayerData& player = *PlayerData::curr;
    if (const int stock = player.GetItemCount(ship.itemid); stock > 0) return twoDigits(stock);
    // For a ship whose item is number 7, this looks for number 107.
    const bool unlocked = player.GetItemCount(static_cast<int>(ship.itemid) + unlockOffset) > 0;
    return localText(unlocked ? CodeKeys::CodeKey_30 : CodeKeys::CodeKey_29);
}

void showShipPicture(Image& image, const BattleShipWeaponInfo& ship) {
    // The sprite is found by `shipName`, which is also the key for selection and lookup; the
    // player reads `cnShipName`.
    image.loadSprite("T/Ships/" + ship.shipName);
}

}  // namespace

void UICtrl_Battle_ShipItem::describe(Schema<UICtrl_Battle_ShipItem>& s) {
    s.base<ListItemBase>();
    s.field("txt_Name", &UICtrl_Battle_ShipItem::txt_Name);
    s.field("txt_Count", &UICtrl_Battle_ShipItem::txt_Count);
    s.field("img_icon", &UICtrl_Battle_ShipItem::img_icon);
    s.field("img_select", &UICtrl_Battle_ShipItem::img_select);
    s.field("img_lv", &UICtrl_Battle_ShipItem::img_lv);
    s.field("txt_Desc", &UICtrl_Battle_ShipItem::txt_Desc);
    s.method("OnClick", &UICtrl_Battle_ShipItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_Battle_ShipItem);

void UICtrl_Battle_ShipItem::SetData(const BattleShipWeaponInfo& ship) {
    node().setName(ship.shipName);
    txt_Name->setText(ship.cnShipName);
    txt_Count->setText(stockText(ship));
    showShipPicture(*img_icon, ship);
    img_icon->color = isAvailable(ship) ? availableTint : unavailableTint;
    img_lv->color = ColorConst::GetColorByLv(static_cast<PzLv>(ship.lv));
    // The description is optional in the layout, so this row type also serves lists without one.
    if (txt_Desc) txt_Desc->setText(ship.descTxt);
}

void UICtrl_Battle_ShipItem::Select(bool isSelected) {
    img_select->node().setActive(isSelected);
}

void UICtrl_Battle_WeaponItem::describe(Schema<UICtrl_Battle_WeaponItem>& s) {
    s.base<ListItemBase>();
    s.field("txt_Name", &UICtrl_Battle_WeaponItem::txt_Name);
    s.field("txt_Count", &UICtrl_Battle_WeaponItem::txt_Count);
    s.field("skillIcon", &UICtrl_Battle_WeaponItem::skillIcon);
    s.field("tt_skill", &UICtrl_Battle_WeaponItem::tt_skill);
}
REGISTER_COMPONENT(UICtrl_Battle_WeaponItem);

void UICtrl_Battle_WeaponItem::SetData(const WeaponInfo& weapon) {
    txt_Name->setText(weapon.cnName);
    txt_Count->setText(twoDigits(weapon.count));
    tt_skill->SetText(weapon.aboutSkillName);
    if (skillIcon) showSkillIcon(*skillIcon, weapon.skillResIcon);
}

void UICtrl_Battle_FSList_Ships::describe(Schema<UICtrl_Battle_FSList_Ships>& s) {
    s.base<UIList>();
}
REGISTER_COMPONENT(UICtrl_Battle_FSList_Ships);

void UICtrl_Battle_FSList_Weapon::describe(Schema<UICtrl_Battle_FSList_Weapon>& s) {
    s.base<UIList>();
}
REGISTER_COMPONENT(UICtrl_Battle_FSList_Weapon);

// Puts the largest counts first and orders equal counts by name without regard to case. "Torpedo"
// with 4, "Mine" with 2 and "cannon" with 2 become Torpedo, cannon, Mine. The sorting is done on a
// copy, which leaves the ship's own list as it was.
void UICtrl_Battle_FSList_Weapon::SetData(const std::vector<WeaponInfo>& weapons, EvtOnClickItem click) {
    std::vector<WeaponInfo> sorted = weapons;
    std::ranges::stable_sort(sorted, [](const WeaponInfo& a, const WeaponInfo& b) {
        return a.count != b.count ? a.count > b.count : lowerCase(a.cnName) < lowerCase(b.cnName);
    });
    UIList::SetData(sorted, std::move(click));
}

void UICtrl_Battle_FSList::describe(Schema<UICtrl_Battle_FSList>& s) {
    s.base<UIIniter>();
    s.field("mUICtrl_Battle_FSList_Ships", &UICtrl_Battle_FSList::mUICtrl_Battle_FSList_Ships);
    s.field("mUICtrl_Battle_FSList_Weapon", &UICtrl_Battle_FSList::mUICtrl_Battle_FSList_Weapon);
    s.field("name", &UICtrl_Battle_FSList::name);
    s.field("desc", &UICtrl_Battle_FSList::desc);
    s.field("picture", &UICtrl_Battle_FSList::picture);
}
REGISTER_COMPONENT(UICtrl_Battle_FSList);

void UICtrl_Battle_FSList::SetDataShips(const std::vector<BattleShipWeaponInfo>& ships,
                                        UICtrl_Battle_FSList_Ships::EvtOnClickItem click) {
    mUICtrl_Battle_FSList_Ships->SetData(ships, std::move(click));
    // Has to follow `SetData`, because it collects the rows that the list holds at that moment.
    HideAllShipsSelect();
}

// The old marks are cleared first; that call also refreshes `shipItems`, which `SetShipSelect`
// goes through.
void UICtrl_Battle_FSList::SetDataWeapons(const BattleShipWeaponInfo& ship) {
    HideAllShipsSelect();
    SetShipSelect(ship);
    name->setText(ship.cnShipName);
    desc->setText(ship.descTxt);
    showShipPicture(*picture, ship);
    mUICtrl_Battle_FSList_Weapon->SetData(ship.weapons);
}

// Besides clearing the marks, this collects the rows anew each time, hidden ones included, so that
// `shipItems` matches the present list.
void UICtrl_Battle_FSList::HideAllShipsSelect() {
    shipItems = node().getAllInChildren<UICtrl_Battle_ShipItem>(Inactive::Include);
    for (const Handle<UICtrl_Battle_ShipItem>& row : shipItems) row->Select(false);
}

void UICtrl_Battle_FSList::SetShipSelect(const BattleShipWeaponInfo& ship) {
    for (const Handle<UICtrl_Battle_ShipItem>& row : shipItems) {
        // The handles date from the last `HideAllShipsSelect`, so one that no longer has a row is
        // passed over.
        if (row && row->model.shipName == ship.shipName) row->Select(true);
    }
}

void UICtrl_Battle_FSSelect::describe(Schema<UICtrl_Battle_FSSelect>& s) {
    s.base<UIIniter>();
    s.field("tt_title", &UICtrl_Battle_FSSelect::tt_title);
    s.field("mUICtrl_Battle_FSList_Ships", &UICtrl_Battle_FSSelect::mUICtrl_Battle_FSList_Ships);
    s.field("soundWarnning", &UICtrl_Battle_FSSelect::soundWarnning);
    s.method("Btn_Start5", &UICtrl_Battle_FSSelect::Btn_Start5);
    s.method("Btn_Start10", &UICtrl_Battle_FSSelect::Btn_Start10);
}
REGISTER_COMPONENT(UICtrl_Battle_FSSelect);

// Each opening starts with an empty choice. The limit is read before the title is written, since
// the title shows both numbers.
void UICtrl_Battle_FSSelect::Show(bool isShow) {
    UIIniter::Show(isShow);
    if (!isShow) return;
    MAX_SELECT = MainCfg::instance->battleCfg.MaxAtWarBShipCount;
    selected.clear();
    showChosenCount();
    if (battleShipService->ships.empty()) return;
    // The handler ignores the name and info it is given and works on the tapped row, whose `model`
    // holds the same ship and whose mark has to change.
    mUICtrl_Battle_FSList_Ships->SetData(
        battleShipService->ships, [this](Handle<Node> row, const std::string&, const BattleShipWeaponInfo&) {
            toggle(*row->get<UICtrl_Battle_ShipItem>());
        });
    callAfter(preselectDelay, [this] { SelectTop2(); });
}

// Marks the first default ships in list order, up to `selectedBShipCount`, which is a separate
// setting from the player's limit. With a count of 2 and the rows A (default), B (owned), C
// (default) and D (default), it chooses A and C. Everything chosen before is cleared.
void UICtrl_Battle_FSSelect::SelectTop2() {
    selected.clear();
    for (const Handle<UICtrl_Battle_ShipItem>& row : mUICtrl_Battle_FSList_Ships->listData) {
        row->Select(false);
        if (row->model.isDefault && std::ssize(selected) < MainCfg::instance->battleCfg.selectedBShipCount)
            choose(*row);
    }
    showChosenCount();
}

// Taking back is tried first, so a chosen ship can be removed even when the limit is reached. An
// unavailable ship sounds the warning, and an available one beyond the limit leaves the choice as
// it is.
void UICtrl_Battle_FSSelect::toggle(UICtrl_Battle_ShipItem& row) {
    if (std::erase(selected, row.model.shipName) > 0) {
        row.Select(false);
    } else if (!isAvailable(row.model)) {
        soundWarnning->PlaySound();
    } else if (std::ssize(selected) < MAX_SELECT) {
        choose(row);
    }
    showChosenCount();
}

// The list and the mark change together here; callers check the limit and the availability
// beforehand.
void UICtrl_Battle_FSSelect::choose(UICtrl_Battle_ShipItem& row) {
    selected.push_back(row.model.shipName);
    row.Select(true);
}

void UICtrl_Battle_FSSelect::showChosenCount() {
    tt_title->SetText({toText(selected.size()), toText(MAX_SELECT)});
}

void UICtrl_Battle_FSSelect::Btn_Start5() {
    startIfChosen(shortBattleSeconds);
}
void UICtrl_Battle_FSSelect::Btn_Start10() {
    startIfChosen(longBattleSeconds);
}

void UICtrl_Battle_FSSelect::startIfChosen(int seconds) {
    // With nothing chosen the warning sounds, and neither the stock nor the game's state changes.
    if (selected.empty()) return soundWarnning->PlaySound();
    StartBattle(std::string(battleStageId), seconds);
}

void UICtrl_Battle_FSSelect::StartBattle(const std::string& stageId, int seconds) {
    // Counted before the stock is reduced, and the same number is then taken from the player and
    // sent to the battle. With 1500 in stock, 1000 go along and 500 stay.
    const int mShipCount =
        std::min(PlayerData::curr->GetItemCount(ItemID::Item_BattleShip_M), mostMotherShipsTaken);
    ChangeItem4Ship(selected, mShipCount);
    T_FsmMgr::instance->SendEvt(StartBattleAction(stageId, seconds, mShipCount));
}

void UICtrl_Battle_FSSelect::ChangeItem4Ship(const std::vector<std::string>& names, int mShipCount) {
    PlayerData& player = *PlayerData::curr;
    player.AddItem(ItemID::Item_BattleShip_M, -mShipCount);
    for (const BattleShipWeaponInfo& ship : ToSelectedVo(names)) {
        // A default ship with none in stock is used for free; any chosen ship that is in stock
        // costs one.
        if (player.GetItemCount(ship.itemid) > 0) player.AddItem(ship.itemid, -1);
    }
    // One save covers all the changes above, and it comes before the battle event is sent.
    player.Save();
}

FsmMsg<FsmEvt> UICtrl_Battle_FSSelect::StartBattleAction(const std::string& stageId, int seconds,
                                                         int mShipCount) {
    // The loading screen supplies the parameter object, and the battle's values are added to it.
    // The receiver has to look them up under these exact keys.
    const EvtParamPtr params = showLoadingScreen(StageType::Battle, stageId);
    params->Put("selectedShips", ToSelectedVo(selected));
    params->Put("seconds", seconds);
    params->Put("mShipCount", mShipCount);
    return {FsmEvt::BattleStart, params};
}

// Keeps the order in which the ships were chosen and returns copies of their infos. A name unknown
// to the service is treated as an error and not skipped, so the result has one ship for each name.
std::vector<BattleShipWeaponInfo> UICtrl_Battle_FSSelect::ToSelectedVo(
    const std::vector<std::string>& names) const {
    std::vector<BattleShipWeaponInfo> ships;
    for (const std::string& shipName : names) {
        const BattleShipWeaponInfo* ship = battleShipService->GetShipInfo(shipName);
        if (!ship) fail("There is no big ship named {0}", shipName);
        ships.push_back(*ship);
    }
    return ships;
}

}  // namespace starwake
