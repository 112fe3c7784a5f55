/*
 * Covers the state machine, its timers, the step loader and two small cooldown helpers. States
 * write their calls into a shared list of notes, so a test can compare the exact order of enter,
 * quit and error handling. Timer tests pass in the time themselves or run frames against a
 * pausable clock. Loader tests run coroutines over frames and read the progress messages that were
 * heard.
 */
#include "framework/fsm/Cooldowns.h"
#include "framework/fsm/FSM.h"
#include "framework/fsm/Loader.h"
#include "framework/fsm/WarTimer.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Unbound gets a path but no state object, which the set-up test relies on. The names also appear
// in notes and error texts.
NAMED_ENUM(Phase, Start, Menu, War, Unbound);
NAMED_ENUM(Step, Open, Fight, Stray);

class NotingState : public IFsmStatus<Phase, Step> {
public:
    FollowUp followUp;
    std::string failsIn;

    NotingState(Phase id, std::vector<std::string>& notes) : IFsmStatus(id, {}), notes_(notes) {}
    using IFsmStatus::AddTimer;
    using IFsmStatus::ClearTimer;

    FollowUp OnEnter(Phase, Step, EvtParamPtr, Machine&) override {
        note("enter");
        return followUp;
    }
    void OnQuit(Phase, Step, EvtParamPtr, Machine&) override { note("quit"); }
    void OnErr(const std::exception&) override { note("error in"); }

private:
    void note(const std::string& step) {
        notes_.push_back(formatText("{0} {1}", step, statsId));
        // The note is stored before the throw, so a failing step still shows up in the list.
        if (step == failsIn) fail("broken");
    }

    std::vector<std::string>& notes_;
};

struct CountingTimer : FsmStatusTimer {
    int runs = 0;
    // -1 stands for "OnUpdate has not been called yet".
    float untilNext = -1;
    std::function<void()> work;

    CountingTimer(float interval, bool waitsFirst) : FsmStatusTimer("", "", interval, waitsFirst) {}
    void Run() override {
        ++runs;
        if (work) work();
    }
    void OnUpdate(float toNextTimeLen) override { untilNext = toNextTimeLen; }
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        machine.SetPath(Phase::Start, Phase::Menu, Step::Open);
        machine.SetPath(Phase::Menu, Phase::War, Step::Fight);
        machine.SetPath(Phase::Menu, Phase::Unbound, Step::Stray);
        machine.Bind(menu);
        machine.Bind(war);
    }

    std::shared_ptr<CountingTimer> addTimer(float interval, bool waitsFirst = false) {
        auto timer = std::make_shared<CountingTimer>(interval, waitsFirst);
        menu->AddTimer(timer);
        return timer;
    }

    // Declared before the states, which keep a reference to it and must be destroyed first.
    std::vector<std::string> notes;
    std::shared_ptr<NotingState> menu = std::make_shared<NotingState>(Phase::Menu, notes);
    std::shared_ptr<NotingState> war = std::make_shared<NotingState>(Phase::War, notes);
    FSM<Phase, Step> machine{Phase::Start};
};

TEST_F(StateMachineTest, AFollowUpRunsInsideTheSameCall) {
    const auto parameters = std::make_shared<EvtParam>();
    parameters->Put("stageId", "1");
    menu->followUp = {Step::Fight, parameters};
    EXPECT_TRUE(machine.SendEvt({Step::Open}));
    // Menu's OnEnter returns Fight, and the machine carries it out before SendEvt returns. Start
    // has no bound object, so no quit is noted for it.
    EXPECT_THAT(notes, ElementsAre("enter Menu", "quit Menu", "enter War"));
    EXPECT_EQ(machine.GetCurrStatusEvtParams()->Get<std::string>("stageId"), "1");
}

