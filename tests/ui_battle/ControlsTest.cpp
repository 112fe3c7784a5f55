/*
 * Drives the battle controls with simulated touches, mouse input and bus messages, then checks the
 * messages they broadcast and what is shown. The stick tests open the scroll panel alone. The
 * others call `start` first, which builds a stage, a flagship and three skills around a control
 * panel, and they read skill requests from the recorder `heard`.
 */
#include "framework/ui/TextWidgets.h"
#include "stage/GameStageDAO.h"
#include "ui_battle/PanelTest.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/controls/UICtrl_Scroll.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "ui_battle/dialogs/WarDialogs.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// In the tests below, the main gun's cooldown shows on `skillBtn[1]`, and Btn_Skill2 requests the
// third skill that `start` adds.
const std::string broadside = "G2.qishe.0";
const std::string mainGun = "G2.qijianzhupao.0";

using Stick = PanelTest;

TEST_F(Stick, AFixedStickHoldsItsKnobButReportsTheWholeOffset) {
    const auto panel = open<UICtrl_Scroll>("UI/UI_Scroll");
    panel->SetScrollFollow(false);
    const Vec2 center = panel->scroll->centerPoint();
    touch(TouchPhase::Began, center);
    touch(TouchPhase::Moved, center + Vec2(300, 0));
    // The message carries the full 300 units, with the screen's x as x and its y as z, while the
    // knob stops at 0.3 of the stick's width.
    EXPECT_THAT(heard.named(Evts::MsgStr_Rocker_Drag).back().dataObj_1.as<Vec3>(),
                IsNear(Vec3(300, 0, 0), 0.01f));
    EXPECT_NEAR(panel->scroll->content->anchoredPosition().x, 0.3f * Rect::of(panel->scroll->node()).width(),
                0.01f);

    touch(TouchPhase::Ended, center + Vec2(300, 0));
    // Gives the knob time to glide back to the centre.
    runSeconds(1);
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_EndDrag), 1);
    EXPECT_LT(length(panel->scroll->content->anchoredPosition()), 1);
}

TEST_F(Stick, AFloatingStickAppearsUnderTheFirstTouchAndEndsWhenItIsCancelled) {
    const auto panel = open<UICtrl_Scroll>("UI/UI_Scroll");
    const Vec2 restingPlace = panel->scroll->centerPoint();
    panel->SetScrollFollow(false);
    panel->SetScrollFollow(true);
    touch(TouchPhase::Began, {700, 400});
    // A second finger lands while the first is held. It must neither begin another drag nor
    // disturb the first, whose offset is 350 - 400 = -50.
    Input::feedTouch(2, TouchPhase::Began, {100, 600});
    touch(TouchPhase::Moved, {700, 350});
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_BeginDrag), 1);
    EXPECT_THAT(heard.named(Evts::MsgStr_Rocker_Drag).back().dataObj_1.as<Vec3>(),
                IsNear(Vec3(0, 0, -50), 0.01f));

    touch(TouchPhase::Canceled, {700, 350});
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_EndDrag), 1);
    EXPECT_FALSE(isShown(panel->scroll));
    panel->SetScrollFollow(false);
    EXPECT_LT(distance(panel->scroll->centerPoint(), restingPlace), 0.01f);
}

TEST_F(Stick, OffPhonesTheMouseFeedsTheFloatingStick) {
    application().platform = Platform::LinuxPlayer;
    open<UICtrl_Scroll>("UI/UI_Scroll")->SetScrollFollow(true);
    Input::feedMouseMove({600, 300});
    Input::feedMouseButton(MouseButton::Left, true);
    runFrames(2);
    Input::feedMouseMove({640, 300});
    runFrames(2);
    Input::feedMouseButton(MouseButton::Left, false);
    runFrames(3);
    // The first drag message already holds 640 - 600 = 40, so pressing without moving reports no
    // drag.
    EXPECT_THAT(heard.named(Evts::MsgStr_Rocker_Drag).at(0).dataObj_1.as<Vec3>(),
                IsNear(Vec3(40, 0, 0), 0.01f));
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_EndDrag), 1);
}

