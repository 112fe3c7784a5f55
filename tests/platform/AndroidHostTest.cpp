/*
 * Puts the test in the place of the Android host and drives the platform components from both
 * sides. A test raises a game event on the bus or sends a named callback to the node "Platform",
 * lets frames run, and then compares the calls noted in host->calls, the logged errors, the
 * settings and the stored player data. The purchase tests describe an order's life as a row of
 * step words, which are played one after another on a freshly loaded account. Balances are read
 * after the player has been loaded again, so that they show what was stored and not what was in
 * memory.
 */
#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "data/services/IapService.h"
#include "driver/GameCtrl.h"
#include "engine/system/Settings.h"
#include "platform/android/CommonPlatInterfaceMgr.h"
#include "platform/android/LoginMgr.h"
#include "support/FrameworkTest.h"
#include "support/StoreHolder.h"

#include <filesystem>

namespace starwake {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The four platform components, with the test in the host's place.
class AndroidHostTest : public FrameworkTest {
protected:
    AndroidHostTest() {
        spawnJson(
            R"({"name": "Platform", "CommonPlatInterfaceMgr": {}, "LoginMgr": {}, "IAAMgr": {}, "IAPMgr": {}})");
        // One frame passes before the test body sends its first message to the new components.
        runFrames(1);
    }
    // The listener writes into a member of this fixture, so it has to go before the members are
    // destroyed. The destructor body runs ahead of that.
    ~AndroidHostTest() override { Log::removeListener(logListener); }

    // Raises a game event and lets two frames pass before it returns, so that a test can check the
    // outcome on its next line.
    static void request(RvmMsg msg) {
        broadcastGlobal(std::move(msg));
        runFrames(2);
    }

    // Plays the host's side: the callback goes by name to the node "Platform", as a scene message
    // with one text. Callbacks that carry nothing, such as the cancel, use the empty default.
    static void answer(std::string_view callback, const std::string& text = {}) {
        Scene::send("Platform", callback, text);
        runFrames(2);
    }

    /// One of the texts of the last message to the host.
    std::string sentText(std::size_t place) const { return split(host->calls.back(), ',').at(place + 1); }
    // Packs two texts into the single one that a callback can carry, as a JSON array: "ann" and
    // "x" become ["ann","x"].
    static std::string twoTexts(std::string a, std::string b) { return toJson(std::vector{a, b}); }

    // Asks for a login whose callback notes the user id. The length of logins therefore tells how
    // often the login was completed.
    void requestLogin() {
        request({.name = Evts::Login_Start,
                 .actionStr = [this](const std::string& id) { logins.push_back(id); }});
    }

