/*
 * Checks the life of nodes and components: the order of hooks, destruction, cloning, searching,
 * templates, and routines with their clocks. Most tests hang one component on their nodes that
 * writes each hook into a shared list, then compare that list with the exact order expected.
 * Destruction and scene reloads take effect at the end of a frame, so a test runs a frame between
 * the request and the check. The routine tests record frame numbers instead and rely on frames of
 * a fixed length, 60 to the second unless a test changes it.
 */
#include "support/EngineTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes, and so emptied for each test by the fixture's constructor.
std::vector<std::string> calls;

// Not a component itself, so that handles and searches can be tried on a plain interface.
struct Marker {
    virtual ~Marker() = default;
    virtual int mark() const = 0;
};

/// Notes its hooks in `calls`, and runs what the test gives it.
class Probe : public Marker, public Component {
public:
    Handle<Node> partner;
    std::vector<Handle<Probe>> others;
    BoundSignal<int> fired;
    int number = 0;
    // Both are empty unless a test sets them, and are checked before each call. They are left out
    // of the schema below, so JSON cannot set them.
    std::function<void()> eachFrame, lastWill;

    // What is named here can be set from JSON, and "Add" can be called by name from a signal or
    // from Scene::send.
    static void describe(Schema<Probe>& s) {
        s.field("partner", &Probe::partner);
        s.field("others", &Probe::others);
        s.field("fired", &Probe::fired);
        s.field("number", &Probe::number);
        s.method("Add", &Probe::add);
    }
    int mark() const override { return number; }
    void add(int amount) { number += amount; }

private:
    void note(const char* hook) { calls.push_back(node().name() + "." + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override {
        // Noted before the test's function runs, so the entry stands even if that function throws.
        note("destroy");
        if (lastWill) lastWill();
    }
    void update() override {
        if (eachFrame) eachFrame();
    }
};
REGISTER_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    SceneTest() { calls.clear(); }
    // Empties the list as it reads it, so that each check sees only the hooks since the last one.
    static std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    static Handle<Probe> makeProbe(const char* name, Handle<Node> parent = {}) {
        return Node::create(name, parent)->add<Probe>();
    }
};

TEST_F(SceneTest, HooksFollowActivityThroughReparenting) {
    const auto shelf = Node::create("Shelf");
    shelf->setActive(false);
    const auto ship =
        spawnJson(R"({"name": "Ship", "Probe": {}, "children": {"Gun": {"Probe": {}}}})", shelf);
    runFrame();
    // Under an inactive parent not even the create hook runs.
    EXPECT_THAT(takeCalls(), IsEmpty());

    ship->setParent({});
    // A parent gets both its hooks before its child gets any. Start waits for the next frame, and
    // runs once although two frames pass.
    EXPECT_THAT(takeCalls(), ElementsAre("Ship.create", "Ship.enable", "Gun.create", "Gun.enable"));
    runFrames(2);
    EXPECT_THAT(takeCalls(), ElementsAre("Ship.start", "Gun.start"));

    // Leaving and returning within one frame is not smoothed over: both probes are disabled and
    // enabled again, but neither created nor started a second time.
    ship->setParent(shelf);
    ship->setParent({});
    runFrame();
    EXPECT_THAT(takeCalls(), ElementsAre("Ship.disable", "Gun.disable", "Ship.enable", "Gun.enable"));
}

TEST_F(SceneTest, NodeDestroyedFromItsOwnHandlerLivesToTheEndOfTheFrame) {
    const auto probe = makeProbe("Ship");
    const Handle<Marker> marker = probe;
    const Handle<Node> node = probe->node();
    probe->eachFrame = [&] {
        // The node stays usable until the frame ends, and the second request must not lead to a
        // second round of hooks.
        node->destroy();
        node->destroy();
        // Replaces the whole list, which drops the entries for create, enable and start.
        calls = {node->name() + " goes on"};
    };
    runFrame();
    EXPECT_THAT(takeCalls(), ElementsAre("Ship goes on", "Ship.disable", "Ship.destroy"));

    // The freed slots are used again, and the old handles must not see their new owners.
    makeProbe("Next");
    EXPECT_FALSE(node || probe || marker);
    // A dead handle throws when it is followed, rather than reaching the node that now has its
    // slot.
    EXPECT_THROW(node->name(), std::runtime_error);
}

TEST_F(SceneTest, ADestroyHookCannotWakeTheDyingButCanRescueAChild) {
    const auto first = makeProbe("First"), second = makeProbe("Second");
    const auto child = makeProbe("Child", second->node());
    // Runs while Second is being destroyed at the end of the frame, when First is already
    // condemned and Child would go down with its parent.
    second->lastWill = [&] {
        first->node().setActive(true);
        first->setEnabled(true);
        child->node().setParent({});
    };
    first->node().destroy();
    second->node().destroy();
    runFrame();
    // The one create and one enable date from makeProbe; a second would mean that the dying node
    // had been woken.
    EXPECT_EQ(std::ranges::count(calls, "First.create"), 1);
    EXPECT_EQ(std::ranges::count(calls, "First.enable"), 1);
    EXPECT_EQ(std::ranges::count(calls, "Child.destroy"), 0);
    EXPECT_TRUE(child->isLive());
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook) {
    makeProbe("Faulty")->eachFrame = [] { fail("broken"); };
    int updates = 0;
    makeProbe("Sound")->eachFrame = [&] { ++updates; };
    runFrames(2);
    // The faulty hook throws in both frames, and the other probe still gets its update in each.
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Faulty"), HasSubstr("broken")));
}

TEST_F(SceneTest, CloneRemapsReferencesInsideAndKeepsThoseOutside) {
    const auto outside = makeProbe("Outside");
    const auto original =
        spawnJson(
            R"({"Probe": {"partner": "Gun", "others": ["Gun"], "fired": {"call": "Add", "target": "Gun"}},
                                       "children": {"Gun": {"Probe": {}}}})")
            ->get<Probe>();
    // A target outside the cloned tree, which the copy must share and not duplicate.
    original->others.push_back(outside);
    original->number = 7;
    original->fired.add([](int) { ADD_FAILURE() << "a listener added by code was cloned"; });

