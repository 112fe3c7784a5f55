/*
 * Checks the battle lobby: its unlock offer, the board of daily tributes with its advert, the
 * choice and catalogue of ships, and the ranks with their gift. The state lies in the player's
 * items and stars, the battle config, and a tribute service held by the lobby. Replacing that
 * service stands for entering the menu again and moving the clock for another day; together they
 * show what lasts between visits. The ranks table is also read by itself, with malformed lines and
 * under another number format.
 */
#include <locale>

#include "engine/render/Video.h"
#include "engine/ui/Ui.h"
#include "framework/ui/TextWidgets.h"
#include "platform/local/LocalHost.h"
#include "support/MissionTest.h"
#include "ui_menu/lobby/BattleFleet.h"
#include "ui_menu/lobby/UICtrl_Battle.h"
#include "ui_menu/lobby/UICtrl_Ranks.h"
#include "ui_menu/shell/UICtrl_MainMenu.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The handles are filled in order of declaration, the lobby from the menu and the pages from the
// lobby, so that order has to stay.
class LobbyTest : public MissionTest {
protected:
    Handle<UICtrl_MainMenu> menu = Scene::find<UICtrl_MainMenu>();
    Handle<UICtrl_Battle> lobby = menu->mUICtrl_Battle;
    Handle<UICtrl_Battle_Bingo> board = lobby->uiBattleBingo;
    Handle<UICtrl_Battle_FSSelect> selection = lobby->uiBattleFSSelect;
    BattleCfg& config = MainCfg::instance->battleCfg;

    LobbyTest() {
        // Unlocked from the start, so that open() leads to the board; the unlocking test takes
        // this back first.
        player().BattleUnlocked = true;
        runFrames(3);
    }

    // Also used on the page that is already current, to make it read the player and the clock
    // afresh.
    void open(MainMenuType page = MainMenuType::Menu_Battle) {
        menu->Jump2UI(page);
        runSeconds(0.2f);
    }

    // Opening a tribute takes it off listData, which is what ends the loop.
    void openAllTributes() {
        open();
        while (!board->listData.empty()) board->listData.front()->OpenTribute();
    }

    /// As the main menu does on entering.
    void enter() {
        // The new service has only saved data to go by, and it must be in place before open()
        // fills the board.
        lobby->SetSerivce(std::make_shared<TributeSerivce>(), lobby->battleShipService);
        open();
    }

    UICtrl_Battle_ShipItem& ship(int row) {
        return *selection->mUICtrl_Battle_FSList_Ships->listData.at(row);
    }

    /// Presses the advert button with a host that does not answer, and hands over the reward that it asked
    /// for.
    std::function<void()> askForAdvert() {
        // The reward is taken from the first advert message of the test, so a second call would
        // hand over the first reward again.
        LocalHost::current->overrideAnswers(Json::parse(R"({"manual": true})"));
        board->Btn_OnClick_AdImm();
        runFrames(3);
        return heard.named(Evts::Show_R_AD_Start).at(0).action;
    }
};

TEST_F(LobbyTest, UnlockingNeedsStarsAndLeavesTheBoardShown) {
    player().BattleUnlocked = false;
    UICtrl_Battle_Unlock& offer = *lobby->uICtrl_Battle_Unlock;
    // Stars count across stages: three are too few, and the one from stage 2 makes enough.
    player().SetStageStars(1, 3);
    open();
    EXPECT_FALSE(offer.btn_unlock->interactable);
    EXPECT_TRUE(lobby->mVideoPlayer->isPlaying());
    player().SetStageStars(2, 1);
    open();
    EXPECT_TRUE(offer.btn_unlock->interactable);

    // Clearing the messages makes the counts below belong to the unlocking alone. The video
    // message comes at once, the unlock message with the next open().
    heard.messages.clear();
    offer.Btn_OnClick_Unlock();
    EXPECT_TRUE(player().BattleUnlocked && board->isLive() && !offer.isLive());
    EXPECT_EQ(board->txt_mCount->text, "0500");
    EXPECT_EQ(heard.count(Evts::MsgStr_BattleSeeVideo), 1);
    EXPECT_EQ(heard.count(Evts::MsgStr_BattleUnlock), 0);
    EXPECT_EQ(Settings::getText("UICtrl_Battle_Bingo_PlayBingoVoice"), "played");
    open();
    EXPECT_EQ(heard.count(Evts::MsgStr_BattleUnlock), 1);
}

