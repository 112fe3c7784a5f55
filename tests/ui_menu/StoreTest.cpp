/*
 * Drives the store pages of the main menu through a local host whose answers are overridden and a
 * clock that can be moved, then checks what is paid, saved and shown. The fixture opens the store
 * before each test body; a body then changes configuration, player or clock, calls the panels'
 * click handlers and runs frames so that answers can arrive. Results are read from the player's
 * items and cooldowns, from the messages collected in heard, and from the player data loaded
 * again. Configuration, clock and host answers are shared state, so they are set before the click
 * or reopening that has to see them.
 */
#include <cstdlib>
#include <fstream>

#include "BuildSettings.h"
#include "engine/ui/Ui.h"
#include "framework/config/HttpUtil.h"
#include "framework/ui/SmallPanels.h"
#include "platform/local/LocalHost.h"
#include "support/LocalHttpServer.h"
#include "support/MissionTest.h"
#include "ui_menu/shell/MenuMarkers.h"
#include "ui_menu/shell/UICtrl_MainMenu.h"
#include "ui_menu/store/Promotions.h"
#include "ui_menu/store/Purchases.h"
#include "ui_menu/store/UICtrl_Gift.h"
#include "ui_menu/store/UICtrl_PayStore.h"
#include "ui_menu/store/UICtrl_QianDao.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The main menu of a player who owns nothing, on the first day of the calendar.
class StoreTest : public MissionTest {
protected:
    StoreTest() { openStore(); }

    template <class Panel>
    static Panel& the() {
        // Inactive::Include also finds panels that are hidden at the moment. The result is
        // dereferenced unchecked, so this is for panels known to exist; once a mission has
        // started, the pay store is looked up with Scene::find instead.
        return *Scene::find<Panel>(Inactive::Include);
    }

    // Calling this on a store that is already open jumps to it again, which is how tests make the
    // pages take in a changed clock, kill count or stage.
    static void openStore(int subPanel = 0) {
        runFrames(3);
        the<UICtrl_MainMenu>().Jump2UI(MainMenuType::Menu_Store, subPanel);
        runFrames(3);
    }

    static void hostAnswers(std::string_view json) { LocalHost::current->overrideAnswers(Json::parse(json)); }

    /// What a restart would find.
    static PlayerData& reloaded() {
        PlayerData::Load("local", 0, 0, 0);
        return player();
    }

    static int owned(ItemID item) { return player().GetItemCount(item); }
    // Hours may be fractional or negative: 1.01 moves the clock on by 3636 seconds, just past a
    // cooldown of 3600, and a negative value puts it back.
    static void skipHours(double hours) { DateTime::setNow(DateTime::now().plusSeconds(hours * 3600)); }
    static bool dotShows(std::string_view owner) {
        return Scene::findNode(formatText("{0}/Dot", owner))->get<UICtrl_MenuPOI>()->isShow();
    }

    // Days count from 1 while listData counts from 0. Slot 0 holds the day's ordinary gift and
    // slot 1 its bonus for players without adverts; at() throws on a day outside the calendar.
    static UICtrl_QianDaoSonItem& giftOfDay(int day) {
        return *the<UICtrl_QianDao>().listData.at(day - 1)->slot.at(0);
    }

    /// As when the menu is built after that report has gone to the host.
    static bool activityOpensAfter(Evts report) {
        broadcastGlobal({report});
        runFrames(2);
        // The canvas is read straight after this message with no frame in between, so the panel
        // has to decide while it handles the request.
        send({Evts::MsgStr_UI_Try2ShowActivity});
        return the<UICtrl_Activity>().node().get<Canvas>()->enabled();
    }
};

