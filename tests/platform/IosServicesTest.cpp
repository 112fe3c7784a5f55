#include "data/player/PlayerData.h"
#include "platform/android/IAPMgr.h"
#include "platform/ios/VP_iOS.h"
#include "support/FrameworkTest.h"
#include "support/LocalHttpServer.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Stands in for the device: it notes what it is asked, and the test raises the outcomes.
class LocalServicesKit : public ServicesKit {
public:
    // Requests in the order they came, so one comparison shows both their sequence and that none
    // was made twice.
    std::vector<std::string> asked;
    // The cloud's contents. A test can put a save here before it reports that the synchronising is
    // done.
    std::map<std::string, std::string> cloud;

    bool isBillingAvailable() const override { return true; }
    void initialiseStore() override { asked.push_back("store"); }
    void buy(const std::string& productId, int) override { asked.push_back("buy " + productId); }
    void synchroniseCloud() override { asked.push_back("synchronise"); }
    // A key that is not there reads as an empty text.
    std::string cloudText(const std::string& key) const override {
        return cloud.contains(key) ? cloud.at(key) : "";
    }
    void setCloudText(const std::string& key, const std::string& text) override { cloud[key] = text; }
    void removeCloudKey(const std::string& key) override { cloud.erase(key); }
    bool areGameServicesAvailable() const override { return true; }
    // Nobody is signed in at first, so a player can only come from an outcome that the test
    // raises.
    std::optional<std::string> signedInPlayer() const override { return std::nullopt; }
    void signIn() override { asked.push_back("sign in"); }
    // The set-up counts as finished at the first poll, so no test has to wait for it.
    bool pollAnalyticsSetUp() override { return true; }
    void startCollecting(const std::string& user) override { asked.push_back("collect " + user); }
    void flushAndStopCollecting() override { asked.push_back("stop collecting"); }
    void deleteCollectedData() override { asked.push_back("delete data"); }
    void showReviewPrompt() override { asked.push_back("review"); }
    void showAlert(const std::string& title, const std::string&, const std::string&,
                   std::function<void()>) override {
        asked.push_back("alert " + title);
    }
};

class IosServicesTest : public FrameworkTest {
protected:
    // The platform and the kit are in place before the component is created, so it finds them from
    // its first frame.
    IosServicesTest() {
        application().platform = Platform::IPhone;
        ServicesKit::current = kit;
        ios = spawnJson(R"({"IAPMgr": {}, "VP_iOS": {}})")->get<VP_iOS>();
        runFrames(1);
    }

    // Kept under its own type as well as in ServicesKit::current, so that tests can read what was
    // asked.
    std::shared_ptr<LocalServicesKit> kit = std::make_shared<LocalServicesKit>();
    Handle<VP_iOS> ios;
};

// Nothing is taken from the device until the component has been started and has asked for it.
TEST_F(IosServicesTest, StartsOffAndThenTakesOverFromAndroid) {
    // The same outcome as further down, but before the start, so no player may be set.
    kit->signInChanged({.status = "Authenticated", .player = "Ann"});
    EXPECT_FALSE(ios->localPlayer);

    ios->StartVP();
    // Both components sit on one node, and starting this one switches the Android purchases off.
    EXPECT_FALSE(ios->node().get<IAPMgr>()->enabled());
    ios->Auth2GameCenter();
    kit->signInChanged({.status = "Authenticated", .player = "Ann"});
    EXPECT_EQ(ios->localPlayer, "Ann");

    ios->InitIAP();
    kit->storeInitialised({});
    // The store is already set up, so this call must not ask for it again: "store" appears once in
    // the list below. The sequence leaves one error.
    ios->InitIAP();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(kit->asked, ElementsAre("sign in", "store"));
}