    const auto copy = original->node().clone()->get<Probe>();
    const auto gun = copy->node().child(0)->get<Probe>();
    // The signal's target was remapped along with the other references, so the 5 goes to the
    // copy's gun and leaves the original's at 0.
    copy->fired(5);
    EXPECT_EQ(copy->number, 7);
    EXPECT_TRUE(copy->partner == &gun->node());
    EXPECT_TRUE(copy->others == (std::vector{gun, outside}));
    EXPECT_EQ(gun->number, 5);
    EXPECT_EQ(original->partner->get<Probe>()->number, 0);
}

TEST_F(SceneTest, SearchesFindInterfacesInTreeOrder) {
    const auto first = makeProbe("First"), second = makeProbe("Second"),
               inner = makeProbe("Inner", first->node());
    first->number = 1;
    inner->number = 2;
    second->number = 3;
    const auto marks = [](Inactive inactive) {
        std::vector<int> found;
        for (const auto& marker : Scene::findAll<Marker>(inactive)) found.push_back(marker->mark());
        return found;
    };
    // Tree order is parent before child and sibling after sibling, so Inner comes before Second
    // although it was made last.
    EXPECT_THAT(marks(Inactive::Skip), ElementsAre(1, 2, 3));
    // Second moves ahead of First among the roots, and the order found follows the tree and not
    // the age of the nodes.
    second->node().setSiblingIndex(0);
    inner->node().setActive(false);
    EXPECT_THAT(marks(Inactive::Skip), ElementsAre(3, 1));
    EXPECT_THAT(marks(Inactive::Include), ElementsAre(3, 1, 2));
    EXPECT_EQ(first->node().getAllInChildren<Marker>().size(), 1u);

    EXPECT_TRUE(Scene::send("Second", "Add", 4));
    // 3 from above plus the 4 sent.
    EXPECT_EQ(second->number, 7);
    // The wrong type and the inactive receiver each cost one logged error and do not throw.
    Scene::send("Second", "Add", "four");
    Scene::send("Inner", "Add", 4);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("expected a value of type int"), HasSubstr("Inner")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    const auto parent = spawnJson(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const auto node = spawnJson(R"({"position": [0, 0, 1]})");
    node->setParent(parent);
    EXPECT_LT(distance(node->position(), Vec3(0, 0, 1)), 1e-4f);
    EXPECT_LT(distance(node->forward(), axis::forward), 1e-4f);
    // The parent's scale of 2 has to be divided out exactly here, as no tolerance is given.
    EXPECT_EQ(node->worldScale(), Vec3(1));

    const auto other = spawnJson(R"({"position": [0, 0, 1]})");
    other->setParent(parent, Keep::Local);
    // Keeping the local pose, (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0)
    // and moved by 10.
    EXPECT_LT(distance(other->position(), Vec3(12, 0, 0)), 1e-4f);
    // The new parent is a child of the node itself, which would close a ring.
    EXPECT_THROW(parent->setParent(other), std::runtime_error);
}

TEST_F(SceneTest, ReloadReplacesTheSceneAtTheEndOfTheFrame) {
    writeAsset("Scenes/Small.json", R"({"children": {"Root": {"Probe": {}}}})");
    // The path is found although its case differs from the file's, and the scene is there at once;
    // only the reload waits for the frame's end.
    Scene::load("scenes/small");
    const auto before = Scene::findNode("Root");
    Node::create("Extra");
    Scene::reload();
    EXPECT_TRUE(before);
    runFrame();
    EXPECT_FALSE(before);
    EXPECT_TRUE(Scene::findNode("Root"));
    // The node added by hand has gone too.
    EXPECT_EQ(Scene::nodeCount(), 1);
}

TEST_F(SceneTest, TemplatesExtendNestAndTakeParameters) {
    writeAsset("T/Gun.json", R"({"params": {"power": 1}, "Probe": {"number": "$power"}})");
    writeAsset("T/Hull.json", R"({"params": {"power": 2, "gun": "Gun"}, "tag": "Ship", "Probe": {"number": 9},
        "children": {"partner": {"extends": "T/${gun}", "with": {"power": "$power"}}, "Flag": {}, "Mast": {}}})");
    // The power of 30 passes through two templates: it replaces the hull's 2, which is handed on
    // in place of the gun's 1. A null removes an inherited child, an existing name changes one,
    // and "#2" adds a second child of the same name.
    const auto ship =
        spawnJson(R"({"extends": "T/Hull", "with": {"power": 30}, "Probe": {"others": ["@T/Gun"]},
        "children": {"Flag": null, "Mast": {"active": false}, "Mast#2": {}}})");
    const auto probe = ship->get<Probe>();
    EXPECT_EQ(ship->tag(), "Ship");
    // Giving the probe another field leaves the number it inherits in place.
    EXPECT_EQ(probe->number, 9);
    // No JSON sets this field; it is filled by the child that bears its name.
    EXPECT_EQ(probe->partner->get<Probe>()->number, 30);
    // "@" refers to the template itself and not to a copy of it.
    EXPECT_TRUE(probe->others.at(0)->node().isTemplate());
    ASSERT_EQ(ship->childCount(), 3);
    EXPECT_FALSE(ship->child(1)->active());
    EXPECT_EQ(ship->child(2)->name(), "Mast");
}

