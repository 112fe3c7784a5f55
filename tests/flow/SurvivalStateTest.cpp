/*
 * Plays the endless survival mode: ships that return stronger, waves that open a skill picker,
 * bonds between skills, the fleet's power, bosses called by the player and the result after the
 * fall. The fixture starts a war and at once holds its waves, so a wave, and with it the picker,
 * comes only when a test starts it. Long spans are crossed by moving the battle clock alone, which
 * spares simulating each frame between. Settings are changed before the start or between steps,
 * and the effects are read from the running state, the picker and the messages heard.
 */
#include "combat/movement/SpecialMovers.h"
#include "combat/units/MotherShips.h"
#include "flow/T_Statues_SurviveStage.h"
#include "framework/fsm/WarTimer.h"
#include "framework/ui/Sliders.h"
#include "stage/AnalysisMgr.h"
#include "stage/timers/SurvivalTimers.h"
#include "support/MissionTest.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/WarDialogs.h"
#include "ui_battle/survival/BondPanels.h"
#include "ui_battle/survival/SurvivalPickers.h"
#include "ui_battle/survival/UICtrl_SurviveStage.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Serves both as the distance at which enemies arrive and as the radius of the ring on which they
// return.
constexpr float farAway = 50000;

/// A war of survival whose enemies arrive far out of reach, and whose waves start only when a test says so.
class Survival : public MissionTest {
protected:
    // Sets the arrival offset and the radius together. With only one of them changed, either the
    // first ships or the revived ones would reach the fleet and spoil the counts.
    Survival() { settings().postionParams.emenyComeOffset.z = survival().cirRanPosR = farAway; }

    static SurviveCfg& survival() { return MainCfg::instance->surviveCfg; }
    static bool paused() { return Time::scale() == 0; }
    static EvtParam& results() { return *T_FsmMgr::instance->GetCurrStatusParam(); }

    // The war exists only after startSurvival, so the handles are taken from it here. A second war
    // needs a new call, as the old handles belong to the war that was left.
    void start() {
        startSurvival();
        run = war.as<T_Statues_SurviveStage>();
        picker = run->mSkillSelectorSurvive;
        holdWaves();
    }

    // Puts the index one past the last entry. No further wave is then due, however far the clock
    // is moved.
    void holdWaves() { stage->tempData.SetCurrWaveIdx(static_cast<int>(stage->mWaves.size())); }

    // Waves are numbered from one here. The timer is run by hand, without waiting for its time,
    // and starts the wave after the stored index, so wave 2 needs the index 1. Afterwards the
    // waves are held again.
    WavePtr startWave(int number) {
        stage->tempData.SetCurrWaveIdx(number - 1);
        FsmStatusTimer_Sur_WaveStart("", "", 1, stage, war->playerLeaderShip).Run();
        runFrames(4);
        holdWaves();
        return stage->GetCurrWave();
    }

    /// Moves the battle clock alone, then lets the timers see it.
    static void skipTo(float seconds) {
        while (WarTimer::now() < seconds) WarTimer::instance->update();
        // Work that fell due during the jump is done in these frames. A time already past moves
        // nothing, so the skips within one war have to ascend.
        runFrames(30);
    }

    // Raises the level one at a time, so each step counts as a level gained and gives its own
    // skill point.
    void gainLevels(int count) {
        for (int level = 0; level < count; ++level) stage->SetLv(stage->tempDataPlayer.CurrLv + 1);
        runFrames(2);
    }

    // Clicks the top row directly and throws if the list is empty. The frames let the picker
    // rebuild its rows, so handles taken from the list before are out of date.
    void pickFirstRow() {
        picker->listData.at(0)->OnClick();
        runFrames(3);
    }

    void goOn() {
        picker->OnClickPass();
        runFrames(3);
    }

    // Takes short names, so "lygr" becomes the skill G2.lygr.0. The frames afterwards let a bond
    // that is now complete take effect.
    void grant(const std::vector<std::string>& names) {
        for (const std::string& name : names) war->skillDomainP->GetNewSkill("G2." + name + ".0", true);
        runFrames(8);
    }

