/*
 * Places colliders and bodies in a small world, runs frames or asks queries, and compares the
 * results with distances worked out by hand. Contacts and overlaps reach a recording component on
 * the same node as the collider, in the order they are told. Layer rules come from a settings
 * asset written by the fixture before the test body starts. Queries are asked without a frame in
 * between, so they must see changes at once.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records contacts and overlaps as text, so that one comparison checks their kind, partner, order
// and number. With spentByContact set, the first contact switches the node off, as a shot that is
// used up would be.
class Feeler : public Component {
public:
    std::vector<std::string> felt;
    Vec3 lastPoint;
    bool spentByContact = false;

private:
    void onContactBegin(const Contact& contact) override {
        felt.push_back("hit " + contact.otherNode().name());
        lastPoint = contact.point;
        if (spentByContact) node().setActive(false);
    }
    void onOverlapBegin(Collider& other) override { felt.push_back("enter " + other.node().name()); }
    void onOverlapEnd(Collider& other) override { felt.push_back("leave " + other.node().name()); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // Ship and Shot are the one pair listed as touching, so two shots at the same place ignore
        // each other.
        writeAsset("Physics.json",
                   R"({"layers": ["Default", "Ship", "Shot"], "contacts": {"Ship": ["Shot"]}})");
    }

    template <class Shape>
    static Handle<Shape> place(const char* name, const char* layer, Vec3 position, Vec3 scale = Vec3(1)) {
        const auto node = Node::create(name);
        node->setLayer(Layers::index(layer));
        node->setPosition(position);
        node->setLocalScale(scale);
        // The shape is added last, so it starts out with its layer, place and size already set.
        return node->add<Shape>();
    }
    static void step() { runFrames(2); }
};

TEST_F(PhysicsTest, AFastSmallShotHitsTheNearerOfTwoThinWalls) {
    // The far wall is created first, so order of creation cannot give the right answer by luck.
    place<BoxCollider>("Far", "Ship", {0, 0, 1090}, {100, 100, 0.1f});
    place<BoxCollider>("Near", "Ship", {0, 0, 1050}, {100, 100, 0.1f});
    for (const Handle<Collider> shot : {Handle<Collider>(place<SphereCollider>("Ball", "Shot", {})),
                                        Handle<Collider>(place<BoxCollider>("Cube", "Shot", {})),
                                        Handle<Collider>(place<CapsuleCollider>("Pill", "Shot", {}))}) {
        const auto feeler = shot->node().add<Feeler>();
        feeler->spentByContact = true;
        for (int frame = 0; frame < 20; ++frame) {
            runFrame();
            // Steps of 200 take the shot from z = 1000 to 1200, over both walls at once, and each
            // is only 0.1 thick. Checking end positions alone would miss them; the path between
            // must be swept, and the wall at 1050 must win over the one at 1090.
            shot->node().translate({0, 0, 200});
        }
        EXPECT_THAT(feeler->felt, ElementsAre("hit Near")) << shot->node().name();
        EXPECT_NEAR(feeler->lastPoint.z, 1050, 0.2f);
    }
}

TEST_F(PhysicsTest, AChildTriggerFollowsLayersAndChangesOfSize) {
    const auto parent = Node::create("Parent");
    const auto parentFeeler = parent->add<Feeler>();
    const auto area = place<SphereCollider>("Area", "Shot", {});
    area->isTrigger = true;
    area->node().setParent(parent);
    const auto feeler = area->node().add<Feeler>();
    place<BoxCollider>("Ship", "Ship", {50, 0, 0}, Vec3(10));
    place<BoxCollider>("OtherShot", "Shot", {});
    step();
    EXPECT_THAT(feeler->felt, IsEmpty());
    // The ship is 10 wide at x = 50, so its near face is at 45. A radius of 46 reaches it, and
    // moving the parent by -5 draws the reach back to 41. The second step() shows that a lasting
    // overlap is not told again.
    area->radius = 46;
    step();
    step();
    parent->setPosition({-5, 0, 0});
    step();
    EXPECT_THAT(feeler->felt, ElementsAre("enter Ship", "leave Ship"));
    // The trigger's events stay on its own node and do not climb to the parent.
    EXPECT_THAT(parentFeeler->felt, IsEmpty());
}

TEST_F(PhysicsTest, EachOverlapIsToldOnceWhateverItsSizeAndPlace) {
    const auto field = place<SphereCollider>("Field", "Shot", {-50, 0, 70});
    // The field spans x from -9050 to 8950. Rim lies just inside that edge, and Vast, which starts
    // at x = 5000, is overlapped although its centre is far outside. Beyond starts past the reach
    // of 9070 in z, and Lost is further still.
    field->radius = 9000;
    field->isTrigger = true;
    const auto feeler = field->node().add<Feeler>();
    place<BoxCollider>("Wide", "Ship", {0, 0, 0}, {700, 10, 700});
    place<BoxCollider>("Rim", "Ship", {-9000, 0, 70}, Vec3(10));
    place<BoxCollider>("Vast", "Ship", {20000, 0, 0}, Vec3(30000));
    place<BoxCollider>("Beyond", "Ship", {0, 0, 16384}, Vec3(10));
    place<BoxCollider>("Lost", "Ship", {1e20f, 0, 0}, Vec3(10));
    step();
    EXPECT_THAT(feeler->felt, ElementsAre("enter Wide", "enter Rim", "enter Vast"));
}

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceAndAnswerNearestFirst) {
    const auto far = place<BoxCollider>("Far", "Ship", {0, 0, 300}, Vec3(20));
    const auto near = place<SphereCollider>("Near", "Ship", {500, 0, 100}, Vec3(20));
    // This box stands in the way of the ray but is not in the mask, so it must not be hit.
    place<BoxCollider>("Shot", "Shot", {0, 0, 50});
    const LayerMask ships = Layers::mask({"Ship"});
    // The box is 20 deep around z = 300, so its face is at 290, and a ray of 280 falls short.
    EXPECT_NEAR(Physics::castRay({}, 1000, ships)->distance, 290, 0.05f);
    EXPECT_FALSE(Physics::castRay({}, 280, ships));

    near->node().setPosition({25, 0, 100});
    // The sphere has radius 10 and now spans x from 15 to 35, so a ray along x = 0 still passes
    // it.
    EXPECT_TRUE(Physics::castRay({}, 1000, ships)->collider == far);
    const auto boxHits = Physics::castBox({}, Vec3(30), {}, 1000, ships);
    ASSERT_EQ(boxHits.size(), 2u);
    // The cast box reaches 30 ahead of its centre, so the faces at 90 and 290 are met after 60 and
    // 260.
    EXPECT_NEAR(boxHits[0].distance, 60, 0.05f);
    EXPECT_NEAR(boxHits[1].distance, 260, 0.05f);
    // A radius of 14 stops one short of the sphere's edge at 15, leaving the far box as the single
    // hit.
    EXPECT_EQ(Physics::castCapsule({0, -5, 0}, {0, 5, 0}, 14, axis::forward, 1000, ships).size(), 1u);

    std::array<Handle<Collider>, 1> buffer;
    // Both colliders are in range but the buffer has room for one, so the count is 1 and the
    // nearest is kept.
    EXPECT_EQ(Physics::overlapSphere({}, 400, buffer, ships), 1);
    EXPECT_TRUE(buffer[0] == near);
    near->setEnabled(false);
    EXPECT_THAT(Physics::overlapSphere({}, 289, ships), IsEmpty());
}

TEST_F(PhysicsTest, RigidBodiesAnswerEachKindOfForce) {
    // Speeds after a push of 100 on a mass of 4. Impulse divides by mass (25) and VelocityChange
    // does not (100); Force and Acceleration also act over a 0.02 s step, giving 0.5 and 2.
    const std::pair<ForceKind, float> speeds[] = {{ForceKind::Force, 0.5f},
                                                  {ForceKind::Acceleration, 2},
                                                  {ForceKind::Impulse, 25},
                                                  {ForceKind::VelocityChange, 100}};
    for (const auto& [kind, speed] : speeds) {
        const auto body = Node::create("Body")->add<RigidBody>();
        body->mass = 4;
        body->frozenPosition.y = 1;
        // The push also has a y part, which the frozen axis must swallow, and it acts ahead of the
        // centre, so it turns the body too.
        body->addForceAt({100, 100, 0}, {0, 0, 1}, kind);
        runFrames(6);
        EXPECT_NEAR(body->node().position().x, speed * 0.1f, 1e-4f) << enumName(kind);
        EXPECT_EQ(body->node().position().y, 0);
        EXPECT_GT(body->node().forward().x, 0) << "a push at the nose turns it that way";
    }
}

}  // namespace
}  // namespace starwake
