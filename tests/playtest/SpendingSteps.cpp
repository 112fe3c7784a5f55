// The `spend` step: from the main menu, it claims the gifts that play has earned and puts everything into the
// first fleet, by touch. It watches no advert.

#include <iostream>

#include "data/player/PlayerData.h"
#include "engine/ui/Ui.h"
#include "playtest/MenuSteps.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"
#include "ui_menu/fleet/UICtrl_ShipInfo.h"
#include "ui_menu/fleet/UICtrl_SkillSelectorMainMenu.h"

namespace starwake::playtest {
namespace {

// Real screens take a moment to react to a tap, so every tap made through tapIfOffered is followed
// by this much running time.
constexpr float pauseSeconds = 0.6f;

/// Answers whether the widget could be pressed.
bool tapIfOffered(std::string_view widget) {
    const std::optional<Vec2> point = findWidget(widget);
    if (!point) return false;
    tapAt(*point);
    runSeconds(pauseSeconds);
    return true;
}

// A gift is claimed for as long as its button can be pressed, and the notice that may follow is
// dismissed before the next try.
void claimGifts() {
    openTab("Tab_Store");
    tapIfOffered("Tab_Daily");
    for (const char* gift : {"KillGift/Btn_Claim", "MissionGift/Btn_Claim"}) {
        while (tapIfOffered(gift)) tapIfOffered("Btn_OK");
    }
}

// Each round draws cards and taps every one that a finger can reach. The round must end with
// okBtn, and tap fails the step when that cannot be pressed.
void fillSkillSlots() {
    while (tapIfOffered("BtnEmptyReflush")) {
        for (const Handle<UICtrl_SkillInfo>& card : Scene::find<UICtrl_SkillSelectorMainMenu>()->skillInfos) {
            if (const std::optional<Vec2> point = findWidget(card->node())) tapAt(*point);
        }
        tap("okBtn");
        runSeconds(pauseSeconds);
    }
}

// The price is read from the label again before each tap, so the loop stops once the gold is below
// the price then shown.
void buyUpgrades() {
    const auto canPay = [] {
        return PlayerData::curr->GetItemCount(ItemID::Gold) >=
               parseInt(Scene::find<UICtrl_ShipInfo>()->CostTxt->text);
    };
    while (canPay()) {
        tap("btnUp");
        runSeconds(pauseSeconds);
    }
}

void spend(const Words&) {
    claimGifts();
    // The tab has to be tapped first, as btnUp is looked for on the page it opens.
    if (tapIfOffered("Tab_Fleet") && findWidget("btnUp")) {
        fillSkillSlots();
        buyUpgrades();
    }
    const PlayerData& player = *PlayerData::curr;
    std::cout << formatText("spend: {0} upgrades, {1} slots, {2} stars\n",
                            FleetUtils::GetFeetSize(FleetType::A), player.FsupCount,
                            player.GetStageTotalStar());
}

const Step spending("spend", spend);

}  // namespace
}  // namespace starwake::playtest