TEST_F(StoreTest, DailyGrantsKeepTheirOwnCooldownsAndReportCurrency) {
    // The diamond range of 7 to 8 has to pay 7, so its upper bound is exclusive, while the gold
    // range of 50 to 50 still has to pay 50. All the cooldowns differ, so a mix-up between two
    // keys would show.
    MainCfg::instance->gift_daliy = {.daliy_td = 1,
                                     .daliy_td_cd = 900,
                                     .daliy_td_cd_hadIAP = 400,
                                     .daliy_ad_d_min = 7,
                                     .daliy_ad_d_max = 8,
                                     .daliy_ad_d_cd = 100,
                                     .daliy_ad_g_min = 50,
                                     .daliy_ad_g_max = 50,
                                     .daliy_ad_g_cd = 200};
    // With purchases on offer the timed gift takes its cooldown from daliy_td_cd_hadIAP, hence 400
    // below and not 900. This must come before the clicks.
    hostAnswers(R"({"hasIAP": true})");
    auto& store = the<UICtrl_PayStore>();
    for (const auto click : {&UICtrl_PayStore::OnClick_AdGold, &UICtrl_PayStore::OnClick_AdDiamond,
                             &UICtrl_PayStore::OnClick_AdTimeD}) {
        (store.*click)();
        (store.*click)();
        runFrames(5);
    }
    EXPECT_EQ(heard.count(Evts::Show_R_AD_Start), 3);
    EXPECT_EQ(heard.named(Evts::MsgStr_GetG).at(0).intP1, 50);
    EXPECT_EQ(heard.named(Evts::MsgStr_GetD).at(0).intP1, 7);
    EXPECT_NEAR(player().GetCDTime("DaliyAdDiamond"), 100, 2);
    EXPECT_NEAR(player().GetCDTime("DaliyAdGold"), 200, 2);
    EXPECT_NEAR(player().GetCDTime("DaliyTimeD"), 400, 2);

    runSeconds(1);
    // One second into a cooldown of 200 the click must pay nothing, so the gold stays at the 50 of
    // the first advert.
    store.OnClick_AdGold();
    runFrames(5);
    EXPECT_EQ(owned(ItemID::Gold), 50);
}

TEST_F(StoreTest, AClockPutBackPaysNoGiftTwiceAndWaitsNoLongerThanTheRealTime) {
    MainCfg::instance->gift_daliy.daliy_g = 10;
    MainCfg::instance->gift_daliy.daliy_g_cd = 3600;
    auto& store = the<UICtrl_PayStore>();
    // The gift is taken a year ahead, so its cooldown ends a year and an hour after the real time.
    // Once the clock is back, the wait must be cut to the configured 3600 seconds, but not to
    // zero, or the same gift could be taken twice.
    skipHours(365 * 24);
    store.OnClick_FreeGold();
    ASSERT_EQ(owned(ItemID::Gold), 10);

    skipHours(-365 * 24);
    openStore();
    EXPECT_NEAR(player().GetCDTime("DaliyGold"), 3600, 2);
    store.OnClick_FreeGold();
    EXPECT_EQ(owned(ItemID::Gold), 10);
    skipHours(1.01);
    store.OnClick_FreeGold();
    EXPECT_EQ(owned(ItemID::Gold), 20);
}

TEST_F(StoreTest, DayGiftsFromAFirstLoginAheadOfTheClockComeWithTheRealNextDay) {
    const DateTime today = DateTime::now();
    DateTime::setNow(today.plusDays(365));
    player().firstLoginDate = DateTime::now().format(PlayerData::timePattern);
    ASSERT_TRUE(player().DayGifts_Get(1, 0));
    player().Save();

    // The clock goes back before the data is loaded again, so loading meets a first login that
    // lies 365 days in the future.
    DateTime::setNow(today);
    PlayerData& player = reloaded();
    // DayGife_CanGet answers by date alone and stays true for a day whose gift is already taken.
    // The refusal comes from DayGifts_Get, which looks at what is recorded.
    EXPECT_TRUE(player.DayGife_CanGet(DateTime::now(), 1));
    EXPECT_FALSE(player.DayGifts_Get(1, 0)) << "the first day's gift is not paid twice";
    skipHours(24);
    EXPECT_TRUE(player.DayGife_CanGet(DateTime::now(), 2));
    EXPECT_TRUE(the<UICtrl_QianDao>().hasGiftToday());
}

TEST_F(StoreTest, ADotReturnsWhenItsCooldownEndsOnAnotherPage) {
    auto& store = the<UICtrl_PayStore>();
    // These four are put on hold for 90000 seconds, or 25 hours, leaving the free gold as the one
    // gift that can light the dot. Five hours later they still have 72000 seconds to run, so the
    // returning dot must come from the free gold.
    for (const char* key : {"DaliyDiamond", "DaliyAdGold", "DaliyAdDiamond", "DaliyTimeD"})
        player().SetCD(key, 90000);
    EXPECT_TRUE(store.HasNoInCD());
    store.OnClick_FreeGold();
    runFrames(3);
    EXPECT_FALSE(store.HasNoInCD());
    EXPECT_FALSE(dotShows("Tab_Store"));
    EXPECT_FALSE(dotShows("Tab_Daily"));

    // The store page is left before the time passes, so the dot has to come back without the page
    // being opened again.
    the<UICtrl_MainMenu>().Jump2UI(MainMenuType::Menu_Mission);
    skipHours(5);
    runFrames(3);
    EXPECT_TRUE(dotShows("Tab_Store"));
}