    // Calls the row's handler without going through the button, so it also works while that button
    // is hidden.
    void callBoss(int row) {
        run->mUICtrl_SurBossSelector->listData.at(row)->OnClickBoss();
        runFrames(4);
    }

    bool bossButtonShown() const { return war->ui_skill.as<UICtrl_Skill_Survive>()->Bth_Boss->active(); }
    // Passing false counts the living ships despite the method's name.
    int livePlayerShips() const { return stage->GetDeadPlayerShipCount(false); }

    static void leave() {
        Scene::find<UICtrl_PauseDig>(Inactive::Include)->OnExitBtn();
        runUntilState(FsmEnumStatus::MainMenu);
    }

    // Both are empty until start has run.
    Handle<T_Statues_SurviveStage> run;
    Handle<UICtrl_SkillSelectorSurvive> picker;
};

TEST_F(Survival, StartsWithoutAPickerAndWithNoShipWhoseDeathWouldWin) {
    // Pretends that a mission was left unfinished. The start of a survival war must clear that
    // flag, or the menu would offer to resume it.
    player().hadNofinishWar = true;
    player().GzType[SkillIDTemplate::G2_Daodan] = GzType::Daodan_YuLei;
    start();
    runFrames(5);

    EXPECT_FALSE(paused());
    EXPECT_FALSE(player().hadNofinishWar);
    // This mode announces itself with a message of its own. The message of a mission's start must
    // stay silent, or its listeners would take this war for a mission.
    EXPECT_EQ(heard.count(Evts::MsgStr_Status_SurviveStage_Success), 1);
    EXPECT_EQ(heard.count(Evts::MsgStr_StageStart), 0);
    EXPECT_EQ(war->skillDomainP->GetInfo(SkillIDTemplate::G2_Daodan)->handTiggerPos, 2);
    // Looks through the sources from which ships are made and not only at those alive, so a boss
    // that could appear later is found too.
    for (const auto& [name, source] : stage->tempData.mAllStageSrcObjs) {
        EXPECT_NE(source->get<GunShipCtrl>()->shipType, ShipType::Boss) << name;
    }
}

// The endless loop

TEST_F(Survival, TheDeadComeBackOnTheRingStrongerForEachWholeMinute) {
    survival().warEmeny.hp[ShipType::S] = 100;
    survival().warEmeny.plasDefK = 0.5f;
    start();
    const std::size_t count = enemies(ShipType::S).size();

    // The life of 100 grows by half of itself for each whole minute: none has passed at 30
    // seconds, one at 61 makes 150, and three at 181 make 250.
    for (const auto& [seconds, life] : {std::pair{30.0f, 100}, {61.0f, 150}, {181.0f, 250}}) {
        T_Statues_SurviveStage::KillAllShip(ShipType::S);
        runFrames(2);
        skipTo(seconds);
        ASSERT_THAT(enemies(ShipType::S), SizeIs(count));
        for (const Handle<GunShipCtrl>& ship : enemies(ShipType::S)) {
            EXPECT_EQ(ship->Killable_->life, life);
            // The ring has some depth, so the distance may differ from its radius by up to 31
            // percent.
            EXPECT_NEAR(distance(ship->node().position(), flagship->node().position()), farAway,
                        0.31f * farAway);
            // A revived ship needs a leader again, just as it had one when it first came.
            EXPECT_TRUE(ship->leaderCtrl);
        }
    }
}

TEST_F(Survival, RevivedShipsWaitForRoomAndThenComeThreeInAFrame) {
    start();
    T_Statues_SurviveStage::KillAllShip(ShipType::S);
    runFrames(2);
    // With room for no enemy the revived ships have to wait, even though their time has come.
    survival().warEmeny.maxEmenyCount = 0;
    skipTo(30);
    EXPECT_THAT(enemies(ShipType::S), IsEmpty());

    survival().warEmeny.maxEmenyCount = 100;
    heard.messages.clear();
    runFrames(2);
    // Three ships return in each frame, so two frames bring six. This spreads the cost of bringing
    // many back at once.
    EXPECT_EQ(heard.count(Evts::MsgStr_ShipReset), 6);
}