    std::vector<std::string> logins;
    std::vector<std::string> log;
    // Declared after log because members are initialised in this order, and the listener needs the
    // vector from its first entry on. It keeps the texts of all levels, which lets a test prove
    // that a secret was not logged.
    int logListener = Log::addListener([this](const LogEntry& entry) { log.push_back(entry.text); });
};

// The list of calls is compared exactly. The stage start yields two calls, neither of which
// carries its 3, while the boss event and the battle win leave none.
TEST_F(AndroidHostTest, ForwardsReportsWithTheirTexts) {
    CommonPlatInterfaceMgr& forwarder = *CommonPlatInterfaceMgr::Instance;
    forwarder.AddRecorder("panel");
    request({.name = Evts::MsgStr_StageStart, .dataStr = "m", .intP1 = 3});
    request({.name = Evts::MsgStr_GetD, .dataStr = "从福利", .intP1 = 7});
    request({.name = Evts::UI_Click2MainMenu, .dataObj = MainMenuType::Menu_Store});
    request({.name = Evts::MsgStr_PlayerMissionReport, .dataObj_0 = "id", .dataObj_1 = "{}"});
    request({Evts::MsgStr_BossCome});
    broadcast({Evts::MsgStr_BattleWin});
    runFrames(1);
    EXPECT_THAT(host->calls,
                ElementsAre("GetMsgFromRvm(10002003,m,,,)", "GetMsgFromRvm(10001001,m,,,)",
                            "GetMsgFromRvm(10010002,从福利,7,,)", "GetMsgFromRvm(800104,Menu_Store,,,)",
                            "GetMsgFromRvm(100004001,id,{},,)"));
    EXPECT_TRUE(forwarder.HasEvt("panel", static_cast<Evts>(10002003)));
    // A recorded call has places for four texts, and a send with HostTexts(5) has to throw.
    EXPECT_ANY_THROW(forwarder.SendPlatformMsg(Evts::UI_MainMenu, HostTexts(5)));

    host->calls.clear();
    // Away from Android the event no longer reaches the host, but the recorder "panel" still has
    // to note it.
    application().platform = Platform::IPhone;
    request({Evts::MsgStr_StageWin});
    EXPECT_THAT(host->calls, IsEmpty());
    EXPECT_TRUE(forwarder.HasEvt("panel", Evts::MsgStr_StageWin));
}

// One login request stays open through a series of bad answers, is completed by the first good
// one, and is closed to those that follow.
TEST_F(AndroidHostTest, LoginAnswerCountsOnlyWhilePendingAndOnce) {
    const std::string cloud = SaveEncryption::EncryptSave(R"({"playTimeLen": 5})");
    // No login has been asked for yet, so this answer must change nothing. It adds no error to the
    // seven counted below, and no save may be stored under "early".
    answer("LoginOKWithGameSave_AndroidFunc", twoTexts("early", cloud));
    requestLogin();
    // Three ids that must be refused: an empty one, one that is itself a JSON array, and one with
    // a bracket. Each is tried through both callbacks.
    for (const std::string& id : {std::string(), twoTexts("ann", cloud), std::string("a]")}) {
        answer("LoginOK_AndroidFunc", id);
        answer("LoginOKWithGameSave_AndroidFunc", twoTexts(id, cloud));
    }
    // The byte 0xff occurs in no valid UTF-8 text.
    answer("LoginOK_AndroidFunc", "not UTF-8: \xff");
    // Three ids through two callbacks make six errors, and the text that is not UTF-8 makes the
    // seventh.
    EXPECT_THAT(takeErrors(), testing::AllOf(testing::SizeIs(7), Each(HasSubstr("异常用户ID"))));
    // The answer with a save must be an array of two strings. These are an array cut off inside
    // its second text, one with a single text, one of numbers, a null and an empty text. Each
    // costs exactly one error and leaves the login pending.
    for (const std::string& malformed : {"[\"ann\", \"" + cloud, std::string("[\"ann\"]"),
                                         std::string("[1, 2]"), std::string("null"), std::string()}) {
        answer("LoginOKWithGameSave_AndroidFunc", malformed);
        EXPECT_EQ(takeErrors().size(), 1u) << malformed;
    }
    // A refused answer must not be remembered as the last user.
    EXPECT_FALSE(Settings::has(LoginMgr::lastUserKey));

    // The login is still pending after all the refusals, so this answer completes it. The answer
    // for "bob" comes when nothing is pending any more and is dropped.
    answer("LoginOKWithGameSave_AndroidFunc", twoTexts("ann", cloud));
    answer("LoginOK_AndroidFunc", "bob");
    EXPECT_THAT(logins, ElementsAre("ann"));
    EXPECT_EQ(heard.count(Evts::LoginOK), 1);
    EXPECT_EQ(Settings::getText(LoginMgr::lastUserKey), "ann");
    EXPECT_EQ(PlayerData::storedSave("ann"), cloud);
    EXPECT_EQ(PlayerData::storedSave("early"), "");
    // Even the first eight characters of the encrypted save must not turn up in the log.
    EXPECT_THAT(log, Each(Not(HasSubstr(cloud.substr(0, 8)))));
}

// An oversized text is refused through three entries: the two login callbacks and the general
// message to the event bus. The error gives its length instead of its content.
TEST_F(AndroidHostTest, AHugeTextFromTheHostFailsTheLoginAndStaysShortInTheLog) {
    const std::string huge(500'000, '7');
    requestLogin();
    answer("LoginOK_AndroidFunc", huge);
    answer("LoginOKWithGameSave_AndroidFunc", twoTexts(huge, ""));
    // The extra character makes this text 500001 bytes long, so its error can be told from those
    // of the two logins.
    Scene::send("EventBus", "OnAndroidMsg", huge + "x");
    runFrames(2);
    const std::vector<std::string> errors = takeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], HasSubstr("The login failed: the host gave a user id of 500000 bytes"));
    EXPECT_THAT(errors[2], HasSubstr("(500001 bytes)"));
    EXPECT_THAT(logins, IsEmpty());
    EXPECT_FALSE(Settings::has(LoginMgr::lastUserKey));
    // A line that quoted the text would be 500000 bytes long. A failure prints only the first 80
    // characters, to keep the test's own output short as well.
    for (const std::string& line : log) EXPECT_LT(line.size(), 1000u) << line.substr(0, 80);