TEST_F(StateMachineTest, AnEventWithoutAPathChangesNothing) {
    menu->followUp = {Step::Open};
    // Open does lead from Start to Menu, but the result is that of the follow-up, and Menu has no
    // path for Open.
    EXPECT_FALSE(machine.SendEvt({Step::Open}));
    EXPECT_EQ(machine.GetCurrStatus(), Phase::Menu);
    EXPECT_THAT(notes, ElementsAre("enter Menu"));
}

TEST_F(StateMachineTest, AFailureGoesToTheCurrentObjectAndNothingRollsBack) {
    machine.SendEvt({Step::Open});
    menu->failsIn = "quit";
    EXPECT_TRUE(machine.SendEvt({Step::Fight}));
    // A throw in OnQuit comes before the change of state, so Menu stays current and receives the
    // error.
    EXPECT_EQ(machine.GetCurrStatus(), Phase::Menu);
    EXPECT_EQ(notes.back(), "error in Menu");

    menu->failsIn = "";
    war->failsIn = "enter";
    EXPECT_TRUE(machine.SendEvt({Step::Fight}));
    // By the time OnEnter runs the state has already changed, so War is current and its own object
    // hears of the failure.
    EXPECT_EQ(machine.GetCurrStatus(), Phase::War);
    EXPECT_EQ(notes.back(), "error in War");

    // War has no outgoing path at all. That is logged as a fault and still answers true, whereas a
    // state with other paths answers false.
    EXPECT_TRUE(machine.SendEvt({Step::Open}));
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith("broken"), StartsWith("broken"), HasSubstr("out of state War")));
}

TEST_F(StateMachineTest, FaultsOfTheSetUp) {
    // Start already has a path for Open, and a second target for the same step is refused.
    EXPECT_ANY_THROW(machine.SetPath(Phase::Start, Phase::War, Step::Open));
    machine.Bind(std::make_shared<NotingState>(Phase::Menu, notes));
    machine.SendEvt({Step::Open});
    // The first binding stays; the second object for Menu is not used.
    EXPECT_EQ(machine.GetCurrStatusObj().get(), menu.get());

    EXPECT_TRUE(machine.SendEvt({Step::Stray}));
    EXPECT_EQ(notes.back(), "error in Menu");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Unbound, the target of Stray")));
}

TEST_F(StateMachineTest, ATimerRunsAtOnceOrAfterItsFirstInterval) {
    const auto eager = addTimer(5);
    const auto patient = addTimer(5, true);
    menu->OnIng(100);
    EXPECT_EQ(std::pair(eager->runs, eager->untilNext), std::pair(1, 5.0f));
    // The first call only starts the patient timer's interval, without a run or an OnUpdate.
    EXPECT_EQ(std::pair(patient->runs, patient->untilNext), std::pair(0, -1.0f));
    menu->OnIng(104);
    EXPECT_EQ(std::pair(patient->runs, patient->untilNext), std::pair(0, 1.0f));
    menu->OnIng(105);
    // Reaching the due time exactly is enough: both timers are due at 100 + 5.
    EXPECT_EQ(std::pair(eager->runs, patient->runs), std::pair(2, 1));
}

TEST_F(StateMachineTest, AfterAPauseARealTimeTimerIsDueOnceAndAWarTimeTimerIsNot) {
    Node::create("Clock")->add<WarTimer>();
    machine.SendEvt({Step::Open});
    const auto onRealTime = addTimer(1);
    const auto onWarTime = std::make_shared<CountingTimer>(1, false);
    war->AddTimer(onWarTime);
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            // The machine drives Menu's timer, while War is fed war time by hand although it is
            // not the current state.
            machine.OnUpdate();
            war->OnIng(WarTimer::now());
        }
        return std::pair(onRealTime->runs, onWarTime->runs);
    };
    EXPECT_EQ(play(10), std::pair(1, 1));
    Time::setScale(0);
    EXPECT_EQ(play(300), std::pair(1, 1));
    Time::setScale(1);
    // Five seconds of pause are several intervals of real time, yet the timer catches up with one
    // run only.
    EXPECT_EQ(play(5), std::pair(2, 1));
    // War time has now seen 10 + 5 + 50 = 65 frames, just over a second. Real time is only 55
    // frames past its last run.
    EXPECT_EQ(play(50), std::pair(2, 2));
}