// The callback gets the stored save at the first synchronising and an empty text after the
// clearing. The synchronising in between must not call it.
TEST_F(IosServicesTest, CloudSaveArrivesOnceAfterSynchronising) {
    ios->StartVP();
    // The user id is the last part of the key, which has to match the id given to InitCloudSave.
    kit->cloud["ZKT_Save_ann"] = "old";
    std::vector<std::string> received;
    const auto receive = [&](const std::string& text) { received.push_back(text); };
    ios->InitCloudSave("ann", receive);
    // Until the first synchronising is reported, reading throws instead of giving an empty save,
    // which could be taken for a new player.
    EXPECT_ANY_THROW(ios->GetCloudSave());
    kit->cloudSynchronised();
    ios->Save2Cloud(1, "new");
    kit->cloudSynchronised();
    EXPECT_EQ(ios->GetCloudSave(), "new");
    ios->ClearCloudSave(receive);
    kit->cloudSynchronised();
    EXPECT_THAT(received, ElementsAre("old", ""));
}

// Seven changes of state lead to three calls: the repeated ones add nothing, and the deferred one
// is passed over.
TEST_F(IosServicesTest, EachPurchaseCallbackRunsOnce) {
    using enum ServicesKit::TransactionState;
    PlayerData::Load("ann", 0, 0, 0);
    ios->StartVP();
    std::vector<std::string> calls;
    ios->StartIAP(
        {.dataStr = "pack",
         .action1 = [&] { calls.push_back("cancel"); },
         .actionObj = [&](const Boxed& order) { calls.push_back("paid " + order.as<PayOrderVo>().id); },
         .actionStr = [&](const std::string& product) { calls.push_back("paying " + product); }});
    // Each state is reported on its own, in this order, for the same product.
    for (const auto state : {Purchasing, Purchasing, Deferred, Purchased, Purchased, Failed, Failed}) {
        kit->transactionsChanged({{"pack", state}});
    }
    // The broadcast of the success is counted after a further frame.
    runFrames(1);
    EXPECT_THAT(calls, ElementsAre("paying pack", "paid pack", "cancel"));
    EXPECT_EQ(heard.count(Evts::IAP_PaySuccess), 1);
}

// Six events are sent and five requests are expected, because the event for saved player data is
// not turned into a report.
TEST_F(IosServicesTest, ReportsReachTheLogServiceInOrder) {
    LocalHttpServer server;
    server.serve("/logstores/evt/track", "");
    ios->serviceAddr = formatText("localhost:{0}", server.port());
    // SetDataByEvtType decides whether an event is reported at all and fills in the report, which
    // is only sent if it says yes.
    const auto send = [&](const RvmMsg& msg) {
        VP_iOS::Report report;
        if (VP_iOS::SetDataByEvtType(msg, report)) ios->SendByMap(report);
    };
    // The spaces at both ends are dropped and the "&" is encoded, giving a%26b. The JSON text of
    // the mission report below keeps its leading space as %20.
    send({.name = Evts::MsgStr_GetD, .dataStr = " a&b ", .intP1 = 7});
    send({Evts::MsgStr_Status_Load_Game});
    send({.name = Evts::MsgStr_PlayerDataSaved, .dataStr = "{}"});
    send({.name = Evts::MsgStr_StageStart, .dataStr = "m", .intP1 = 3});
    send({.name = Evts::MsgStr_PlayerMissionReport, .dataObj_0 = "m", .dataObj_1 = " {}"});
    // The server has no such path, so this last report fails. Its error is the sign that the queue
    // has been worked through.
    ios->logstore = "absent";
    send({Evts::IAP_Paying});

    // The reports above were made before this set-up and must still arrive.
    ios->Analytics_Init();
    std::vector<std::string> errors;
    // Waits for that error, for at most 20000 frames. With half a millisecond of sleep in each,
    // this allows at least ten seconds before the test gives up.
    for (int frame = 0; errors.empty() && frame < 20000; ++frame) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        errors = takeErrors();
    }
    const std::string track = "/logstores/evt/track?APIVersion=0.6.0&";
    EXPECT_THAT(server.requests(),
                ElementsAre(track + "evtCode=10010002&evtData_0=a%26b&evtData_1=7",
                            track + "evtCode=10003002&evtData_0=null", track + "evtCode=10001001&evtData_0=m",
                            track + "evtCode=100004001&evtData_0=m&jsonData_1=%20%7B%7D",
                            "/logstores/absent/track?APIVersion=0.6.0&evtCode=6001011"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Failed to send log: ")));
}

}  // namespace
}  // namespace starwake