TEST_F(StoreTest, OpensTheOffersOnlyOnRequestAndWhereTheHostSells) {
    openStore(2);
    // Page 2 holds the offers. Until the host reports purchases, a request for it ends on page 0;
    // afterwards it is honoured, and a plain opening still goes back to page 0 instead of staying
    // on the last page.
    EXPECT_EQ(the<UICtrl_PayStore>().idx, 0);
    hostAnswers(R"({"hasIAP": true})");
    openStore(2);
    EXPECT_EQ(the<UICtrl_PayStore>().idx, 2);
    openStore();
    EXPECT_EQ(the<UICtrl_PayStore>().idx, 0);
}

TEST_F(StoreTest, AnswersThatArriveDuringAWarAreGrantedAndSavedOnce) {
    // With manual set, the test gives the answers itself by calling the callbacks carried in the
    // messages, which lets them come after the menu is gone.
    hostAnswers(R"({"hasIAP": true, "manual": true})");
    // Thirty hours on, the first day counts as missed, so clicking its gift asks for an advert.
    // With the timed gift and the activity that makes the three adverts expected below.
    skipHours(30);
    the<UICtrl_QianDao>().ReflushData();
    ASSERT_TRUE(activityOpensAfter(Evts::MsgStr_StageWin));
    the<UICtrl_PayStore>().OnClick_AdTimeD();
    giftOfDay(1).OnClick();
    the<UICtrl_Activity>().OnBtnGetItem();
    the<UICtrl_LiBao>().slot.at(0)->OnBtn_Clicked();
    // The messages are copied out here because their callbacks are called only after the mission
    // has replaced the menu.
    const std::vector<RvmMsg> adverts = heard.named(Evts::Show_R_AD_Start);
    const RvmMsg purchase = heard.named(Evts::IAP_PayStart).at(0);
    ASSERT_EQ(adverts.size(), 3u);

    startMission();
    ASSERT_FALSE(Scene::find<UICtrl_PayStore>(Inactive::Include));
    // The second round repeats every answer. Nothing may be paid again, so the sums below hold
    // each reward once; the 1000 gold is the activity's.
    for (int answer = 0; answer < 2; ++answer) {
        for (const RvmMsg& advert : adverts) advert.action();
        purchase.actionObj({});
        runFrames(3);
    }
    const PlayerData& saved = reloaded();
    EXPECT_EQ(saved.GetItemCount(ItemID::Gold), 800 + 1000 + 8000);
    EXPECT_EQ(saved.GetItemCount(ItemID::TimeD), 1 + 2 + 5);
    EXPECT_EQ(saved.GetOrderByOrderId(purchase.dataObj_0.text()).state, PayOrderState::Success);
}

TEST_F(StoreTest, APackIsPaidInOneSaveAndSlotsWithoutAPackAreHidden) {
    auto& packs = the<UICtrl_LiBao>();
    packs.SetService(std::make_shared<IapService>("[]", R"([{"id": 1, "box_icon": "T/Pack/cadet", "items": [
        {"item_id": 0, "item_count": 9, "res_icon": "T/ItemIcon/NO"},
        {"item_id": 1, "item_count": 70, "res_icon": "T/ItemIcon/Gold"}]}])"));
    EXPECT_TRUE(packs.slot.at(0)->node().active());
    EXPECT_FALSE(packs.slot.at(1)->node().active());

    hostAnswers(R"({"hasIAP": true})");
    // On each save, no order may be open exactly when the 70 gold is there. A save with the gold
    // but an open order, or a closed order without the gold, would fail, so both must change
    // before the same save.
    const int watching = player().onSavedEvt.add([](PlayerData& saved) {
        EXPECT_EQ(saved.GetOrderIng().empty(), saved.GetItemCount(ItemID::Gold) == 70);
    });
    packs.slot.at(0)->OnBtn_Clicked();
    runFrames(5);
    player().onSavedEvt.remove(watching);
    // The entry with item 0 stays in the order's reward list, so the list has two entries although
    // only the gold is checked as paid.
    EXPECT_EQ(player().payOrder.values().at(0).rewardVos->size(), 2u);
    EXPECT_EQ(heard.count(Evts::MsgStr_ItemGeted), 1);
    EXPECT_EQ(owned(ItemID::Gold), 70);
}

