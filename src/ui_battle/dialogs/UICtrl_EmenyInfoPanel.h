#pragma once

#include <set>

#include "data/services/ShipInfoServices.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIList.h"
#include "ui_battle/PanelSupport.h"

namespace starwake {

class GunShipCtrl;

NAMED_ENUM(EmenyInfoPanelShowMode, All = 0, CurrInWar = 1);

/// A kind of ship in the enemy handbook's list.
class UICtrl_Emeny_ShipItem : public ListItem<EmenyShipInfo> {
public:
    Handle<Text> txt_Name;
    Handle<Image> img_icon;
    Handle<Image> img_select;
    Handle<Image> img_lv;
    Handle<Text> txt_Desc;  // optional

    static void describe(Schema<UICtrl_Emeny_ShipItem>& s);

    void SetData(const EmenyShipInfo& d) override;
    void OnClick() { reportClick(model.shipName); }
    void Select(bool selected) { img_select->node().setActive(selected); }
};

/// A weapon of the selected ship.
class UICtrl_Emeny_WeaponItem : public ListItem<EmenyWeaponInfo> {
public:
    Handle<Text> txt_Name;
    Handle<Text> txt_Count;
    Handle<Image> skillIcon;  // optional

    static void describe(Schema<UICtrl_Emeny_WeaponItem>& s);
    void SetData(const EmenyWeaponInfo& d) override;
};

class UICtrl_Emeny_ShipList : public UIList<EmenyShipInfo, UICtrl_Emeny_ShipItem> {};
class UICtrl_Emeny_ShipWeaponList : public UIList<EmenyWeaponInfo, UICtrl_Emeny_WeaponItem> {};

/// The handbook of enemy ships. Opened in a war, it lists only the kinds that have been met in it.
class UICtrl_EmenyInfoPanel : public WarDialog {
public:
    Handle<UICtrl_Emeny_ShipList> mUICtrl_Emeny_ShipList;
    Handle<UICtrl_Emeny_ShipWeaponList> mUICtrl_Emeny_ShipWeaponList;
    Handle<Text> nameTxt;
    Handle<Text> forceText;
    Handle<Text> desc;
    Handle<Image> portrait;         // optional: the selected ship, large
    std::string defaultSelectName;  // selected on opening
    EmenyInfoPanelShowMode mode = EmenyInfoPanelShowMode::All;
    std::set<std::string> shipNameWillShow;      // kept from one opening to the next; empty lists every kind
    std::set<std::string> shipInStage;           // the kinds announced in this war
    std::vector<Handle<GunShipCtrl>> shipInWar;  // the live enemies at the last opening

    static void describe(Schema<UICtrl_EmenyInfoPanel>& s);

    /// Asks the panel, over the bus, to open on the enemies of this war.
    static void openInWar(std::optional<std::string> kindToSelect = {});

    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;

    void SetDataShips(const std::vector<EmenyShipInfo>& data);
    /// Selects the ship and describes it.
    void SetDataWeapons(const EmenyShipInfo& info);
    void SetShipSelect(const EmenyShipInfo& info);
    void HideAllShipsSelect();
    /// A name that no row has leaves the description as it is.
    void Try2SelectItem(const std::string& name);
    void OnClick_Close() { Show(false); }

    void start() override;

private:
    const std::vector<Handle<UICtrl_Emeny_ShipItem>>& shipItems() const {
        return mUICtrl_Emeny_ShipList->listData;
    }
    void collectKindsInWar();
};

}  // namespace starwake
