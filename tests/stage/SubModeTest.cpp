/*
 * Checks the sub modes that change a mission's rules: how the factory and the modifier group
 * handle them, and what the challenges do in play. In the mission tests, start() begins a mission
 * under a mode and waits for the paused choice panel, and confirm() then answers it, so the two
 * are called in that order. After that the tests kill ships, feed touches or send messages, and
 * read the wins, gold and damage that result.
 */
#include "engine/render/Lines.h"
#include "engine/ui/Ui.h"
#include "stage/drops/DropObjMgr.h"
#include "stage/submodes/Modifiers.h"
#include "stage/submodes/Mutations.h"
#include "support/MissionTest.h"
#include "ui_battle/controls/UICtrl_Scroll.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/UICtrl_SubModePanel.h"
#include "ui_battle/overlays/TipesMgr.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {
namespace {

using SubModeFramework = EngineTest;

TEST_F(SubModeFramework, TheFactoryBuildsByClassNameAndFallsBackToTheEmptyMode) {
    for (const char* name :
         {"ISubMode_DG_BY", "SubMode_DG_1", "SubMode_DG_2", "SubMode_DG_3", "SubMode_CQ_BZ", "SubMode_CQ_KB",
          "SubMode_CQ_LN", "SubMode_CQ_YN", "Sub_ModeGroup_CQ"}) {
        const std::shared_ptr<ISubMode> made = SubModeFactory::NewSubMode(name);
        // A reference to the object lets typeid report the class that was really built rather than
        // the base.
        const ISubMode& mode = *made;
        EXPECT_EQ(typeName(typeid(mode)), name);
        EXPECT_EQ(mode.Name, name);
    }
    // An empty name, the base class and a name in the wrong case match nothing, as the lookup is
    // exact.
    for (const char* name : {"", "ISubMode", "submode_dg_1"}) {
        EXPECT_EQ(SubModeFactory::NewSubMode(name)->Name, "SubMode_Empty");
    }
}

TEST_F(SubModeFramework, AGroupOutlivesAFailingMemberAndSkipsADisabledOne) {
    struct Member : SubMode_Empty {
        int calls = 0;
        void OnEvt(RvmMsg&) override { calls += 10; }
        // Counts before it throws, so the first member ends at 10 + 1 = 11; the disabled one
        // misses the event but is still destroyed, giving 1.
        void onDestroy() override { fail("broken after {0} calls", ++calls); }
    };
    Sub_ModeGroup_CQ group;
    const auto first = std::make_shared<Member>(), second = std::make_shared<Member>();
    second->Enable = false;
    group.modes = {first, second};
    RvmMsg msg;
    group.OnEvt(msg);
    group.onDestroy();
    EXPECT_EQ(first->calls, 11);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(takeErrors().size(), 2u);
}

class SubModes : public MissionTest {
protected:
    SubModes() { settings().postionParams.emenyComeOffset.z = 50000; }

    // The pause, a time scale of 0, marks the moment when the panel is open. The cast throws if
    // the mission runs under another mode.
    template <class Mode>
    Mode& start(int mission) {
        startMission(mission, typeName(typeid(Mode)));
        runUntil([] { return Time::scale() == 0; });
        return dynamic_cast<Mode&>(*war->subModeMgr);
    }