TEST_F(Survival, AWipedOutWaveRunsItsTime) {
    // A long interval keeps the dead from returning, so the field stays empty while the wave runs
    // on.
    survival().reviveIntervalE = 1000;
    // Uses startSurvival and not start, because here the waves must follow each other by
    // themselves.
    startSurvival();
    T_Statues_SurviveStage::KillAllShip(ShipType::S);
    // The index reaches 2 when the second wave begins. The clock must then be past the length of
    // the first, which shows that killing its ships did not cut it short.
    runUntil([this] { return stage->tempData.CurrWaveIdx == 2; });
    EXPECT_GT(WarTimer::now(), stage->mWaves[0]->ttl);
}

TEST_F(Survival, AurasAndHazardsUnlockWithTheTimeOfEachWar) {
    // Two steps of unlocking are set, at 100 and at 1000 seconds, each with one aura and one
    // hazard.
    survival().Sur_JiaSu_time = survival().Sur_shuilei_time = 100;
    survival().Sur_SanBi_time = survival().Sur_Blackhold_time = 1000;
    survival().ranObjPerSecond = 1;
    // Gathers what appears over eight rounds from the given second on. Each round kills the ships
    // of type M and waits for their return, since a single return need not show every kind that is
    // unlocked.
    const auto playFrom = [this](float seconds) {
        std::set<MissionMShipType> auras;
        std::set<int> hazards;
        heard.messages.clear();
        for (int round = 0; round < 8; ++round) {
            T_Statues_SurviveStage::KillAllShip(ShipType::M);
            runFrames(2);
            // Each round moves the clock by one second more than the revival takes, so that the
            // ships killed have come back before they are looked at.
            skipTo(seconds + static_cast<float>(round) * (survival().reviveIntervalE + 1));
            for (const auto& ship : enemies(ShipType::M))
                auras.insert(ship.as<GunShipCtrl_MissionMShip>()->missionMShipType);
        }
        for (const RvmMsg& request : heard.named(Evts::MsgStr_RanObjCreate))
            hazards.insert(request.dataObj_0.as<int>());
        return std::pair(auras, hazards);
    };
    // Ships of type M come with the second wave. The picker which that wave opens is closed again,
    // since it would keep the war paused.
    const auto startWithFrigates = [this] {
        start();
        startWave(2);
        goOn();
    };
    using enum MissionMShipType;

    startWithFrigates();
    EXPECT_THAT(playFrom(101), testing::Pair(ElementsAre(Normal, JiaSu), ElementsAre(0)));
    EXPECT_THAT(playFrom(1001), testing::Pair(ElementsAre(Normal, JiaSu, SanBi), ElementsAre(0, 1)));
    leave();
    startWithFrigates();
    // A new war must begin with everything locked, whatever the last one reached. All eight rounds
    // from second 10 have to end before second 100.
    EXPECT_THAT(playFrom(10), testing::Pair(ElementsAre(Normal), IsEmpty()));
}

// The picker

TEST_F(Survival, EachLevelBuysOnePickAmongTwoMoreOffers) {
    start();
    gainLevels(3);
    // Levels alone do not interrupt the war. Their points wait until the next wave opens the
    // picker.
    EXPECT_FALSE(paused());
    startWave(2);
    ASSERT_TRUE(paused());
    // Three points bring five offers, always two more than can be bought.
    ASSERT_THAT(picker->data, SizeIs(5));
    EXPECT_TRUE(std::ranges::is_sorted(picker->data, {}, &SkillInfo::Id));

    for (int pick = 0; pick < 3; ++pick) {
        // While points remain the player cannot go on, so none is wasted by accident.
        EXPECT_FALSE(picker->btn_GoOn->node().active());
        EXPECT_EQ(picker->ps_skillPoint->count, 3 - pick);
        const std::string skillId = picker->data[0]->Id;
        // The row is removed by the pick, so the first row is a different skill in each round and
        // the five offers shrink to two.
        pickFirstRow();
        EXPECT_TRUE(war->skillDomainP->hadSkill(skillId));
    }
    ASSERT_THAT(picker->listData, SizeIs(2));
    // The two offers left stay visible but cannot be bought without points.
    EXPECT_FALSE(picker->listData[0]->node().get<Button>()->interactable);
    EXPECT_FALSE(picker->Btn_AllGet->node().active());
    EXPECT_TRUE(picker->btn_GoOn->node().active());
    goOn();
    EXPECT_FALSE(paused());
    EXPECT_EQ(run->skillCanGet, 0);
}