    // The two refusals have left the login pending, so an id of exactly the greatest length can
    // still complete it.
    answer("LoginOK_AndroidFunc", std::string(256, 'a'));  // as long as an id may be
    EXPECT_THAT(logins, ElementsAre(std::string(256, 'a')));
}

// The editor and the iPhone each get a fixed id at once, while the Linux player gets an error and
// no login. Three requests therefore give two ids.
TEST_F(AndroidHostTest, OtherPlatformsLogInWithoutTheHost) {
    for (const Platform platform : {Platform::WindowsEditor, Platform::IPhone, Platform::LinuxPlayer}) {
        application().platform = platform;
        requestLogin();
    }
    EXPECT_THAT(logins, ElementsAre("EditorUserId", "iOSTmpId"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("未知平台")));
    EXPECT_THAT(host->calls, IsEmpty());
}

// Saves are asked for before, right behind and well after the deletion. The host may see one
// upload followed by the deletion, and nothing may be stored for the account afterwards.
TEST_F(AndroidHostTest, NothingWritesADeletedAccountBack) {
    PlayerData::Load("ann", 1, 1, 1);
    PlayerData::curr->SetStageStars(1, 3);
    GameCtrl::SaveGame2Cloud(4);
    GameCtrl::SaveGame2Cloud(0);
    // Sent without the helper request, which would run two frames and so let the deletion finish
    // before the next save is asked for.
    broadcastGlobal({Evts::ClearAndDelAcc});
    GameCtrl::SaveGame2Cloud(0);  // queued behind the deletion
    runFrames(2);
    // The player object outlives the deletion of its account, so a direct save on it must not
    // bring the stored data back.
    PlayerData::curr->Save();
    GameCtrl::SaveGame2Cloud(0);
    runFrames(2);
    EXPECT_EQ(PlayerData::storedSave("ann"), "");
    EXPECT_THAT(host->calls,
                ElementsAre("GetMsgFromRvm(98003,ann,0,3," + PlayerData::curr->GetEncryptJson() + ")",
                            "GetMsgFromRvm(8888888,,,,)"));
}

// Each advert request carries a nonce of its own, and a reward counts only if it returns the
// latest one, once.
TEST_F(AndroidHostTest, AdvertPaysOnceForTheLatestNonce) {
    PlayerData::Load("ann", 0, 0, 0);
    int rewards = 0;
    // The same message is sent four times in this test, and its action counts the payments.
    const RvmMsg advert{.name = Evts::Show_R_AD_Start, .dataStr = "AD:磁铁", .action = [&] { ++rewards; }};
    request(advert);
    // A recorded call is split at its commas. Its first piece holds the message number, so place 0
    // is the first text, which is the nonce here.
    const std::string stale = sentText(0);
    request(advert);
    const std::string nonce = sentText(0);
    // The second request has made the first nonce stale. Of the four answers only the first use of
    // the current nonce pays, and the other three each give an error.
    for (const std::string& text : {stale, nonce, nonce, std::string()})
        answer("OnRewardVerify_AndroidFunc", text);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(heard.count(Evts::Show_R_AD_OnRewardVerify), 1);
    EXPECT_EQ(takeErrors().size(), 3u);
    EXPECT_THAT(log, Each(Not(testing::AnyOf(HasSubstr(nonce), HasSubstr(stale)))));

    host->calls.clear();
    // In a development build, and for a player who owns the item NoAd, the reward is paid without
    // asking the host. These two payments raise the count from 1 to 3.
    application().developmentBuild = true;
    request(advert);
    application().developmentBuild = false;
    PlayerData::curr->AddItem(ItemID::NoAd, 1);
    request(advert);
    EXPECT_EQ(rewards, 3);
    EXPECT_THAT(host->calls, IsEmpty());
}

/// Buys 60 diamonds the way a store panel does.
class PurchaseTest : public AndroidHostTest {
protected:
    // A recognisable text that must appear in the consume call and nowhere in the log.
    static constexpr const char* token = "secret-token";