    // Writes the choice straight into the panel instead of ticking its entries. Modes without a
    // choice pass nothing.
    static void confirm(std::vector<std::string> choice = {}) {
        const auto panel = Scene::find<UICtrl_SubModePanel>();
        panel->selectSubModeNames = std::move(choice);
        panel->OnBtnOKEvt();
        runFrames(3);
    }
};

TEST_F(SubModes, TheBankShipStaysWhereItWasPlacedAndItsDeathWinsTheChallengeOnce) {
    // Marks the mission as today's challenge before it starts, so that the win is recorded for the
    // day.
    player().todayBYMissionId = "mission-2";
    SubMode_DG_1& mode = start<SubMode_DG_1>(2);
    confirm();
    EXPECT_GT(distance(mode.bankShip->node().position(), flagship->node().position()), 2400);
    EXPECT_EQ(mode.bankShip->Killable_->life, 30000);
    EXPECT_FALSE(DropObjMgr::instance->Enable_DeadDrop);

    kill(enemies(ShipType::S).at(0));
    EXPECT_EQ(heard.count(Evts::MsgStr_StageForceWin), 0);
    kill(mode.bankShip);
    // A second death of the same ship must not announce another win.
    mode.bankShip->Killable_->forceDead();
    runFrames(3);
    EXPECT_EQ(heard.count(Evts::MsgStr_StageForceWin), 1);
    EXPECT_TRUE(player().IsBYfinishToday(DateTime::now()));
}

TEST_F(SubModes, TheMineHuntAllowsOnlyTheMainGunAndPaysByMission) {
    start<SubMode_DG_2>(3);
    confirm();
    EXPECT_EQ(enemies(ShipType::FS).size(), 3u);
    EXPECT_EQ(war->playerSkillMgr->canShoutSkills, std::vector<std::string>{"G2.qijianzhupao.0"});
    const Vec2 gunButton = Rect::of(war->ui_skill->zp_Scroll->node()).worldArea().center();
    // One finger drags the button 200 to the left and lets go; the cooldown afterwards is the sign
    // that the gun fired.
    for (const auto& [phase, x] : {std::pair(TouchPhase::Began, 0),
                                   {TouchPhase::Moved, -100},
                                   {TouchPhase::Moved, -200},
                                   {TouchPhase::Ended, -200}}) {
        Input::feedTouch(1, phase, gunButton + Vec2(x, 0));
        runFrames(4);
    }
    EXPECT_TRUE(war->playerSkillMgr->IsCD("G2.qijianzhupao.0"))
        << "a player who chose the stick can still fire it";
    runSeconds(10);
    EXPECT_EQ(heard.count(Evts::MsgStr_TargetRanObjCreate), 3);
    send({Evts::MsgStr_StageForceWin});
    EXPECT_EQ(stage->CountTotalItem(ItemID::Gold), 3000);
}

TEST_F(SubModes, TheConvoyIsWonWithItsLastShip) {
    SubMode_DG_3& mode = start<SubMode_DG_3>(2);
    confirm();
    ASSERT_EQ(mode.huochuanList.size(), 20u);
    // The win may come only after the twentieth kill. The loop walks the mode's own list, so ships
    // must stay in it when they die.
    for (const Handle<GunShipCtrl>& freighter : mode.huochuanList) {
        EXPECT_EQ(heard.count(Evts::MsgStr_StageForceWin), 0);
        kill(freighter);
    }
    EXPECT_EQ(heard.count(Evts::MsgStr_StageForceWin), 1);
}

TEST_F(SubModes, ALostChallengeForfeitsTheSpoils) {
    start<SubMode_DG_1>(2);
    confirm();
    stage->AddItem(ItemID::Gold, 500);
    kill(flagship);
    EXPECT_EQ(stage->CountTotalItem(ItemID::Gold), 0);
}

TEST_F(SubModes, OnlyTheChosenModifiersAct) {
    Sub_ModeGroup_CQ& group = start<Sub_ModeGroup_CQ>(10);
    EXPECT_TRUE(std::ranges::none_of(group.modes, &ISubMode::Enable));
    confirm({"SubMode_CQ_BZ", "SubMode_CQ_YN"});
    EXPECT_FALSE(Scene::find<TipesMgr>()->shoutWarningTiepsEnableTmp);

    skipToWave(4);
    const Handle<GunShipCtrl> brood = enemies(ShipType::B).at(0);
    // Of 900 life this would leave 600, too much for the circle; the next hit leaves 300 and
    // brings it.
    brood->tryKill(brood->Killable_->initLife / 3, 0);
    runFrames(2);
    EXPECT_FALSE(brood->node().get<LineRenderer>());
    brood->tryKill(brood->Killable_->initLife / 3, 0);
    runFrames(2);
    const Handle<LineRenderer> circle = brood->node().get<LineRenderer>();
    ASSERT_TRUE(circle);
    EXPECT_NEAR(length(circle->points.at(10)), 800, 0.1f);

    const int life = flagship->Killable_->life;
    // At 600 the flagship stands inside the circle's radius of 800, so the brood's death costs it
    // 500 life.
    brood->RePosTo(flagship->node().position() + Vec3(600, 0, 0));
    kill(brood);
    EXPECT_EQ(flagship->Killable_->life, life - 500);
    EXPECT_FALSE(circle->enabled());
}

TEST_F(SubModes, AHitOnABigShipSendsAnEscortDashingButNotTwiceRunning) {
    Sub_ModeGroup_CQ& group = start<Sub_ModeGroup_CQ>(8);
    confirm({"SubMode_CQ_KB"});
    settings().cirRanPosWeight = 0;
    skipToWaveWith("-B-");
    const Handle<GunShipCtrl> escort = enemies(ShipType::S).at(0);
    for (const Handle<GunShipCtrl>& other : enemies(ShipType::S)) {
        if (other != escort) other->Killable_->forceDead();
    }
    runSeconds(1);
    escort->RePosTo(flagship->node().position() + Vec3(1500, 0, 0));
    const auto chaser = escort->slaveCtrl.as<ShipMover_Slave_TargetLock_SF>();

    int dashes = 0;
    for (int hit = 0; hit < 30; ++hit) {
        RvmMsg msg{.name = Evts::MsgStr_UnitHit, .dataObj_2 = enemies(ShipType::B).at(0)};
        group.OnEvt(msg);
        // Adds one when the hit raised the speed above its backup. The restore after it keeps one
        // dash from being counted again.
        dashes += chaser->maxSpeed > chaser->bakMaxSpeed;
        chaser->RestoreMaxSpeed();
    }
    EXPECT_EQ(dashes, 1);
}

}  // namespace
}  // namespace starwake