TEST_F(StateMachineTest, ATimerMayAddAndClearTimers) {
    std::shared_ptr<CountingTimer> added;
    addTimer(1)->work = [&] {
        added = addTimer(1);
        // The list alone holds this timer, so it is removed while its own work is still running.
        addTimer(1)->work = [&] { menu->ClearTimer(); };
    };
    menu->OnIng(1);
    menu->OnIng(10);
    // New timers run in the same pass that added them. Had they waited for the second call, the
    // first timer would have run again and replaced added with a fresh one.
    EXPECT_EQ(added->runs, 1);
}

using LoaderTest = FrameworkTest;

// A count of 0 ends without waiting, but is still a step of its own for the loader.
Routine waitFrames(int count) {
    while (count-- > 0) co_await nextFrame();
}

TEST_F(LoaderTest, ReportsEachStepAlsoThoseAddedOnTheWay) {
    const Handle<Loader> loader = Node::create("Root")->add<Loader>();
    loader->AddTask([] { return waitFrames(3); });
    loader->AddTask([loader] {
        loader->AddTask([] { return waitFrames(0); });
        return Routine();
    });
    loader->StartActions();
    EXPECT_ANY_THROW(loader->StartActions());
    runFrames(2);
    EXPECT_THAT(heard.messages, IsEmpty());
    runFrames(5);
    std::vector<std::pair<int, int>> progress;
    for (const RvmMsg& message : heard.named(Evts::MsgStr_UI_LoaderTaskDone))
        progress.emplace_back(message.intP1, message.intP2);
    // Pairs are steps done and steps known. The total grows from 2 to 3 when the second step adds
    // another while it is being started.
    EXPECT_THAT(progress, ElementsAre(std::pair(1, 2), std::pair(2, 3), std::pair(3, 3)));
    EXPECT_FALSE(loader->isTasking);
    EXPECT_THAT(loader->taskList, IsEmpty());
}

TEST_F(LoaderTest, AFailingStepEndsTheRun) {
    const Handle<Loader> loader = Node::create("Root")->add<Loader>();
    // The lambda is itself a coroutine and captures nothing, so no captured value can be lost
    // while it is suspended.
    loader->AddTask([]() -> Routine {
        co_await nextFrame();
        fail("broken");
    });
    loader->AddTask([] { return waitFrames(0); });
    loader->StartActions();
    runFrames(5);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(heard.messages, IsEmpty());
    // A failed run is not wound up: the second step reports nothing and the flag stays set.
    EXPECT_TRUE(loader->isTasking);
}

TEST(CooldownTest, AGateOpensStrictlyAfterItsTime) {
    CDer gate(2);
    std::vector<float> passed;
    for (const float now : {1.0f, 2.0f, 3.0f, 3.5f, 5.25f, 5.75f})
        gate.Try2Func([&] { passed.push_back(now); }, now);
    // The first call passes at once. 3.0 is exactly 2 after 1.0 and is held back; 3.5 passes and
    // restarts the wait, so 5.25 is too early and 5.75 is not.
    EXPECT_THAT(passed, ElementsAre(1, 3.5f, 5.75f));
}

TEST_F(LoaderTest, ACounterStopsWithItsFirstValueAtTheLimit) {
    std::vector<float> counts;
    CDCounter::Play(Node::create("Counter"), 1, [&](float seconds) { counts.push_back(seconds); });
    runSeconds(2);
    EXPECT_GE(counts.back(), 1);
    // The value before the last is still under the limit, so counting ended with the first one to
    // reach it, although two seconds were run.
    EXPECT_LT(counts.at(counts.size() - 2), 1);
}

}  // namespace
}  // namespace starwake