/// The control panel of a player at the origin, facing ahead. Its requests are recorded but never fired.
class ControlPanel : public PanelTest {
protected:
    // The mode is set before the panel is spawned, and the skills exist before `Init` hands them
    // to the shooter. Each name in `waveLeaders` becomes one wave with that ship; without names
    // the stage has no waves.
    void start(int controlMode, std::string_view path = "UI/UI_MainBtns",
               const std::vector<std::string>& waveLeaders = {}) {
        player().ctrlMode = controlMode;
        player().ctrlModeSelected = true;
        const auto stage = std::make_shared<GameStageDAO>();
        for (const std::string& leader : waveLeaders) {
            stage->mWaves.push_back(std::make_shared<WaveDAO>());
            stage->mWaves.back()->waveShipCfgs.emplace_back().src = shipTemplate(leader);
        }
        const auto leader = addPlayer();
        // The flagship neither updates nor hears the bus, so nothing but the test acts for it.
        leader->setEnabled(false);
        EventBus::instance->RemoveEvtListenerAtAllTopic(leader);
        stage->tempDataPlayer.playerLeaderShip = leader;
        for (const std::string& id : {broadside, mainGun, SkillIDTemplate::G2_HeDan})
            skills->GetNewSkill(id, false);

        panel = spawn(path)->get<UICtrl_Skill>();
        panel->skillDomain_Player = skills;
        panel->Init();
        panel->shoter->Init(skills->GetAllSkillInfo());
        EventBus::instance->RemoveEvtListenerAtAllTopic(panel->shoter);
        panel->SetCurrStage(stage, {});
        runFrames(3);
    }

    // Returns the skill ids requested since the recorder was last cleared. It drops every other
    // recorded message too, so check those first.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> ids;
        for (const RvmMsg& request : heard.named(Evts::MsgStr_Skill_Try2Tigger))
            ids.push_back(request.dataObj_0.text());
        heard.messages.clear();
        return ids;
    }

    Handle<GunShipCtrl> bestTarget() {
        panel->LockNew();
        return panel->targetShip;
    }

    Handle<UICtrl_Skill> panel;
};

// The head-up display counts up to the flagship's wave and stops there.
TEST_F(ControlPanel, TheObjectiveNamesTheWavesBeforeTheFlagshipAsTheCounterCountsThem) {
    // The boss leads the fourth of six waves, so three come before it; the two after it are not
    // counted.
    start(ControlMode::stick, "UI/UI_MainBtns",
          {"G1-S-0", "G1-M-0", "G1-S-0", "G1-Boss-0", "G1-S-0", "G1-B-0"});
    EXPECT_THAT(panel->mUICtrl_WinOrLose->objectiveText->node().get<Text>()->text, HasSubstr("3 waves"));
}

TEST_F(ControlPanel, LocksTheNearestShipUnlessACapitalShipIsInReach) {
    start(ControlMode::stick);
    addShip("G1-M-0", {0, 0, 900});
    const auto nearest = addShip("G1-S-0", {-600, 0, 0});
    EXPECT_EQ(bestTarget(), nearest);
    // At 1300 units the cruiser is farther away than both others, yet it wins.
    const auto cruiser = addShip("G1-B-0", {1300, 0, 0});
    EXPECT_EQ(bestTarget(), cruiser);

    // No call to `bestTarget` follows, so the panel itself must drop the lost target, announce
    // that, and lock the nearest ship again.
    cruiser->node().setPosition(offScreen);
    runFrames(3);
    EXPECT_EQ(heard.named(Evts::MsgStr_UnLockUnit).at(0).data, &cruiser->node());
    EXPECT_EQ(panel->targetShip, nearest);
    EXPECT_EQ(heard.named(Evts::MsgStr_LockUnit).back().data, &nearest->node());
}

TEST_F(ControlPanel, InSurvivalOnlyACloseCapitalShipOrOneStraightAheadComesFirst) {
    start(ControlMode::automatic, "UI/UI_SurviveMainBtns");
    const auto small = addShip("G1-S-0", {-600, 0, 0});
    const auto cruiser = addShip("G1-B-0", {1300, 0, 0});
    EXPECT_EQ(bestTarget(), small);
    // The cruiser loses at 1300 to the side but wins at 1100 there, and also at 1250 straight
    // ahead.
    for (const Vec3& place : {Vec3(1100, 0, 0), Vec3(0, 0, 1250)}) {
        cruiser->node().setPosition(place);
        EXPECT_EQ(bestTarget(), cruiser);
    }
}

