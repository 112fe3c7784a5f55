#pragma once

#include "data/services/ShipInfoServices.h"
#include "driver/GameState.h"
#include "framework/ui/UIList.h"

// The two pages of the battle lobby that show the big ships, with their lists and rows.
namespace starwake {

class Image;
class SoundSrc;
class Text;
class TextTemplate;

/// A big ship and the player's stock of it.
class UICtrl_Battle_ShipItem : public ListItem<BattleShipWeaponInfo> {
public:
    Handle<Text> txt_Name;
    Handle<Text> txt_Count;
    Handle<Image> img_icon;
    Handle<Image> img_select;
    Handle<Image> img_lv;
    Handle<Text> txt_Desc;  // optional

    static void describe(Schema<UICtrl_Battle_ShipItem>& s);

    void SetData(const BattleShipWeaponInfo& ship) override;
    void Select(bool isSelected);
    void OnClick() { reportClick(model.shipName); }
};

/// One kind of weapon on a big ship, and the skill that improves it.
class UICtrl_Battle_WeaponItem : public ListItem<WeaponInfo> {
public:
    Handle<Text> txt_Name;
    Handle<Text> txt_Count;
    Handle<Image> skillIcon;  // optional
    Handle<TextTemplate> tt_skill;

    static void describe(Schema<UICtrl_Battle_WeaponItem>& s);

    void SetData(const WeaponInfo& weapon) override;
};

/// The big ships, in the order of their table.
class UICtrl_Battle_FSList_Ships : public UIList<BattleShipWeaponInfo, UICtrl_Battle_ShipItem> {
public:
    static void describe(Schema<UICtrl_Battle_FSList_Ships>& s);
};

/// A ship's weapons: the most numerous first, then by name.
class UICtrl_Battle_FSList_Weapon : public UIList<WeaponInfo, UICtrl_Battle_WeaponItem> {
public:
    static void describe(Schema<UICtrl_Battle_FSList_Weapon>& s);

    void SetData(const std::vector<WeaponInfo>& weapons, EvtOnClickItem click = {}) override;
};

/// The fleet catalogue: every big ship, and the weapons of the one picked. The tribute board fills it.
class UICtrl_Battle_FSList : public UIIniter {
public:
    Handle<UICtrl_Battle_FSList_Ships> mUICtrl_Battle_FSList_Ships;
    Handle<UICtrl_Battle_FSList_Weapon> mUICtrl_Battle_FSList_Weapon;
    std::shared_ptr<BattleShipService> battleShipService;
    // These three show the picked ship.
    Handle<Text> name;
    Handle<Text> desc;
    Handle<Image> picture;
    std::vector<Handle<UICtrl_Battle_ShipItem>> shipItems;

    static void describe(Schema<UICtrl_Battle_FSList>& s);

    void SetService(std::shared_ptr<BattleShipService> ships) { battleShipService = std::move(ships); }
    void SetDataShips(const std::vector<BattleShipWeaponInfo>& ships,
                      UICtrl_Battle_FSList_Ships::EvtOnClickItem click);
    void SetDataWeapons(const BattleShipWeaponInfo& ship);
    void HideAllShipsSelect();
    void SetShipSelect(const BattleShipWeaponInfo& ship);
};

/// The fleet selection: the player picks the big ships and the length of a battle. Starting it takes the
/// mother-ships and one of each chosen ship from the stock.
class UICtrl_Battle_FSSelect : public UIIniter {
public:
    static constexpr std::string_view battleStageId = "battle-1";  // every battle is fought on it

    Handle<TextTemplate> tt_title;
    Handle<UICtrl_Battle_FSList_Ships> mUICtrl_Battle_FSList_Ships;
    std::shared_ptr<BattleShipService> battleShipService;
    std::vector<std::string> selected;  // ship names, in the order of choice
    Handle<SoundSrc> soundWarnning;
    int MAX_SELECT = 0;

    static void describe(Schema<UICtrl_Battle_FSSelect>& s);

    void SetService(std::shared_ptr<BattleShipService> ships) { battleShipService = std::move(ships); }
    void Show(bool isShow) override;
    /// Replaces the choice with the first default ships.
    void SelectTop2();

    void Btn_Start5();
    void Btn_Start10();
    void StartBattle(const std::string& stageId, int seconds);
    void ChangeItem4Ship(const std::vector<std::string>& names, int mShipCount);
    /// Puts up the loading screen and answers the event that starts the battle.
    FsmMsg<FsmEvt> StartBattleAction(const std::string& stageId, int seconds, int mShipCount);
    std::vector<BattleShipWeaponInfo> ToSelectedVo(const std::vector<std::string>& names) const;

private:
    void toggle(UICtrl_Battle_ShipItem& row);
    void choose(UICtrl_Battle_ShipItem& row);
    void showChosenCount();
    void startIfChosen(int seconds);
};

}  // namespace starwake
