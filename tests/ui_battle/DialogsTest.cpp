/*
 * Opens the battle dialogs and result screens from their real templates and checks what a player
 * sees and is paid. A test feeds a panel through direct calls or broadcast messages, then taps
 * widgets or calls handlers and compares texts, visibility and owned items. Messages sent out are
 * read back from `heard`, and a test can run the callbacks they carry, as it does for adverts. The
 * later tests build on `Results`, which has to set up its driver and consolation gold before a
 * screen opens.
 */
#include "driver/T_FsmMgr.h"
#include "framework/ui/TextWidgets.h"
#include "stage/GameStageDAO.h"
#include "ui_battle/PanelTest.h"
#include "ui_battle/dialogs/UICtrl_EggBox.h"
#include "ui_battle/dialogs/UICtrl_EmenyInfoPanel.h"
#include "ui_battle/dialogs/UICtrl_SubModePanel.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "ui_battle/results/ResultScreens.h"
#include "ui_battle/results/SurviveUtils.h"
#include "ui_battle/results/UICtrl_ItemGet.h"
#include "ui_battle/results/UICtrl_Stars.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Dialogs = PanelTest;

std::string textOf(Handle<Component> widget) {
    return widget->node().get<Text>()->text;
}

TEST_F(Dialogs, TheStartPanelNamesTheWavesOrTheMutationsObjective) {
    const auto ordinary = open<UICtrl_WinOrLose>("UI/War/WinOrLose");
    // The third argument picks the objective: empty text gives a line made from the 7 waves, while
    // "Rob the bank" is shown as it stands. The `@` is dropped from the displayed name.
    ordinary->SetOnStart(7, "First@Light", "", {});
    const auto mutation = open<UICtrl_WinOrLose>("UI/War/WinOrLose");
    mutation->SetOnStart(7, "Bank", "Rob the bank", {});
    runFrames(3);
    EXPECT_EQ(ordinary->StageName->text, "FirstLight");
    EXPECT_THAT(textOf(ordinary->objectiveText), HasSubstr("7 waves"));
    EXPECT_EQ(textOf(mutation->objectiveText), "Rob the bank");
}

TEST_F(Dialogs, AReviveForTimeGemsNeedsPurchasesAndTheGems) {
    const auto panel = open<UICtrl_WinOrLose>("UI/War/WinOrLose");
    panel->SetLose(true);
    EXPECT_FALSE(isShown(panel->btnLoseTimeD));

    host->answers["hasIAP"] = true;
    player().AddItem(ItemID::TimeD, 1);
    panel->SetLose(true);
    panel->StartLosePanelCD(20, 1, 2);
    // Called directly because the button is disabled, so the handler itself must refuse 1 gem. The
    // countdown runs on: after 5 of its 20 seconds the slider reads about 15.
    panel->OnBtnReviveByTimD();
    runSeconds(5);
    EXPECT_FALSE(panel->btnLoseTimeD->interactable);
    EXPECT_EQ(heard.count(Evts::MsgStr_Player_Reborn), 0);
    EXPECT_NEAR(panel->mCountDownSlider->value(), 15, 0.1f);

    // The price of 2 carries over from the earlier StartLosePanelCD call: 1 + 2 = 3 gems, less 2,
    // leaves 1.
    player().AddItem(ItemID::TimeD, 2);
    panel->SetLose(true);
    tap("btnLoseTimeD");
    EXPECT_EQ(heard.count(Evts::MsgStr_Player_Reborn), 1);
    EXPECT_EQ(player().GetItemCount(ItemID::TimeD), 1);
    EXPECT_FALSE(isShown(panel));
}

TEST_F(Dialogs, SurvivalRanksGoByWholeMinutes) {
    // The samples fit whole minutes minus 3, held between 1 and 50: 299 s is minute 4 and rank 1,
    // 300 s is minute 5 and rank 2, 3179 s is minute 52 and rank 49.
    for (const auto& [seconds, rank] :
         {std::pair{0, 1}, {299, 1}, {300, 2}, {53 * 60 - 1, 49}, {99999, 50}}) {
        EXPECT_EQ(SurviveUtils::GetRank(SurviveUtils::ToMinute(seconds)), rank) << seconds;
    }
    const auto panel = spawn("UI/UI_SurviveMainBtns")->getInChildren<UICtrl_StartWinLost_Survive>();
    // This is 64 minutes and 59.9 seconds. The fraction must be cut off, since rounding would show
    // 65:00.
    player().Sur_Tmp_CurrTotleTime = 3899.9f;
    panel->SetLose(false);
    panel->StartLosePanelCD(0, 0, 0);
    runFrames(2);
    EXPECT_THAT(textOf(panel->txt_Rank), HasSubstr("64:59"));
    EXPECT_EQ(panel->img_Rank->sprite->path(), "T/RanksSurvive/badge_50");
}

