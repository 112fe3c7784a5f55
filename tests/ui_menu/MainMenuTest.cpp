/*
 * Checks the main menu around its pages: jumps and the way back, the page it opens on, the mission
 * list, gates that lock buttons, markers, countdowns and hints. Tests send messages or call a
 * widget's methods, then read which nodes are active and what they say. Gates, a tab and a
 * countdown are built from small JSON nodes, so a single limit can be tried without a whole page.
 * The counts they depend on are set in the player before the widget starts or looks again.
 */
#include "engine/ui/Ui.h"
#include "support/MissionTest.h"
#include "ui_battle/dialogs/WarDialogs.h"
#include "ui_menu/missions/Gates.h"
#include "ui_menu/missions/UICtrl_FeetSelector.h"
#include "ui_menu/missions/UICtrl_StartMission.h"
#include "ui_menu/shell/MenuMarkers.h"
#include "ui_menu/shell/MenuWidgets.h"
#include "ui_menu/shell/UICtrl_MainMenu.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Leaving for a mission ends this menu, so a test that comes back has to find the new one.
class MainMenuTest : public MissionTest {
protected:
    Handle<UICtrl_MainMenu> menu = Scene::find<UICtrl_MainMenu>();

    MainMenuTest() { runFrames(3); }
    MainMenuType page() const { return menu->CurrMainMenuType->type; }

    /// A gate over one button, with a lock and a "new" marker, after it has started.
    Handle<Node> startGate(const std::string& gateClass, const std::string& fields) {
        // fields goes into the JSON as it stands and must be bare members without outer braces,
        // such as "needWarCount": 5. Tests look the children up by the names given here.
        const auto gate = spawnJson("{\"" + gateClass + "\": {" + fields + R"(}, "Button": {}, "children": {
            "newTipes": {"active": false}, "locker": {"Button": {}}, "starNeed": {"Text": {}, "UI_StarNeed": {"starNumber": "."}}}})");
        // The gate sets its lock and marker when it starts, so a frame has to pass before they are
        // read.
        runFrame();
        return gate;
    }
};

TEST_F(MainMenuTest, BackAlternatesBetweenTheLastTwoPages) {
    const MainMenuType first = page();
    send({.name = Evts::MsgStr_Jump2Back});
    EXPECT_EQ(page(), first) << "there is nothing to go back to yet";

    menu->Jump2UI(MainMenuType::Menu_Mission);
    send({.name = Evts::MsgStr_Jump2MainMenu, .dataObj = MainMenuType::Panel_Settings});
    // No page belongs to Start2Play, so this jump only reports an error. It must not count as a
    // visit, or the first step back would not lead to the missions.
    send({.name = Evts::MsgStr_Jump2MainMenu, .dataObj = MainMenuType::Start2Play});
    EXPECT_THAT(takeErrors(), ElementsAre("找不到对应的UI:Start2Play"));
    for (const MainMenuType expected : {MainMenuType::Menu_Mission, MainMenuType::Panel_Settings}) {
        send({.name = Evts::MsgStr_Jump2Back});
        EXPECT_EQ(page(), expected);
        EXPECT_EQ(menu->mUICtrl_StartMission->node().active(), expected == MainMenuType::Menu_Mission);
    }
}

TEST_F(MainMenuTest, OpensOnTheStoreOnlyWhileADayOfTheCalendarIsDue) {
    EXPECT_EQ(page(), MainMenuType::Menu_Store) << "the first day's gift waits";

    // A week later the calendar has ended, although that day's gift is still unclaimed.
    DateTime::setNow(DateTime::now().plusDays(8));
    // The page is chosen when the menu is entered, so the test goes out through a mission and back
    // with the clock already moved.
    startMission();
    Scene::find<UICtrl_PauseDig>(Inactive::Include)->OnExitBtn();
    runUntilState(FsmEnumStatus::MainMenu);
    runFrames(3);
    menu = Scene::find<UICtrl_MainMenu>();
    EXPECT_EQ(page(), MainMenuType::Menu_Mission);
}

TEST_F(MainMenuTest, FinishedMissionsAreListedLatestFirst) {
    std::vector<StagePtr> stages;
    for (const StageStatus status :
         {StageStatus::Finished, StageStatus::Finished, StageStatus::Curr, StageStatus::Noyet}) {
        stages.push_back(std::make_shared<GameStageDAO>());
        // Taking the size after the push numbers the stages from 1.
        stages.back()->stageNo = static_cast<int>(stages.size());
        stages.back()->stageStatus = status;
        stages.back()->mIcon = "mission_1";
    }
    UICtrl_StartMission& list = *menu->mUICtrl_StartMission;
    player().currStageNo = 3;
    // With stage 3 current, the list holds 2 and then 1, and stage 4 is left out as not yet
    // reached.
    list.SetData(stages, {});
    EXPECT_EQ(list.currStage->StageNo->text, "03");
    ASSERT_EQ(list.listData.size(), 2u);
    EXPECT_EQ(list.listData[0]->StageNo->text, "02");
    EXPECT_FALSE(list.finishPanel->active() || list.adPanel->active());

    // Stage 5 lies past the last of the four, so the finish panel replaces the current mission,
    // although stage 3 still has the status Curr.
    player().currStageNo = 5;
    list.SetData(stages, {});
    EXPECT_TRUE(list.finishPanel->active() && !list.currStage->node().active());
}

