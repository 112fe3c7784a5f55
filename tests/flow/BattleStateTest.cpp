/*
 * Plays battles through the battle state, its timers and its panel, and checks how ships, clock,
 * reserve, skills and revives act on one another up to the result screen. A test sets its tuning
 * first, then calls load or start, because the battle takes up such values as it begins. It then
 * kills ships, presses panel buttons or sends messages, and lets time run. The outcome is read
 * from the ships, the panel's texts, the parameters kept for the result screen and the messages
 * heard on the way.
 */
#include "engine/input/Input.h"
#include "flow/T_Statues_Battle.h"
#include "framework/camera/FreeCameraCtrl.h"
#include "framework/fsm/WarTimer.h"
#include "framework/ui/Sliders.h"
#include "stage/drops/DropInfo.h"
#include "stage/timers/FsmStatusTimer_Loop.h"
#include "support/BattleStart.h"
#include "support/MissionTest.h"
#include "ui_battle/battle/BattleDialogs.h"
#include "ui_battle/battle/BattleRows.h"
#include "ui_battle/battle/UICtrl_BattleWarUI.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/hud/UICtrl_LogTxt.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"
#include "weapons/bullets/ZdCtrl_Ship.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {
namespace {

using enum BattleMShipType;
using testing::Contains;
using testing::HasSubstr;

/// A battle in which nobody fires, no rammer moves and no skill is offered, unless the test says so.
class BattleState : public MissionTest {
protected:
    // A test that wants other values overwrites these before load. An interval of 1000 seconds is
    // longer than the battles here, which are given 300 at most, so no offer comes up.
    BattleState() {
        tuning().warEmeny.sf_maxSpeed = 0;
        tuning().warPlayer.getSkillCD = 1000;
    }

    static BattleCfg& tuning() { return MainCfg::instance->battleCfg; }
    static EvtParam& results() { return *T_FsmMgr::instance->GetCurrStatusParam(); }

    /// Returns before the timers first run.
    void load(int seconds = 300, int reserve = 500,
              const std::vector<std::string>& ships = {"G2-B-2", "G2-B-0"}) {
        // The order matters: the state object is fetched once the battle has been started, and its
        // stage and panel are read after the leader ship is there. The empty lists leave each
        // trigger without a skill it may fire.
        sendBattleStart(seconds, reserve, ships);
        battle = T_FsmMgr::instance->GetCurrStatusObj().as<T_Statues_Battle>();
        runUntil([this] { return static_cast<bool>(battle->playerLeaderShip); });
        stage = battle->stage;
        panel = battle->uICtrl_BattleWarUI;
        for (const auto& trigger : stage->shotER) trigger->SetCanShoutSkill(std::vector<std::string>());
    }

    /// Returns when the first ships of both sides have flown in.
    void start(int seconds = 300) {
        load(seconds);
        runSeconds(5);
    }

    Handle<GunShipCtrl> bigShip(int index) const { return battle->bShipSXObjs.at(index); }
    Handle<GunShipCtrl> boss() const { return stage->mWaves.at(0)->GetBoss(); }
    // Takes the newest message, so the battle must have announced its reserve at least once before
    // this is asked.
    int lastReserve() const { return heard.named(Evts::MSgStr_Battle_RemaindShip).back().intP1; }
    int ownCount() const {
        return battle->unitRegiterMgr->GetLiveShipsCount(Force::ForcePlayer, ShipType::M);
    }

    void loseBothBigShips() {
        // Ship 0 goes first, because ship 1 waits its turn and enters the field when 0 is lost.
        kill(bigShip(0));
        kill(bigShip(1));
    }

    void chooseRole(BattleMShipType role) const {
        for (const auto& button : panel->nextMShipBtns) {
            if (button->mBattleMShipType == role) button->OnClickBtn();
        }
    }

    void catchDiamonds(int count) {
        send({.name = Evts::MsgStr_DropObj_Catch, .dataObj = DropInfo(ItemID::Diamond, count)});
    }

    /// The seconds until the result screen.
    static float secondsToLeave() {
        // Real time, since the war's own time can be paused or scaled.
        const float from = Time::real();
        runUntilState(FsmEnumStatus::BattleEstimate);
        return Time::real() - from;
    }