TEST_F(LobbyTest, ADaysDrawGrowsWithTheStarsWithinItsLimits) {
    const struct {
        int stars, most;
        std::size_t drawn;
    } cases[] = {{12, 8, 8}, {3, 8, 8}, {3, 20, 11}, {12, 20, 13}};
    // The sizes fit min(most, max(needStars, stars) + 1). With 10 needed, 3 stars give 11 and 12
    // stars give 13, while a limit of 8 cuts both.
    config.needStars = 10;
    const auto drawn = [this] {
        lobby->SetSerivce(std::make_shared<TributeSerivce>(), lobby->battleShipService);
        return lobby->tributeSerivce->GetTributes();
    };
    for (const auto& [stars, most, count] : cases) {
        player().stageStars.clear();
        for (int stage = 1; stage <= stars; ++stage) player().SetStageStars(stage, 1);
        config.maxTributeCount = most;
        // Each case needs a new day, since a draw already made that day would be kept, and its
        // size with it.
        DateTime::setNow(DateTime::today().plusDays(1));
        const std::vector<TributeVo> first = drawn();
        ASSERT_EQ(first.size(), count) << stars << " stars";
        EXPECT_EQ(drawn().at(0).Id, first[0].Id) << "the same day keeps its draw";
    }
}

TEST_F(LobbyTest, StartingNeedsEnoughMotherShips) {
    config.MinBattleStartMShipCount = 10;
    // Seven of the ten needed: the first tribute has to bring at least three mother-ships, and the
    // button must react without the page being opened again.
    player().AddItem(ItemID::Item_BattleShip_M, 7);
    open();
    EXPECT_FALSE(board->btn_start->interactable);
    EXPECT_EQ(board->text_BtnTxt->text, "Need 10\nmother-ships");
    board->listData.front()->OpenTribute();
    EXPECT_TRUE(board->btn_start->interactable);
}

TEST_F(LobbyTest, TheTributesLeftStayOnTheSlotsBehindThem) {
    config.needStars = 4;  // and one more makes five
    player().stageStars.clear();
    DateTime::setNow(DateTime::today().plusDays(1));
    open();
    ASSERT_EQ(board->listData.size(), 5u);
    const auto centerOf = [](Node& node) { return Rect::of(node).worldArea().center(); };
    const Handle<Node> slots = board->node().findChild("Slots");
    // The counts go down because tributes can only be taken away. The rest must close up from the
    // first slot and leave no gap in front.
    for (const std::size_t left : {5, 4, 1}) {
        while (board->listData.size() > left) board->listData.front()->OpenTribute();
        // Positions are read two frames later, when the layout has caught up with the removed
        // tributes.
        runFrames(2);
        for (std::size_t index = 0; index < left; ++index) {
            EXPECT_LT(distance(centerOf(board->listData[index]->node()), centerOf(*slots->child(index))), 2)
                << "tribute " << index + 1 << " of " << left;
        }
    }
}

TEST_F(LobbyTest, AnAdvertThatIsNeverConfirmedSpendsTheDaysChance) {
    open();
    EXPECT_FALSE(board->btn_AdImm->interactable) << "tributes are left";
    openAllTributes();
    EXPECT_TRUE(board->btn_AdImm->interactable && board->txt_NoOne->isLive());
    // The press itself spends the chance, not the reward, which does not come. Opening the page
    // again must not bring it back, but the next day does.
    askForAdvert();
    EXPECT_FALSE(board->btn_AdImm->interactable);
    open();
    EXPECT_FALSE(board->btn_AdImm->interactable);
    DateTime::setNow(DateTime::today().plusDays(1));
    open();
    EXPECT_TRUE(board->btn_AdImm->interactable);
}

