/*
 * Sets one step of the engine's physics against the same step in a bare Bullet collision world,
 * and times the cloning of 600 ships. Both worlds take their bodies from crowd() and their time
 * step from stepTime(), so their times and touch counts can be compared. The bare world runs once,
 * when its figures are first asked for, and the result is kept. The two functions at the end also
 * serve the other benchmarks.
 */
#include <btBulletCollisionCommon.h>

#include <chrono>

#include "bench/Bench.h"
#include "engine/physics/Physics.h"
#include "engine/scene/MoveJob.h"

namespace starwake {

namespace {

constexpr int shipCount = 1000, bulletCount = 500;
constexpr Vec3 shipSize{60, 60, 90};
constexpr float bulletRadius = 8;
constexpr int stepsToTurn = 50;  // the bodies fly back and forth, so that the crowd stays a crowd

struct Body {
    bool isShip;
    Vec3 position, direction;
    float speed;
};

// Seeding on each call gives both worlds the same bodies, ships first and then bullets.
std::vector<Body> crowd() {
    Random::seed(1);
    std::vector<Body> bodies;
    for (int i = 0; i < shipCount + bulletCount; ++i) {
        const bool isShip = i < shipCount;
        const Vec2 place = Random::insideUnitCircle() * 3000.0f,
                   heading = normalized(Random::insideUnitCircle());
        bodies.push_back(
            {isShip, {place.x, 0, place.y}, {heading.x, 0, heading.y}, isShip ? 150.0f : 1000.0f});
    }
    return bodies;
}

// Integer division picks the direction: steps 0 to 49 give 0 and fly forward, 50 to 99 give 1 and
// fly back. After 100 steps each body is at its start again, but for rounding.
float stepTime(int step) {
    return step / stepsToTurn % 2 ? -Time::fixedDelta : Time::fixedDelta;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. It needs at least one time; of an even number it answers the upper middle
// one, such as index 200 of 400.
double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// What the bare world measured: the median step and the touching pairs summed over all steps.
struct BareFigures {
    double milliseconds;
    long touches;
};

/// Counts the steps in which a bullet touches a ship, so that both worlds can be seen to do the same work.
class TouchCounter : public Component {
public:
    static inline long touches = 0;

private:
    // A pair adds one when it first touches and one for each further step in touch, which matches
    // how the bare world sums its manifolds.
    void onContactBegin(const Contact&) override { ++touches; }
    void onContactStay(const Contact&) override { ++touches; }
};
REGISTER_COMPONENT(TouchCounter);

BareFigures measureBareBullet() {
    constexpr int shipGroup = 1, bulletGroup = 2;
    std::vector<Body> bodies = crowd();
    // Bullet takes half extents, here 30, 30 and 45.
    btBoxShape box({shipSize.x / 2, shipSize.y / 2, shipSize.z / 2});
    btSphereShape sphere(bulletRadius);
    // Sized once and never grown, because the world keeps pointers to the elements.
    std::vector<btCollisionObject> objects(bodies.size());
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    // Declared last and so destroyed first, while the objects, dispatcher and broadphase it refers
    // to still exist.
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);

    const auto move = [&](std::size_t i, float seconds) {
        const Vec3 at = bodies[i].position += bodies[i].direction * bodies[i].speed * seconds;
        objects[i].getWorldTransform().setOrigin({at.x, at.y, at.z});
    };
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const bool isShip = bodies[i].isShip;
        objects[i].setCollisionShape(isShip ? static_cast<btCollisionShape*>(&box) : &sphere);
        objects[i].setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Zero seconds just writes the starting position into the transform. Shape and transform
        // must be set before the object is added, since adding works out its bounding box from
        // them.
        move(i, 0);
        // Each kind's mask is the other's group, so two ships or two bullets never form a pair.
        world.addCollisionObject(&objects[i], isShip ? shipGroup : bulletGroup,
                                 isShip ? bulletGroup : shipGroup);
    }
    std::vector<double> times;
    long touches = 0;
    for (int step = 0; step < 400; ++step) {
        times.push_back(millisecondsOf([&] {
            for (std::size_t i = 0; i < bodies.size(); ++i) move(i, stepTime(step));
            world.performDiscreteCollisionDetection();
        }));
        // Counted off the clock. A manifold may exist while only the bounding boxes overlap, so it
        // counts only if it holds contact points.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            touches += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    }
    return {median(times), touches};
}

// The first call runs all 400 steps and reseeds Random, so PhysicsStep asks for the figures after
// its timed loop.
const BareFigures& bareFigures() {
    static const BareFigures measured = measureBareBullet();
    return measured;
}

void PhysicsStep(benchmark::State& state) {
    BenchEngine engine;
    engine.writeAsset("Physics.json", R"({"layers": ["Ship", "Bullet"], "contacts": {"Ship": ["Bullet"]}})");
    Time::setTargetFrameRate(50);  // one fixed step in each frame
    std::vector<MoveSlot> slots;
    for (const Body& body : crowd()) {
        const Handle<Node> node = Node::create("Body");
        node->setPosition(body.position);
        node->setLayer(body.isShip ? 0 : 1);
        if (body.isShip) {
            node->add<BoxCollider>()->size = shipSize;
        } else {
            node->add<SphereCollider>()->radius = bulletRadius;
            // Ships get no counter, or each touch would count twice.
            node->add<TouchCounter>();
        }
        slots.push_back({node, body.direction, body.speed});
    }
    int step = 0;
    TouchCounter::touches = 0;
    const double time = medianMilliseconds(state, [&] {
        runMoveJob(slots, stepTime(step++));
        runFrame();
    });
    const double bare = bareBulletMilliseconds();
    // The engine also sweeps each move, so it may find a few touches more than the bare world.
    state.SetLabel(formatText(
        "{0:F2} ms, {1:F2} times bare Bullet's {2:F2} ms (target: at most 1.5 times); {3} touches, bare {4}",
        time, time / bare, bare, TouchCounter::touches, bareFigures().touches));
}
// As many iterations as the bare world has steps; with another number the touch totals could not
// be compared.
BENCHMARK(PhysicsStep)->Iterations(400)->Unit(benchmark::kMillisecond);

void Clone600(benchmark::State& state) {
    BenchEngine engine;
    std::string children;
    for (int i = 0; i < 9; ++i)
        children += formatText(R"({0}"Part{1}": {{"SphereCollider": {{}}}})", i ? "," : "", i);
    engine.writeAsset("Bench/Ship.json",
                      R"({"BoxCollider": {}, "RigidBody": {}, "children": {)" + children + "}}");
    const Handle<Node> ship = Assets::loadTemplate("Bench/Ship");
    for (auto _ : state) {
        const Handle<Node> fleet = Node::create("Fleet");
        // The manual time is wanted in seconds, hence the division. Removing the fleet below stays
        // off the clock.
        state.SetIterationTime(millisecondsOf([&] {
                                   for (int i = 0; i < 600; ++i) ship->clone(fleet);
                               }) /
                               1000);
        fleet->setActive(false);
        fleet->destroy();
        runFrame();
    }
    state.SetLabel("600 clones of ten nodes (target: under 10 ms)");
}
BENCHMARK(Clone600)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

double bareBulletMilliseconds() {
    return bareFigures().milliseconds;
}

// Runs the benchmark's own loop, so call it once per state, with the setup done before and the
// label set after.
double medianMilliseconds(benchmark::State& state, const std::function<void()>& work) {
    std::vector<double> times;
    for (auto _ : state) times.push_back(millisecondsOf(work));
    return median(times);
}

}  // namespace starwake
