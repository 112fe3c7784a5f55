#pragma once

#include "combat/units/MotherShips.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"

// The rows of the battle's war panel.
namespace starwake {

/// One of the player's big ships: its life, and whether it is in command, next in line or lost.
class UICtrl_BattleShipInfo : public UIIniter {
public:
    Handle<Image> img_hp;
    Handle<Image> img_currTAG;
    Handle<Image> img_nextTAG;
    Handle<Image> img_dead;
    Handle<Image> img_ship;
    Handle<Text> txt_name;
    Handle<Button> btn;
    int idx = 0;
    Handle<GunShipCtrl> ship;
    std::function<void(int, Handle<GunShipCtrl>)> onClickEvt;

    static void describe(Schema<UICtrl_BattleShipInfo>& s);

    void SetData(Handle<GunShipCtrl> bigShip);
    void OnEvt(RvmMsg& msg) override;
    void Btn_Click();

private:
    void showLost(bool lost);
};

/// How many ships of one kind are on the field.
class UICtrl_Battle_ShipBtn : public UIIniter {
public:
    Handle<Text> txt_count;
    Handle<Node> effectiveAgainst;  // optional: marks enemies that the chosen role is good against

    static void describe(Schema<UICtrl_Battle_ShipBtn>& s);
    void SetData(int count, bool isEffective);
};

/// Chooses a role for the mother-ships that come next.
class UICtrl_NextMShip : public UIIniter {
public:
    Handle<Node> selected;
    BattleMShipType mBattleMShipType = BattleMShipType::Huwei;
    std::function<void(BattleMShipType)> onClickEvt;

    static void describe(Schema<UICtrl_NextMShip>& s);

    void OnClickBtn();
    void Selected(bool isSelect) { selected->setActive(isSelect); }
};

}  // namespace starwake
