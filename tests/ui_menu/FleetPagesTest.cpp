/*
 * Plays through the fleet page, skill draws, refits, the handbook and the skin picker by pressing
 * their widgets, then reads back what they show and what the player holds. The fixture fixes
 * prices and draw weights, so the expected figures can be worked out by hand. Tests set up wallet,
 * stars and config first and open the page afterwards. Some results are read again after a load,
 * which shows that they were saved and not just changed in memory.
 */
#include <climits>

#include "data/widgets/WalletWidgets.h"
#include "engine/ui/Ui.h"
#include "framework/ui/ColorConst.h"
#include "framework/ui/Markers.h"
#include "support/MissionTest.h"
#include "ui_battle/results/UICtrl_ItemGet.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"
#include "ui_menu/fleet/DigskinCtrl.h"
#include "ui_menu/fleet/LotterySystem.h"
#include "ui_menu/fleet/UICtrl_FeetUp.h"
#include "ui_menu/fleet/UICtrl_SkillSelectorMainMenu.h"
#include "ui_menu/fleet/UICtrl_SlotItem_B.h"
#include "ui_menu/handbook/UICtrl_SkillHandBook.h"
#include "ui_menu/refit/UICtrl_Gz.h"
#include "ui_menu/shell/MenuMarkers.h"
#include "ui_menu/shell/UICtrl_MainMenu.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// config refers to the one MainCfg instance and lottery to a part of it, so a change to either
// reaches the game code. Members are set before the constructor body runs, and config has to stay
// declared above lottery.
class FleetPagesTest : public MissionTest {
protected:
    // With these figures an upgrade costs 100 plus 50 for each level already bought. The single
    // weight {1} makes a draw level 1, and the empty plan leaves the weights to decide.
    FleetPagesTest() {
        runFrames(3);
        config.updateFeet = {
            .plusHP_k = 1, .plusSpeed_k = 0.3f, .plusExp_k = 1, .goldCostK = 50, .goldCost = 100};
        lottery.d_Cost = 100;
        lottery.d_CostLvK = 1;
        lottery.qz = {1};
        lottery.godPlan = {};
    }

    void open(MainMenuType page) {
        menu->Jump2UI(page);
        runFrames(3);
    }
    static void press(Handle<Node> button) {
        button->get<Button>()->clicked();
        runFrames(3);
    }
    // Sets the count outright and in memory only; stored() shows it only if the code under test
    // has saved the player since.
    static void own(ItemID item, int count) { player().items[static_cast<int>(item)] = count; }
    /// The player as the next login would find them.
    static PlayerData& stored() {
        // A test goes on with the loaded player after this, not with the one it had set up.
        PlayerData::Load("local", 0, 0, 0);
        return player();
    }

    /// The card that is shown.
    static UICtrl_ShipInfo& card() { return *Scene::find<UICtrl_ShipInfo>(); }
    static UICtrl_SlotItem_B& slot(int index) { return *card().SlotItems.at(index); }
    void chooseShip(int index) { press(menu->mUICtrl_FeetUp->shipMenuCtrl->GetMenuObj(index)); }
    /// Hit points, speed and experience.
    static std::vector<std::string> values() {
        std::vector<std::string> shown;
        for (const Handle<UICtrl_ItemObj4Fleet>& widget : card().items)
            shown.push_back(widget->countTxt->text);
        return shown;
    }

    // Calls the slot's handler directly, so it runs even where the button is greyed out and the
    // refusal has to come from the handler.
    void draw(int slotIndex) {
        slot(slotIndex).OnBtn_SlotReflushSkillItem();
        runFrames(3);
    }
    /// Keeps all the drawn skills but the last, and answers the draw's level.
    int keepAndConfirm() {
        // A draw of level n offers n + 1 skills, of which n are kept: at level 2, indexes 0 and 1
        // are pressed and 2 is left. The level is read before confirming closes the picker.
        const int level = picker->item->lv;
        for (int index = 0; index < level; ++index) press(picker->skillInfos[index]->node());
        press(picker->okBtn->node());
        return level;
    }

