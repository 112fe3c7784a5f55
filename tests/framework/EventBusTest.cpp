/*
 * Checks how the event bus queues and delivers messages, and how the game talks to its host
 * platform. Bus tests queue messages with send, run frames so that the bus makes its passes, and
 * compare the numbers each recorder kept. Many expectations depend on the order in which listeners
 * were registered. The host tests set the answers of a fake host and read back the calls it
 * received.
 */
#include "framework/host/PlatformFuncs.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EventBusTest : public FrameworkTest {
protected:
    // The cast lets a test send any number, whether or not Evts names it.
    static void send(int number, std::string_view topic = EventBus::DefaultTopic) {
        broadcast({static_cast<Evts>(number)}, topic);
    }

    static std::vector<int> numbers(const BusRecorder& listener) {
        std::vector<int> found;
        for (const RvmMsg& message : listener.messages) found.push_back(static_cast<int>(message.name));
        return found;
    }

    // A pass visits listeners in the order of registration, so first is served before second and
    // second before third.
    void listenInOrder() {
        for (BusRecorder* listener : {&first, &second, &third}) listenOn(EventBus::DefaultTopic, listener);
    }

    BusRecorder first, second, third;
};

TEST_F(EventBusTest, DeliversLaterAndSharesOneMessage) {
    listenInOrder();
    first.onMessage = [](RvmMsg& msg) { msg.intP1 = 7; };
    send(1);
    EXPECT_THAT(first.messages, IsEmpty());
    runFrames(1);
    // The recorder stores its copy before it runs onMessage, so first still shows the default -1.
    // All listeners get the same message object, so second sees the 7 that first wrote.
    EXPECT_EQ(first.messages.at(0).intP1, -1);
    EXPECT_EQ(second.messages.at(0).intP1, 7);
}

TEST_F(EventBusTest, AnAnswerReachesEarlierListenersOnlyInTheNextPass) {
    listenInOrder();
    // The answer is queued while second is being served. Its own queue is emptied to the end, so
    // it gets 2 in the same pass, as does third, whose turn is still to come; first has had its
    // turn and waits a frame.
    second.onMessage = [](RvmMsg& msg) {
        if (msg.name == Evts(1)) send(2);
    };
    send(1);
    runFrames(1);
    EXPECT_THAT(numbers(first), ElementsAre(1));
    EXPECT_THAT(numbers(second), ElementsAre(1, 2));
    EXPECT_THAT(numbers(third), ElementsAre(1, 2));
    runFrames(1);
    EXPECT_THAT(numbers(first), ElementsAre(1, 2));
}

TEST_F(EventBusTest, ListenersMayComeAndGoDuringAPass) {
    listenInOrder();
    BusRecorder late;
    // Removing first shifts the list under the running pass, so second misses its turn but keeps
    // its queue and receives 1 a frame later. The topic added here comes after the current
    // position and is still reached in this pass.
    first.onMessage = [&](RvmMsg&) {
        EventBus::instance->RemoveEvtListenerAtAllTopic(&first);
        listenOn("new topic", &late);
        send(2, "new topic");
    };
    send(1);
    runFrames(1);
    EXPECT_THAT(numbers(second), IsEmpty()) << "it moved up into the place that was already visited";
    EXPECT_THAT(numbers(third), ElementsAre(1));
    EXPECT_THAT(numbers(late), ElementsAre(2));
    runFrames(1);
    EXPECT_THAT(numbers(second), ElementsAre(1));
}

TEST_F(EventBusTest, MessagesWaitForADisabledListener) {
    listenInOrder();
    first.enabled = false;
    for (const int number : {1, 2, 3}) {
        send(number);
        runFrames(1);
    }
    first.enabled = true;
    // The enabled flag is looked at before each message, not once per pass: first switches itself
    // off on 2, and 3 stays queued until it is enabled again.
    first.onMessage = [&](RvmMsg& msg) { first.enabled = msg.name != Evts(2); };
    runFrames(1);
    EXPECT_THAT(numbers(first), ElementsAre(1, 2));
    first.enabled = true;
    runFrames(1);
    EXPECT_THAT(numbers(first), ElementsAre(1, 2, 3));
}

TEST_F(EventBusTest, RegisteringAgainDropsTheQueue) {
    listenInOrder();
    send(1);
    // Registering on a second topic empties the listener's queue, which loses 1, but keeps its
    // place on the first topic. That is why 2 and 3 both arrive, through different topics.
    listenOn(EventBus::GlobalTopic, &first);
    send(2);
    send(3, EventBus::GlobalTopic);
    runFrames(1);
    EXPECT_THAT(numbers(first), ElementsAre(2, 3));
}

TEST_F(EventBusTest, ClearingAndRemovingByClass) {
    listenInOrder();
    EventBus::instance->Clear(EventBus::DefaultTopic);
    // The cleared topic still exists, so this send reaches nobody and does not throw, unlike the
    // send to an unknown topic at the end.
    send(1);
    listenInOrder();
    // With true, every listener of the same class as first is removed, which also takes out second
    // and the fixture's own recorder, heard.
    EventBus::instance->RemoveEvtListenerAtAllTopic(&first, true);
    send(2);
    send(3, EventBus::GlobalTopic);
    runFrames(1);
    EXPECT_THAT(numbers(second), IsEmpty());
    EXPECT_THAT(numbers(heard), IsEmpty());
    EXPECT_ANY_THROW(send(4, "unknown"));
}