TEST_F(SceneTest, AFaultyTemplateNamesItsFileAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Probe": )", "malformed JSON"},
        {R"([1])", "JSON object"},
        {R"({"Prob": {}})", "Prob: there is no class"},
        {R"({"children": {"Gun": {"Probe": {"size": 1}}}})", "Gun.Probe: Probe has no field \"size\""},
        {R"({"Probe": {"number": "many"}})", "Probe.number: expected a whole number"},
        {R"({"Probe": {"partner": "Nobody"}})", "Probe.partner: there is no node"},
        {R"({"Probe": {"fired": "Probe.Missing"}})", "Probe.fired: no component has the method"},
        {R"({"Probe": {"number": "$amount"}})", "no parameter \"amount\""},
        {R"({"children": {"Again": {"extends": "T/Faulty"}}})",
         "Again.extends: \"T/Faulty\" extends or nests itself"},
        {R"({"extends": "../../secret"})", "leaves the assets folder"},
        {R"({"colour": 1})", "colour: a node has no such key"},
    };
    for (const auto& [json, complaint] : cases) {
        // Every case uses the same path, so what was loaded from it last time is let go before the
        // file is rewritten.
        Assets::releaseUnused();
        writeAsset("T/Faulty.json", json);
        EXPECT_THAT([] { spawn("T/Faulty"); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                   HasSubstr("T/Faulty.json"), HasSubstr(complaint))))
            << json;
    }
    // A spawn that fails halfway leaves no nodes behind.
    EXPECT_EQ(Scene::nodeCount(), 0);
}