    // Stores an open order first and then asks for the payment under its id. The order is thus on
    // record before any answer can arrive. If the panel does not stay, there is no callback to
    // grant the order, and the platform side has to do it alone.
    void buy(bool panelStays) {
        PayOrderRecordVo order("diamonds", PayOrderState::Ing);
        order.AddItem(ItemID::Diamond, 60);
        orderId = PlayerData::curr->SavePayOrder(order);
        RvmMsg msg{.name = Evts::IAP_PayStart, .dataObj_0 = orderId, .dataStr = "diamonds"};
        // The callbacks keep their own copy of the id and look up the current player when they
        // run, so they act on whichever account is loaded by then.
        msg.action1 = [id = orderId] { PlayerData::curr->CannelOrderByOrderId(id); };
        if (panelStays) msg.actionObj = [id = orderId](const Boxed&) { PlayerData::curr->grantOrder(id); };
        request(msg);
        // A development build makes no call to the host, so there is no text to read a nonce from.
        // Otherwise it is the third text of the payment request.
        if (!host->calls.empty()) nonce = sentText(2);
    }

    // Plays one step word. The table is built anew at each call, so its entries use the order ids
    // and the nonce as they are now. The entries refer to local variables and must not be kept
    // beyond the call.
    void play(const std::string& step) {
        // The order as the store reports it: "store-1" is the store's own id, and rvmOrderId leads
        // back to the record made in buy.
        const PayOrderVo paid{.id = "store-1", .rvmOrderId = orderId, .token = token};
        // Copies the paid order and changes one text member, so that each faulty order differs
        // from the good one in a single point.
        const auto variant = [&](std::string PayOrderVo::*member, const char* value) {
            PayOrderVo changed = paid;
            changed.*member = value;
            return changed;
        };
        // The order goes in as JSON text inside a JSON array, so it is encoded twice and has to be
        // decoded twice.
        const auto confirm = [](const std::string& order, const std::string& withNonce) {
            answer("OnQueryOrderFinish_AndroidFunc", twoTexts(order, withNonce));
        };
        const auto list = [](const std::string& json) { answer("OnQueryOrderPayedlist_AndroidFunc", json); };
        const PayOrderVo unnamed = variant(&PayOrderVo::rvmOrderId, "");
        // The same store order as a host lists it with its product, under each game id it may carry.
        const auto sold = [&](const std::string& gameOrderId) {
            // With its product named, an order can be granted even if its game id is empty or
            // unknown here.
            PayOrderVo entry = variant(&PayOrderVo::iap_item_id, "diamonds");
            entry.rvmOrderId = gameOrderId;
            return entry;
        };
        const std::map<std::string, std::function<void()>> steps{
            {"confirm", [&] { confirm(toJson(paid), nonce); }},
            {"confirmUnnamed", [&] { confirm(toJson(unnamed), nonce); }},
            {"otherOrder", [&] { confirm(toJson(variant(&PayOrderVo::rvmOrderId, "other")), nonce); }},
            {"refunded", [&] { confirm(toJson(variant(&PayOrderVo::state, "refunded")), nonce); }},
            {"refundedList", [&] { list(toJson(std::vector{variant(&PayOrderVo::state, "Refunded")})); }},
            {"wrongNonce", [&] { confirm(toJson(paid), "noStr_other"); }},
            {"emptyNonce", [&] { confirm(toJson(paid), ""); }},
            {"nullOrder", [&] { confirm("null", nonce); }},
            {"cutOrder", [&] { confirm(toJson(paid).substr(0, toJson(paid).size() - 12), nonce); }},
            {"cancel", [&] { answer("OnQueryOrderCannel_AndroidFunc"); }},
            {"paying", [&] { answer("OnOrderIng_AndroidFunc", orderId); }},
            {"list", [&] { list(toJson(std::vector{paid})); }},
            {"untidyList",
             [&] {
                 // A second entry for the same order is another store order, which is left alone.
                 list(toJson(std::vector{unnamed, paid, variant(&PayOrderVo::id, "store-2")}));
             }},
            {"tokenlessList",
             [&] {
                 // One entry without a token spoils the whole list: the good entry before it must
                 // not be granted either.
                 list(toJson(std::vector{paid, variant(&PayOrderVo::token, "")}));
             }},
            {"cutList", [&] { list("[" + toJson(paid)); }},
            {"soldUnnamed", [&] { list(toJson(std::vector{sold("")})); }},
            {"soldElsewhere", [&] { list(toJson(std::vector{sold("bought-on-another-device")})); }},
            {"soldTwice",
             [&] {
                 // Both entries carry the id "store-1" but name different game orders. The step
                 // secondOrder has to come first, since it sets the second id.
                 list(toJson(std::vector{sold(orderId), sold(secondOrderId)}));
             }},
            {"secondOrder",
             [&] {
                 // Only the record is stored. No payment is requested for it, so the nonce of the
                 // first order stays valid.
                 PayOrderRecordVo second("diamonds", PayOrderState::Ing);
                 second.AddItem(ItemID::Diamond, 60);
                 secondOrderId = PlayerData::curr->SavePayOrder(second);
             }},
            {"nullList", [&] { list("null"); }},
            {"delete", [&] { request({Evts::ClearAndDelAcc}); }},
            {"logOut", [&] { PlayerData::curr.reset(); }},
            {"logIn", [&] { PlayerData::Load("ann", 0, 0, 0); }},
        };
        // A misspelt step word throws here and so fails the test instead of being passed over.
        steps.at(step)();
    }

