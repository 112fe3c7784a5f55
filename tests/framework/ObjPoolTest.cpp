/*
 * Exercises a pool of scene objects from prefill to destruction, with a probe component that
 * writes down the pool's hook calls in order. The fixture loads two small assets through a Loader,
 * so a test starts with idle objects and borrows them by name. Tests compare handles to see which
 * object came back and read the hook log to see what was done to it.
 */
#include "framework/pool/ObjPool.h"

#include "framework/fsm/Loader.h"
#include "framework/fsm/WarTimer.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PooledProbe : public IPoolable {
public:
    std::string hooks;
    bool failsOnReturn = false;

    void InitedByPool() override { hooks += "made "; }
    void ResetPoolObj() override { hooks += "taken "; }
    void Ready2ReturnObj() override {
        // Throws before the note is added, so a failed return leaves no trace in hooks.
        if (failsOnReturn) fail("stuck");
        hooks += "returned ";
    }
};

REGISTER_COMPONENT(PooledProbe);

class ObjPoolTest : public FrameworkTest {
protected:
    ObjPoolTest() {
        writeAsset("Test/Rocket.json", R"({"PooledProbe": {}})");
        writeAsset("Test/Ship.json", R"({"PooledProbe": {}})");
        const Handle<Node> root = spawnJson(R"({
            "WarTimer": {}, "Loader": {},
            "ObjPool": {"cfg": [{"src": "@Test/Rocket", "count": 3}], "unitCfg": [{"src": "@Test/Ship", "count": 1}]},
            "children": {"poolContainer": {}}})");
        pool = root->get<ObjPool>();
        // The pool gets its loader before StartActions, and the frames let loading finish: 3
        // Rockets and 1 Ship make the 4 objects counted below.
        pool->Init(root->get<Loader>());
        root->get<Loader>()->StartActions();
        runFrames(4);
    }

    // With canNull set, a dry pool answers with an empty handle instead of making another object.
    Handle<PooledProbe> take(const std::string& name = "Rocket", bool canNull = false) {
        return pool->GetObj(name, {}, {1, 2, 3}, canNull).as<PooledProbe>();
    }

    Handle<ObjPool> pool;
};

TEST_F(ObjPoolTest, HandsOutTheLastReturnedFirstAndGrowsWhenDry) {
    EXPECT_EQ(pool->GetAllObjs().size(), 4u);
    const auto first = take(), second = take(), third = take();
    // A prefilled object is put away before InitedByPool runs, hence the leading "returned ".
    EXPECT_EQ(first->hooks, "returned made taken ");
    EXPECT_EQ(first->node().position(), Vec3(1, 2, 3));
    EXPECT_TRUE(first->isLive());
    EXPECT_FALSE(take("Rocket", true));

    pool->ReturnObj(second);
    pool->ReturnObj(third);
    EXPECT_FALSE(second->isLive());
    EXPECT_EQ(take(), third);
    EXPECT_EQ(take(), second);
    EXPECT_EQ(take()->uuid, 4);
}

TEST_F(ObjPoolTest, ASecondReturnDoesNothing) {
    const auto ship = take("Ship");
    pool->ReturnObj(ship);
    pool->ReturnObj(ship);
    EXPECT_EQ(ship->hooks, "returned made taken returned ");
    EXPECT_EQ(take("Ship"), ship);
    // Had the second return listed the ship twice, this take would hand out the same ship again.
    EXPECT_NE(take("Ship"), ship);
}

TEST_F(ObjPoolTest, ADelayedReturnFollowsWarTime) {
    const auto rocket = take();
    pool->ReturnObjLater(rocket, 2);
    EXPECT_ANY_THROW(pool->ReturnObjLater(rocket, 2));
    runSeconds(1.9f);
    Time::setScale(0);
    runSeconds(5);
    EXPECT_TRUE(rocket->isLive());
    Time::setScale(1);
    // 1.9 + 0.2 seconds of war time pass the delay of 2; the 5 seconds at scale 0 add nothing.
    runSeconds(0.2f);
    EXPECT_FALSE(rocket->isLive());
    // The rocket went back last, so take() yields it again; a delay still marked as pending would
    // throw here.
    EXPECT_NO_THROW(pool->ReturnObjLater(take(), 1));
}

TEST_F(ObjPoolTest, UnknownNamesAndLostObjects) {
    EXPECT_ANY_THROW(take(""));
    EXPECT_FALSE(take("Nothing"));
    const Handle<PooledProbe> stranger = Node::create("Stranger")->add<PooledProbe>();
    pool->ReturnObj(stranger);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Nothing"), HasSubstr("name=Stranger")));

    pool->GetAllObjs().front()->destroy();
    runFrames(1);
    EXPECT_FALSE(stranger);
    // This take meets the destroyed object and throws, but also drops it, so the next one
    // succeeds.
    EXPECT_ANY_THROW(take());
    EXPECT_TRUE(take());
}

TEST_F(ObjPoolTest, DestroyAllEndsIdleAndBusyObjects) {
    const auto busy = take();
    const Handle<Node> idle = pool->GetAllObjs().front();
    pool->ReturnObjLater(busy, 0);
    pool->DestroyAll();
    EXPECT_FALSE(busy->isLive());
    runFrames(2);
    EXPECT_FALSE(busy || idle || ObjPool::instance);
}

TEST_F(ObjPoolTest, AnObjectWhoseReturnHookFailsIsPutAwayAllTheSame) {
    const auto ship = take("Ship");
    ship->failsOnReturn = true;
    pool->ReturnObj(ship);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("stuck")));
    EXPECT_FALSE(ship->node().activeInTree());
    // canNull rules out a newly made ship: the failed one must really be on the idle list.
    EXPECT_EQ(take("Ship", true), ship);
}

}  // namespace
}  // namespace starwake
