// The steps that lead from the main menu into a war, and back.

#include "playtest/MenuSteps.h"

#include "driver/T_FsmMgr.h"
#include "engine/ui/Ui.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "stage/GameStageDAO.h"
#include "ui_menu/lobby/BattleFleet.h"
#include "ui_menu/missions/StageCards.h"
#include "ui_menu/start/UICtrl_Loading.h"

namespace starwake::playtest {

namespace {

constexpr int mostTries = 30;

FsmEnumStatus state() {
    return T_FsmMgr::instance->GetCurrStatus();
}

/// Taps the first of the widgets that can be pressed, if any, and gives the game a moment.
void tapAnyOf(std::initializer_list<std::string_view> widgets) {
    const auto found =
        std::ranges::find_if(widgets, [](std::string_view name) { return findWidget(name).has_value(); });
    if (found != widgets.end()) tap(*found);
    runSeconds(0.5f);
}

/// Drags the list that holds the node until it can be pressed, and taps it.
void scrollToAndTap(const Node& node) {
    const Handle<ScrollView> list = node.getInParents<ScrollView>();
    for (int tries = 0; tries < mostTries; ++tries) {
        if (const std::optional<Vec2> point = findWidget(node)) return tapAt(*point);
        if (!list) break;
        const Area view = list->node().get<Rect>()->worldArea();
        const Vec2 swipe{std::copysign(view.size().x / 4, view.center().x - node.position().x), 0};
        dragAt(view.center(), view.center() + swipe, 0.4f);
        runSeconds(0.6f);
    }
    fail("{0} cannot be pressed", node.path());
}

void chooseFleet(const std::string& letter) {
    runSeconds(0.3f);
    const Handle<Node> button = Scene::findNode("Ship" + (letter.empty() ? "A" : letter) + "/Btn_Fly");
    if (!button) fail("that fleet is not offered");
    scrollToAndTap(*button);
    awaitWar();
}

void startMission(const Words& words) {
    const int number = parseInt(words.text(0));
    openTab("Tab_Mission");
    for (const Handle<UICtrl_StageItem>& card : Scene::findAll<UICtrl_StageItem>()) {
        if (!card->model || card->model->stageNo != number) continue;
        scrollToAndTap(card->node().getInChildren<Button>()->node());
        return chooseFleet(words.rest(1));
    }
    fail("mission {0} is not offered", number);
}

void startSurvival(const Words& words) {
    openTab("Tab_Mission");
    tap("Btn_Survival");
    chooseFleet(words.rest(0));
}

/// Takes the length in minutes, 5 unless given, and then the big ships to pick in place of the preselected
/// one. It unlocks the lobby if need be, and opens tributes while there are too few mother-ships.
void startBattle(const Words& words) {
    const std::vector<std::string> choices = split(words.rest(0).empty() ? "5" : words.rest(0), ' ');
    openTab("Tab_Battle");
    tapAnyOf({"btn_unlock"});
    for (int tries = 0; tries < mostTries && !findWidget("btn_start"); ++tries)
        tapAnyOf({"Btn_OK", "Tribute"});
    tap("btn_start");
    runSeconds(0.5f);

    std::vector<std::string> taps(choices.begin() + 1, choices.end());
    if (!taps.empty()) {
        const std::vector<std::string>& preselected = Scene::find<UICtrl_Battle_FSSelect>()->selected;
        taps.insert(taps.begin(), preselected.begin(), preselected.end());
    }
    for (const std::string& ship : taps) tap(ship);
    tap("Btn_Start" + choices.front());
    awaitWar();
}

void leave(const Words&) {
    for (int tries = 0; state() != FsmEnumStatus::MainMenu; ++tries) {
        if (tries == mostTries) fail("still in state {0}", state());
        tapAnyOf({"Btn_OK", "BthOk"});
    }
    runSeconds(0.5f);
}

// A mission and survival take a fleet's letter as a last word; without one it is A.
const Step steps[] = {{"start mission", startMission},
                      {"start survival", startSurvival},
                      {"start battle", startBattle},
                      {"leave", leave},
                      {"tab", [](const Words& words) { openTab(words.text(0)); }}};

}  // namespace

void openTab(std::string_view tab) {
    stepFrame();
    for (int tries = 0; tries < mostTries && !findWidget(tab); ++tries) tapAnyOf({"Btn_OK", "Close"});
    tap(tab);
    runSeconds(0.3f);
}

void awaitWar() {
    const auto loaded = [] { return state() != FsmEnumStatus::MainMenu && !Scene::find<UICtrl_Loading>(); };
    if (!runUntil(loaded, 30)) fail("no war has started; the state is {0}", state());
}

}  // namespace starwake::playtest
