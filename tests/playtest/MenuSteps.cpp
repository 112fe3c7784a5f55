// The steps that lead from the main menu into a war, and back.

#include "playtest/MenuSteps.h"

#include "driver/T_FsmMgr.h"
#include "engine/ui/Ui.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "stage/GameStageDAO.h"
#include "ui_menu/missions/StageCards.h"
#include "ui_menu/start/UICtrl_Loading.h"

namespace starwake::playtest {

namespace {

constexpr int mostTries = 30;

FsmEnumStatus state() { return T_FsmMgr::instance->GetCurrStatus(); }

/// Taps the first of the widgets that can be pressed, if any, and gives the game a moment.
void tapAnyOf(std::initializer_list<std::string_view> widgets) {
    const auto found = std::ranges::find_if(widgets, [](std::string_view name) { return findWidget(name).has_value(); });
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

void leave(const Words&) {
    for (int tries = 0; state() != FsmEnumStatus::MainMenu; ++tries) {
        if (tries == mostTries) fail("still in state {0}", state());
        tapAnyOf({"Btn_OK", "BthOk"});
    }
    runSeconds(0.5f);
}

// Both starts take a fleet's letter as a last word; without one it is A.
const Step steps[] = {{"start mission", startMission}, {"start survival", startSurvival}, {"leave", leave}};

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