    Handle<T_Statues_Battle> battle;
    Handle<UICtrl_BattleWarUI> panel;
};

TEST_F(BattleState, TheFirstChosenShipStartsAloneWithItsUpgradesAndSkills) {
    player().AddItem(ItemID::Item_ShipC_HP, 20);
    player().skillOnStageStart = {"G2.wurenji.0", "G2.heidong.0", "G2.yushi.0"};
    MainCfg::instance->updateFeet.plusHP_k = 1;
    tuning().warPlayer.bShipHps = {{"G2-B-2", 5000}, {"G2-B-5", 4000}};
    // No ship called G2-B-0 is found, which costs a warning and not the battle. The table of lives
    // above is only a base: the first ship enters with 6000, not 5000.
    load(300, 500, {"G2-B-2", "G2-B-0", "G2-B-5"});

    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_EQ(bigShip(0)->Killable_->life, 6000);
    EXPECT_EQ(bigShip(2)->Killable_->life, 8000);
    EXPECT_FALSE(bigShip(0)->IsDead());
    EXPECT_EQ(stage->GetDeadPlayerShipCount(false), 2);  // it and the command ship
    // Of the three skills asked for at the start only G2.yushi.0 is owned, beside four others.
    // G2.heidong.0 is answered with a warning instead.
    EXPECT_THAT(battle->skillDomainP->GetHadIdsList(),
                testing::UnorderedElementsAre("G2.qishe.0", "G2.daodan.0", "G2.qijianzhupao.0",
                                              "G2.jiguangjuji.0", "G2.yushi.0"));
    EXPECT_THAT(takeWarnings(),
                testing::IsSupersetOf({HasSubstr("找不到G2-B-0"), HasSubstr("G2.heidong.0")}));
}

TEST_F(BattleState, BigShipsTakeTurnsAndEachLossClearsTheRammersOnce) {
    start();
    const int rammers = std::ssize(enemies(ShipType::S));
    ASSERT_GT(rammers, 0);
    const float defence = heard.named(Evts::MSgStr_Battle_CQHpUp).back().floatP1;
    ASSERT_EQ(defence, 2);

    // The rammer is still in the registry's live list when the big ship's death is handled.
    bigShip(0)->tryKill(bigShip(0)->Killable_->life, 0);
    kill(enemies(ShipType::S).front());
    // The rammer killed by hand was already among those that the big ship's loss takes down, so
    // the count must not reach rammers + 1.
    EXPECT_EQ(panel->killCount, rammers);
    EXPECT_FALSE(bigShip(1)->IsDead());
    EXPECT_TRUE(panel->ShipInfo[0]->img_dead->node().active());
    EXPECT_TRUE(panel->ShipInfo[1]->img_currTAG->node().active());
    runSeconds(2);
    // The loss halves the defence of 2 to 1, and a step of 1 follows within the 2 seconds: 2 / 2 +
    // 1 = 2.
    EXPECT_EQ(heard.named(Evts::MSgStr_Battle_CQHpUp).back().floatP1, defence / 2 + 1);

    // A lost battle pays half the catch, rounded down, so 41 gives 20.
    catchDiamonds(41);
    kill(bigShip(1));
    EXPECT_NEAR(secondsToLeave(), 12, 0.2);
    EXPECT_EQ(results().Get<StageResult>("StageResult"), StageResult::Lose);
    EXPECT_EQ(results().Get<int>("spoilsItems_Diamond"), 20);
    EXPECT_EQ(player().battleRankLv, 1);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(BattleState, ASwappedOutShipKeepsItsDamageAndALostOneCannotReturn) {
    start();
    bigShip(0)->tryKill(700, 0);
    const int life = bigShip(0)->Killable_->life;
    // Ship 1 is called in first and then ship 0, so ship 0 leaves the field and comes back. A ship
    // that waits its turn also answers IsDead with true, so here that means out of the field and
    // not lost for good.
    for (const int row : {1, 0}) {
        panel->ShipInfo[row]->Btn_Click();
        runFrames(3);
        EXPECT_FALSE(bigShip(row)->IsDead());
        EXPECT_TRUE(bigShip(1 - row)->IsDead());
    }
    EXPECT_EQ(bigShip(0)->Killable_->life, life);

    kill(bigShip(0));
    // Ship 0 is now lost for good, so waking it by message must end in an error that names it, and
    // ship 1 stays in the field.
    send({.name = Evts::MsgStr_LetShipAwaken, .intP1 = 0});
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("name=G2-B-2")));
    EXPECT_FALSE(bigShip(1)->IsDead());
}