TEST_F(MainMenuTest, GatesOpenByTheirOwnCountOrByAnItem) {
    player().currStageNo = 3;
    player().SetStageStars(1, 2);
    player().AddItem(ItemID::AllShip, 1);
    const struct {
        const char *gate, *fields;
        bool locked, pressable;
    } cases[] = {
        {"UICtrl_WarCountNeed", R"("needWarCount": 5)", false, true},
        {"UICtrl_WarCountNeed", R"("needWarCount": 6)", true, false},
        {"UICtrl_StageNoNeed", R"("needWarCount": 3)", false, true},
        {"UICtrl_StageNoNeed", R"("needWarCount": 4)", true, false},
        {"UICtrl_StageNoNeed", R"("needWarCount": 4, "UnlockItem": "AllShip")", false, true},
        {"UICtrl_StageStarsNeed", R"("needWarCount": 2)", false, true},
        {"UICtrl_StageStarsNeed", R"("needWarCount": 3)", true, true},
    };
    // Each need is tried at the count that just opens the gate and at one more. AllShip helps only
    // the gate that names it as UnlockItem. A shut star gate shows its lock but leaves the button
    // pressable, unlike the other two.
    for (const auto& [gateClass, fields, locked, pressable] : cases) {
        const auto gate = startGate(gateClass, fields);
        EXPECT_EQ(gate->findChild("locker")->active(), locked) << gateClass << fields;
        EXPECT_EQ(gate->get<Button>()->interactable, pressable) << gateClass << fields;
    }
}

TEST_F(MainMenuTest, AShutTabCountsDownTheFightsLeft) {
    const std::pair<int, const char*> cases[] = {
        {0, "3 fights\nto unlock"}, {1, "2 fights\nto unlock"}, {2, "1 fight\nto unlock"}};
    for (const auto& [wars, expected] : cases) {
        // Of three fights needed, 0, 1 and 2 are done, so 3, 2 and 1 are left, and the last case
        // needs the singular text.
        player().warCount = wars;
        const auto tab = spawnJson(R"({"extends": "UI/Menu/Tab", "with": {"page": "Menu_Gz", "icon": "wrench",
            "wars": 3, "need": "Menu_FightsToUnlock", "needOne": "Menu_AfterOneWar"},
            "Button": {"onClick": null, "onRefused": null}})",
                                   menu->node());
        runFrames(2);
        EXPECT_EQ(tab->findChild("locker/Need")->get<Text>()->text, expected) << wars << " fought";
        tab->destroy();
    }
}

TEST_F(MainMenuTest, TheNewMarkerShowsOnceForTenSeconds) {
    const auto marker = [this] {
        // Both gates share one id, under which the marker is remembered. It counts as seen once
        // the first gate shows it, not when the ten seconds are over.
        return startGate("UICtrl_WarCountNeed", R"("id": "novelty")")->findChild("newTipes");
    };
    const auto first = marker();
    EXPECT_TRUE(first->active());
    EXPECT_FALSE(marker()->active());
    runSeconds(10);
    EXPECT_FALSE(first->active());
}

TEST_F(MainMenuTest, ACountdownRunsOutAndNamesTomorrowAtTheEndOfAMonth) {
    const auto countdown = spawnJson(R"({"Text": {}, "UICtrl_CD": {"cdText": "."}})")->get<UICtrl_CD>();
    countdown->StartCD(3, {});
    // The text runs one second below the time left: 3 seconds start as 00:00:02, and at 2.5
    // seconds zero shows while the countdown is still running.
    EXPECT_EQ(countdown->cdText->text, "00:00:02");
    runSeconds(2.5f);
    EXPECT_EQ(countdown->cdText->text, "00:00:00");
    runSeconds(1);
    EXPECT_FALSE(countdown->IsCD());

    countdown->isDateTimeStr = true;
    // On 31 January tomorrow is day 1, so comparing day numbers, 31 + 1 against 1, would miss it.
    DateTime::setNow(DateTime::of(2026, 1, 31, 22));
    countdown->ReflushTxt(1, DateTime::of(2026, 2, 1, 6));
    EXPECT_EQ(countdown->cdText->text, "Tomorrow 06:00");
    countdown->ReflushTxt(1, DateTime::of(2026, 1, 31, 23));
    EXPECT_THAT(countdown->cdText->text, HasSubstr("Today"));
}