TEST_F(ControlPanel, TheAutomaticLoopSkipsTheMainGunAndCoolingSkillsAndStopsOnAChangeOfMode) {
    start(ControlMode::automatic);
    addShip("G1-S-0", {0, 0, 700});
    runFrames(3);
    tap("Btn_Skill0");  // invisible in this mode
    EXPECT_THAT(takeRequests(), IsEmpty());

    send({.name = Evts::MsgStr_AutoFire, .dataObj = true, .dataObj_0 = true});
    runFrames(3);
    EXPECT_THAT(takeRequests(),
                testing::AllOf(testing::Contains(broadside), testing::Not(testing::Contains(mainGun))));
    panel->shoter->StartCD(broadside);
    runFrame();
    // Discards what was requested up to the first frame of the cooldown, so that the next three
    // frames show only the loop without the broadside.
    takeRequests();
    runFrames(3);
    EXPECT_THAT(takeRequests(), testing::AllOf(testing::Not(IsEmpty()), Each(SkillIDTemplate::G2_HeDan)));

    send({.name = Evts::MsgStr_ReflushCtrlMode_Force, .intP1 = ControlMode::stick});
    // Requests made while the mode message was being handled do not count; the loop must be silent
    // from here on.
    takeRequests();
    runFrames(3);
    EXPECT_THAT(takeRequests(), IsEmpty());
    tap("Btn_Skill2");
    EXPECT_THAT(takeRequests(), ElementsAre(SkillIDTemplate::G2_HeDan));
}

TEST_F(ControlPanel, AHeldButtonFiresUntilAPickerTakesThePanelAway) {
    start(ControlMode::stick);
    addShip("G1-S-0", {0, 0, 700});
    touch(TouchPhase::Began, centerOf(panel->skillBtn[0]->node()));
    runFrames(6);
    EXPECT_GT(takeRequests().size(), 3u);
    send({.name = Evts::MsgStr_UI_OnlyMe, .dataObj = true});
    // The finger lifts while the panel is hidden, so the button may never see the release. The
    // loop must still be off when the panel returns.
    touch(TouchPhase::Ended, {});
    send({.name = Evts::MsgStr_UI_OnlyMe, .dataObj = false});
    EXPECT_FALSE(panel->loopAtk);
}

TEST_F(ControlPanel, TheMainGunFiresOnATapAimsOnADragAndCanBeCancelled) {
    start(ControlMode::stick);
    send({.name = Evts::MsgStr_ReflushCtrlMode_Force, .intP1 = ControlMode::automatic});
    addShip("G1-S-0", {0, 0, 700});
    const Vec2 stick = panel->zp_Scroll->centerPoint();
    // Plays one whole gesture on the main gun's stick. The recorder is cleared first, so `at(0)`
    // and the counts after a call concern that gesture alone.
    const auto releaseAt = [&](Vec2 point) {
        heard.messages.clear();
        touch(TouchPhase::Began, stick);
        touch(TouchPhase::Moved, point);
        touch(TouchPhase::Ended, point);
        EXPECT_FALSE(isShown(panel->CancelScroll));
    };

    // 49 units still count as a tap, which requests the skill at the locked ship; 51 units count
    // as an aim and report a direction instead.
    releaseAt(stick + Vec2(-49, 0));
    EXPECT_EQ(heard.named(Evts::MsgStr_Skill_Try2Tigger).at(0).dataObj_2.as<Handle<GunShipCtrl>>(),
              panel->targetShip);

    releaseAt(stick + Vec2(-51, 0));
    EXPECT_THAT(heard.named(Evts::MsgStr_Rocker_ZP_HandUp).at(0).dataObj_1.as<Vec3>(),
                IsNear(Vec3(-51, 0, 0), 0.01f));
    takeRequests();
    // The aimed shot is requested only when this message brings the point, which the request
    // passes on as a node at that position.
    send({.name = Evts::MsgStr_Rocker_UseSkill, .dataObj = Vec3(-900, 0, 0)});
    EXPECT_EQ(heard.named(Evts::MsgStr_Skill_Try2Tigger).at(0).dataObj_1.as<Handle<Node>>()->position(),
              Vec3(-900, 0, 0));

    releaseAt(centerOf(panel->CancelScroll->node()));
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_CancelSkill), 1);
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_ZP_HandUp), 0);
    EXPECT_THAT(takeRequests(), IsEmpty());

    // While the gun cools down, a long drag shows no aim and ends as a cancel.
    panel->shoter->StartCD(mainGun);
    releaseAt(stick + Vec2(-200, 0));
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_ZP_Drag), 0);
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_CancelSkill), 1);
}

