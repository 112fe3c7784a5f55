/*
 * Keeps the battle's rows and buttons in step with the ships they stand for. SetData ties a row to
 * its ship, OnEvt then turns battle messages into changes of the life bar, the lost mark, the
 * command tags and the button, and clicks go out through optional callbacks.
 */
#include "ui_battle/battle/BattleRows.h"

#include "framework/events/EvtPayloads.h"
#include "framework/localisation/LocalizationManager.h"

namespace starwake {

void UICtrl_BattleShipInfo::describe(Schema<UICtrl_BattleShipInfo>& s) {
    s.base<UIIniter>();
    s.field("img_hp", &UICtrl_BattleShipInfo::img_hp);
    s.field("img_currTAG", &UICtrl_BattleShipInfo::img_currTAG);
    s.field("img_nextTAG", &UICtrl_BattleShipInfo::img_nextTAG);
    s.field("img_dead", &UICtrl_BattleShipInfo::img_dead);
    s.field("img_ship", &UICtrl_BattleShipInfo::img_ship);
    s.field("txt_name", &UICtrl_BattleShipInfo::txt_name);
    s.field("btn", &UICtrl_BattleShipInfo::btn);
    s.method("Btn_Click", &UICtrl_BattleShipInfo::Btn_Click);
}
REGISTER_COMPONENT(UICtrl_BattleShipInfo);

void UICtrl_BattleShipInfo::SetData(Handle<GunShipCtrl> bigShip) {
    ship = bigShip;
    txt_name->setText(LocalizationManager::Instance->GetValue(ship->shipName, ship->shipName));
    // The picture goes by the node's name, not by shipName: a node named Alpha loads
    // T/Ships/Alpha.
    img_ship->loadSprite(formatText("T/Ships/{0}", ship->node().name()));
}

void UICtrl_BattleShipInfo::OnEvt(RvmMsg& msg) {
    if (!ship) return;  // the row that the others are copied from
    switch (msg.name) {
        case Evts::MsgStr_Dead:
            // The message carries the Killable here, not the ship, so that is what is compared.
            if (msg.dataObj.as<Handle<Killable>>() == ship->Killable_) showLost(true);
            break;
        case Evts::MsgStr_UnitHit:
            // The bar is hidden once the ship is lost, so a hit that arrives later changes
            // nothing.
            if (UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>() != ship || !img_hp->node().active())
                break;
            // A life of 50 out of 200 fills 0.25 of the bar. The casts rule out a whole-number
            // division, which would give 0.
            img_hp->setFillAmount(static_cast<float>(ship->Killable_->life) /
                                  static_cast<float>(ship->Killable_->initLife));
            break;
        case Evts::MsgStr_Player_Reborn:
            // The message is not matched against the ship: a rebirth restores each row that has
            // one.
            img_hp->setFillAmount(1);
            showLost(false);
            break;
        case Evts::MSgStr_Battle_CurrFSChange: {
            const bool inCommand = msg.dataObj_0.as<Handle<GunShipCtrl>>() == ship;
            // The lost mark doubles as the row's memory of the loss.
            const bool lost = img_dead->node().active();
            img_currTAG->node().setActive(inCommand);
            // A lost ship is not marked as next, though it can still carry the tag of the one in
            // command.
            img_nextTAG->node().setActive(msg.dataObj_1.as<Handle<GunShipCtrl>>() == ship && !lost);
            // Rows that are not in command keep their button as it was.
            if (inCommand) btn->interactable = !lost;
            break;
        }
        default: break;
    }
}

void UICtrl_BattleShipInfo::showLost(bool lost) {
    // Mark, bar and button change together, because OnEvt reads the first two as the ship's state.
    img_dead->node().setActive(lost);
    img_hp->node().setActive(!lost);
    btn->interactable = !lost;
}

void UICtrl_BattleShipInfo::Btn_Click() {
    if (onClickEvt) onClickEvt(idx, ship);
}

void UICtrl_Battle_ShipBtn::describe(Schema<UICtrl_Battle_ShipBtn>& s) {
    s.base<UIIniter>();
    s.field("txt_count", &UICtrl_Battle_ShipBtn::txt_count);
    s.field("effectiveAgainst", &UICtrl_Battle_ShipBtn::effectiveAgainst);
}
REGISTER_COMPONENT(UICtrl_Battle_ShipBtn);

void UICtrl_Battle_ShipBtn::SetData(int count, bool isEffective) {
    txt_count->setText(toText(count));
    // The node is optional; a button without it shows the count alone.
    if (effectiveAgainst) effectiveAgainst->setActive(isEffective);
}

void UICtrl_NextMShip::describe(Schema<UICtrl_NextMShip>& s) {
    s.base<UIIniter>();
    s.field("selected", &UICtrl_NextMShip::selected);
    s.field("mBattleMShipType", &UICtrl_NextMShip::mBattleMShipType);
    s.method("OnClickBtn", &UICtrl_NextMShip::OnClickBtn);
}
REGISTER_COMPONENT(UICtrl_NextMShip);

void UICtrl_NextMShip::OnClickBtn() {
    if (onClickEvt) onClickEvt(mBattleMShipType);
}

}  // namespace starwake