    MainCfg& config = *MainCfg::instance;
    SkillItemPool& lottery = config.skillItem;
    Handle<UICtrl_MainMenu> menu = Scene::find<UICtrl_MainMenu>();
    // The picker is closed until something is drawn, so the search has to include inactive nodes.
    Handle<UICtrl_SkillSelectorMainMenu> picker =
        Scene::find<UICtrl_SkillSelectorMainMenu>(Inactive::Include);
};

// Upgrades

TEST_F(FleetPagesTest, AnUpgradeCostsMoreWithEachLevelAndIsRefusedWithoutTheGold) {
    // Three levels in all make the price 100 + 3 × 50 = 250, exactly what is owned. The click adds
    // a fourth level, and the next price is 300.
    own(ItemID::Item_ShipA_Speed, 2);
    own(ItemID::Item_ShipA_HP, 1);
    own(ItemID::Gold, 250);
    open(MainMenuType::Menu_FleetUp);
    EXPECT_EQ(card().CostTxt->text, "250");

    card().OnClick();
    EXPECT_EQ(player().GetItemCount(ItemID::Gold), 0);
    EXPECT_EQ(card().CostTxt->text, "300");
    EXPECT_EQ(card().feetSize->text, toText(config.GetInitFeetSize(FleetType::A) + 4));
    EXPECT_EQ(heard.count(Evts::MsgStr_NoItem), 0);
    EXPECT_EQ(stored().GetItemCount(ItemID::Gold), 0);

    // One gold short: neither gold nor level may change, and the message names the item that is
    // lacking.
    own(ItemID::Gold, 299);
    card().OnClick();
    EXPECT_EQ(player().GetItemCount(ItemID::Gold), 299);
    EXPECT_EQ(FleetUtils::GetFeetSize(FleetType::A), 4);
    EXPECT_EQ(heard.named(Evts::MsgStr_NoItem).at(0).dataObj.as<ItemID>(), ItemID::Gold);
}

// Three counts near INT_MAX add up to far more than an int holds. The size has to stop at
// maxFleetSize and the price at INT_MAX, since a price that wrapped below zero would count as
// affordable and add gold.
TEST_F(FleetPagesTest, CountsAtTheIntegerLimitsNeitherWrapTheFleetSizeNorMakeAPriceThatPays) {
    for (const ItemID item : {ItemID::Item_ShipA_Speed, ItemID::Item_ShipA_HP, ItemID::Item_ShipA_Exp})
        own(item, INT_MAX - 5);
    own(ItemID::Gold, 1000);
    open(MainMenuType::Menu_FleetUp);
    EXPECT_EQ(card().feetSize->text, toText(config.mssionCfg.maxFleetSize));
    EXPECT_EQ(card().CostTxt->text, toText(INT_MAX));
    card().OnClick();
    EXPECT_EQ(player().GetItemCount(ItemID::Gold), 1000);
}

TEST_F(FleetPagesTest, ACardShowsItsOwnCurrentLevelsAfterSwitchingAwayAndBack) {
    player().currStageNo = config.ship[1].stageNoNeed;
    settings().warPlayer.fsHp[1] = 1000;
    settings().warPlayer.fsSpeed[1] = 10;
    settings().maxFleetSize = 40;
    own(ItemID::Item_ShipB_HP, 5);
    own(ItemID::Item_ShipB_Speed, 10);
    own(ItemID::Item_ShipB_Exp, 7);
    own(ItemID::Gold, 1000000);
    open(MainMenuType::Menu_FleetUp);
    chooseShip(1);
    const std::vector<std::string> before = values();
    // Five levels at 1 % give 1000 × 1.05 = 1050. Ten speed levels at 0.3 % give 10.3, shown as
    // 10, and seven experience levels give 7 %.
    EXPECT_THAT(before, ElementsAre("1050", "10", "+ 7%"));

    // One speed level adds just 0.03, which the whole number hides, so many upgrades are needed
    // before all three texts differ. Starting from 22 levels, 120 of them cost 501,000 gold,
    // within the million owned.
    for (int upgrade = 0; upgrade < 120; ++upgrade) card().OnClick();
    const std::vector<std::string> upgraded = values();
    for (int kind = 0; kind < 3; ++kind) EXPECT_NE(upgraded[kind], before[kind]);
    EXPECT_EQ(FleetUtils::GetFeetSize(FleetType::A), 0);
    chooseShip(0);
    chooseShip(1);
    EXPECT_EQ(values(), upgraded);
    EXPECT_EQ(card().feetSize->text, "40");
}