TEST_F(LobbyTest, AClockPutBackKeepsTheBoardItsClaimsAndTheAdvertsChanceUntilTheRealNextDay) {
    // The starting moment is kept because the calls of setNow() below move the clock.
    const DateTime today = DateTime::now();
    const auto ids = [this] {
        std::vector<std::string> held;
        for (const TributeVo& tribute : lobby->tributeSerivce->GetTributes()) held.push_back(tribute.Id);
        return held;
    };
    // As the main menu does on entering.
    const auto enter = [this] {
        lobby->SetSerivce(std::make_shared<TributeSerivce>(), lobby->battleShipService);
        open();
    };
    enter();
    const std::vector<std::string> todays = ids();

    // A year ahead a new board is drawn and one tribute opened. Back on the first day the rest of
    // that board must remain, so going back returns neither the earlier board nor the opened
    // tribute.
    DateTime::setNow(today.plusDays(365));
    enter();
    ASSERT_NE(ids(), todays) << "a later day draws anew";
    board->listData.front()->OpenTribute();
    const std::vector<std::string> ahead = ids();

    DateTime::setNow(today);
    enter();
    EXPECT_EQ(ids(), ahead) << "the board of the later day stays, without what was opened of it";

    // This time the later day is used up entirely, and going back must not undo that either.
    DateTime::setNow(today.plusDays(365));
    enter();
    openAllTributes();
    askForAdvert();
    DateTime::setNow(today);
    enter();
    EXPECT_TRUE(ids().empty());
    EXPECT_FALSE(board->btn_AdImm->interactable) << "the advert's chance of the later day is spent today";

    // Midnight after the real day is enough for a new draw. Waiting for the later date would lock
    // the player out for a year.
    DateTime::setNow(today.date().plusDays(1));
    enter();
    EXPECT_FALSE(ids().empty()) << "the next real day draws, not the later date";
    openAllTributes();
    EXPECT_TRUE(board->btn_AdImm->interactable);
}