    std::string orderId;
    std::string secondOrderId;
    // The text that the last payment request gave the host. A confirmation has to return it.
    std::string nonce;
};

TEST_F(PurchaseTest, NothingIsPaidTwiceAndNothingPaidForIsLost) {
    // A paid order that the host lists again after its grant is consumed again, never granted again.
    const struct {
        // Step words separated by spaces, played in this order after a login and a purchase.
        const char* steps;
        // How often the 60 diamonds may arrive, which is 0 or 1.
        int grants;
        // Consume calls for "store-1". In "confirm list" the confirmation grants and consumes, and
        // the list consumes once more, which makes two consumes for one grant.
        int consumes;
        // Refusals that must be logged. In "confirm confirm emptyNonce" the first confirmation
        // uses up the nonce, so the two that follow give one error each.
        std::size_t errors;
    } cases[] = {
        {"paying", 0, 0, 0},
        {"confirm", 1, 1, 0},
        {"confirmUnnamed", 1, 1, 0},
        {"confirm confirm emptyNonce", 1, 1, 2},
        {"confirm list", 1, 2, 0},
        {"list confirm", 1, 1, 0},
        {"list list", 1, 2, 0},
        {"cancel", 0, 0, 0},
        {"cancel confirm", 1, 1, 0},
        {"cancel list confirm", 1, 1, 0},
        {"confirm cancel list", 1, 2, 0},
        {"list cancel list confirm", 1, 2, 0},
        {"wrongNonce otherOrder nullOrder cutOrder", 0, 0, 4},
        {"wrongNonce otherOrder nullOrder cutOrder confirm", 1, 1, 4},
        {"untidyList", 1, 1, 0},
        {"tokenlessList cutList nullList", 0, 0, 3},
        {"logOut list logIn", 0, 0, 0},
        {"logOut list logIn list", 1, 1, 0},
        {"delete confirm list", 0, 0, 1},
        {"refunded refundedList", 0, 0, 0},
        {"refunded refundedList confirm", 1, 1, 0},
    };
    for (const bool panelStays : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(formatText("{0}; the panel stays: {1}", c.steps, panelStays));
            // All cases share one fixture, so the player, the settings and the noted calls are
            // cleared before each. The log is kept, and the search for the token covers the
            // earlier cases too.
            PlayerData::curr.reset();
            Settings::removeAll();
            host->calls.clear();
            play("logIn");
            buy(panelStays);
            for (const std::string& step : split(c.steps, ' ')) play(step);

            play("logOut");  // only what was stored counts
            play("logIn");
            // A second grant would show here as 120 diamonds.
            EXPECT_EQ(PlayerData::curr->GetItemCount(ItemID::Diamond), 60 * c.grants);
            EXPECT_EQ(std::ranges::count(host->calls, formatText("consumeOrder(store-1,{0})", token)),
                      c.consumes);
            EXPECT_EQ(takeErrors().size(), c.errors);
            EXPECT_THAT(log, Each(Not(testing::AnyOf(HasSubstr(token), HasSubstr(nonce)))));
        }
    }
}