TEST_F(FleetPagesTest, AShipOpensWithItsMissionOrWithAllFleets) {
    config.ship[2].stageNoNeed = 6;
    // The first entry names std::tuple and fixes the element type for the bare braces after it.
    // Stage 6 itself is enough, and AllShip opens the ship at stage 5.
    for (const auto& [stageNo, allFleets, locked] : {std::tuple(5, 0, true), {6, 0, false}, {5, 1, false}}) {
        player().currStageNo = stageNo;
        own(ItemID::AllShip, allFleets);
        open(MainMenuType::Menu_FleetUp);
        chooseShip(2);
        EXPECT_EQ(card().panelLock->active(), locked) << stageNo;
        EXPECT_EQ(card().panelHKJ->active(), !locked) << stageNo;
        EXPECT_EQ(card().btnUp->active(), !locked) << stageNo;
    }
}

TEST_F(FleetPagesTest, TheTabsDotCountsOnlyUpgradesThatCanBeBought) {
    // Four levels bring ship A to 300, while a ship without levels costs 100. At 299 gold the dot
    // would light if locked ships were counted.
    own(ItemID::Item_ShipA_HP, 4);  // the ships that cost less are locked
    open(MainMenuType::Menu_FleetUp);
    open(MainMenuType::Menu_Mission);
    for (const int gold : {299, 300}) {
        own(ItemID::Gold, gold);
        runSeconds(0.1f);
        EXPECT_EQ(Scene::find<UICtrl_MainMenuPOI>()->menu_3->isShow(), gold == 300) << gold;
    }
}

// Skill slots

TEST_F(FleetPagesTest, LevelsAreDrawnByWeight) {
    // A weight's position gives the level, counted from 1. Level 1's share strays by about
    // sqrt(0.7 × 0.3 / 20000) = 0.003 from run to run, so a margin of 0.015 rarely fails by
    // chance. Level 2 has no weight and must not turn up, hence three keys.
    constexpr int draws = 20000;
    const LotterySystem weighted({.qz = {70, 0, 20, 10}});
    std::map<int, double> share;
    for (int count = 0; count < draws; ++count) share[weighted.DrawItemLv()] += 1.0 / draws;
    EXPECT_EQ(share.size(), 3u);
    EXPECT_NEAR(share[1], 0.7, 0.015);
    EXPECT_NEAR(share[3], 0.2, 0.015);
    EXPECT_NEAR(share[4], 0.1, 0.015);
    // With no weight at all there is no level to draw, and the answer is -1.
    EXPECT_EQ(LotterySystem({.qz = {0, 0}}).DrawItemLv(), -1);
}

TEST_F(FleetPagesTest, ADrawOffersNothingTwiceAndNothingThatTheShipHas) {
    const auto holding = [](std::string id) {
        return std::make_shared<SkillAddtionItem>(SkillAddtionItem{1, 1, {id}});
    };
    // The pool makes four skills, two names with suffixes 0 and 1. The player has one and ship A
    // another, so a request for four returns the two that are left. What ship B holds does not
    // count against ship A.
    player().skillHadByPlayer = {"G2.daodan.0"};
    player().AddRanSkillItem("ShipA", 3, holding("G2.yushi.1"));
    player().AddRanSkillItem("ShipB", 0, holding("G2.yushi.0"));
    const LotterySystem small({.skillMaxLv = 2, .pool = {"G2.daodan", "G2.yushi"}});
    EXPECT_THAT(small.DrawSkill("ShipA", 4), UnorderedElementsAre("G2.daodan.1", "G2.yushi.0"));
}

