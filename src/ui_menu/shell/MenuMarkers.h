#pragma once

#include "engine/Core.h"

namespace starwake {

class Button;
class Image;
class Text;
class TributeSerivce;
class UICtrl_CD;

/// One red dot. It starts out hidden.
class UICtrl_MenuPOI : public Component {
public:
    Handle<Text> CountText;  // optional: a price in gold
    Handle<Image> img;       // when unset, the one on this node
    Handle<Button> targetBtn;

    static void describe(Schema<UICtrl_MenuPOI>& s);
    void ShowPOI(bool show);
    /// A dot on a button that cannot be pressed does not count.
    bool isShow() const;

    void start() override { ShowPOI(false); }

private:
    Image& image() const;
};

/// Keeps the main menu's red dots in line with the player's data, in every fixed step. Tab 3 is the fleet,
/// tab 4 the store and tab 5 the battle lobby.
class UICtrl_MainMenuPOI : public Component {
public:
    Handle<UICtrl_MenuPOI> menu_3, menu_4, menu_5;
    Handle<Button> btn3, btn4;
    Handle<UICtrl_MenuPOI> menu_4_dailyBtn_G, menu_4_dailyBtn_D;
    Handle<UICtrl_MenuPOI> menu_4_adBtn_timeD, menu_4_adBtn_G, menu_4_adBtn_D;
    Handle<UICtrl_MenuPOI> menu_4_killBtn, menu_4_missionBtn, menu_4_adCountBtn;
    Handle<Node> menu_4_subPanel1;
    Handle<UICtrl_MenuPOI> menu_4_subMenu1;
    Handle<Node> P3_FleetUp_ContentPanel;

    static void describe(Schema<UICtrl_MainMenuPOI>& s);
    void SetSerivce(std::shared_ptr<TributeSerivce> tributes) { tributeSerivce = std::move(tributes); }

    void start() override;
    void fixedUpdate() override;

private:
    /// These two answer whether any of their dots shows.
    bool refreshFleetDots();
    bool refreshStoreDots();
    bool isCoolingDown(std::string_view key) const;

    std::vector<Handle<UICtrl_CD>> uICtrl_CDs;
    std::shared_ptr<TributeSerivce> tributeSerivce;
};

/// A hint that points at a tab.
class UICtrl_MenuTipes : public Component {};

/// After a war, points a player who can afford something at the place to spend it.
class UICtrl_MainMenuTipes : public Component {
public:
    std::vector<Handle<UICtrl_MenuTipes>> tipes;

    static void describe(Schema<UICtrl_MainMenuTipes>& s);
    void HideAll();
    void Try2ShowTipes();
};

}  // namespace starwake