TEST_F(Dialogs, ThePickerHidesSpareCardsAndShowsOnlyATrueBaseRowGreen) {
    const auto picker = open<UICtrl_SkillSelector>("UI/UI_SkillSelector");
    // A copy, so that the edits below don't reach the skill domain's own row. Its id ends in the
    // digit 0 without being row 0, so a check of the last character alone would wrongly colour it
    // green.
    const auto tenth = std::make_shared<SkillInfo>(*skills->GetInfo("G2.daodan.1"));
    tenth->Id = "G2.daodan.10";
    tenth->hasCount = 3;
    tenth->classTypeId = "unheard-of";
    picker->SetSkillInfo({skills->GetInfo("G2.yushi.0"), tenth});
    std::vector<std::string> picked;
    const auto pick = [&](SkillInfoPtr skill) {
        picked.push_back(skill->Id);
        picker->Show(false, {}, {});
        return true;
    };
    picker->Show(true, pick, {});

    const auto& cards = picker->skillInfos;
    EXPECT_THAT(cards[0]->Name->text, HasSubstr("#A6FF72"));
    EXPECT_THAT(cards[1]->Name->text, Not(HasSubstr("#A6FF72")));
    EXPECT_THAT(cards[1]->LvText->text, HasSubstr("3"));
    EXPECT_EQ(cards[1]->skillClassIcon->sprite->path(), "T/SkillClass/other");
    EXPECT_FALSE(isShown(cards[2]));

    tap("Card2");  // a tap meant for what lay beneath the offer as it opened
    EXPECT_THAT(picked, ElementsAre());
    runSeconds(0.5f);
    tap("Card2");
    // The picker has closed by now, so this late click must neither pick a second skill nor resume
    // the war twice.
    cards[0]->OnClickSkill();
    EXPECT_THAT(picked, ElementsAre("G2.daodan.10"));
    EXPECT_EQ(heard.count(Evts::MsgStr_Game_GoOn), 1);
    EXPECT_FALSE(heard.named(Evts::MsgStr_UI_OnlyMe).back().dataObj.as<bool>());
}

TEST_F(Dialogs, TakingAllSkillsIsOfferedAfterTheFirstMinuteAndNeedsItsPrice) {
    const auto picker = open<UICtrl_SkillSelector>("UI/UI_SkillSelector");
    picker->Show(true);
    EXPECT_FALSE(isShown(picker->Btn_AllGet));
    // Show is repeated after each change to get a fresh offer: the button is hidden at first, then
    // visible but disabled, then enabled once a gem is owned.
    runSeconds(61);
    picker->Show(true);
    EXPECT_TRUE(isShown(picker->Btn_AllGet));
    EXPECT_FALSE(picker->Btn_AllGet->interactable);
    player().AddItem(ItemID::TimeD, 1);
    picker->Show(true);
    EXPECT_TRUE(picker->Btn_AllGet->interactable);
}

TEST_F(Dialogs, TheHandbookListsTheKindsMetAndSelectsTheTippedOne) {
    const auto handbook = open<UICtrl_EmenyInfoPanel>("UI/UI_NewEmenyShipInfo");
    std::vector<EmenyShipInfo> kinds = EmenyShipInfoService(*Assets::text("Cfg/EmenyInfo")).shipList;
    for (EmenyShipInfo& kind : kinds) {
        kind.cnShipName = kind.shipName;
        // Leaves exactly two weapons, borrowing one from the second kind where needed. The
        // borrowed count doesn't matter, as both are set next: 120 must be capped to 99 and 7
        // padded to 07.
        kind.weapons.resize(2, kinds[1].weapons.at(0));
        kind.weapons[0].count = 120;
        kind.weapons[1].count = 7;
    }
    handbook->SetDataShips(kinds);
    // Three ways to meet a kind: a ship in the scene, a new-enemy message and a request to open
    // the handbook on it.
    addShip("G1-S-1");
    send({.name = Evts::MsgStr_UI_SetNewEnemy, .dataStr = "G1-B-1"});
    UICtrl_EmenyInfoPanel::openInWar("G1-Boss-0");
    runFrames(2);

    std::vector<std::string> listed;
    for (const auto& row : handbook->node().getAllInChildren<UICtrl_Emeny_ShipItem>())
        listed.push_back(row->model.shipName);
    EXPECT_THAT(listed, ElementsAre("G1-S-1", "G1-B-1", "G1-Boss-0"));
    EXPECT_EQ(handbook->nameTxt->text, "G1-Boss-0");
    const auto& weapons = handbook->mUICtrl_Emeny_ShipWeaponList->listData;
    EXPECT_EQ(weapons.at(0)->txt_Count->text, "99");
    EXPECT_EQ(weapons.at(1)->txt_Count->text, "07");

    UICtrl_EmenyInfoPanel::openInWar();
    runFrames(2);
    EXPECT_EQ(handbook->nameTxt->text, "G1-S-1");
}