// Each routine belongs to a probe, and the tests compare the frames at which it got further.
class RoutineTest : public SceneTest {
protected:
    Handle<Probe> owner = makeProbe("Owner");
    std::vector<int> frames;

    void noteFrame() { frames.push_back(static_cast<int>(Time::frame())); }
    Routine waitAndNote(Wait wait) {
        co_await wait;
        noteFrame();
    }
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsOnTheRightClock) {
    owner->run([this]() -> Routine {
        noteFrame();
        co_await waitAndNote(nextFrame());
        co_await waitAndNote(waitSeconds(0.1f));
        Time::setScale(0);
        co_await waitAndNote(nextFrame());
        co_await waitAndNote(waitRealSeconds(0.5f));
        co_await waitAndNote(waitSeconds(0.01f));
    });
    runFrames(100);
    // At 60 frames a second, 0.1 seconds are 6 frames, from 1 to 7. With time stopped, the next
    // frame still comes at 8, and half a real second takes 30 more, to 38. The last wait counts
    // game time and so does not end.
    EXPECT_THAT(frames, ElementsAre(0, 1, 7, 8, 38));
}

TEST_F(RoutineTest, MayStopItselfFromANestedRoutine) {
    // A coroutine made by a lambda reads its captures from the lambda object, so this one is named
    // and lives until the frames have run.
    const auto inner = [this]() -> Routine {
        co_await nextFrame();
        const std::string local(100, 'x');
        owner->stopAllRoutines();
        // Stopping does not tear down the code that asked for it: the local string must still be
        // whole here, and the routine ends at its next wait.
        frames.push_back(static_cast<int>(local.size()));
        co_await waitAndNote(nextFrame());
    };
    const RoutineId routine = owner->run([&]() -> Routine {
        co_await inner();
        noteFrame();
    });
    owner->run(waitAndNote(waitSeconds(0.05f)));
    runFrames(10);
    // Neither the outer routine nor the second one, due at frame 3, gets to note its frame.
    EXPECT_THAT(frames, ElementsAre(100));
    EXPECT_FALSE(owner->isRunning(routine));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    owner->run(waitAndNote(nextFrame()));
    owner->callAfter(0.05f, [this] { noteFrame(); });
    // Cancelled before it is due, so frame 6 must not appear.
    owner->cancelCall(owner->callAfter(0.1f, [this] { noteFrame(); }));
    owner->callAfter(1, [this] { noteFrame(); });
    owner->node().setActive(false);
    runFrames(30);
    // Half a second has passed, so the call due after one second is still pending and goes with
    // its node. The only entry left is the first call, 0.05 seconds or 3 frames in.
    owner->node().destroy();
    runFrames(60);
    EXPECT_THAT(frames, ElementsAre(3));
}

TEST_F(RoutineTest, ANestedExceptionEndsTheWholeRoutineAndIsLogged) {
    const auto inner = []() -> Routine {
        co_await nextFrame();
        fail("inner fault");
    };
    owner->run([&]() -> Routine {
        // The exception passes through this wait and ends the outer routine too, and it is logged
        // only once.
        co_await inner();
        noteFrame();
    });
    runFrames(3);
    EXPECT_THAT(frames, IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("inner fault")));
}

TEST_F(RoutineTest, FiftyFixedStepsASecondAtEitherFrameRateAndNoneInAPause) {
    int steps = 0;
    owner->run([&]() -> Routine {
        // Counts after each wait has ended, so a step still being waited for is not included.
        for (;; ++steps) co_await nextFixedStep();
    });
    runFrames(60);
    Time::setTargetFrameRate(30);
    runFrames(30);
    Time::setScale(0);
    runFrames(30);
    // One second at 60 frames and one at 30 give 50 steps each. The paused second adds nothing to
    // the steps or to game time, but real time moves on to 3.
    EXPECT_EQ(steps, 100);
    EXPECT_FLOAT_EQ(Time::now(), 2);
    EXPECT_FLOAT_EQ(Time::real(), 3);
}

}  // namespace
}  // namespace starwake