TEST_F(Survival, TakingAllCostsItsPriceOnceAndNeedsTheGems) {
    survival().warPlayer.timeD4All = 3;
    // Tops the gems up to exactly 5, whatever the player came with. After the price of 3 only 2
    // remain, too few for a second time.
    player().AddItem(ItemID::TimeD, 5 - player().GetItemCount(ItemID::TimeD));
    start();
    gainLevels(2);
    startWave(2);
    // Keeps a list of its own, because the picker's data changes once the offers are taken.
    const SkillList offers = picker->data;
    EXPECT_TRUE(picker->Btn_AllGet->interactable);
    // The area is measured while the button is still shown, to be compared with the place of the
    // one that follows it.
    const Area spending = picker->Btn_AllGet->node().get<Rect>()->worldArea();
    picker->OnClickGetAll();
    runFrames(3);
    ASSERT_TRUE(picker->btn_GoOn->node().active());
    // If the two overlapped, a second click meant for the first button would close the picker
    // before the player has seen what was won.
    EXPECT_TRUE(picker->btn_GoOn->node().get<Rect>()->worldArea().intersection(spending).isEmpty())
        << "Continue appears where Take all stood";

    for (const SkillInfoPtr& skill : offers) EXPECT_TRUE(war->skillDomainP->hadSkill(skill->Id));
    EXPECT_EQ(player().GetItemCount(ItemID::TimeD), 2);
    EXPECT_THAT(picker->listData, IsEmpty());
    EXPECT_TRUE(picker->txt_AllGeted->node().active());
    EXPECT_GT(picker->skillGeted->contain->children().size(), offers.size());

    goOn();
    gainLevels(1);
    startWave(3);
    EXPECT_FALSE(picker->Btn_AllGet->interactable);
    // The skills shown after the last purchase have been cleared. One child of the container
    // remains, and it is there without any skill gained.
    EXPECT_THAT(picker->skillGeted->contain->children(), SizeIs(1));
}

TEST_F(Survival, ThePlayerCanGoOnWhenTheOffersRunOut) {
    player().AddItem(ItemID::TimeD, 5);
    const int gems = player().GetItemCount(ItemID::TimeD);
    start();
    // Leaves a single type of skill in the pool, so three points meet one offer instead of five.
    for (const SkillType type : war->skillDomainP->mSkillTypes) {
        if (type != SkillType::G2_speed) war->skillDomainP->RemoveAllSkillFromPoolByType(type);
    }
    gainLevels(3);
    startWave(2);
    ASSERT_THAT(picker->data, SizeIs(1));
    pickFirstRow();
    // Two points are still unspent, but nothing is left to buy, so the way on must open all the
    // same.
    EXPECT_TRUE(picker->btn_GoOn->node().active());
    goOn();
    // The points that found no offer are dropped and do not carry over to the next wave.
    EXPECT_EQ(run->skillCanGet, 0);

    // Now the pool is wholly empty, and the picker opens with nothing to show.
    war->skillDomainP->RemoveAllSkillFromPoolByType(SkillType::G2_speed);
    gainLevels(1);
    startWave(3);
    EXPECT_TRUE(picker->btn_GoOn->node().active());
    // Taking all of nothing must cost nothing, though the player could pay.
    picker->OnClickGetAll();
    EXPECT_EQ(player().GetItemCount(ItemID::TimeD), gems);
}

TEST_F(Survival, AWaveWithoutPointsStillClearsTheSmallShipsOnceAndPullsTheDrops) {
    // Keeps killed ships from returning, which would otherwise disturb the count of kills.
    survival().reviveIntervalE = 1000;
    start();
    runFrames(3);
    const ShipList small = enemies(ShipType::S);
    small.at(0)->Killable_->forceDead(true);  // the registry lists it until the next frame
    startWave(2);
    EXPECT_TRUE(picker->txt_nolvup->node().active());
    // The ship killed just before is still listed when the wave clears the field. Counting it
    // twice would put the total above the number of ships.
    EXPECT_EQ(war->analysisMgr->killCount, std::ssize(small));
    EXPECT_THAT(enemies(ShipType::M), testing::Not(IsEmpty()));

    // These six seconds pass while the picker is open. They must not use up the pull on the drops,
    // which is still active four seconds after going on and over a second and a half later.
    runSeconds(6);
    goOn();
    runSeconds(4);
    EXPECT_TRUE(war->mFsmStatusTimer_DropObjsCome->coming);
    runSeconds(1.5f);
    EXPECT_FALSE(war->mFsmStatusTimer_DropObjsCome->coming);
}