TEST_F(LobbyTest, AClockPutADayBackAndForwardAgainNeitherDrawsNorOffersTheAdvertASecondTime) {
    const DateTime today = DateTime::now();
    enter();
    openAllTributes();
    askForAdvert();
    const struct {
        const char* visit;
        int seconds;  // from the first visit
    } visits[] = {{"a day back", -86'400}, {"forward again", 600}};
    // Both steps change the date, but neither leads to a day that the player has not yet used, so
    // a mere change of date must not count as a new day.
    for (const auto& [visit, seconds] : visits) {
        DateTime::setNow(today.plusSeconds(seconds));
        enter();
        EXPECT_TRUE(lobby->tributeSerivce->GetTributes().empty()) << visit;
        EXPECT_FALSE(board->btn_AdImm->interactable) << visit;
    }
    DateTime::setNow(today.date().plusDays(1));
    enter();
    EXPECT_FALSE(lobby->tributeSerivce->GetTributes().empty()) << "the next day draws";
}

TEST_F(LobbyTest, AnAdvertConfirmedAfterTheMenuHasClosedStillDraws) {
    openAllTributes();
    const std::function<void()> reward = askForAdvert();
    // The mission closes the lobby, so the reward must draw without it and save the result, which
    // a separate service then loads.
    startMission();
    ASSERT_FALSE(lobby);
    reward();
    TributeSerivce stored;
    stored.LoadTributes();
    EXPECT_EQ(stored.GetTributes().size(), 5u);
}

TEST_F(LobbyTest, OnlyShipsAtHandAreChosenUpToTheLimit) {
    // With ship 1 no longer a default, the two places go to ships 0 and 2.
    lobby->battleShipService->ships[1].isDefault = false;
    config.selectedBShipCount = 2;
    player().AddItem(ItemID::Item_BattleShip_B_3, 150);
    player().AddItem(ItemID::Item_BattleShip_unlock_B_4, 1);
    open(MainMenuType::Panel_Battle_FleetCfg);
    EXPECT_THAT(selection->selected, ElementsAre("G2-B-0", "G2-B-2"));
    std::vector<std::string> stocks;
    // Row 3 holds 150 but shows 99 at most. Row 4 is unlocked without stock, and row 5 is not
    // unlocked.
    for (int row = 2; row <= 5; ++row) stocks.push_back(ship(row).txt_Count->text);
    EXPECT_THAT(stocks, ElementsAre("Standard", "99", "None left", "Locked"));

    ship(3).OnClick();  // no room
    // Clicking a chosen ship gives its place up, so row 4 below is refused for its stock and not
    // for lack of room.
    ship(0).OnClick();
    ship(4).OnClick();  // no stock
    EXPECT_THAT(selection->selected, ElementsAre("G2-B-2"));
    EXPECT_THAT(selection->tt_title->textUI->text, HasSubstr("1/2"));
    for (int row = 0; row < 8; ++row) EXPECT_EQ(ship(row).img_select->isLive(), row == 2) << row;

    // This takes the last ship out again, and a start without ships must not leave the menu.
    ship(2).OnClick();
    selection->Btn_Start5();
    EXPECT_EQ(state(), FsmEnumStatus::MainMenu) << "nothing is chosen";
}

TEST_F(LobbyTest, AStartTakesTheShipsFromTheStockAndHandsThemOver) {
    player().AddItem(ItemID::Item_BattleShip_M, 1500);
    player().AddItem(ItemID::Item_BattleShip_B_6, 2);
    open(MainMenuType::Panel_Battle_FleetCfg);
    // Row 0 is not among the ships handed over, and rows 6 and 1 arrive in the order clicked.
    for (const int row : {0, 6, 1}) ship(row).OnClick();
    selection->Btn_Start10();

    ASSERT_EQ(state(), FsmEnumStatus::Battle);
    // The parameters belong to the current state, so they are read once Battle has been entered.
    // Of 1500 mother-ships 1000 go along and 500 stay, and ten minutes arrive as 600 seconds.
    const EvtParamPtr params = T_FsmMgr::instance->GetCurrStatusParam();
    EXPECT_EQ(params->Get<int>("seconds"), 600);
    EXPECT_EQ(params->Get<int>("mShipCount"), 1000);
    EXPECT_THAT(params->Get<std::vector<BattleShipWeaponInfo>>("selectedShips"),
                ElementsAre(testing::Field(&BattleShipWeaponInfo::shipName, "G2-B-6"),
                            testing::Field(&BattleShipWeaponInfo::shipName, "G2-B-1")));
    EXPECT_EQ(player().GetItemCount(ItemID::Item_BattleShip_M), 500);
    EXPECT_EQ(player().GetItemCount(ItemID::Item_BattleShip_B_6), 1);
}

TEST_F(LobbyTest, TheCatalogueListsThePickedShipsWeaponsByCountAndName) {
    const auto weapon = [](int count, const std::string& name) {
        return WeaponInfo{count, "", name, "", "", "qishe"};
    };
    lobby->battleShipService->ships[1].weapons = {weapon(3, "Arc"), weapon(5, "Dart"), weapon(5, "bolt"),
                                                  weapon(120, "Zap")};
    open();
    open(MainMenuType::Panel_Battle_FsList);
    const UICtrl_Battle_FSList& catalogue = *lobby->uiBattleFSList;
    const auto& rows = catalogue.mUICtrl_Battle_FSList_Ships->listData;
    rows.at(1)->OnClick();

    EXPECT_TRUE(rows[1]->img_select->isLive() && !rows[0]->img_select->isLive());
    std::vector<std::string> listed;
    for (const auto& row : catalogue.mUICtrl_Battle_FSList_Weapon->listData)
        listed.push_back(row->txt_Name->text + row->txt_Count->text);
    // The highest count comes first, shown as 99 at most and with two digits. At five each, bolt
    // precedes Dart, so case is ignored; by character code the capital D would come first.
    EXPECT_THAT(listed, ElementsAre("Zap99", "bolt05", "Dart05", "Arc03"));
}

TEST_F(LobbyTest, EachRankAboveTheFirstPaysHalfToAllOfItsFigureOnce) {
    GameConfig::curr->BattleRanksCfg = "heading\n1,0,1,First,10\n2,0,5,Second,100.7\n";
    UICtrl_Ranks& ranks = *lobby->uiRanks;
    open();
    EXPECT_FALSE(ranks.giftBtn->active());
    EXPECT_TRUE(ranks.hint->active());
    // Level 35 lies past the two lines of the table and reads as the last of them.
    player().battleRankLv = 35;
    open();
    EXPECT_EQ(ranks.txt_Title->text, "Second");
    EXPECT_THAT(ranks.txt_Desc->textUI->text, HasSubstr(">100<"));
    EXPECT_TRUE(ranks.giftBtn->active());
    EXPECT_FALSE(ranks.hint->active()) << "it would show through the button";

    // The amount is random, hence thirty samples. Half of 100.7 is 50.35, so whole diamonds must
    // fall between 50 and 100.
    for (int draw = 0; draw < 30; ++draw) {
        const int before = player().GetItemCount(ItemID::Diamond);
        ranks.OnClickGetGife();
        EXPECT_THAT(player().GetItemCount(ItemID::Diamond) - before,
                    testing::AllOf(testing::Ge(50), testing::Le(100)));
    }
    open();
    EXPECT_FALSE(ranks.giftBtn->active() || ranks.giftBG->active());
    EXPECT_TRUE(ranks.hint->active());
}

TEST(RanksModelTest, CellsLoseTheirQuotesAndBadLinesThrow) {
    const RanksModel ranks(
        "heading\r\n1,0,1,\"Ensign, junior\",\"12.5\"\r\n\r\n\"2\",3,4,Captain,7\r\n\r\n\r\n");
    ASSERT_EQ(ranks.size(), 2u);
    // at() takes the number in a line's first cell, not a position counted from 0.
    EXPECT_EQ(ranks.at(1).title, "Ensign, junior");
    EXPECT_EQ(ranks.at(1).dPlus, 12.5f);
    EXPECT_EQ(ranks.at(2).rankIdx, 3);
    EXPECT_EQ(ranks.at(2).subLv, 4);
    // A gift beyond what a wallet holds, or below nothing, would be paid as a loss.
    for (const std::string lines :
         {"1,0,1,Short", "1,0,1,Comma,\"12,5\"", "1,0,1,Once,5\n1,0,2,Twice,5", "1,0,1,Rich,2147483648",
          "1,0,1,Owing,-5", "1,0,1,Nothing,nan", "0,0,1,Below,5"}) {
        // In turn: a cell too few, a decimal comma, a number used twice, 2^31, which is one above
        // the largest int, a negative gift, nan, and a line numbered 0. Comparisons with nan are
        // false, so a plain range test can let it through.
        EXPECT_ANY_THROW(RanksModel("heading\n" + lines)) << lines;
    }
}

/// Writes and reads numbers with a decimal comma, as many devices do.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // This is the character with value 3, not the digit, and means groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(RanksModelTest, NumbersReadTheSameUnderADecimalComma) {
    // The locale owns the facet and deletes it. Streams created from here on take the point in
    // 12.5 for a thousands separator unless they are given another locale.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // Errors are caught in here so that the old locale is back before ASSERT_TRUE can leave the
    // test; otherwise later tests would run with the decimal comma.
    const std::optional<RanksModel> ranks = [] {
        try {
            return std::optional(RanksModel("heading\n1,0,1,First,12.5\n2,0,2,Second,\"1000.25\"\n"));
        } catch (const std::exception&) {
            return std::optional<RanksModel>();
        }
    }();
    std::locale::global(before);
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->at(1).dPlus, 12.5f);
    EXPECT_EQ(ranks->at(2).dPlus, 1000.25f);
}

}  // namespace
}  // namespace starwake