TEST_F(BattleState, KillingTheBossRaisesTheRankAndEndsTheFighting) {
    player().battleRankLv = 4;
    tuning().warEmeny.bossHpK = 0.25f;
    start();
    const int life = boss()->Killable_->life;
    // The factor 2 fits rank 4 at 0.25 a rank: 1 + 4 * 0.25.
    EXPECT_EQ(life, 2 * Assets::loadTemplate("P/Battle/Ships/G1-Boss-Battle")->get<Killable>()->initLife);

    catchDiamonds(40);
    EXPECT_EQ(panel->shipBtns[3]->txt_count->text, "1");
    kill(boss());
    EXPECT_TRUE(battle->unitRegiterMgr->GetLiveShips(Force::ForceComputer).empty());
    // The win is decided by now. Counting the ticks here, before both big ships go down, lets the
    // checks below show that the clock has stopped and that the late losses announce no defeat.
    const int ticks = heard.count(Evts::MSgStr_Battle_StageCD);
    loseBothBigShips();  // to shots that were on their way
    runSeconds(0.6f);
    EXPECT_EQ(panel->shipBtns[3]->txt_count->text, "0") << "the enemy flagship is counted while it lives";
    EXPECT_LT(secondsToLeave(), 3);

    EXPECT_EQ(heard.count(Evts::MSgStr_Battle_StageCD), ticks);
    EXPECT_EQ(heard.count(Evts::MsgStr_BattleLose), 0);
    EXPECT_EQ(player().battleRankLv, 5);
    EXPECT_EQ(results().Get<StageResult>("StageResult"), StageResult::Win);
    EXPECT_EQ(results().Get<int>("spoilsItems_Diamond"), 40);
    EXPECT_EQ(results().Get<std::int64_t>("DamageFS"), life);
    EXPECT_EQ(heard.named(Evts::MsgStr_StageExit).at(0).dataStr, "battle-1");
}

TEST_F(BattleState, TheBossFallingUnderTheLosePanelStillWins) {
    start();
    // The fight goes on beneath the lose panel. The boss's death must close that panel at once and
    // replace the loss with a win.
    loseBothBigShips();
    kill(boss());
    EXPECT_FALSE(panel->losePanel->active());
    EXPECT_LT(secondsToLeave(), 3);
    EXPECT_EQ(results().Get<StageResult>("StageResult"), StageResult::Win);
}

TEST_F(BattleState, OnceTheBattleIsDecidedTheLogNoLongerWarnsOfEnemyFire) {
    // Adds just what is missing to 5, so the test does not depend on how many the player starts
    // with.
    player().AddItem(ItemID::TimeD, 5 - player().GetItemCount(ItemID::TimeD));
    start();
    const auto log = Scene::find<UICtrl_LogTxt_Battle>(Inactive::Include);
    ASSERT_TRUE(log);
    // A volley asked for as by the enemy's timer, which may come in the frame that decides the battle.
    const auto fire = [] {
        broadcast(SkillTiggerMgr::request(SkillIDTemplate::G1_QijianZhuPao, Force::ForceComputer));
    };
    // Asks what the log shows three frames from now, not whether a line was ever there. A false
    // after an earlier true therefore means that the line has been taken away.
    const auto shows = [&](CodeKeys line) {
        runFrames(3);
        return log->text->text.find(localText(line)) != std::string::npos;
    };
    fire();
    EXPECT_TRUE(shows(CodeKeys::CodeKey_19)) << "while the battle goes on";
    loseBothBigShips();
    EXPECT_FALSE(shows(CodeKeys::CodeKey_21)) << "no call to guard a flagship that is lost";
    fire();
    EXPECT_FALSE(shows(CodeKeys::CodeKey_19)) << "lost, with the enemy still firing";
    panel->mRebornBtns.at(1)->Btn_OK();
    runSeconds(1);
    fire();
    EXPECT_TRUE(shows(CodeKeys::CodeKey_19)) << "taken up again by a rebirth";
    boss()->tryKill(boss()->Killable_->life, 0);
    EXPECT_FALSE(shows(CodeKeys::CodeKey_19)) << "the warning shown goes with the win";
    fire();
    EXPECT_FALSE(shows(CodeKeys::CodeKey_19)) << "won, with a volley still on its way";
}