// Bonds and powers

TEST_F(Survival, EveryBondGivesWhatItPromises) {
    start();
    const auto owns = [this](const std::string& skillId) { return war->skillDomainP->hadSkill(skillId); };
    // The speed is read before any bond, as the base against which the first one is measured.
    const float speed = war->playerLeaderShip->MoveSpeed;
    skipTo(10);

    grant({"lygr", "lyjs"});
    EXPECT_GT(war->playerLeaderShip->MoveSpeed, 1.2f * speed);
    grant({"lysl", "lyld"});
    EXPECT_TRUE(owns(SkillIDTemplate::YunShi));
    grant({"wurenji"});  // with the first bond's engines, the second of its class
    EXPECT_TRUE(owns(SkillIDTemplate::ShuiDi));
    // Until here the flagship is alone. The next bond brings in the whole fleet, so the difference
    // is its doing.
    EXPECT_EQ(livePlayerShips(), 1);
    grant({"hudun", "xyj"});
    EXPECT_EQ(livePlayerShips(), stage->GetPlayerShipCount());
    grant({"jiguangjuji", "daodan"});
    EXPECT_TRUE(owns("G2.qijianzhupao.9"));
    // Checked just before the last bond, so that the object found afterwards can only come from
    // it.
    EXPECT_FALSE(Scene::find<ShipMoverOption>());
    grant({"chuanciyu", "qijianzhupao", "hedan"});
    EXPECT_THAT(Scene::findAll<ShipMoverOption>(), SizeIs(1));

    // An unknown bond action is thrown as an error that names it, instead of being passed over in
    // silence.
    EXPECT_THAT([this] { run->EvtActionKizuna("none.jb.0"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("没有找到羁绊动作none.jb.0")));
}

TEST_F(Survival, TheBondPanelShowsEachClassesProgressAndPauses) {
    start();
    const auto panel = Scene::find<UICtrl_JB_FullPanel>();
    // The three classes stand for a bond not yet reached, one halfway and one complete.
    panel->SetData({{"ly", 1}, {"zhanjian", 3}, {"jingong", 6}});
    ASSERT_THAT(panel->lines, SizeIs(3));
    const UICtrl_JB_SmallItem& halfway = *panel->lines[1];
    // Each line shows the way to its next goal: 1 aims at 2, 3 has passed 2 and aims at 4, and 6
    // stays at its last goal.
    EXPECT_EQ(panel->lines[0]->desc->text, "1/2");
    EXPECT_EQ(halfway.desc->text, "3/4");
    EXPECT_EQ(panel->lines[2]->desc->text, "6/6");
    // A class that has reached no goal is drawn faint, and one with a goal behind it in full
    // strength.
    EXPECT_LT(panel->lines[0]->nameTxt->color.a, 0.9f);
    EXPECT_FLOAT_EQ(halfway.nameTxt->color.a, 1);
    // With three skills the item for the goal of 2 is lit, while the item for 4 is not.
    EXPECT_EQ(halfway.jbItems.at(0)->bg->color, halfway.src->OnColor);
    EXPECT_EQ(halfway.jbItems.at(1)->bg->color, halfway.src->OffColor);

    // Filling the panel does not open it. The message does, and it pauses the war until the panel
    // is closed.
    send({Evts::UI_OpenJBFullPanel});
    EXPECT_TRUE(paused());
    panel->OnClick2Close();
    runFrames(2);
    EXPECT_FALSE(paused());
}

TEST_F(Survival, DamageChargesThePowerWhichCarriesIntoTheNextWarWithThePoints) {
    survival().warPlayer.damage2powerK = 300;
    settings().warPlayer.fsHp[0] = 3000;
    start();
    flagship->tryKill(300, 0);
    send({.name = Evts::MsgStr_Sur_PowerAddByOtherSeason, .floatP1 = 50});
    // The figure fits a tenth of the 3000 life times 300, which is 30, plus 0.5 for the 50 sent by
    // message.
    EXPECT_FLOAT_EQ(run->power, 30.5f);
    EXPECT_FLOAT_EQ(Scene::find<UICtrl_SurviveStage>()->slider_power->targetValue, 30.5f);
    // This damage would take the gauge far beyond its end, where it stops at 100. The flagship
    // keeps 700 life and survives.
    flagship->tryKill(2000, 0);
    gainLevels(2);
    EXPECT_EQ(run->power, 100);

    // Power and unspent points outlive the war. They are checked on the new war's state, which
    // start has fetched again.
    leave();
    start();
    EXPECT_EQ(run->power, 100);
    EXPECT_EQ(run->skillCanGet, 2);
}

// Runs the test below once for each type of fleet, because every type answers the same button with
// its own power.
class FleetPower : public Survival, public testing::WithParamInterface<FleetType> {};

TEST_P(FleetPower, ItsButtonSpendsTheGaugeAndTakesEffect) {
    player().mFleetType = GetParam();
    start();
    const Handle<GunShipCtrl> victim = enemies(ShipType::S).at(0);
    // Waits until both ships have finished flying in, since a ship still on its way would not stay
    // where it is put.
    runUntil([&] { return !victim->IsFlying() && !flagship->IsFlying() && WarTimer::now() > 3; });
    // The victim gets a modest life and is moved to 380 units beside the flagship, where a power
    // that strikes enemies can reach and kill it.
    victim->Killable_->ResetHP(400);
    victim->RePosTo(flagship->node().position() + axis::right * 380.0f);
    // The reload time is read before the power is used, for the fleet whose power shortens it.
    const float reload = war->playerSkillMgr->GetMaxCD(SkillIDTemplate::G2_QijianZhuPao);
    send({.name = Evts::MsgStr_Sur_PowerAddByOtherSeason, .floatP1 = 10000});
    runFrames(6);

    // Position 3 is the button of the power.
    war->ui_skill->OnClick_SkillPos(3);
    runSeconds(0.8f);
    // The gauge need not read exactly zero, because a little may have been gained again in the
    // time since the click.
    EXPECT_LT(run->power, 10);
    switch (GetParam()) {
        case FleetType::B:
            EXPECT_LT(war->playerSkillMgr->GetMaxCD(SkillIDTemplate::G2_QijianZhuPao), reload / 2);
            break;
        case FleetType::C: EXPECT_TRUE(Scene::find<ShipMoverOption>()); break;
        case FleetType::D: EXPECT_EQ(livePlayerShips(), stage->GetPlayerShipCount()); break;
        // Fleets A, E and F strike the enemy directly, so the victim must be dead.
        default: EXPECT_TRUE(victim->IsDead());
    }
}

INSTANTIATE_TEST_SUITE_P(Survival, FleetPower,
                         testing::Values(FleetType::A, FleetType::B, FleetType::C, FleetType::D, FleetType::E,
                                         FleetType::F));

// Bosses

TEST_F(Survival, ACalledBossEarnsItsSecondsStaysDeadAndShutsTheButtonForAWhile) {
    start();
    EXPECT_FALSE(bossButtonShown());
    // The button stays hidden at the start of a war and appears with the first enemy killed.
    kill(enemies(ShipType::S).at(0));
    EXPECT_TRUE(bossButtonShown());

    float earned = 0;
    for (int row = 0; row < std::ssize(survival().bossInfos); ++row) {
        // The button is shut after the first boss, but the row's handler is called directly, so
        // each boss can be tested without waiting.
        callBoss(row);
        ASSERT_THAT(enemies(ShipType::FS), SizeIs(1));
        kill(enemies(ShipType::FS)[0]);
        earned += survival().bossInfos[row].jiangli;
        // The rewards add up over the bosses, in the same order on both sides, so the sums can be
        // compared exactly.
        EXPECT_EQ(run->timeAdd, earned);
        EXPECT_FALSE(bossButtonShown());
    }
    // Goes past the button's wait. Small ships return in such a time, but a boss that was killed
    // must not.
    skipTo(survival().BossCD + 5);
    EXPECT_THAT(enemies(ShipType::FS), IsEmpty());
    // The time that counts for the player is the battle clock plus the seconds earned from bosses.
    EXPECT_NEAR(player().Sur_Tmp_CurrTotleTime, WarTimer::now() + earned, 0.1f);
    kill(enemies(ShipType::S).at(0));
    EXPECT_TRUE(bossButtonShown());

    // Leaves with a boss still alive and the wait just begun. The next war must inherit neither
    // the wait nor the seconds earned.
    callBoss(0);
    leave();
    start();
    kill(enemies(ShipType::S).at(0));
    EXPECT_TRUE(bossButtonShown());
    EXPECT_EQ(run->timeAdd, 0);
}

TEST_F(Survival, ABossThatThePoolLacksIsOnlyReported) {
    start();
    // The boss named here is in no pool. The call must end with one line in the log, without
    // announcing a boss that never comes.
    send({.name = Evts::MsgStr_Sur_BossCreate, .dataObj = BossVo{"Nobody", "", "", 0, ""}});
    EXPECT_THAT(takeErrors(), ElementsAre("Try2CreateBoss:poolable is null, id:Nobody"));
    EXPECT_EQ(heard.count(Evts::MsgStr_BossCome), 0);
}

// The fall

TEST_F(Survival, TheBestTimeStandsUntilBeatenAndLeavesOutTheWaitAfterTheFall) {
    player().Sur_TimePassMax = 300;
    // The first war beats the best of 300 with 400 seconds. The second lasts 100 and must leave
    // the 400 standing.
    for (const float seconds : {400.0f, 100.0f}) {
        start();
        skipTo(seconds);
        flagship->Killable_->forceDead(true);
        runUntilState(FsmEnumStatus::SurviveStageEstimate);
        EXPECT_EQ(results().Get<int>("gamelen"), 400);
        // The player's own time stops at the fall. The seconds until the result appears would
        // otherwise push it beyond the tolerance of one.
        EXPECT_NEAR(player().Sur_Tmp_CurrTotleTime, seconds, 1);
        for (const char* share : {"sPercent", "mPercent", "bPercent", "otherPercent"}) {
            // The flagship dies without any damage being counted, so the total is zero and the
            // shares must come out as 0 and not as the result of a division by zero.
            EXPECT_EQ(results().Get<float>(share), 0) << "no damage was taken";
        }
        // Goes back to the menu, from where the next round can start a war.
        T_FsmMgr::instance->SendEvt({FsmEvt::StageExit, T_FsmMgr::instance->GetCurrStatusParam()});
        runFrames(10);
    }
}

TEST_F(Survival, TheResultSharesOutTheDamageTakenByAttacker) {
    start();
    // The parts add up to 95 and not to the total of 100. The shares are taken from the total, so
    // 50 gives 0.5, and type SS falls under the others with 0.05.
    war->analysisMgr->damage2Player = 100;
    war->analysisMgr->damageType2Player = {
        {ShipType::S, 50}, {ShipType::M, 25}, {ShipType::B, 15}, {ShipType::SS, 5}};
    flagship->Killable_->forceDead(true);
    runUntilState(FsmEnumStatus::SurviveStageEstimate);
    EXPECT_EQ(results().Get<StageResult>("StageResult"), StageResult::Lose);
    for (const auto& [key, share] :
         {std::pair{"sPercent", 0.5f}, {"mPercent", 0.25f}, {"bPercent", 0.15f}, {"otherPercent", 0.05f}}) {
        EXPECT_FLOAT_EQ(results().Get<float>(key), share);
    }
}

TEST(SurvivalClock, ShowsWholeMinutesAndSeconds) {
    // The fraction is cut and not rounded: 75.9 seconds are one minute and 15 seconds.
    EXPECT_EQ(UICtrl_SurviveStage::ToTimeFormat(75.9f), "01:15");
    // There are no hours, so the minutes grow to three digits.
    EXPECT_EQ(UICtrl_SurviveStage::ToTimeFormat(6000), "100:00");
}

}  // namespace
}  // namespace starwake