TEST_F(FleetPagesTest, SlotsOpenWithStarsAndStayOpenOnceFilled) {
    // Two stars open slot 1 but not slot 2. Slot 5 already holds skills and shows as unlocked all
    // the same.
    player().SetStageStars(1, 2);
    player().AddRanSkillItem("ShipA", 5,
                             std::make_shared<SkillAddtionItem>(
                                 SkillAddtionItem{1, 3, {"G2.daodan.0", "G2.daodan.3", "G2.yushi.8"}}));
    open(MainMenuType::Menu_FleetUp);
    EXPECT_TRUE(slot(1).EmptyPanel->active() && !slot(1).LockPanel->active());
    EXPECT_TRUE(slot(2).LockPanel->active() && !slot(2).EmptyPanel->active());
    EXPECT_TRUE(slot(5).UnlockPanel->active() && !slot(5).LockPanel->active());

    std::vector<Color> borders;
    for (const Handle<Image>& border : slot(5).icons->skillBorade) borders.push_back(border->color);
    using namespace ColorConst;
    EXPECT_THAT(borders, ElementsAre(COLOR_PZ_CS, COLOR_PZ_YX, COLOR_PZ_CS, COLOR_PZ_PT));
}

TEST_F(FleetPagesTest, ThePlanRaisesTheFirstDrawsAndARedrawCostsMoreButNeverFalls) {
    lottery.godPlan = {3, 2, 4};
    player().SetStageStars(1, 99);
    own(ItemID::Diamond, 1000);
    open(MainMenuType::Menu_FleetUp);
    std::vector<int> levels;
    for (const int index : {0, 1, 2}) {
        draw(index);
        levels.push_back(keepAndConfirm());
    }
    EXPECT_THAT(levels, ElementsAre(3, 2, 1));

    const std::vector<std::string> replaced = slot(0).item->skillIds;
    press(slot(0).UnlockPanel);
    const auto dialog = Scene::find<Dig_SkillAddInfo>();
    press(dialog->btnReflush->node());
    // Three draws into empty slots take 100 each and the redraw at level 3 takes 300, so 400 of
    // 1000 remain. The redraw must reach level 3 again, where the weights alone would give 1.
    EXPECT_EQ(player().GetItemCount(ItemID::Diamond), 400);
    EXPECT_EQ(keepAndConfirm(), 3);
    EXPECT_NE(slot(0).item->skillIds, replaced);
    EXPECT_FALSE(dialog->node().active());
    EXPECT_EQ(player().FsupCount, 4);

    lottery.d_CostLvK = 0.5f;
    // Both prices at level 3 fit 100 × (1 + 2 × factor): 300 at a factor of 1, and 200 at 0.5.
    EXPECT_EQ(slot(0).GetCost(), 200);
}

TEST_F(FleetPagesTest, ADrawIsPaidFirstAndKeepsTheSkillsInTheOrderChosen) {
    // All the weight lies on level 2, so three skills are offered and two are kept.
    lottery.qz = {0, 1};
    own(ItemID::Diamond, 100);
    open(MainMenuType::Menu_FleetUp);
    draw(0);
    // The price is already gone from the saved player while the picker is open and the slot still
    // empty, so leaving now would not make the draw free.
    EXPECT_EQ(stored().GetItemCount(ItemID::Diamond), 0);
    EXPECT_FALSE(player().skillAddtionItem4Ship.at("ShipA")[0]);

    const std::vector<std::string> offered = picker->item->skillIds;
    ASSERT_EQ(offered.size(), 3u);
    // The third tap is one too many, and the fourth takes a choice back.
    for (const auto& [index, marked, complete] : {std::tuple(0, true, false),
                                                  {2, true, true},
                                                  {1, false, true},
                                                  {0, false, false},
                                                  {1, true, true}}) {
        // The choice runs {0}, {0, 2}, stays there because two is the limit, then {2} and {2, 1}.
        // The saved skills follow this order, not that of the offer.
        press(picker->skillInfos[index]->node());
        EXPECT_EQ(picker->skillInfos[index]->selector->node().active(), marked) << index;
        EXPECT_EQ(picker->okBtn->interactable, complete) << index;
    }
    press(picker->okBtn->node());
    EXPECT_THAT(stored().skillAddtionItem4Ship.at("ShipA")[0]->skillIds, ElementsAre(offered[2], offered[1]));
}