TEST_F(ControlPanel, AnAimHeldWhenTheWarIsWonIsDroppedAndFiresNothingOnRelease) {
    start(ControlMode::stick);
    addShip("G1-S-0", {0, 0, 700});
    const Vec2 stick = panel->zp_Scroll->centerPoint();
    touch(TouchPhase::Began, stick);
    touch(TouchPhase::Moved, stick + Vec2(-200, 0));
    ASSERT_TRUE(isShown(panel->CancelScroll));

    // Forgets the drag messages of the aim itself, so that the zero counts below cover only what
    // the finger does after the win.
    heard.messages.clear();
    panel->mUICtrl_WinOrLose->SetWin();
    panel->mUICtrl_WinOrLose->Show(true);
    runFrames(2);
    EXPECT_FALSE(isShown(panel->CancelScroll)) << "it would stand over the banner";
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_CancelSkill), 1) << "the aim line goes with it";
    touch(TouchPhase::Moved, stick + Vec2(-260, 40));
    touch(TouchPhase::Ended, stick + Vec2(-260, 40));
    EXPECT_FALSE(isShown(panel->CancelScroll));
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_ZP_Drag), 0);
    EXPECT_EQ(heard.count(Evts::MsgStr_Rocker_ZP_HandUp), 0);
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(ControlPanel, AButtonFillsAsItsSkillCoolsDownAndReportsTheEndOnce) {
    start(ControlMode::stick);
    const float seconds = panel->shoter->GetMaxCD(mainGun);
    panel->shoter->StartCD(mainGun);
    // The fill grows with the time passed, so three quarters of the cooldown gives 0.75. The
    // second wait goes well beyond the end, to 1.75 cooldowns, where a repeated report would show.
    runSeconds(0.75f * seconds);
    EXPECT_NEAR(panel->skillBtn[1]->cd->fillAmount, 0.75f, 0.02f);
    runSeconds(seconds);
    EXPECT_EQ(heard.count(Evts::MsgStr_HandSkillCD_OK), 1);
}

TEST_F(ControlPanel, TheMagnetIsNotSoldForTimeGemsThatThePlayerLacks) {
    start(ControlMode::stick);
    // The price is two gems. In the first round the player has one, so nothing is sold and it
    // stays; in the second there are two, and the purchase leaves none.
    for (const int purchases : {0, 1}) {
        player().AddItem(ItemID::TimeD, 1);
        tap("MagnetBtn");
        panel->MagnetDig->OnOKTimeD();
        runFrames(2);
        EXPECT_EQ(heard.count(Evts::MsgStr_DropObjsCome), purchases);
        EXPECT_EQ(player().GetItemCount(ItemID::TimeD), 1 - purchases);
    }
    EXPECT_FALSE(isShown(panel->MagnetBtn));
    // Each pause of the game must be matched by a resume, after the refusal as well as the sale.
    EXPECT_EQ(heard.count(Evts::MsgStr_Game_Pause), heard.count(Evts::MsgStr_Game_GoOn));
}

TEST_F(ControlPanel, AdvertRewardsDoNothingOnceTheWarIsGone) {
    start(ControlMode::stick);
    tap("MagnetBtn");
    tap("Btn_Advert");
    panel->mUICtrl_WinOrLose->OnBtnRevive();
    runFrames(2);
    // These are copies, so their actions can still be called after the panel is destroyed. Three
    // buttons were pressed, but only two adverts are expected.
    const std::vector<RvmMsg> adverts = heard.named(Evts::Show_R_AD_Start);
    ASSERT_EQ(adverts.size(), 2u);
    // The first round gives each reward once. The panel is then destroyed, and the second round
    // calls the same actions again, which must leave both counts at 1.
    for (int round = 0; round < 2; ++round) {
        for (const RvmMsg& advert : adverts) advert.action();
        runFrames(2);
        EXPECT_EQ(heard.count(Evts::MsgStr_DropObjsCome), 1);
        EXPECT_EQ(heard.count(Evts::MsgStr_Player_Reborn), 1);
        if (panel) panel->node().destroy();
    }
}

TEST_F(ControlPanel, TheStartPanelOutlastsAPickerAndThenAsksANewPlayerForTheControls) {
    start(ControlMode::automatic);
    // Set after `start`, which marks the mode as chosen.
    player().ctrlModeSelected = false;
    send({.name = Evts::MsgStr_UI_OnlyMe, .dataObj = true});
    send({.name = Evts::MsgStr_UI_OnlyMe, .dataObj = false});
    EXPECT_TRUE(isShown(panel->mUICtrl_WinOrLose->StageName));
    runSeconds(3);
    EXPECT_FALSE(isShown(panel->mUICtrl_WinOrLose->StageName));
    tap("Btn_Stick");
    EXPECT_EQ(player().ctrlMode, ControlMode::stick);
    EXPECT_TRUE(player().ctrlModeSelected);
    // The skill buttons are invisible in automatic mode, so a visible icon shows that the panel
    // has taken up the choice.
    EXPECT_TRUE(panel->skillBtn[0]->icon->enabled());
}

}  // namespace
}  // namespace starwake