TEST_F(StoreTest, TheKillGiftSpendsKillsAndPaysNoFurtherThanItsTable) {
    // As loaded, a table goes on past its configured entries with repeats of the last.
    MainCfg::instance->gift_kill = {
        .count = {50, 100, 100}, .reward_g = {1, 10, 10}, .reward_d = {2, 20, 20}};
    auto& gifts = the<UICtrl_Gift>();
    // Each claim uses up its count, so the thresholds add up: 50, then 50 + 100 = 150, then 150 +
    // 100 = 250. The gold adds up likewise to 1, 11 and 21. One kill short of a threshold the
    // button must stay off.
    for (const auto& [kills, goldAfter] : {std::pair{50, 1}, {150, 11}, {250, 21}}) {
        player().allKill = kills - 1;
        openStore();
        EXPECT_FALSE(gifts.killGet->interactable) << kills;
        player().allKill = kills;
        openStore();
        ASSERT_TRUE(gifts.killGet->interactable) << kills;
        gifts.OnBtn_KillGift();
        EXPECT_FALSE(gifts.killGet->interactable);
        EXPECT_EQ(owned(ItemID::Gold), goldAfter);
    }
    EXPECT_EQ(reloaded().killCount4Gift, 250);

    // With all three entries claimed, even the largest kill count must not open a fourth gift, nor
    // may the handler pay when it is called directly.
    player().allKill = std::numeric_limits<std::int64_t>::max();
    openStore();
    EXPECT_FALSE(gifts.killGet->interactable) << "past the end of the table";
    gifts.OnBtn_KillGift();
    EXPECT_EQ(owned(ItemID::Gold), 21);
}

TEST_F(StoreTest, TheMissionGiftPaysWhatItShows) {
    // At stage 3 the entries at index 1 and 2 can be claimed, paying 10 and 20 diamonds; index 3
    // is shown as +30 but stays locked. Two claims give 2 TimeD from a table ending at index 1, so
    // its last entry repeats. The 9 gold is never paid.
    MainCfg::instance->gift_mission = {.reward_g = {9}, .reward_d = {0, 10, 20, 30}, .reward_timeD = {0, 1}};
    player().currStageNo = 3;
    openStore();
    auto& gifts = the<UICtrl_Gift>();
    for (const int diamonds : {10, 20}) {
        const int before = owned(ItemID::Diamond);
        ASSERT_TRUE(gifts.missionGet->interactable);
        EXPECT_EQ(gifts.mission_d->text, formatText("+{0}", diamonds));
        gifts.OnBtn_MissionGift();
        runFrames(2);
        EXPECT_EQ(owned(ItemID::Diamond) - before, diamonds);
    }
    EXPECT_FALSE(gifts.missionGet->interactable);
    EXPECT_EQ(gifts.mission_d->text, "+30");
    EXPECT_EQ(owned(ItemID::TimeD), 2);
    EXPECT_EQ(owned(ItemID::Gold), 0);
}

TEST_F(StoreTest, ADayIsMissedDueOrStillToComeAndPaysOnlyWhenItIsRecorded) {
    skipHours(30);
    the<UICtrl_PayStore>().ShowDayGift();
    EXPECT_THAT((std::array{giftOfDay(1).status, giftOfDay(2).status, giftOfDay(3).status}),
                ElementsAre(QiandaoStatus::TimeOut, QiandaoStatus::CanGet, QiandaoStatus::NoYet));
    // The gift is recorded as taken without the panel knowing. The click must then pay nothing,
    // although the slot still reads CanGet, and must correct the slot to Geted.
    player().DayGifts_Get(2, 0);
    giftOfDay(2).OnClick();
    EXPECT_EQ(owned(ItemID::Diamond), 0);
    EXPECT_EQ(giftOfDay(2).status, QiandaoStatus::Geted);
}

TEST_F(StoreTest, ABonusWaitsForTheAdvertFreeItemEvenWhereNothingIsSold) {
    the<UICtrl_PayStore>().ShowDayGift();
    UICtrl_QianDaoSonItem& bonus = *the<UICtrl_QianDao>().listData.at(0)->slot.at(1);
    ASSERT_EQ(bonus.type, QianDaoItemVo::advertFreeType);
    ASSERT_TRUE(bonus.node().active());
    EXPECT_TRUE(bonus.subPanels.at(0)->active()) << "not yet";
    EXPECT_TRUE(the<UICtrl_QianDao>().LockPanelTips->active());
    // Clearing the messages leaves only those of the click, which must lead to the store without
    // paying, since the player does not own NoAd yet.
    heard.messages.clear();
    bonus.OnClick();
    ASSERT_EQ(heard.count(Evts::MsgStr_Jump2MainMenu), 1);
    EXPECT_EQ(heard.named(Evts::MsgStr_Jump2MainMenu)[0].dataObj.as<MainMenuType>(),
              MainMenuType::Menu_Store);
    EXPECT_EQ(owned(ItemID::Diamond), 0);

    UICtrl_IAP::GetItem(ItemID::NoAd, 1);
    runFrames(2);
    EXPECT_EQ(the<UICtrl_QianDao>().listData.at(0)->slot.at(1)->status, QiandaoStatus::CanGet);
    EXPECT_FALSE(the<UICtrl_QianDao>().LockPanelTips->active());
}