TEST_F(Dialogs, TheEggBoxPaysExactlyForMatchingReelsAndRestoresItsSpins) {
    const auto box = open<UICtrl_EggBox>("UI/UI_EggBox");
    box->Init(skills->GetSkillInfos({"G2.heidong.0", "G2.shuidi.0"}));
    // The reels have to turn while war time stands still, so the spins below are waited for in
    // frames.
    Time::setScale(0);
    int matches = 0;
    constexpr int openings = 5;
    for (int opening = 0; opening < openings; ++opening) {
        send({Evts::MsgStr_EggCatch});
        EXPECT_EQ(box->timesTxt->text, "3");
        for (int spin = 0; spin < 3; ++spin) {
            tap("startBth");
            tap("startBth");  // starts no second spin
            runFrames(3 * SlotMachine::stepsPerReel);
            // A set folds equal names together, so a size of 1 means that the reels match. Cards
            // A, A, B give 2 and must not pay.
            std::set<std::string> shown;
            for (const auto& card : box->slotMachine->node().getAllInChildren<UICtrl_SkillInfo>())
                shown.insert(card->node().name());
            matches += shown.size() == 1;
            EXPECT_EQ(heard.count(Evts::MsgStr_EggSkillGeted), matches);
            EXPECT_EQ(box->startBth->interactable, spin < 2);
        }
        tap("Window/Close");
    }
    // Of the 15 spins at least one must match and one must miss, or the payout check above would
    // have seen a single outcome.
    EXPECT_THAT(matches, testing::AllOf(testing::Gt(0), testing::Lt(3 * openings)));
    EXPECT_EQ(heard.count(Evts::MsgStr_EggFinish), openings);
}

TEST_F(Dialogs, RuleSetsArePickedUpToTheStagesCountAndCanThenOnlyBeRead) {
    const auto panel = open<UICtrl_SubModePanel>("UI/SubMode/UI_SubMode");
    // Showing needs the stage and rules from SetData and throws without them, while hiding is
    // allowed.
    EXPECT_THROW(panel->Show(true), std::exception);
    panel->Show(false);
    const auto stage = std::make_shared<GameStageDAO>();
    stage->subModeSelectCount = 2;
    std::vector<MssionByCfg> rules(3);
    for (int index = 0; index < 3; ++index) {
        rules[index].id = rules[index].subModeName = toText(index);
        rules[index].byIconResPath = "cq_bz";
    }
    panel->SetData(stage, SubModePanelType::SelectMode, rules);
    panel->OnBtnOKEvt = [&] { panel->Show(false); };
    send({Evts::UI_ShowSubInfo});  // too early: it must not take the confirm button away
    panel->Show(true);

    const UICtrl_SubModePanel_SelectMode& list = *panel->uiSelectMode;
    // Confirm is enabled once two rows are chosen, which is first seen just before the click on
    // row 1. That third click is ignored because the stage allows 2, and the selection keeps the
    // order of the clicks.
    for (const int row : {2, 0, 1}) {
        EXPECT_EQ(list.Btn_Ok->interactable, row == 1);
        list.listData[row]->OnClick();
    }
    EXPECT_THAT(panel->GetSelectedItems(), ElementsAre("2", "0"));
    tap("Btn_Ok");
    EXPECT_FALSE(isShown(panel));

    send({Evts::UI_ShowSubInfo});
    EXPECT_FALSE(isShown(list.Btn_Ok));
    tap("btn_close");
    EXPECT_FALSE(isShown(panel));
}

class Results : public PanelTest {
protected:
    Results() {
        // A driver that stays in its first state, so that a screen is still there after it has been left.
        const auto driver = Node::create("Driver")->add<T_FsmMgr>();
        driver->setEnabled(false);
        // Started by hand while disabled, then stripped of its routines, so that none begun in
        // start() carries it to another state.
        driver->start();
        driver->stopAllRoutines();
        MainCfg::instance->mssionCfg.lose_gold = 100;
    }

    // Returns a screen ready for taps: OK is hidden at first, and the 4.3 seconds let the opening
    // play out. The 750 and 1000 are what the screen shows as 75%.
    Handle<UICtrl_StageFinish> finishMission(StageResult result, int gold) {
        const auto screen = open<UICtrl_StageFinish>("UI/UI_StageFinish");
        screen->SetData("mission-1", gold, 0, 750, 1000, 60, 4, 9, 80, 2, result);
        EXPECT_FALSE(isShown(screen->BthOk));
        runSeconds(4.3f);
        return screen;
    }
};

