// The pilot's part in a battle, and the step `enter battle SECONDS RESERVE SHIP...`, which skips the lobby.

#include "playtest/BattlePilot.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "flow/T_Statues_Battle.h"
#include "framework/fsm/Loader.h"
#include "framework/fsm/WarTimer.h"
#include "framework/ui/Sliders.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "stage/AnalysisMgr.h"
#include "stage/timers/FsmStatusTimer_Loop.h"
#include "support/BattleStart.h"
#include "ui_battle/battle/BattleRows.h"
#include "ui_battle/battle/UICtrl_BattleWarUI.h"

namespace starwake::playtest {
namespace {

// These limits count what the panel shows, so the choice rests on what a player could see as well.
constexpr int escortsFirst = 40;
constexpr int snipersWanted = 30;
constexpr float reserveForSnipers = 200;

// The panel must have a button for the role, since the result of the search is used directly.
UICtrl_NextMShip& buttonOf(const UICtrl_BattleWarUI& panel, BattleMShipType role) {
    return **std::ranges::find(panel.nextMShipBtns, role,
                               [](const auto& button) { return button->mBattleMShipType; });
}

// Reads the number from the label on the button, so the label has to hold a plain number.
int shownCount(const UICtrl_BattleWarUI& panel, BattleMShipType role) {
    return parseInt(buttonOf(panel, role).node().get<UICtrl_Battle_ShipBtn>()->txt_count->text);
}

/// Escorts hold the line cheaply; snipers are added while the reserve can pay for them.
BattleMShipType wantedRole(const UICtrl_BattleWarUI& panel) {
    // All three conditions must hold. With 40 escorts, 29 snipers and a reserve of 201 a sniper is
    // wanted, but with a reserve of exactly 200 it is an escort.
    const bool addsSnipers = shownCount(panel, BattleMShipType::Huwei) >= escortsFirst &&
                             shownCount(panel, BattleMShipType::Juji) < snipersWanted &&
                             panel.slider_player_liveShipCount->targetValue > reserveForSnipers;
    return addsSnipers ? BattleMShipType::Juji : BattleMShipType::Huwei;
}

// A widget for which no point is found gets no tap, and the pilot can try again at its next look.
void tapIfShown(const Node& widget) {
    if (const std::optional<Vec2> point = findWidget(widget)) tapAt(*point);
}

void enterBattle(const Words& words) {
    std::vector<std::string> ships;
    // The first two words are numbers, and all words from the third on name ships. With only two
    // words the list stays empty.
    for (std::size_t index = 2; index < words.size(); ++index) ships.push_back(words.text(index));
    sendBattleStart(parseInt(words.text(0)), parseInt(words.text(1)), ships);
    const auto battle = T_FsmMgr::instance->GetCurrStatusObj().as<T_Statues_Battle>();
    // The leader ship alone is not enough: the loader must have finished as well.
    const auto loaded = [battle] { return battle->playerLeaderShip && !Scene::find<Loader>()->isTasking; };
    // The state is tested first, because the condition reads it and must not run without a battle.
    if (!battle || !runUntil(loaded, 30)) fail("no battle has started");
}

const Step entering("enter battle", enterBattle);

}  // namespace

void commandBattle() {
    const auto panel = Scene::find<UICtrl_BattleWarUI>();
    // Outside a battle there is no such panel, and the pilot does nothing.
    if (!panel) return;
    const UICtrl_NextMShip& button = buttonOf(*panel, wantedRole(*panel));
    // An open guide comes first: its button is tapped, and the choice of ship waits for a later
    // look. A role that is already selected is not tapped again.
    if (panel->guidePanel->active()) {
        tapIfShown(panel->guidePanel->getInChildren<Button>()->node());
    } else if (!button.selected->active()) {
        tapIfShown(button.node());
    }
}

std::string battleStanding(const T_Statues_Battle& battle) {
    // The boss and the waves are read only after this point, once there is a leader ship and the
    // first wave has been counted.
    if (!battle.playerLeaderShip || battle.stage->tempData.CurrWaveIdx == 0) return "loading";
    const Killable& boss = *battle.stage->mWaves.at(battle.stage->GetBossWaveIdx())->GetBoss()->Killable_;
    std::vector<std::string> lives;
    // One entry for each big ship, so two ships with 80 and 95 appear as "80 and 95".
    for (const Handle<GunShipCtrl>& ship : battle.bShipSXObjs) lives.push_back(toText(ship->Killable_->life));
    const UnitRegiterMgr& units = *battle.unitRegiterMgr;
    return formatText(
        "{0} s, boss {1}/{2}, big ships {3}, {4} mother-ships, reserve {5}, {6} enemies, {7} kills, {8} "
        "diamonds",
        truncateToInt(WarTimer::now()), boss.life, boss.initLife, join(lives, " and "),
        units.GetLiveShipsCount(Force::ForcePlayer, ShipType::M),
        battle.uICtrl_BattleWarUI->txt_liveShipCount->text, units.GetLiveShips(Force::ForceComputer).size(),
        battle.analysisMgr->killCount, battle.stage->CountTotalItem(ItemID::Diamond));
}

}  // namespace starwake::playtest