TEST_F(BattleState, ATimeOutLosesOnceAndAPaidReviveOutlastsIt) {
    player().AddItem(ItemID::TimeD, 5 - player().GetItemCount(ItemID::TimeD));
    tuning().warPlayer.rebornAddTime = 20;
    // start uses 5 of the 6 seconds, so time runs out soon after ship 0 falls, with ship 1 still
    // alive. The time-out is then heard several times, but the loss must be announced once.
    start(6);
    kill(bigShip(0));
    runSeconds(5);
    EXPECT_GT(heard.count(Evts::MsgStr_Battle_TimeOut), 3);
    EXPECT_EQ(heard.count(Evts::MsgStr_BattleLose), 1);
    EXPECT_EQ(panel->txt_gameTimer->text, "00:00");

    panel->mRebornBtns.at(1)->Btn_OK();
    broadcast({Evts::MsgStr_Battle_TimeOut});  // from a countdown that has not heard of the revive yet
    runSeconds(15);
    ASSERT_EQ(state(), FsmEnumStatus::Battle);
    EXPECT_FALSE(panel->losePanel->active());
    // The revive costs 2 of the 5. It fills ship 0 to its initial life and puts it back in the
    // field, so ship 1 returns to waiting.
    EXPECT_EQ(player().GetItemCount(ItemID::TimeD), 3);
    EXPECT_EQ(bigShip(0)->Killable_->life, bigShip(0)->Killable_->initLife);
    EXPECT_FALSE(bigShip(0)->IsDead());
    EXPECT_TRUE(bigShip(1)->IsDead());
    EXPECT_GT(lastReserve(), 500);

    // The 20 added seconds run out too. After this second loss the advert button is gone and the
    // battle ends in 3 seconds, not in the 12 that follow a first loss.
    runUntil([this] { return panel->losePanel->active(); });
    EXPECT_FALSE(panel->mRebornBtns.at(0)->node().active());
    EXPECT_NEAR(secondsToLeave(), 3, 0.2);
    EXPECT_EQ(heard.count(Evts::MsgStr_BattleLose), 2);
}

TEST_F(BattleState, AnEarlyReviveByAdvertKeepsTheClock) {
    start();
    loseBothBigShips();
    panel->mRebornBtns.at(0)->Btn_OK();
    // 14 seconds outlast the 12 after which a loss ends the battle, so still being in it proves
    // the revive. With most of the 300 seconds left no time is added, and the clock stays at 300
    // less the war time.
    runSeconds(14);
    ASSERT_EQ(state(), FsmEnumStatus::Battle);
    EXPECT_EQ(heard.named(Evts::Show_R_AD_Start).at(0).dataStr, "AD:会战重生");
    EXPECT_NEAR(heard.named(Evts::MSgStr_Battle_StageCD).back().floatP1, 300 - WarTimer::now(), 1.5);

    kill(bigShip(0));
    EXPECT_FALSE(bigShip(1)->IsDead());
}