TEST_F(Results, AWonMissionPaysItsGoldOnceWhateverComesAfter) {
    const auto screen = finishMission(StageResult::Win, 120);
    EXPECT_EQ(screen->hpTxt->text, "75%");
    EXPECT_EQ(textOf(screen->Bth3XText), "×3");
    EXPECT_TRUE(screen->mStars->stars[1]->active());
    EXPECT_FALSE(screen->mStars->stars[2]->active());

    // The advert is asked for but its reward is held back until after OK, when the test runs the
    // callback itself. The plain 120 must be paid once, despite the second tap and the late
    // reward.
    tap("Bth3X");
    tap("BthOk");
    tap("BthOk");
    heard.named(Evts::Show_R_AD_Start).at(0).action();
    EXPECT_EQ(player().GetItemCount(ItemID::Gold), 120);
    ASSERT_EQ(heard.count(Evts::MsgStr_GetG), 1);
    EXPECT_EQ(heard.named(Evts::MsgStr_GetG)[0].intP1, 120);
}

TEST_F(Results, TheAdvertPaysAtLeastTheConsolationGoldInsteadOfThePlainGold) {
    const auto screen = finishMission(StageResult::Lose, 20);
    const auto popup = open<UICtrl_ItemGet>("UI/UI_ItemGet");
    EXPECT_EQ(textOf(screen->Bth3XText), "×5");
    EXPECT_FALSE(screen->mStars->stars[0]->active());

    tap("Bth3X");
    // Runs the reward of one advert request twice. Both 20 times 5 and the consolation gold come
    // to 100, which is paid once, and the exit that follows must not add the plain 20.
    for (int reward = 0; reward < 2; ++reward) heard.named(Evts::Show_R_AD_Start).at(0).action();
    screen->ExitBtn();
    runFrames(2);
    EXPECT_EQ(player().GetItemCount(ItemID::Gold), 100);
    EXPECT_EQ(heard.count(Evts::MsgStr_GetG), 0);
    EXPECT_EQ(popup->node().getInChildren<UICtrl_ItemObj>()->countTxt->text, "100");
}

TEST_F(Results, ABattlePaysDiamondsAndSurvivalGoldOnceEach) {
    const auto battle = open<UICtrl_BattleFinish>("UI/UI_BattleFinish");
    battle->SetData(StageResult::Lose, "battle-1", 5, 40, 0, 9, 3, 6, 1000);
    EXPECT_TRUE(isShown(battle->txt_loseDesc));
    const auto survival = open<UICtrl_SurviveStageFinish>("UI/UI_SurviveStageFinish");
    survival->SetData("survival-1", 70, 8, 0.4f, 0.3f, 0.2f, 0.1f, 5, StageResult::Lose);
    EXPECT_TRUE(survival->tipes[1]->active());
    // Leaving a screen twice must not double its pay to 80 diamonds or 140 gold.
    for (int press = 0; press < 2; ++press) {
        battle->ExitBtn();
        survival->ExitBtn();
    }
    runFrames(2);
    EXPECT_EQ(player().GetItemCount(ItemID::Diamond), 40);
    EXPECT_EQ(player().GetItemCount(ItemID::Gold), 70);
    EXPECT_EQ(heard.named(Evts::MsgStr_GetD).at(0).dataStr, "从掠夺战");
}

TEST_F(Results, ThePopupGathersSeveralGrantsAndNamesWhatCannotBeCounted) {
    const auto popup = open<UICtrl_ItemGet>("UI/UI_ItemGet");
    int closed = 0;
    send({.name = Evts::MsgStr_ItemGetedArray,
          .action = [&] { ++closed; },
          .dataObjs = {ItemVo(ItemID::Diamond, 30)}});
    // Arrives while the popup is still open, so it adds a second cell and keeps the first. This
    // item has no meaningful amount, so a text stands where the count would be.
    send({.name = Evts::MsgStr_ItemGeted, .dataObj_0 = ItemID::NoAd, .dataObj_1 = 1});
    const auto cells = popup->node().getAllInChildren<UICtrl_ItemObj>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->countTxt->text, "30");
    EXPECT_EQ(cells[1]->countTxt->text, localText(CodeKeys::CodeKey_39));
    // Closing runs the callback that came with the first message and destroys the cells, which
    // turns their handles false.
    tap("Btn_OK");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(cells[0]);
}

}  // namespace
}  // namespace starwake
