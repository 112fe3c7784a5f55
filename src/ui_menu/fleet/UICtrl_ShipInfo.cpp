/*
 * Fills one ship's card in two stages. SetData stores the record, the base values of its fleet and
 * the lock state; Show(true) then draws the upgrades, the skill slots, the description and the
 * video from the stored model. The page may replace the model between the two, and showing the
 * card picks that up. Upgrade widgets are matched to items by number, so the same widgets serve
 * ships of different fleets. Slots are cloned on demand, and a click on one opens a dialog that is
 * looked up in the scene and shared with the other cards.
 */
#include "ui_menu/fleet/UICtrl_ShipInfo.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "engine/render/Video.h"
#include "engine/tween/ClipPlayer.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/TextWidgets.h"
#include "ui_battle/results/UICtrl_ItemGet.h"
#include "ui_menu/fleet/LotterySystem.h"
#include "ui_menu/fleet/UICtrl_SlotItem_B.h"

namespace starwake {
namespace {

/// The upgrade item of the same kind as `item`, which may be any fleet's, that belongs to `fleet`.
ItemID sameKindFor(FleetType fleet, ItemID item) {
    // Keeps the last digit, which tells the kind, and swaps the fleet's ten: item 123 for a fleet
    // numbered 1 becomes 100 + 10 + 3 = 113.
    constexpr int firstFleetsItems = 100;
    constexpr int itemsPerFleet = 10;
    return static_cast<ItemID>(firstFleetsItems + static_cast<int>(fleet) * itemsPerFleet +
                               static_cast<int>(item) % itemsPerFleet);
}

}  // namespace

void UICtrl_ShipInfo::describe(Schema<UICtrl_ShipInfo>& s) {
    s.base<ListItemBase>();
    s.field("nameTxt", &UICtrl_ShipInfo::nameTxt);
    s.field("faceTxt", &UICtrl_ShipInfo::faceTxt);
    s.field("CostTxt", &UICtrl_ShipInfo::CostTxt);
    s.field("faceImg", &UICtrl_ShipInfo::faceImg);
    s.field("feetSize", &UICtrl_ShipInfo::feetSize);
    s.field("feetSizeSlider", &UICtrl_ShipInfo::feetSizeSlider);
    s.field("items", &UICtrl_ShipInfo::items);
    s.field("btnUp", &UICtrl_ShipInfo::btnUp);
    s.field("SlotItemSrc", &UICtrl_ShipInfo::SlotItemSrc);
    s.field("panelHKJ", &UICtrl_ShipInfo::panelHKJ);
    s.field("mTextShipDesc", &UICtrl_ShipInfo::mTextShipDesc);
    s.field("panelLock", &UICtrl_ShipInfo::panelLock);
    s.field("mTitle", &UICtrl_ShipInfo::mTitle);
    s.field("mVideoPlayer", &UICtrl_ShipInfo::mVideoPlayer);
    s.method("OnClick", &UICtrl_ShipInfo::OnClick);
}
REGISTER_COMPONENT(UICtrl_ShipInfo);

void UICtrl_ShipInfo::SetData(const ShipInfo& ship) {
    model = ship;
    id = ship.id;
    node().setName("Card_" + id);
    const auto& base = MainCfg::instance->mssionCfg.warPlayer;
    // The fleet's number is the index into both tables; at() throws for a fleet that has no entry.
    baseHp = base.fsHp.at(static_cast<int>(ship.fleetType));
    baseSpeed = base.fsSpeed.at(static_cast<int>(ship.fleetType));
    logInfo("Ship.name={0},baseHp={1},baseSpeed={2}", ship.name, baseHp, baseSpeed);

    const PlayerData& player = *PlayerData::curr;
    // Reaching the ship's stage is enough, and holding an AllShip item opens the ship at any
    // stage.
    const bool unlocked = player.currStageNo >= ship.stageNoNeed || player.GetItemCount(ItemID::AllShip) > 0;
    panelLock->setActive(!unlocked);
    panelHKJ->setActive(unlocked);
    SetButtionEnable(unlocked);
    SetCost(ship.cost);
}

void UICtrl_ShipInfo::SetButtionEnable(bool enabled) {
    if (const Handle<Button> button = btnUp->getInChildren<Button>()) button->interactable = enabled;
    btnUp->setActive(enabled);
}

void UICtrl_ShipInfo::SetCost(int cost) {
    CostTxt->setText(toText(cost));
}

// Each showing redraws from the model; hiding changes nothing but the node's active state.
void UICtrl_ShipInfo::Show(bool isShow) {
    node().setActive(isShow);
    if (isShow) InitPanel(model);
}

void UICtrl_ShipInfo::InitPanel(const ShipInfo& ship) {
    SetSXData(ship);
    SetHKJData(ship);
    SetShipLockInfo();
}

void UICtrl_ShipInfo::SetShipLockInfo() {
    const std::string survival = LocalizationManager::Instance->GetValue("KEY_StageData_206", "");
    const Language language = LocalizationManager::Instance->CurrLanguage;
    mTextShipDesc->setText(model.desc + "\n" + labelled(survival, model.descSurvive, language));
    mTitle->SetText(toText(model.stageNoNeed));
    // The clip has to be in place before play. The content check loads the same path for each
    // ship.
    mVideoPlayer->clip = Assets::load<VideoClip>(formatText("Video/Ships/{0}", model.face));
    mVideoPlayer->play();
}

// Upgrades

void UICtrl_ShipInfo::SetSXData(const ShipInfo& ship) {
    // Type and items must be set before Reflush, which uses them to find the data for each widget.
    type = ship.fleetType;
    id = ship.id;
    vo = ship.itemVos;
    nameTxt->setText(ship.name);
    SetCost(ship.cost);
    faceTxt->setText(ship.faceName);
    faceImg->loadSprite("T/face/" + ship.face);
    Reflush();
}

void UICtrl_ShipInfo::Reflush() {
    ReflushFleetSize();
    for (const Handle<UICtrl_ItemObj4Fleet>& widget : items) {
        // A widget's own id may belong to another fleet, so it is first translated to this ship's.
        // If the ship lacks that kind of item, the widget is left as it was.
        if (const ItemVo* item = GetTargetItem(sameKindFor(type, widget->id)))
            Set2Item(*item, *widget, item->count, false);
    }
}

void UICtrl_ShipInfo::ReflushFleetSize() {
    const MainCfg& config = *MainCfg::instance;
    const int limit = config.mssionCfg.maxFleetSize;
    // With a limit of 50, a starting size of 30 and 25 more from FleetUtils, the result is 50. The
    // saturating sum keeps huge values from wrapping below the limit.
    const int size =
        std::min(limit, addSaturating(config.GetInitFeetSize(type), FleetUtils::GetFeetSize(type)));
    feetSize->setText(toText(size));
    feetSizeSlider->setMaxValue(static_cast<float>(limit));
    feetSizeSlider->setValue(static_cast<float>(size));
}

// Points into vo, so the result is good only until vo is assigned again; null means that the ship
// has no such item.
const ItemVo* UICtrl_ShipInfo::GetTargetItem(ItemID itemId) const {
    const auto found = std::ranges::find(vo, itemId, &ItemVo::id);
    return found == vo.end() ? nullptr : &*found;
}

void UICtrl_ShipInfo::Set2Item(const ItemVo& item, UICtrl_ItemObj4Fleet& widget, int count, bool withColor) {
    // Five levels at a k of 5 make 25 per cent. A base speed of 50 then gives 1.25 * 50 = 62.5,
    // shown as 62 because fractions are cut off; a kind without a base value is shown as + 25%.
    const float percent = static_cast<float>(count) * item.k;
    const auto show = [&](float value, const std::string& pattern) {
        widget.currLv = count;
        widget.SetData(item, item.id, truncateToInt(value), pattern, withColor);
    };
    // Translating to fleet A's items lets two cases cover the speed and hit points of all fleets.
    // The widget still receives the item's real id.
    switch (sameKindFor(FleetType::A, item.id)) {
        case ItemID::Item_ShipA_Speed: return show((percent / 100 + 1) * baseSpeed, "{0}");
        case ItemID::Item_ShipA_HP: return show((percent / 100 + 1) * static_cast<float>(baseHp), "{0}");
        default: return show(percent, "+ {0}%");
    }
}

void UICtrl_ShipInfo::Try2AniShowUpLv(ItemID itemId, int count) {
    for (const Handle<UICtrl_ItemObj4Fleet>& widget : items) {
        // A widget without a model has not been filled and has no k to calculate with. The id must
        // match exactly here, without translation between fleets.
        if (!widget->model || widget->id != itemId) continue;
        // Works from a copy, because Set2Item refills the very widget that the data comes from.
        Set2Item(ItemVo(*widget->model), *widget, count, true);
        if (const Handle<ClipPlayer> flash = widget->node().getInChildren<ClipPlayer>()) flash->restart();
    }
    ReflushFleetSize();
}

// Skill slots

void UICtrl_ShipInfo::SetHKJData(const ShipInfo& ship) {
    // Searched for once per card, inactive nodes included, since the dialog is normally hidden.
    if (!mDig_SkillAddInfo) mDig_SkillAddInfo = Scene::find<Dig_SkillAddInfo>(Inactive::Include);
    mLotterySystem = std::make_shared<LotterySystem>(MainCfg::instance->skillItem);
    // Closes a description left open, which could belong to a slot of the ship shown before.
    mDig_SkillAddInfo->Show(false);

    // The ship must have an entry in the player's data, and starNeedArray a number for each slot,
    // or at() throws.
    const SkillSlots& contents = PlayerData::curr->skillAddtionItem4Ship.at(ship.id);
    const int slotCount = static_cast<int>(contents.size());
    InitHKJItems(slotCount);
    for (int index = 0; index < slotCount; ++index) {
        SlotItems[index]->SetService(mInStageSkillDomain, mLotterySystem);
        SlotItems[index]->SetData(ship.id, index, contents[index], starNeedArray.at(index),
                                  [this](const std::string&, int slotIdx) { describeSlot(slotIdx); });
    }
}

void UICtrl_ShipInfo::InitHKJItems(int maxCount) {
    Node& source = SlotItemSrc->node();
    source.setActive(false);
    // Adds only what is missing, so showing the card again reuses its slots. With two present and
    // four needed, Slot3 and Slot4 are made; the list does not shrink.
    while (std::ssize(SlotItems) < maxCount) {
        const Handle<Node> slot = source.clone(source.parent());
        SlotItems.push_back(slot->get<UICtrl_SlotItem_B>());
        slot->setName(formatText("Slot{0}", SlotItems.size()));
        // The template was switched off above, so its clone has to be switched on.
        slot->setActive(true);
    }
}

void UICtrl_ShipInfo::describeSlot(int slotIdx) {
    const Handle<UICtrl_SlotItem_B> slot = SlotItems.at(slotIdx);
    mDig_SkillAddInfo->SetReflushEvt(slot->GetCost(),
                                     guarded(slot, [slot] { slot->OnBtn_SlotReflushSkillItem(); }));
    // SetData answers false for an empty slot, and the dialog then stays closed although its price
    // and redraw were already set.
    if (mDig_SkillAddInfo->SetData(slot->item, slot->lvText->text, slot->GetSkillAddtionItemDesc()))
        mDig_SkillAddInfo->Show(true);
}

}  // namespace starwake