TEST_F(EventBusTest, ADestroyedListenerIsSkippedAndItsQueueFreed) {
    auto doomed = std::make_unique<BusRecorder>();
    doomed->enabled = false;
    listenOn(EventBus::DefaultTopic, doomed.get());
    listenInOrder();
    const auto payload = std::make_shared<int>();
    broadcast({.name = Evts(1), .dataObj = payload});
    runFrames(1);
    // The recorders keep copies of the message, and each copy holds the payload. Once these are
    // cleared, the count of 2 is this test's pointer plus the message waiting in the disabled
    // listener's queue.
    for (BusRecorder* listener : {&heard, &first, &second, &third}) listener->messages.clear();
    EXPECT_EQ(payload.use_count(), 2);

    doomed.reset();
    EXPECT_EQ(payload.use_count(), 1);
    send(2);
    runFrames(1);
    EXPECT_THAT(numbers(first), ElementsAre(2));
}

TEST_F(EventBusTest, AMissingPayloadIsALoggedErrorThatCostsOnlyThatMessage) {
    listenInOrder();
    first.onMessage = [](RvmMsg& msg) {
        if (msg.name == Evts::MsgStr_UnitHit) msg.dataObj_0.as<int>();
        if (msg.name == Evts::MsgStr_Dead) msg.data->destroy();
    };
    for (const char* number : {"15", "9", " 600002 "}) Scene::send("EventBus", "OnAndroidMsg", number);
    // An exception in a listener ends the pass of that frame. 15 and 9 each make first throw, so
    // two frames pass before second is reached; in the third, first takes 600002 and second then
    // gets all three.
    runFrames(2);
    EXPECT_EQ(takeErrors().size(), 2u);
    EXPECT_THAT(numbers(second), IsEmpty());
    runFrames(1);
    EXPECT_THAT(numbers(second), ElementsAre(15, 9, 600002));
}

TEST_F(EventBusTest, AMessageThatIsNotANumberIsALoggedErrorAndSendsNothing) {
    listenInOrder();
    // The cases are a word, no text, digits followed by a letter, and a number too large for a
    // 32-bit int. Each must log exactly one error and throw nothing to the caller.
    for (const char* text : {"soon", "", "12x", "99999999999"}) {
        EXPECT_NO_THROW(EventBus::instance->OnAndroidMsg(text));
        const std::vector<std::string> errors = takeErrors();
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_THAT(errors.front(), HasSubstr("malformed")) << text;
    }
    runFrames(1);
    EXPECT_THAT(numbers(first), IsEmpty());
}

TEST_F(EventBusTest, EveryMessageNumberHasOneName) {
    std::map<Evts, int> uses;
    for (const Evts number : enumValues<Evts>()) ++uses[number];
    // Equal numbers share a map entry, so this counts distinct values and has to be updated when
    // Evts gains or loses one.
    EXPECT_EQ(uses.size(), 255u);
    EXPECT_EQ(enumName(Evts(98000)), "Login_Start");
    EXPECT_EQ(enumName(Evts(100004000)), "MsgStr_Status_Init_CP");
    EXPECT_EQ(enumName(Evts(123)), "123");
}

using HostQueryTest = FrameworkTest;

TEST_F(HostQueryTest, APhoneAsksItsHost) {
    host->answers["hasIAP"] = true;
    host->answers["getLanguageUriRoot"] = "";
    EXPECT_TRUE(PlatformFuncs::HasIAPFromP());
    EXPECT_FALSE(PlatformFuncs::GetLanguageUriRootFromP());
    EXPECT_EQ(PlatformFuncs::GetVerCodeFromP(), "1");
    // The queries above were recorded as calls too and would otherwise appear in the exact list
    // below.
    host->calls.clear();
    PlatformFuncs::ConsumePayOrder("order", "token");
    EventBus::instance->Broadcast2Android({.name = Evts::LoginOK, .dataStr = "user"});
    EXPECT_THAT(host->calls, ElementsAre("consumeOrder(order,token)", "rvm_msgFromRvm(98001,user)"));
}

TEST_F(HostQueryTest, TheEditorAnswersDefaultsAndStillReportsARating) {
    // In the editor the answers are fixed or, as with the region, the fallback passed in, and the
    // host is never called. The rating request becomes a bus message instead, which needs a frame
    // to arrive.
    application().platform = Platform::WindowsEditor;
    EXPECT_TRUE(PlatformFuncs::IsDebugFromP());
    EXPECT_TRUE(PlatformFuncs::IsCNFromP());
    EXPECT_FALSE(PlatformFuncs::HasIAPFromP());
    EXPECT_FALSE(PlatformFuncs::GetAgeLimitNoFromP());
    EXPECT_EQ(PlatformFuncs::GetRegionFromP("XY"), "XY");
    PlatformFuncs::OpenGameInfoPageImmFromP();
    runFrames(1);
    EXPECT_EQ(heard.count(Evts::MsgStr_RateMe), 1);
    EXPECT_THAT(host->calls, IsEmpty());
}

}  // namespace
}  // namespace starwake
