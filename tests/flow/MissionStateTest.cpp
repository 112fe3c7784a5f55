/*
 * Drives a whole mission of the campaign through its state machine: start, waves, drops,
 * level-ups, death, rebirth, victory, result and return to the menu. The tests act as a player
 * would, by calling the handlers of dialogs and sending bus messages, then run frames until the
 * effect has had time to appear. Balance values, refits and stored wars must be set before the
 * mission starts, since the war is built from them. What the war did is read from the stage, from
 * the messages heard and from the parameter of the current state.
 */
#include "combat/buffs/Buffs.h"
#include "data/player/SaveLoadManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "flow/ResultStates.h"
#include "framework/fsm/WarTimer.h"
#include "stage/AnalysisMgr.h"
#include "stage/drops/DropObjMgr.h"
#include "support/MissionTest.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/UICtrl_EggBox.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "ui_battle/dialogs/WarDialogs.h"
#include "ui_battle/hud/UICtrl_LogTxt.h"
#include "ui_battle/overlays/SceneOverlays.h"
#include "ui_battle/overlays/TipesMgr.h"
#include "ui_battle/results/ResultScreens.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"
#include "ui_menu/start/UICtrl_DamagedSave.h"
#include "ui_menu/start/UICtrl_Loading.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/weapons/Weapons.h"

namespace starwake {
namespace {

class MissionState : public MissionTest {
protected:
    // Enemies enter 50000 units away along z, so the fleet does not fight them by itself and
    // kills, life and experience change only when a test causes it.
    MissionState() { settings().postionParams.emenyComeOffset.z = 50000; }

    // Announces a catch without any drop lying on the field. The handlers of the message do the
    // rest, so a test chooses kind and amount freely.
    static void catchDrop(DropInfo row) { send({.name = Evts::MsgStr_DropObj_Catch, .dataObj = row}); }
    // The dialogs stop the war by setting the time scale to zero, so this is also how a test
    // learns that a picker or the cache has opened.
    static bool paused() { return Time::scale() == 0; }
    // Refers to the parameter of whichever state is current. The keys of a result are there only
    // once StageEstimate has been reached, so wait for that state first.
    static EvtParam& results() { return *T_FsmMgr::instance->GetCurrStatusParam(); }

    // Adds the full amount listed for the present level, which is enough for the next level
    // whatever has been gathered already. The level is read anew on each call, so calls can follow
    // one another.
    void levelUp() { stage->AddExp(stage->lvExp.at(stage->tempDataPlayer.CurrLv)); }

    // Clicks the first card directly. The four frames let this offer close and the next dialog in
    // the queue open, so callers can check the pause at once.
    void pickFirstCard() {
        war->uICtrl_SkillSelector->skillInfos.at(0)->OnClickSkill();
        runFrames(4);
    }

    // The wave's index plus one is what skipToWave takes, and the wave it returns is the one that
    // holds the boss.
    void killBoss() { kill(skipToWave(stage->GetBossWaveIdx() + 1)->GetBoss()); }

    // The pause dialog is normally closed, so the search must include inactive nodes. Its exit
    // handler is called without opening it, and the wait ends when the menu state is current.
    static void leaveFromPause() {
        Scene::find<UICtrl_PauseDig>(Inactive::Include)->OnExitBtn();
        runUntilState(FsmEnumStatus::MainMenu);
    }