TEST_F(MainMenuTest, AnAdvertIsCountedBeforeTheCloudSave) {
    heard.messages.clear();
    // A message that must not lead to a save, so the one counted below comes from the verified
    // reward.
    broadcastGlobal({.name = Evts::IAP_Try2RestartItem});
    runFrames(3);
    EXPECT_EQ(heard.count(Evts::Save2Cloud), 0);
    broadcastGlobal({.name = Evts::Show_R_AD_OnRewardVerify});
    runFrames(3);
    EXPECT_EQ(player().adCount, 1);
    EXPECT_EQ(heard.count(Evts::Save2Cloud), 1);
}

TEST_F(MainMenuTest, AFleetBringsItsFormationAndAddsItsSkillsToThoseListed) {
    using enum FleetFormationType;
    using Selector = UICtrl_FeetSelector;
    const struct {
        void (Selector::*start)();
        FleetFormationType formation;
        std::string_view skills;
    } fleets[] = {{&Selector::StartWithA, Rectangle, "old G2.jiguangjuji.0"},
                  {&Selector::StartWithB, Cycle, "old G2.qijianzhupao.0"},
                  {&Selector::StartWithC, Cycle, "old G2.daodan.0 G2.wurenji.0"},
                  {&Selector::StartWithD, Cycle, "old G2.daodan.0 G2.gl.0 G2.gl.1"},
                  {&Selector::StartWithE, Cycle, "old G2.daodan.0"},
                  {&Selector::StartWithF, Cycle, "old G2.xyj.0 G2.yushi.0"}};
    Selector& selector = *menu->mUICtrl_FeetSelector;
    int started = 0;
    // The fleet type must be set before the event fires. started steps through types 0 to 5 along
    // with the table, and the open parameter list accepts whatever the event passes.
    selector.startEvt = [&](auto&&...) { EXPECT_EQ(player().mFleetType, FleetType(started++)); };
    for (const auto& [start, formation, skills] : fleets) {
        // Reset for each fleet, so "old" shows that skills are appended and none is left over from
        // the fleet before.
        player().skillOnStageStart = {"old"};
        (selector.*start)();
        EXPECT_EQ(player().mFleetFormationType, formation) << skills;
        EXPECT_EQ(join(player().skillOnStageStart, " "), skills);
    }
    // Without this count, a start that did not fire its event would go unnoticed.
    EXPECT_EQ(started, 6);
}

TEST_F(MainMenuTest, TheUpgradeHintNeedsSomethingToSpendAndGoesOnTheFleetPage) {
    const int draw = MainCfg::instance->skillItem.d_Cost, upgrade = MainCfg::instance->updateFeet.goldCost;
    const Node& hint = menu->TipesCtrl->tipes.at(0)->node();
    // One below both prices shows nothing, while either price met by itself is enough.
    for (const auto& [gold, diamonds, shown] :
         {std::tuple{upgrade - 1, draw - 1, false}, {upgrade, 0, true}, {0, draw, true}}) {
        // AddItem adds to what is held, so the difference is passed, which may be negative.
        player().AddItem(ItemID::Gold, gold - player().GetItemCount(ItemID::Gold));
        player().AddItem(ItemID::Diamond, diamonds - player().GetItemCount(ItemID::Diamond));
        menu->TipesCtrl->Try2ShowTipes();
        EXPECT_EQ(hint.active(), shown) << gold << " " << diamonds;
    }
    // The hint is still on from the last case. The mission page leaves it alone, and the fleet
    // page clears it.
    menu->Jump2UI(MainMenuType::Menu_Mission);
    EXPECT_TRUE(hint.active());
    menu->Jump2UI(MainMenuType::Menu_FleetUp);
    EXPECT_FALSE(hint.active());
}

TEST_F(MainMenuTest, TheGuideNamesWhatIsLackingAndLeadsToTheStore) {
    // The guide is hidden until something is lacking, so the search includes inactive nodes.
    const auto guide = Scene::find<UICtrl_GuideTo>(Inactive::Include);
    menu->Jump2UI(MainMenuType::Menu_FleetUp);
    send({.name = Evts::MsgStr_NoItem, .dataObj = ItemID::Diamond});
    // activeInTree also depends on the parents, so this proves that the guide itself has opened,
    // with the diamond panel and not the other.
    EXPECT_TRUE(guide->panelD->activeInTree() && !guide->panelG->activeInTree());
    guide->Click_ToStore();
    runFrames(2);
    EXPECT_EQ(page(), MainMenuType::Menu_Store);
    EXPECT_FALSE(guide->node().active());
}

}  // namespace
}  // namespace starwake