TEST_F(BattleState, APauseHoldsTheClockAndAForfeitLeavesAtOnceEvenFromTheLosePanel) {
    start();
    catchDiamonds(11);
    loseBothBigShips();
    panel->Btn_OnClickExit();
    // Two frames let the pause take hold before the ticks are counted.
    runFrames(2);
    const int ticks = heard.count(Evts::MSgStr_Battle_StageCD);
    runSeconds(15);
    EXPECT_EQ(heard.count(Evts::MSgStr_Battle_StageCD), ticks);

    panel->mUICtrl_PauseDig_Battle->OnExitBtn();
    // No frame runs after the button, so leaving must take effect within the call. The forfeit
    // pays half as well: 11 gives 5.
    EXPECT_EQ(state(), FsmEnumStatus::BattleEstimate);
    EXPECT_EQ(results().Get<int>("spoilsItems_Diamond"), 5);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(BattleState, TheLastShipMayOverdrawTheReserveUntilTheSupplyRefillsIt) {
    tuning().MaxAtWarMShipCount = 1000;
    player().AddItem(ItemID::TimeD, 2);
    // load and not start, because the role must be chosen before the timers launch the first ship.
    // Chongji costs 6, so a reserve of 4 goes to -2, which the panel shows as 0.
    load(300, 4);
    chooseRole(Chongji);
    runSeconds(12);
    EXPECT_EQ(ownCount(), 1);
    EXPECT_EQ(lastReserve(), -2);
    EXPECT_EQ(panel->txt_liveShipCount->text, "0/1000");

    panel->Btn_OnClickMShipUp();
    panel->mUICtrl_MShipCountDig->OnOKTimeD();
    // The steps fit 5% of what is missing to 1000, rounded down: 5% of 1002 is 50, so -2 becomes
    // 48, and 5% of 952 is 47, which makes 95.
    for (const int expected : {48, 95}) {
        runUntil([this, before = lastReserve()] { return lastReserve() != before; });
        EXPECT_EQ(lastReserve(), expected);
    }
    runFrames(2);
    EXPECT_EQ(panel->txt_liveShipCount->text, "95/1000 (+5%/s)");
    EXPECT_FALSE(panel->Btn_MShipCountDig->node().active());
}

TEST_F(BattleState, EachRoleHasItsCostAndItsTargets) {
    settings().maxFleetSize = 10;
    start();
    EXPECT_EQ(lastReserve(), 490);
    const auto ship = battle->unitRegiterMgr->GetFirstLiveShip(Force::ForcePlayer, {ShipType::M})
                          .as<GunShipCtrl_BattleMShip>();
    // Gives the price of one relaunch as the fall in the reserve. That holds only while no other
    // own ship is replaced meanwhile, so it relies on nobody firing. The 5 seconds let the ship
    // fly in and targets be chosen before the caller looks at them.
    const auto reviveAs = [&](BattleMShipType role) {
        const int before = lastReserve();
        FsmStatusTimer_Loop::nextBattleMShipType = role;
        kill(ship);
        runUntil([&] { return !ship->IsDead(); });
        runSeconds(5);
        return before - lastReserve();
    };
    const auto rammersAfterIt = [&] {
        return std::ranges::count(
            enemies(ShipType::S), Handle<GunShipCtrl>(ship), [](Handle<GunShipCtrl> rammer) {
                return rammer->slaveCtrl.as<ShipMover_Slave_TargetLockMany>()->TargetEmeny;
            });
    };
    EXPECT_EQ(ship->jujiCtrl->target->shipType, ShipType::S);

    EXPECT_EQ(reviveAs(Chongji), 6);
    EXPECT_EQ(rammersAfterIt(), std::ssize(enemies(ShipType::S)));

    EXPECT_EQ(reviveAs(Juji), 3);
    EXPECT_LT(rammersAfterIt(), std::ssize(enemies(ShipType::S)));
    kill(ship->jujiCtrl->target);  // it keeps its last target for as long as that lives
    runSeconds(0.3f);
    const GunShipCtrl& target = *ship->jujiCtrl->target;
    EXPECT_EQ(target.shipType, ShipType::M);
    EXPECT_LT(angleBetween(ship->node().forward(), target.node().position() - ship->node().position()), 0.5f);

    EXPECT_EQ(reviveAs(Ganrao), 0);
}

TEST_F(BattleState, DeadEnemiesReturnTougherFromTheirFirstLife) {
    tuning().warEmeny.plasDefK = 0.5f;
    start();
    const Handle<GunShipCtrl> rammer = enemies(ShipType::S).front();
    const auto firstLife = static_cast<float>(rammer->Killable_->life);
    // Both rounds are measured against the first life, so the bonus must not build on a life
    // already raised. For a heard defence of 4 the factor is 4 / 2 + 1 = 3, or (4 + 1) / 2 = 2.5
    // if the ship returned one step earlier.
    for (int round = 0; round < 2; ++round) {
        kill(rammer);
        runUntil([&] { return !rammer->IsDead(); });
        // The bonus may have taken one more step in the run that listed the ship.
        const float defence = heard.named(Evts::MSgStr_Battle_CQHpUp).back().floatP1;
        EXPECT_THAT(rammer->Killable_->life, testing::AnyOf(std::ceil((defence / 2 + 1) * firstLife),
                                                            std::ceil((defence + 1) / 2 * firstLife)));
    }
    EXPECT_EQ(rammer->node().get<ZdCtrl_Ship>()->damage, 100);
}

TEST_F(BattleState, SkillsAreOfferedAtAnIntervalUntilNoneIsLeft) {
    // The interval must be longer than the 5 seconds that start runs, or the first offer would
    // have paused the war before the check below.
    tuning().warPlayer.getSkillCD = 6;
    player().AddItem(ItemID::TimeD, 5 - player().GetItemCount(ItemID::TimeD));
    start();
    const auto paused = [] { return Time::scale() == 0; };
    const SkillList& owned = battle->skillDomainP->mSkillHadList;
    const std::size_t atStart = owned.size();
    EXPECT_FALSE(paused());

    runUntil(paused);
    // Two cards are clicked with no frame between them and only one skill may be added. Taking the
    // whole offer later adds three more, hence atStart + 4.
    for (const int card : {0, 1}) battle->uICtrl_SkillSelector->skillInfos.at(card)->OnClickSkill();
    runFrames(3);
    EXPECT_EQ(owned.size(), atStart + 1);
    EXPECT_TRUE(panel->node().get<Canvas>()->enabled());

    runUntil(paused);
    battle->uICtrl_SkillSelector->OnGetAll();
    runFrames(3);
    EXPECT_EQ(owned.size(), atStart + 4);
    EXPECT_EQ(player().GetItemCount(ItemID::TimeD), 5 - settings().warPlayer.timeD4All);

    battle->skillDomainP->mSkillNotHadPool.clear();
    // 8 seconds are longer than the interval of 6, so an offer would have come up by now if the
    // pool still held a skill.
    runSeconds(8);
    EXPECT_FALSE(paused());
}

TEST_F(BattleState, ThePanelShowsTheClockTheReserveAndWhatARoleCounters) {
    start();
    // Hands messages straight to the panel. No frame runs between a message and its checks, so the
    // battle's own clock and reserve cannot overwrite the values.
    const auto tell = [this](RvmMsg msg) { panel->OnEvt(msg); };
    tell({.name = Evts::MSgStr_Battle_StageCD, .floatP1 = 75});
    EXPECT_EQ(panel->txt_gameTimer->text, "01:15");
    EXPECT_NE(panel->txt_gameTimer->color, colors::red);
    tell({.name = Evts::MSgStr_Battle_StageCD, .floatP1 = 29.5f});
    EXPECT_EQ(panel->txt_gameTimer->text, "00:29");
    EXPECT_EQ(panel->txt_gameTimer->color, colors::red);

    // The columns are the reserve out of 10, the colour of the bar, and how often the low and the
    // empty alarm sound. 1 is danger, 2 and 4 are warning, 5 is health. At 0 the empty alarm
    // sounds in place of the low one.
    const std::tuple<int, Color, int, int> reserves[] = {{1, panel->ColorDanger, 1, 0},
                                                         {2, panel->ColorWarning, 0, 0},
                                                         {4, panel->ColorWarning, 0, 0},
                                                         {5, panel->ColorHealth, 0, 0},
                                                         {0, panel->ColorHealth, 0, 1}};
    for (const auto& [left, color, lowAlarms, emptyAlarms] : reserves) {
        heard.messages.clear();
        tell({.name = Evts::MSgStr_Battle_RemaindShip, .intP1 = left, .intP2 = 10});
        EXPECT_EQ(panel->slider_player_liveShipCount->CurrSlider().fill->color, color) << left;
        EXPECT_EQ(heard.count(Evts::MsgStr_MShipCountLow), lowAlarms) << left;
        EXPECT_EQ(heard.count(Evts::MsgStr_MShipCountNo), emptyAlarms) << left;
    }

    const std::pair<BattleMShipType, std::string_view> counters[] = {
        {Chongji, "..x"}, {Juji, "xx."}, {Huwei, "..."}};
    for (const auto& [role, expected] : counters) {
        chooseRole(role);
        runSeconds(0.6f);
        std::string marks;
        // One mark for each of rows 3 to 5, so "..x" means that the role counters only row 5, the
        // row that counts the enemy's S ships.
        for (const int row : {3, 4, 5}) marks += panel->shipBtns[row]->effectiveAgainst->active() ? 'x' : '.';
        EXPECT_EQ(marks, expected);
        EXPECT_EQ(FsmStatusTimer_Loop::nextBattleMShipType, role);
    }
    EXPECT_EQ(panel->shipBtns[2]->txt_count->text, "50");  // the most that one reinforcement brings
    EXPECT_EQ(panel->shipBtns[5]->txt_count->text, toText(enemies(ShipType::S).size()));
}

TEST_F(BattleState, TheEndOfDayDrawTakesOnePickOfEachSideAndHasOnePrize) {
    start();
    UICtrl_EndDayDig& draw = *panel->mUICtrl_EndDayDig;
    const auto& cards = draw.uICtrl_EndDayDigItems;
    // Repeated because the enemy's pick can differ from draw to draw, and because each new draw
    // must have cleared the picks of the last.
    for (int round = 0; round < 8; ++round) {
        panel->ShowEndDayDig();
        cards[1]->Btn_OnClick();
        cards[0]->Btn_OnClick();
        EXPECT_EQ(draw.emenySelectIdx, -1);
        // The enemy picks during this wait, although the war is paused, and gets one of the two
        // cards the player left. The player's second click on card 0 must have had no effect.
        runSeconds(1.2f);
        EXPECT_EQ(Time::scale(), 0);
        EXPECT_EQ(draw.playerSelectIdx, 1);
        EXPECT_THAT(draw.emenySelectIdx, testing::AnyOf(0, 2));

        draw.Btn_OpenAll();
        for (const auto& card : cards) {
            const bool isPrize = card->idx == draw.BingoIdx;
            EXPECT_EQ(card->txt_Name->text == "Doomsday", isPrize);
            EXPECT_EQ(card->icon->sprite == cards[draw.BingoIdx]->icon->sprite, isPrize);
        }
        draw.Btn_GoOn();
    }
    runFrames(2);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(BattleState, AnAdvertConfirmedAfterAPaidReviveDoesNotReviveAgain) {
    player().AddItem(ItemID::TimeD, 2);
    start();
    loseBothBigShips();
    // The advert is started first, and its reward is confirmed after the paid revive has gone
    // through. The 2 TimeD added above cover the price. One verified reward and one paid revive
    // must still make a single rebirth.
    panel->mRebornBtns.at(0)->Btn_OK();
    panel->mRebornBtns.at(1)->Btn_OK();
    runSeconds(2);
    EXPECT_EQ(heard.count(Evts::Show_R_AD_OnRewardVerify), 1);
    EXPECT_EQ(heard.count(Evts::MsgStr_Player_Reborn), 1);
}

TEST_F(BattleState, TheWheelZoomsBothWaysFromWhereTheCameraStarts) {
    start();
    const auto distanceAfter = [this](float notches) {
        // 40 frames with a notch each are enough to reach a limit. The second run starts where the
        // first ended, so it crosses the whole range from the nearest to the farthest distance.
        for (int turn = 0; turn < 40; ++turn) {
            Input::feedWheel(notches);
            runFrame();
        }
        return distance(battle->mFreeCameraCtrl->node().position(), Scene::findNode("Mid")->position());
    };
    const CamViewZoom& zoom = *battle->mFreeCameraCtrl->node().get<CamViewZoom>();
    EXPECT_NEAR(distanceAfter(1), zoom.scrolMinDis, 500);
    EXPECT_NEAR(distanceAfter(-1), zoom.scrolMaxDis, 500);
}

}  // namespace
}  // namespace starwake