TEST_F(FleetPagesTest, ADrawThatCannotBePaidIsRefused) {
    player().SetStageStars(1, 3);
    // The first draw costs 100 and leaves 99, one short of the second.
    own(ItemID::Diamond, 199);
    open(MainMenuType::Menu_FleetUp);
    draw(0);
    keepAndConfirm();
    EXPECT_FALSE(slot(1).BtnEmptyReflush->btn->interactable);
    draw(1);
    EXPECT_FALSE(picker->node().active());
    EXPECT_EQ(player().GetItemCount(ItemID::Diamond), 99);
}

TEST_F(FleetPagesTest, ADrawThatThePoolCannotFillIsRefusedUnpaid) {
    lottery.pool = {"G2.daodan"};
    // One name with two suffixes makes two skills, just enough for a level 1 offer. Once one is
    // kept, a second offer cannot be filled, so the draw is refused before payment and a notice is
    // sent.
    lottery.skillMaxLv = 2;
    own(ItemID::Diamond, 500);
    open(MainMenuType::Menu_FleetUp);
    draw(0);
    keepAndConfirm();
    draw(0);
    EXPECT_FALSE(picker->node().active());
    EXPECT_EQ(heard.count(Evts::UI_Dig_Common_Show), 1);
    EXPECT_EQ(player().GetItemCount(ItemID::Diamond), 400);
}

// Refits

class RefitTest : public FleetPagesTest {
protected:
    /// Of the missiles: 0 is the standard variant and 1 the torpedoes.
    static UICtrl_GzContent& variant(int index) {
        return *Scene::find<UICtrl_Gz>()->listData.at(0)->gzContents[index];
    }
    // The same dialog serves both variants, so a reference kept from an earlier call shows the
    // variant pressed last.
    static UICtrl_GzDescDig& dialogOf(int index) {
        press(variant(index).node());
        return *Scene::find<UICtrl_GzDescDig>();
    }
};

TEST_F(RefitTest, EveryChangeIsPaidForAndTheVariantInUseIsNotForSale) {
    // This is the exact price of the torpedoes, so buying them leaves nothing for the way back.
    own(ItemID::Diamond, 230);
    open(MainMenuType::Menu_Gz);
    UICtrl_GzDescDig& dialog = dialogOf(0);
    EXPECT_FALSE(dialog.btnOk->node().active() || dialog.uICtrl_ResBuyBtn->node().active());

    press(dialogOf(1).uICtrl_ResBuyBtn->node());
    EXPECT_FALSE(dialog.node().active());
    EXPECT_TRUE(variant(1).selected->node().active() && !variant(0).selected->node().active());
    EXPECT_EQ(stored().GzType.at("G2.daodan.0"), GzType::Daodan_YuLei);
    EXPECT_EQ(player().GetItemCount(ItemID::Diamond), 0);

    // Without diamonds the standard variant can be had only through an advert, whose confirmation
    // takes some frames to arrive.
    EXPECT_FALSE(dialogOf(0).uICtrl_ResBuyBtn->btn->interactable);
    press(dialog.btnOk->node());
    runUntil([] { return player().hasRefit(GzType::Daodan_YZ); });
    EXPECT_EQ(heard.named(Evts::Show_R_AD_Start).at(0).dataStr, "改装:Standard");
    EXPECT_TRUE(variant(0).selected->node().active());
}

