/*
 * Works out in each fixed step which red dots of the main menu are lit, from gold, due gifts,
 * tributes and running cooldowns. A dot's state is the enabled flag of its image: dots inside the
 * fleet and store pages are written first, then read back to decide their tab's dot. Cooldown
 * widgets are gathered once in start and then looked up by key. Apart from the dots, a hint
 * component hides its hints and may then show the first.
 */
#include "ui_menu/shell/MenuMarkers.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/services/TributeSerivce.h"
#include "engine/ui/Ui.h"
#include "ui_menu/missions/Gates.h"
#include "ui_menu/shell/MenuWidgets.h"
#include "ui_menu/store/UICtrl_Gift.h"
#include "ui_menu/store/UICtrl_PayStore.h"

namespace starwake {

namespace {

using Dots = std::vector<Handle<UICtrl_MenuPOI>>;

bool anyShows(const Dots& dots) {
    return std::ranges::any_of(dots, [](const Handle<UICtrl_MenuPOI>& dot) { return dot->isShow(); });
}

// A label such as "+ 1 200" becomes "1200" and so 1200. Text that is no number, such as "MAX",
// falls back to goldCost from the config.
int goldNeeded(const UICtrl_MenuPOI& dot) {
    const std::string price =
        dot.CountText ? replaceAll(replaceAll(dot.CountText->text, "+", ""), " ", "") : "";
    return tryParseInt(price).value_or(MainCfg::instance->updateFeet.goldCost);
}

}  // namespace

void UICtrl_MenuPOI::describe(Schema<UICtrl_MenuPOI>& s) {
    s.field("CountText", &UICtrl_MenuPOI::CountText);
    s.field("img", &UICtrl_MenuPOI::img);
    s.field("targetBtn", &UICtrl_MenuPOI::targetBtn);
}
REGISTER_COMPONENT(UICtrl_MenuPOI);

Image& UICtrl_MenuPOI::image() const {
    return img ? *img : *node().get<Image>();
}
void UICtrl_MenuPOI::ShowPOI(bool show) {
    image().setEnabled(show);
}
bool UICtrl_MenuPOI::isShow() const {
    return image().enabled() && (!targetBtn || targetBtn->interactable);
}

void UICtrl_MainMenuPOI::describe(Schema<UICtrl_MainMenuPOI>& s) {
    s.field("menu_3", &UICtrl_MainMenuPOI::menu_3);
    s.field("menu_4", &UICtrl_MainMenuPOI::menu_4);
    s.field("menu_5", &UICtrl_MainMenuPOI::menu_5);
    s.field("btn3", &UICtrl_MainMenuPOI::btn3);
    s.field("btn4", &UICtrl_MainMenuPOI::btn4);
    s.field("menu_4_dailyBtn_G", &UICtrl_MainMenuPOI::menu_4_dailyBtn_G);
    s.field("menu_4_dailyBtn_D", &UICtrl_MainMenuPOI::menu_4_dailyBtn_D);
    s.field("menu_4_adBtn_timeD", &UICtrl_MainMenuPOI::menu_4_adBtn_timeD);
    s.field("menu_4_adBtn_G", &UICtrl_MainMenuPOI::menu_4_adBtn_G);
    s.field("menu_4_adBtn_D", &UICtrl_MainMenuPOI::menu_4_adBtn_D);
    s.field("menu_4_killBtn", &UICtrl_MainMenuPOI::menu_4_killBtn);
    s.field("menu_4_missionBtn", &UICtrl_MainMenuPOI::menu_4_missionBtn);
    s.field("menu_4_adCountBtn", &UICtrl_MainMenuPOI::menu_4_adCountBtn);
    s.field("menu_4_subPanel1", &UICtrl_MainMenuPOI::menu_4_subPanel1);
    s.field("menu_4_subMenu1", &UICtrl_MainMenuPOI::menu_4_subMenu1);
    s.field("P3_FleetUp_ContentPanel", &UICtrl_MainMenuPOI::P3_FleetUp_ContentPanel);
}
REGISTER_COMPONENT(UICtrl_MainMenuPOI);

void UICtrl_MainMenuPOI::start() {
    // UICtrl_CD switches its own node off when it runs out, so without the inactive ones a
    // cooldown that is already over would be missing here and isCoolingDown would fail on its key.
    uICtrl_CDs = node().getAllInChildren<UICtrl_CD>(Inactive::Include);
}

void UICtrl_MainMenuPOI::fixedUpdate() {
    if (!MainCfg::instance || !PlayerData::curr || !tributeSerivce) return;
    // The refresh stands before the button test, as && would otherwise skip it and leave the
    // page's dots stale while the tab is disabled.
    menu_3->ShowPOI(refreshFleetDots() && btn3->interactable);
    menu_4->ShowPOI(refreshStoreDots() && btn4->interactable);
    menu_5->ShowPOI(PlayerData::curr->BattleUnlocked && !tributeSerivce->GetTributes().empty());
}

bool UICtrl_MainMenuPOI::refreshFleetDots() {
    const Dots FleetUpPOIs = P3_FleetUp_ContentPanel->getAllInChildren<UICtrl_MenuPOI>(Inactive::Include);
    const int gold = PlayerData::curr->GetItemCount(ItemID::Gold);
    // Each dot is held against the whole sum: with 500 gold, dots priced at 400 and 500 both light
    // up.
    for (const Handle<UICtrl_MenuPOI>& dot : FleetUpPOIs) dot->ShowPOI(gold >= goldNeeded(*dot));
    return anyShows(FleetUpPOIs);
}

bool UICtrl_MainMenuPOI::refreshStoreDots() {
    using Key = UICtrl_PayStore::CdStr;
    const std::pair<Handle<UICtrl_MenuPOI>, bool> dots[] = {
        {menu_4_killBtn, UICtrl_Gift::isKillGiftDue()},
        {menu_4_missionBtn, UICtrl_Gift::isMissionGiftDue()},
        {menu_4_adCountBtn, UICtrl_Gift::isAdvertGiftDue()},
        {menu_4_dailyBtn_G, !isCoolingDown(Key::DaliyGold)},
        {menu_4_dailyBtn_D, !isCoolingDown(Key::DaliyDiamond)},
        {menu_4_adBtn_G, !isCoolingDown(Key::DaliyAdGold)},
        {menu_4_adBtn_D, !isCoolingDown(Key::DaliyAdDiamond)},
        {menu_4_adBtn_timeD, !isCoolingDown(Key::DaliyTimeD)},
    };
    bool any = false;
    for (const auto& [dot, show] : dots) {
        dot->ShowPOI(show);
        // isShow is read back instead of `show`, so a due gift behind a disabled button does not
        // light the tab. The loop must not stop at the first hit, or later dots would keep their
        // old state.
        any |= dot->isShow();
    }
    menu_4_subMenu1->ShowPOI(anyShows(menu_4_subPanel1->getAllInChildren<UICtrl_MenuPOI>(Inactive::Include)));
    return any;
}

// The first widget with the key decides, and both it and the player's record must say that the
// cooldown runs. A key that no widget carries fails loudly instead of passing for a finished
// cooldown.
bool UICtrl_MainMenuPOI::isCoolingDown(std::string_view key) const {
    for (const Handle<UICtrl_CD>& countdown : uICtrl_CDs) {
        // A widget stops counting while the store is hidden, so it may outlast its cooldown.
        if (countdown->CdStr == key) return countdown->IsCD() && PlayerData::curr->IsCD(countdown->CdStr);
    }
    fail("cdStr not found");
}

REGISTER_COMPONENT(UICtrl_MenuTipes);

void UICtrl_MainMenuTipes::describe(Schema<UICtrl_MainMenuTipes>& s) {
    s.field("tipes", &UICtrl_MainMenuTipes::tipes);
}
REGISTER_COMPONENT(UICtrl_MainMenuTipes);

void UICtrl_MainMenuTipes::HideAll() {
    for (const Handle<UICtrl_MenuTipes>& tip : tipes) tip->node().setActive(false);
}

void UICtrl_MainMenuTipes::Try2ShowTipes() {
    HideAll();
    const PlayerData& player = *PlayerData::curr;
    // Both must fall short to end here: with costs of 10 diamonds and 500 gold, holding 9 and 499
    // shows nothing, while 9 and 500 goes on.
    if (player.GetItemCount(ItemID::Diamond) < MainCfg::instance->skillItem.d_Cost &&
        player.GetItemCount(ItemID::Gold) < MainCfg::instance->updateFeet.goldCost) {
        return;
    }
    Node& first = tipes.at(0)->node();
    first.setActive(first.getInParents<UICtrl_WarCountNeed>()->IsOK());
}

}  // namespace starwake