TEST_F(PurchaseTest, AStoreOrderIsGrantedOnceWhateverGameIdTheHostListsItUnder) {
    // A price list with one product, "diamonds", worth 60 of the diamond item. An order without a
    // known game id can then be granted by its product. The doubled braces are escapes of the
    // format text and come out as single ones.
    IapService::instance = std::make_shared<IapService>(
        formatText(R"([{{"id": 1, "iap_item_id": "diamonds", "item_id": {0}, "item_count": 60}}])",
                   static_cast<int>(ItemID::Diamond)),
        "[]");
    const struct {
        const char* steps;
        // There is no column for grants, because every case has to end with exactly 60 diamonds.
        // In "soldUnnamed confirm" the list grants and consumes, and the later confirmation adds
        // neither a consume nor an error.
        int consumes;
    } cases[] = {
        {"list soldUnnamed", 2},
        {"list soldElsewhere", 2},
        {"soldUnnamed list", 2},
        {"soldElsewhere list", 2},
        {"confirm soldUnnamed", 2},
        {"confirm soldElsewhere", 2},
        {"soldUnnamed confirm", 1},
        {"soldUnnamed logOut logIn confirm", 1},
        // Two of the game's orders named by one store order: one is paid, the other stays open.
        {"secondOrder soldTwice", 1},
        {"secondOrder soldTwice soldTwice", 2},
    };
    for (const bool panelStays : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(formatText("{0}; the panel stays: {1}", c.steps, panelStays));
            PlayerData::curr.reset();
            Settings::removeAll();
            host->calls.clear();
            play("logIn");
            buy(panelStays);
            for (const std::string& step : split(c.steps, ' ')) play(step);

            play("logOut");
            play("logIn");
            EXPECT_EQ(PlayerData::curr->GetItemCount(ItemID::Diamond), 60);
            EXPECT_EQ(std::ranges::count(host->calls, formatText("consumeOrder(store-1,{0})", token)),
                      c.consumes);
            EXPECT_THAT(takeErrors(), IsEmpty());
        }
    }
    // The service is shared through a static member and would otherwise stay in place for later
    // tests.
    IapService::instance.reset();
}

// If the host consumed an order whose grant was then lost, the player would have paid for nothing.
// So the settings file is blocked during the confirmation, and no consume may go out until the
// grant is on disk.
TEST_F(PurchaseTest, AnOrderIsConsumedOnlyOnceItsGrantIsWritten) {
    const std::filesystem::path file = testing::TempDir() + "purchase-settings.db";
    const auto consumed = [this] {
        return std::ranges::count(host->calls, formatText("consumeOrder(store-1,{0})", token));
    };
    for (const bool gameDies : {false, true}) {
        SCOPED_TRACE(gameDies ? "the game dies before the store takes writes again" : "the store recovers");
        // A file left by the previous round or an earlier run would bring its orders and diamonds
        // along.
        std::filesystem::remove(file);
        Settings::open(file);
        host->calls.clear();
        play("logIn");
        buy(true);  // the open order is written before the host is asked
        // While this object lives the settings cannot be written to the file, so the grant exists
        // in memory only.
        auto holder = std::make_unique<StoreHolder>(file);
        play("confirm");
        // The grant is still waiting to be written, which is what has to hold the consume back.
        EXPECT_TRUE(Settings::owed());
        EXPECT_EQ(consumed(), 0);
        if (gameDies) {
            // The settings are closed while the file is still held, so the waiting grant cannot
            // slip out on closing. Only then is the file released and opened again.
            Settings::close();  // the grant was never written
            holder.reset();
            Settings::open(file);
            play("logIn");
            play("list");  // the host still lists the order, unconsumed
        } else {
            // The file is released before the flush, which can then write the grant. The next
            // frame sends the consume that was held back.
            holder.reset();
            ASSERT_TRUE(Settings::flush());
            runFrames(1);
        }
        // Here the list of owed consumes outlives the simulated death, and its entry is consumed as well,
        // which the host ignores: a consume of an order that it no longer lists.
        if (gameDies) {
            EXPECT_GE(consumed(), 1);
        } else {
            EXPECT_EQ(consumed(), 1);
        }
        // The file is closed and opened again, so the 60 diamonds below are read from disk.
        play("logOut");
        Settings::close();
        Settings::open(file);
        play("logIn");
        EXPECT_EQ(PlayerData::curr->GetItemCount(ItemID::Diamond), 60);
        play("logOut");
        // Closed before the next round removes the file.
        Settings::close();
    }
    // Clears the errors that the blocked file caused, which this test does not count.
    takeErrors();
}

TEST_F(PurchaseTest, DevelopmentBuildPaysWithoutTheHost) {
    application().developmentBuild = true;
    play("logIn");
    buy(true);
    EXPECT_EQ(PlayerData::curr->GetItemCount(ItemID::Diamond), 60);
    // The success event must name the bought product although no store order came from the host.
    EXPECT_EQ(heard.named(Evts::IAP_PaySuccess).at(0).dataObj.as<PayOrderVo>().iap_item_id, "diamonds");
    EXPECT_THAT(host->calls, IsEmpty());
}

}  // namespace
}  // namespace starwake