TEST_F(StoreTest, AnActivityIsOfferedAfterItsReportUntilItIsClaimed) {
    auto& activity = the<UICtrl_Activity>();
    const Handle<Canvas> menu = the<UICtrl_MainMenu>().node().get<Canvas>();
    // Opening the main menu is no report that an activity waits for, so the panel stays shut and
    // does not ask the other panels to hide.
    EXPECT_FALSE(activityOpensAfter(Evts::UI_MainMenu));
    EXPECT_EQ(heard.count(Evts::MsgStr_UI_OnlyMe), 0);

    ASSERT_TRUE(activityOpensAfter(Evts::MsgStr_StageWin));
    EXPECT_FALSE(menu->enabled());
    activity.OnBtnClose();
    // Init stands for the menu being built again. It reads the claimed activities from the
    // settings, so the one claimed below stays away while another, waiting for a different report,
    // is still offered.
    activity.Init();
    EXPECT_FALSE(activityOpensAfter(Evts::UI_MainMenu)) << "closing forgets the report";

    ASSERT_TRUE(activityOpensAfter(Evts::MsgStr_StageWin));
    activity.OnBtnGetItem();
    runFrames(5);
    EXPECT_TRUE(menu->enabled());
    EXPECT_EQ(owned(ItemID::Gold), 1000);
    EXPECT_EQ(Settings::getText("UICtrl_Activity_GetID"), R"(["first-victory"])");

    activity.Init();
    EXPECT_FALSE(activityOpensAfter(Evts::MsgStr_StageWin));
    EXPECT_TRUE(activityOpensAfter(Evts::MsgStr_BattleUnlock));
}

TEST_F(StoreTest, AdvertMarksGoWithNoAdverts) {
    const Handle<Node> mark = Scene::findNode("GoldDraw/Btn_Take/Icon");
    ASSERT_TRUE(mark->active());
    UICtrl_IAP::GetItem(ItemID::NoAd, 1);
    runFrames(2);
    EXPECT_FALSE(mark->active());

    // A mark created after the purchase gets no message about it, so it has to check for NoAd by
    // itself when it starts.
    const Handle<Node> later = spawnJson(R"({"UICtr_ADIcon": {}})");
    runFrames(1);
    EXPECT_FALSE(later->active());
}

TEST_F(StoreTest, TheAdvertShopLeavesOutPicturesThatFail) {
    LocalHttpServer server;
    std::ifstream file(std::string(build::sourceFolder) + "/assets/T/Ships/g2-fs-a.png", std::ios::binary);
    const std::string picture(std::istreambuf_iterator<char>(file), {});
    server.serve("/1.jpg", picture);
    server.serve("/2.jpg", "not a picture");
    server.serve("/4.jpg", picture);
    // The variable is set only around the message, so the address has to be read while the message
    // is being handled.
    setenv("STARWAKE_ADVERT_PICTURES", server.url("").c_str(), 1);
    send({Evts::MsgStr_UI_Show_ADShop});
    unsetenv("STARWAKE_ADVERT_PICTURES");

    // The shop's node carries an HttpUtil for as long as pictures are loading, so its
    // disappearance marks the end of the downloads.
    auto& shop = the<UICtrl_ShopAD>();
    while (shop.node().get<HttpUtil>()) runFrames(1);
    EXPECT_EQ(shop.mUICtrl_Mid->objects.size(), 2u);
    EXPECT_FALSE(shop.ownPictures->active());
    // One warning is for the second picture, whose content cannot be read as an image, and one for
    // the third, which the server does not have.
    EXPECT_EQ(std::ranges::count_if(takeWarnings(), testing::Matches(StartsWith("err:"))), 2);

    shop.OnClick();
    EXPECT_EQ(heard.count(Evts::Show_Qorvan_APP), 1);
    shop.OnClickClose();
    EXPECT_TRUE(shop.mUICtrl_Mid->objects.empty());
}

}  // namespace
}  // namespace starwake