TEST_F(RefitTest, AnAdvertConfirmedAfterTheMenuHasClosedStillGrantsTheRefit) {
    application().host = std::make_shared<ScriptedHost>();  // which confirms nothing by itself
    open(MainMenuType::Menu_Gz);
    press(dialogOf(1).btnOk->node());
    // The mission closes the menu, so the reward action must work without the dialog that asked
    // for it, and must save the refit itself.
    startMission();
    ASSERT_FALSE(menu);
    ASSERT_FALSE(player().hasRefit(GzType::Daodan_YuLei));
    heard.named(Evts::Show_R_AD_Start).at(0).action();
    EXPECT_TRUE(stored().hasRefit(GzType::Daodan_YuLei));
}

// The handbook and the skin picker

TEST(HandbookTable, IsSortedAndLosesItsQuotesAndEmptyLines) {
    // The rows come back ordered by the fifth column, 1 to 3. The quoted comma stays inside its
    // cell, and the spaces around the quotes go.
    const auto rows = UICtrl_SkillHandBook::Csv2List(
        "header\r\nc,C,x,ly,3,i\r\na, \"A, first\" ,x,ly,1,icon\r\nb,B,x,ly,2,i\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id + rows[1].id + rows[2].id, "abc");
    EXPECT_EQ(rows[0].Name, "A, first");
    EXPECT_EQ(rows[0].IconResName, "icon");
    EXPECT_ANY_THROW(UICtrl_SkillHandBook::Csv2List("header\na,A,x,ly,1"));
    EXPECT_ANY_THROW(UICtrl_SkillHandBook::Csv2List("header\na,A,x,ly,first,i"));
}

TEST_F(FleetPagesTest, TheHandbookNarrowsToAClassUntilItIsOpenedAgain) {
    // Sorted by number the rows are b, a, c, and the @ in b becomes a line break. The class menu
    // follows that order, so its entry 0 is ly, the class of b and c.
    GameConfig::curr->uiSkillInfo = "header\na,A,x,jingong,2,qishe\nb,B,one@two,ly,1,lygr\nc,C,x,ly,3,lyjs";
    UICtrl_SkillHandBook& book = *menu->mUICtrl_SkillHandBook;
    const auto shown = [&book] {
        std::string ids;
        for (const auto& row : book.listData) ids += row->skillId;
        return ids;
    };
    open(MainMenuType::Panel_SkillHandBook);
    EXPECT_EQ(book.listData.at(0)->skillDesc->text, "one\ntwo");
    press(book.skillMenu->GetMenuObj(0));
    EXPECT_EQ(shown(), "bc");
    EXPECT_TRUE(book.selectorLine->node().active());

    open(MainMenuType::Panel_SkillHandBook);
    EXPECT_EQ(shown(), "bac");
    // Opening again must rebuild the two classes, not add them a second time.
    EXPECT_EQ(book.skillMenu->listData.size(), 2u);
    EXPECT_FALSE(book.selectorLine->node().active());
}

TEST_F(FleetPagesTest, TheSkinPickerOffersAnAdvertForASkinThatIsNotOwned) {
    const Item owned{.id = "hull", .name = "Plain"}, missing{.id = "hull_gz", .name = "Shielded"};
    PlayerBag::instance = Node::create("Bag")->add<PlayerBag>();
    for (const Item& skin : {owned, missing}) PlayerBag::instance->handbook[skin.id] = skin;
    const auto skins = spawn("UI/Fleet/SkinPicker")->get<DigskinCtrl>();
    // The missing skin is passed first, yet the owned one is expected in cell 0, so the picker has
    // to put owned skins ahead.
    skins->Init({{missing, false}, {owned, true}});

    const auto cells = skins->node().getAllInChildren<ItemSkin>();
    for (const int index : {0, 1}) {
        press(cells.at(index)->node());
        EXPECT_EQ(skins->titleText->text, index == 0 ? "Plain" : "Shielded");
        EXPECT_EQ(skins->adBtn->active(), index == 1);
        EXPECT_EQ(skins->toFigtherBtn->active(), index == 0);
        EXPECT_FALSE(cells[1 - index]->state->active());
    }
}

}  // namespace
}  // namespace starwake