    // Stores the refit under the name of the ship or skill it belongs to. Call it before
    // startMission, because ships and skills take their refits when the war is set up.
    void setRefit(const std::string& part, GzType refit) { player().GzType[part] = refit; }
};

TEST_F(MissionState, TheFlagshipStartsAloneWithItsUpgradesAndStartSkills) {
    player().AddItem(ItemID::Item_ShipA_HP, 20);
    player().AddItem(ItemID::Item_ShipA_Speed, 10);
    player().AddItem(ItemID::Item_ShipA_Exp, 25);
    player().skillOnStageStart = {"G2.daodan.0"};
    // Each upgrade item adds its factor in percent: 20 items at 1 make 1000 life 1200, 10 items at
    // 0.5 make speed 100 into 105, and 25 items at 1 raise experience by a quarter.
    MainCfg::instance->updateFeet = {.plusHP_k = 1, .plusSpeed_k = 0.5f, .plusExp_k = 1};
    settings().dropGetSize = 0;  // leaves the drops of the start where they lie
    settings().warPlayer.fsHp[0] = 1000;
    settings().warPlayer.fsSpeed[0] = 100;
    startMission();

    EXPECT_EQ(flagship->Killable_->life, 1200);
    EXPECT_FLOAT_EQ(war->playerLeaderShip->MoveSpeed, 105);
    // With false the method counts living ships despite its name, so the 1 is the flagship. With
    // true it counts the ships that wait to be brought in.
    EXPECT_EQ(stage->GetDeadPlayerShipCount(false), 1);
    EXPECT_GT(stage->GetDeadPlayerShipCount(true), 50);
    // G2.qishe.0 is there without being asked for. Only G2.daodan.0 comes from the player's start
    // skills.
    EXPECT_THAT(war->skillDomainP->GetHadIdsList(),
                testing::UnorderedElementsAre("G2.qishe.0", "G2.daodan.0"));
    EXPECT_EQ(heard.named(Evts::MsgStr_StageStart).at(0).intP1, 1);

    catchDrop(DropInfo(10));
    // The drop of 10 grows by a quarter to 12.5, and the fraction is cut off.
    EXPECT_EQ(stage->tempDataPlayer.CurrExp, 12);
    // The message for the display must carry the grown amount, or the player would read 10 while
    // gaining 12.
    EXPECT_EQ(heard.named(Evts::MsgStr_DropObj_Catch_UI).back().dataObj_1.as<DropInfo>().count, 12);
    EXPECT_FALSE(player().hadNofinishWar) << "no war writes a snapshot";
}

TEST_F(MissionState, TheGridOfForcesShowsTheCellThatTheFleetHolds) {
    startMission();
    runFrames(3);
    const Handle<CubeMatrix> grid = Scene::find<CubeMatrix>();
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->isInit);
    std::vector<Handle<ForceBlock>> shown;
    // Collects the cells whose nodes are active. A cell that stays lit after the fleet has left
    // it, or that lights up for no force, would make the count differ from one.
    for (const auto& row : grid->mForceBlock) {
        std::ranges::copy_if(row, std::back_inserter(shown),
                             [](const auto& cell) { return cell->node().active(); });
    }
    ASSERT_EQ(shown.size(), 1u) << "the fleet starts in one cell, before any enemy comes";
    EXPECT_EQ(shown[0]->r->material.color, colors::blue);
}

TEST_F(MissionState, TheBossesDeathWinsAndTheResultStoresTheBestStars) {
    // A best of one star is stored beforehand, so the later check proves that a better result
    // replaces it.
    player().SetStageStars(1, 1);
    startMission();
    // A third of the life is lost, which leaves about 67 in 100 and earns two stars.
    flagship->tryKill(flagship->Killable_->life / 3, 0);
    stage->AddItem(ItemID::Gold, 321);
    killBoss();
    EXPECT_EQ(player().currStageNo, 2);
    EXPECT_THAT(player().finishedMission, testing::ElementsAre("mission-1"));
    // The small ships still alive go with the boss, so nothing is left to harm the fleet while the
    // win is shown.
    EXPECT_TRUE(enemies(ShipType::S).empty());

    war->uICtrl_WinOrLose->OnBtnWinExit();
    EXPECT_EQ(state(), FsmEnumStatus::Stage) << "the exit is locked for two seconds";
    runSeconds(2.1f);
    // The count is read while the war still stands, before the exit hands it over to the player's
    // total.
    const std::int64_t kills = AnalysisMgr::curr->killCount;
    war->uICtrl_WinOrLose->OnBtnWinExit();
    ASSERT_EQ(state(), FsmEnumStatus::StageEstimate);
    EXPECT_EQ(results().Get<int>("spoilsItems_Gold"), 321);
    EXPECT_EQ(player().GetStageStars(1), 2);
    EXPECT_EQ(player().allKill, kills);
    EXPECT_EQ(player().warCount, 6);

    // Forgets what was sent up to the entry of the result state, so both uploads counted below
    // come after it.
    heard.messages.clear();
    runSeconds(static_cast<float>(settings().leaveWarCD_Win));
    // The result's own parameter travels on with the exit event, as the next state receives its
    // input from there.
    T_FsmMgr::instance->SendEvt({FsmEvt::StageExit, T_FsmMgr::instance->GetCurrStatusParam()});
    EXPECT_EQ(heard.count(Evts::Save2Cloud), 2) << "one from the result and one from the menu";
}

TEST_F(MissionState, NothingWarnsOnceTheWarIsWon) {
    startMission();
    const auto log = Scene::find<UICtrl_LogTxt>(Inactive::Include);
    ASSERT_TRUE(log);
    const auto shows = [&](const std::string& line) {
        return log->text->text.find(line) != std::string::npos;
    };
    const Handle<TipesMgr> tips = TipesMgr::instacnce;
    // Without a wait between warnings the second call of warnOfFire cannot fail merely because the
    // first was too recent. Its silence must then come from the win.
    tips->CD_Tipes_Warnning = 0;
    // Sends the warning of a skill about to fire at the leader ship and tells whether the marker
    // is showing afterwards.
    const auto warnOfFire = [&] {
        send({.name = Evts::MsgStr_SkillWarnning,
              .dataObj_0 = "G1.qijianzhupao.0",
              .dataObj_1 = war->playerLeaderShip});
        return tips->warnningObj->node().active();
    };
    const WavePtr bossWave = skipToWave(stage->GetBossWaveIdx() + 1);
    // Both kinds of warning must work before the win, otherwise their absence afterwards would
    // prove nothing.
    ASSERT_TRUE(shows(localText(CodeKeys::CodeKey_12)));
    ASSERT_TRUE(warnOfFire());

    kill(bossWave->GetBoss());
    EXPECT_FALSE(shows(localText(CodeKeys::CodeKey_12)));
    EXPECT_FALSE(tips->warnningObj->node().active()) << "the marker shown goes with the win";
    send({.name = Evts::MsgStr_Warnning_Other, .dataStr = "Elite"});  // a banner still on its way
    EXPECT_FALSE(shows("Elite"));
    EXPECT_FALSE(warnOfFire());
}

TEST_F(MissionState, StarsGoByTheLifeLeft) {
    settings().warPlayer.starsHp2 = 0.5f;
    settings().warPlayer.starsHp3 = 0.95f;
    // With a full life of 100 the limits lie at 50 and 95, and reaching a limit is enough: 49
    // gives one star and 50 two, 94 two and 95 three. Any life above zero earns one star, and zero
    // or less earns none.
    for (const auto& [life, stars] : {std::pair(-5, 0), {0, 0}, {1, 1}, {49, 1}, {50, 2}, {94, 2}, {95, 3}}) {
        EXPECT_EQ(T_Statues_StageEstimate::GetStars(life, 100), stars) << life;
    }
}

TEST_F(MissionState, ALossRunsOutInScaledTimeAndNoRepairUndoesIt) {
    startMission();
    kill(flagship);
    // The repair arrives after the death but before the result. It must not bring the flagship
    // back, since only a rebirth does that.
    catchDrop(DropInfo(DropType::HpFull));
    EXPECT_TRUE(flagship->IsDead());

    // The countdown to the result runs in scaled time. A second more than its full length passes
    // under the pause without leaving the stage, and it runs out only after the war goes on.
    send({Evts::MsgStr_Game_Pause});
    runSeconds(static_cast<float>(settings().leaveWarCD_Lose) + 1);
    EXPECT_EQ(state(), FsmEnumStatus::Stage);
    send({Evts::MsgStr_Game_GoOn});
    runUntilState(FsmEnumStatus::StageEstimate);
    EXPECT_EQ(results().Get<StageResult>("StageResult"), StageResult::Lose);
    EXPECT_EQ(player().currStageNo, 1);
    // A loss stores no stars and, as the stage number shows, opens no further stage.
    EXPECT_EQ(player().GetStageStars(1), 0);
}

TEST_F(MissionState, ARebirthCancelsTheExitRevivesTheFleetAndOffersASkill) {
    // A short countdown of three seconds lets the test wait past its end and see that the rebirth
    // has cancelled it.
    settings().leaveWarCD_Lose = 3;
    startMission();
    // The position is taken before the death, because the rebirth places the flagship relative to
    // where it fell.
    const Vec3 wreck = flagship->node().position();
    kill(flagship);
    // Keeps the handles of the ships alive now. The live list itself empties when the field is
    // cleared.
    const ShipList raiders = enemies(ShipType::S);
    broadcast({Evts::MsgStr_Player_Reborn});
    raiders[0]->Killable_->forceDead();  // still on the live list when the rebirth clears the field
    runFrames(3);

    // The raider killed by hand dies in the same moment as the clearing and must be counted once,
    // so the total equals the number of raiders.
    EXPECT_EQ(AnalysisMgr::curr->killCount, std::ssize(raiders));
    EXPECT_EQ(flagship->node().position(), wreck + settings().postionParams.rebornOffset);
    // The rebirth brings in the whole fleet and not just the flagship, so no ship is left in
    // reserve.
    EXPECT_EQ(stage->GetDeadPlayerShipCount(true), 0);
    EXPECT_EQ(war->ReBorned, settings().maxReBorned - 1);
    // The skill offer follows the rebirth by about a second, hence the wait before the pause is
    // checked.
    runSeconds(1.1f);
    ASSERT_TRUE(paused());
    pickFirstCard();
    // Four seconds outlast the countdown of three. A countdown still alive would have moved the
    // war to its result by now.
    runSeconds(4);
    EXPECT_EQ(state(), FsmEnumStatus::Stage);
}

TEST_F(MissionState, TheShieldRefitOutlastsARepairAndARebirth) {
    // Three refits are set at once, and each shows elsewhere: the ship's as a lasting buff, the
    // gun's in the projectile of the weapon, and the third in the trigger position of its skill.
    setRefit("Ship", GzType::Ship_SB);
    setRefit("G2.qijianzhupao.0", GzType::ZP_BJ);
    setRefit("G2.daodan.0", GzType::Daodan_YuLei);
    startMission();
    EXPECT_EQ(flagship->node().getInChildren<Weapon23>(Inactive::Include)->zd->name(), "G2_ZP_New_GZ");
    EXPECT_EQ(war->skillDomainP->GetInfo("G2.daodan.0")->handTiggerPos, 3);
    EXPECT_TRUE(flagship->HasBuff(BuffId::SB));
    // A full repair and a rebirth both restore the flagship, and either could drop its buffs on
    // the way. The buff is checked after each.
    catchDrop(DropInfo(DropType::HpFull));
    EXPECT_TRUE(flagship->HasBuff(BuffId::SB));
    kill(flagship);
    send({Evts::MsgStr_Player_Reborn});
    EXPECT_TRUE(flagship->HasBuff(BuffId::SB));

    send({Evts::MsgStr_StageForceWin});
    // The offer that follows a rebirth may open before the result and stop the countdown. Waiting
    // for the result alone would then never end, so the wait accepts either and answers the offer
    // if there is one.
    runUntil([&] { return paused() || state() == FsmEnumStatus::StageEstimate; });
    if (paused()) pickFirstCard();
    runUntilState(FsmEnumStatus::StageEstimate);
    EXPECT_EQ(results().Get<int>("hp"), results().Get<int>("hpMax"));
}

TEST_F(MissionState, TwoLevelsInOneFrameGiveTwoOffersInTurn) {
    // A low count of wars marks the player as a beginner, which changes what the first offer must
    // contain.
    player().warCount = 2;
    startMission();
    // No frame runs between the two gains, so both offers are due together and the second has to
    // be queued.
    levelUp();
    levelUp();
    runFrames(4);
    const SkillList first = war->uICtrl_SkillSelector->datas;
    EXPECT_TRUE(InStageSkillDomain::InList(first, "G2.xyj.0"))
        << "a beginner is always offered the big escorts";
    pickFirstCard();
    // Still paused after the first pick means that the second offer has opened. If the two had
    // been merged, the war would run again here.
    ASSERT_TRUE(paused());
    pickFirstCard();
    EXPECT_FALSE(paused());
    EXPECT_EQ(heard.count(Evts::MsgStr_HaveNewSkillByUI), 2);
}

TEST_F(MissionState, AnOfferAndTheMysteryCacheOpenOneAtATime) {
    startMission();
    const Handle<UICtrl_EggBox> cache = Scene::find<UICtrl_EggBox>();
    const Handle<UICtrl_SkillSelector> picker = war->uICtrl_SkillSelector;
    // The cache is asked for first and the level comes in the same frame, so the cache opens and
    // the offer has to queue behind it.
    send({Evts::MsgStr_EggCatch});
    levelUp();
    runFrames(4);
    EXPECT_TRUE(isCanvasShown(*cache));
    EXPECT_FALSE(isCanvasShown(*picker)) << "the offer waits for the cache";
    cache->OnBtnClose();
    runFrames(4);
    EXPECT_TRUE(isCanvasShown(*picker));
    EXPECT_TRUE(paused());

    // Now the other way round: the offer is already open when a cache is caught.
    send({Evts::MsgStr_EggCatch});
    runFrames(4);
    EXPECT_FALSE(isCanvasShown(*cache)) << "the cache waits for the offer";
    pickFirstCard();
    EXPECT_TRUE(isCanvasShown(*cache));
    EXPECT_FALSE(isCanvasShown(*picker));
    EXPECT_TRUE(paused()) << "closing the offer does not let the war run under the cache";
}

TEST_F(MissionState, TakingAllPaysOnceAndAppliesTheSkillsThatActAtOnce) {
    player().AddItem(ItemID::TimeD, 10);
    startMission();
    // Read after the start and after the gift of gems, so the difference below is the price alone.
    const int gems = player().GetItemCount(ItemID::TimeD);
    const float speed = war->playerLeaderShip->MoveSpeed;
    levelUp();
    runFrames(4);
    const auto picker = war->uICtrl_SkillSelector;
    // Replaces the random offer with three known skills whose effects show at once: ships, speed
    // and gold.
    picker->SetSkillInfo(war->skillDomainP->GetSkillInfos({"G2.xyj.0", "G2.speed.1", "G2.gold.0"}));
    picker->OnGetAll();
    // The second call comes before any frame has run, as a double click would. Neither the price
    // nor the gold may be counted twice.
    picker->OnGetAll();
    runFrames(4);

    // These skills keep their amount in the attack property although they fire nothing; for gold
    // it is the number of pieces.
    const auto strength = [&](const char* id) { return *war->skillDomainP->GetInfo(id)->Property.bulletAtk; };
    EXPECT_EQ(player().GetItemCount(ItemID::TimeD), gems - settings().warPlayer.timeD4All);
    // The big escorts are two live ships of type B, there without waiting for a shot. Type M stays
    // at zero, so no other escorts come with them.
    EXPECT_EQ(war->playerLeaderShip->GetLiveShipCount(ShipType::B), 2);
    EXPECT_EQ(war->playerLeaderShip->GetLiveShipCount(ShipType::M), 0);
    EXPECT_FLOAT_EQ(war->playerLeaderShip->MoveSpeed, speed * (1 + strength("G2.speed.0") / 100));
    EXPECT_EQ(stage->CountTotalItem(ItemID::Gold), strength("G2.gold.0"));
}

TEST_F(MissionState, AnEmptyOfferOpensNoPicker) {
    startMission();
    // Empties the pool for each type of skill, so the level-up below finds nothing to offer.
    for (const SkillType type : enumValues<SkillType>())
        war->skillDomainP->RemoveAllSkillFromPoolByType(type);
    levelUp();
    runFrames(4);
    // An empty picker would stop the war with no card to click, so the level must pass without a
    // pause.
    EXPECT_FALSE(paused());
}

TEST_F(MissionState, NothingOfOneWarReachesTheNext) {
    startMission();
    runFrames(2);
    // The nodes are counted two frames after the start, and again at the same moment of the next
    // war. Anything the first war left behind would make the second count higher.
    const int nodesInWar = Scene::nodeCount();
    killBoss();
    // The level is gained after the boss has died, so its offer is due but can no longer open. It
    // is still unanswered when the war is left.
    levelUp();
    runFrames(4);
    EXPECT_FALSE(paused()) << "no offer opens while the war is ending";
    leaveFromPause();
    EXPECT_FALSE(Scene::find<UICtrl_StageFinish>(Inactive::Include));

    heard.messages.clear();
    startMission();
    runFrames(2);
    EXPECT_FALSE(paused()) << "the unanswered offer went with its war";
    // The boss was met in the first war. A message now would mean that a timer of that war is
    // still running.
    EXPECT_EQ(heard.count(Evts::MsgStr_BossCome), 0);
    EXPECT_EQ(Scene::nodeCount(), nodesInWar);
}

TEST_F(MissionState, LeavingWhileTheLastLoadingTasksRunSpoilsNeitherMenuNorNextWar) {
    // Only asks for the mission and does not wait until it is ready, unlike startMission.
    requestMission(1);
    // The leader ship exists before the loading has ended, which gives the moment to leave in
    // between. The check of isTasking makes sure that this moment was met.
    runUntil([this] { return static_cast<bool>(war->playerLeaderShip); });
    runFrames(2);
    ASSERT_TRUE(Scene::find<Loader>()->isTasking);
    leaveFromPause();
    // Gives tasks left over from the loading time to run in the menu. A wave change heard here
    // would come from the war just left.
    runSeconds(1);
    EXPECT_EQ(heard.count(Evts::Msg_WaveChange), 0);

    startMission();
    // Exactly one change belongs to the new war. A second would come from tasks that survived the
    // first.
    EXPECT_EQ(heard.count(Evts::Msg_WaveChange), 1);
}

TEST_F(MissionState, InAutomaticModeASkillGotLaterShowsNoButtonUntilTheStickIsChosen) {
    player().ctrlMode = ControlMode::automatic;
    startMission();
    const auto button = war->ui_skill->skillBtn[0];
    // The slot holds its skill and its node is active, so the hidden icon comes from the control
    // mode and not from an empty slot.
    ASSERT_TRUE(button->skill && button->node().active());
    EXPECT_FALSE(button->icon->enabled());
    war->ui_skill->mCtrlSelectDig->OnClick_YaoGan();
    runFrames(2);
    EXPECT_TRUE(button->icon->enabled());
}

TEST_F(MissionState, AStoredWarResumesWhereItStood) {
    PlayerData& saved = player();
    saved.hadNofinishWar = saved.wartemp_DropCome = true;
    // The stored index is 3 and the war resumes with 4, because the wave is started again and the
    // index moves on by one.
    saved.wartemp_currWaveIdx = 3;
    saved.wartemp_lv = 5;
    saved.wartemp_exp = 40;
    saved.wartemp_Hp = 777;
    saved.wartemp_hadSkillId = {{"G2.daodan.0"}};
    saved.wartemp_SpoilsByWar = {{{ItemID::Gold, 250}}};
    saved.wartemp_FleetType = FleetType::C;
    saved.wartemp_MShipCount = 7;
    // Far more big escorts are stored than a fleet can have. The war brings in two, whereas the
    // seven smaller ones are taken as they are.
    saved.wartemp_BShipCount = 99;
    // Start skills belong to a new war. A resumed one must take only its stored skills, so this
    // one may not appear in the list.
    saved.skillOnStageStart = {"G2.yushi.0"};
    startMission();

    EXPECT_EQ(flagship->objName, "G2-FS-C");
    EXPECT_EQ(flagship->Killable_->life, 777);
    EXPECT_EQ(stage->tempData.CurrWaveIdx, 4);
    EXPECT_EQ(stage->tempDataPlayer.CurrLv, 5);
    EXPECT_EQ(stage->CountTotalItem(ItemID::Gold), 250);
    EXPECT_THAT(war->skillDomainP->GetHadIdsList(),
                testing::UnorderedElementsAre("G2.qishe.0", "G2.daodan.0"));
    EXPECT_EQ(war->playerLeaderShip->GetLiveShipCount(ShipType::M), 7);
    EXPECT_EQ(war->playerLeaderShip->GetLiveShipCount(ShipType::B), 2);
    EXPECT_TRUE(war->mFsmStatusTimer_DropObjsCome->coming);
    // The stored flag says that the drops were already flying in, so none may be left lying for
    // the player's side.
    EXPECT_TRUE(DropObjMgr::instance->drops[Force::ForcePlayer].empty());
    // Leaving from the pause dialog gives the war up, so it must not be offered again.
    leaveFromPause();
    EXPECT_FALSE(player().hadNofinishWar);
}

TEST_F(MissionState, AStoredWarThatCannotBeBuiltReturnsToTheMenuOnceWithAWordAndIsDropped) {
    // Formations that the save's rules refuse, set after the login as a save from a later version might.
    for (const FleetFormationType formation : {FleetFormationType::Diamond, FleetFormationType::Debunching}) {
        SCOPED_TRACE(static_cast<int>(formation));
        // The flag is set anew in each round, since the failed start clears it.
        player().hadNofinishWar = true;
        player().wartemp_Hp = 500;
        player().wartemp_FleetFormationType = formation;
        requestMission(1);
        runUntilState(FsmEnumStatus::MainMenu);
        const Handle<UICtrl_DamagedSave> word = Scene::find<UICtrl_DamagedSave>();
        ASSERT_TRUE(word);
        EXPECT_THAT(word->message->text, testing::HasSubstr("could not be resumed"));
        EXPECT_FALSE(player().hadNofinishWar);
        // Looks into the stored save as well as the player in memory. A flag cleared only in
        // memory would bring the broken war back after the next launch.
        EXPECT_THAT(SaveEncryption::DecryptSave(PlayerData::storedSave("local")),
                    testing::HasSubstr(R"("hadNofinishWar":false)"));
        EXPECT_FALSE(Scene::find<UICtrl_Loading>()) << "the loading screen would cover the menu";
        // Closes the notice as its button would, so that the next round finds its own notice and
        // not this one.
        word->node().send("OnBtn_Ok", {});
        runFrames(2);
    }
    EXPECT_THAT(takeWarnings(), testing::Contains(testing::HasSubstr("cannot be resumed")));
    startMission();
    leaveFromPause();
    EXPECT_FALSE(Scene::find<UICtrl_DamagedSave>()) << "the word is said once";
}

}  // namespace
}  // namespace starwake
