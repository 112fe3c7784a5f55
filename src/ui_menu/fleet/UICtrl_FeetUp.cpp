/*
 * Runs the page on which ships are picked and upgraded. Levels live in PlayerData as item counts;
 * before cards are built or chosen, they are copied with the price into the ship records of
 * MainCfg and into the cards that exist. A click in the menu refreshes those copies, shows one
 * card and moves the selector, while a click on a card buys a level. A purchase reads the counts
 * and the price afresh from PlayerData, so an old copy in a card cannot decide what is paid.
 */
#include "ui_menu/fleet/UICtrl_FeetUp.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "engine/ui/Ui.h"
#include "framework/audio/SoundSrc.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/Markers.h"

namespace starwake {
namespace {

constexpr int upgradeClip = 0;
constexpr int noGoldClip = 1;

ItemID RandomGetFrom(const std::vector<ItemID>& items) {
    return items.at(Random::range(0, static_cast<int>(items.size())));
}

}  // namespace

void ShipMenuCtrl::describe(Schema<ShipMenuCtrl>& s) {
    s.field("shipNameSrc", &ShipMenuCtrl::shipNameSrc);
}
REGISTER_COMPONENT(ShipMenuCtrl);

// The old entries are cleared first, so a second call does not double the menu. An entry whose
// picture handle is null just goes without a face.
void ShipMenuCtrl::SetData(const std::vector<ShipInfo>& ships, const EntryClick& click) {
    ClearListData();
    for (const ShipInfo& ship : ships) {
        if (const Handle<Image> icon = addEntry(*shipNameSrc, ship.id, ship.name, click))
            icon->loadSprite("T/face/" + ship.face);
    }
}

void UICtrl_FeetUp::describe(Schema<UICtrl_FeetUp>& s) {
    s.base<UIList>();
    s.field("shipMenuCtrl", &UICtrl_FeetUp::shipMenuCtrl);
    s.field("upSound", &UICtrl_FeetUp::upSound);
    s.field("selectorLine", &UICtrl_FeetUp::selectorLine);
}
REGISTER_COMPONENT(UICtrl_FeetUp);

void UICtrl_FeetUp::Init() {
    UIList::Init();
    ReflushAllShipInfo();
}

void UICtrl_FeetUp::Show(bool isShow) {
    UIList::Show(isShow);
    if (isShow) ReflushAllShipInfo();
}

void UICtrl_FeetUp::ReflushAllShipInfo() {
    // Goes first because the new cards are filled from these records. On the first call there are
    // no cards yet, and only the records are written.
    ReflushAllShipText();
    const std::vector<ShipInfo>& ships = MainCfg::instance->ship;
    SetData(ships, [this](Handle<Node>, const std::string&, const ShipInfo& ship) { OnBtnClick(ship.id); });
    // Hidden until chosen. Showing a card later refills its whole panel from its model.
    for (const Handle<UICtrl_ShipInfo>& card : listData) card->Show(false);
    shipMenuCtrl->SetData(
        ships, [this](Handle<Node> entry, const std::string& shipId) { chooseShip(entry, shipId); });
    Acts = {[this] { chooseShip(shipMenuCtrl->GetMenuObj(0), listData.at(0)->id); }};
}

void UICtrl_FeetUp::chooseShip(Handle<Node> menuEntry, const std::string& shipId) {
    // The levels must reach the card's model before the card is shown, as showing it draws from
    // that model.
    ReflushAllShipText();
    ShowShipInfoCard(shipId);
    selectorLine->SelectTo(menuEntry->get<Rect>());
    if (scrollRect) scrollRect->setNormalizedPosition({0, 0});
}

void UICtrl_FeetUp::ShowShipInfoCard(const std::string& shipId) {
    for (const Handle<UICtrl_ShipInfo>& card : listData) card->Show(card->id == shipId);
}

void UICtrl_FeetUp::ReflushAllShipText() {
    for (ShipInfo& ship : MainCfg::instance->ship) FillShipData(ship);
}

void UICtrl_FeetUp::FillShipData(ShipInfo& ship) {
    const UpdateFeet& bonus = MainCfg::instance->updateFeet;
    const auto owned = [](ItemID item, float percentPerLevel) {
        return ItemVo(item, PlayerData::curr->GetItemCount(item), percentPerLevel);
    };
    ship.cost = GetCost(ship);
    ship.itemVos = {owned(ship.itemSpeed, bonus.plusSpeed_k), owned(ship.itemHP, bonus.plusHP_k),
                    owned(ship.itemExp, bonus.plusExp_k)};
    // There may be no card for the ship, as on the first fill of the page; its record is then
    // updated alone.
    if (const Handle<UICtrl_ShipInfo> card = cardOf(ship.id)) {
        card->model = ship;
        card->SetCost(ship.cost);
    }
}

Handle<UICtrl_ShipInfo> UICtrl_FeetUp::cardOf(const std::string& shipId) const {
    const auto found = std::ranges::find_if(
        listData, [&](const Handle<UICtrl_ShipInfo>& card) { return card->id == shipId; });
    return found == listData.end() ? nullptr : *found;
}

// One price covers all three kinds of upgrade: levels of 2, 1 and 4 count as 7, so raising any of
// them makes the next one dearer. The sum saturates instead of overflowing.
int UICtrl_FeetUp::GetCost(const ShipInfo& ship) {
    const PlayerData& player = *PlayerData::curr;
    int levels = 0;
    for (const ItemID item : {ship.itemSpeed, ship.itemHP, ship.itemExp})
        levels = addSaturating(levels, player.GetItemCount(item));
    return GetCost(levels);
}

/// Worked out in 64 bits and stopped at the largest int, so that no count of levels makes it wrap round
/// to a price that pays the player.
int UICtrl_FeetUp::GetCost(int totalLevels) {
    const UpdateFeet& prices = MainCfg::instance->updateFeet;
    // With a goldCost of 100 and a goldCostK of 50, three levels cost 100 + 50 * 3 = 250. Negative
    // level totals count as zero.
    const std::int64_t cost = prices.goldCost + std::int64_t{prices.goldCostK} * std::max(totalLevels, 0);
    return static_cast<int>(std::clamp<std::int64_t>(cost, 0, std::numeric_limits<int>::max()));
}

void UICtrl_FeetUp::OnBtnClick(const std::string& shipId) {
    logInfo("OnBtnClick = {0}", shipId);
    PlayerData& player = *PlayerData::curr;
    const ShipInfo& ship = cardOf(shipId)->model;
    const int price = GetCost(ship);
    // A level drawn for an upgrade at its most would be paid for and never given.
    std::vector<ItemID> open;
    // Kinds at their limit are left out before the draw. If speed is full, the choice is between
    // hit points and experience.
    for (const ItemID item : {ship.itemSpeed, ship.itemHP, ship.itemExp}) {
        if (player.GetItemCount(item) < SaveBounds::mostOfItem(static_cast<int>(item))) open.push_back(item);
    }
    if (open.empty()) {
        broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText("Fleet_UpgradesFull")});
        return;
    }
    // Checked after the limits, so a fully upgraded ship gets that message even when the player is
    // short of gold.
    if (player.GetItemCount(ItemID::Gold) < price) {
        broadcast({.name = Evts::MsgStr_NoItem, .dataObj = ItemID::Gold});
        upSound->PlaySound(noGoldClip);
        return;
    }

    // GetCost does not return less than zero, so this cannot add gold. Payment and level are both
    // entered before the single Save, so neither is saved without the other.
    player.AddItem(ItemID::Gold, -price);
    const ItemID raised = RandomGetFrom(open);
    const int level = player.AddItem(raised, 1);
    player.Save();
    upSound->PlaySound(upgradeClip);
    // Covers all cards, since ships that name the same items share the raised level and so the new
    // price.
    ReflushAllShipCost();
    AniShow(shipId, raised, level);
}

void UICtrl_FeetUp::ReflushAllShipCost() {
    // Changes only the price text. The cost in the model is brought up to date by FillShipData
    // before a card is next chosen.
    for (const Handle<UICtrl_ShipInfo>& card : listData) card->SetCost(GetCost(card->model));
}

// The count is the item's new total and not the step, because the card works out its value from
// the whole level.
void UICtrl_FeetUp::AniShow(const std::string& shipId, ItemID itemId, int count) {
    cardOf(shipId)->Try2AniShowUpLv(itemId, count);
}

}  // namespace starwake
