#include "bench/Bench.h"
#include "support/ArmedWarTest.h"
#include "weapons/weapons/Strategy.h"

namespace starwake {
namespace {

constexpr int escortCap = UnitRegiterMgr::maxUnit;
constexpr int bulletCap = ContainerZD::maxZd;

/// Two fleets of real ships that hold formation and fire at each other with real weapons, keeping a given
/// number of bullets in flight. Nobody dies, so the load stays level.
class Fight : public ArmedWarTest {
public:
    Fight(int escorts, int bulletCount) : bulletCount_(bulletCount) {
        Time::setTargetFrameRate(50);  // one fixed step in each frame
        const auto player = addPlayer(addFleet("G2-M-A", escorts / 2, -500, 0));
        addWave(addFleet("G1-M-0", escorts / 2, 700, 180), player);
        for (int frame = 0; frame < 600; ++frame) step();
    }

    void step() {
        const int flying = bullets->node().childCount();
        // The rate of fire creeps to where it just replaces the bullets that end.
        const auto missing = static_cast<float>(bulletCount_ - flying);
        shotsPerFrame_ += missing / 2000;
        for (shotsDue_ += std::max(0.0f, shotsPerFrame_ + missing / 20); shotsDue_ >= 1; --shotsDue_) {
            GunShipCtrl& ship = *ships_[Random::range(0, static_cast<int>(ships_.size()))];
            ship.strategy->Execute(
                StrategyID::Strategy10, "", {}, {}, ship.force, [](BaseWeapon&, ZdCtrl&) {}, -1);
        }
        runFrame();
        ++frames;
        bulletFrames += flying;
        hits += heard.count(Evts::MsgStr_UnitHit);
        heard.messages.clear();
    }

    int frames = 0, bulletFrames = 0, hits = 0;

private:
    void TestBody() override {}

    ShipList addFleet(const std::string& name, int count, float z, float yaw) {
        ShipList fleet;
        for (int i = 0; i < count; ++i) {
            const Vec3 place{Random::range(-1400.0f, 1400.0f), 0, z + Random::range(-300.0f, 300.0f)};
            const Handle<GunShipCtrl> ship = addDummy(name, place, yaw);
            fleet.push_back(ship);
            ships_.push_back(ship);
        }
        return fleet;
    }

    int bulletCount_;
    float shotsPerFrame_ = 0, shotsDue_ = 0;
    ShipList ships_;
};

double quarterMilliseconds = 0;

/// The argument is the share of the caps, in quarters.
void FightFrame(benchmark::State& state) {
    const int quarters = static_cast<int>(state.range(0));
    Fight fight(escortCap * quarters / 4, bulletCap * quarters / 4);
    fight.frames = fight.bulletFrames = fight.hits = 0;
    const double time = medianMilliseconds(state, [&] { fight.step(); });
    std::string label = formatText("{0:F2} ms with {1} bullets and {2} hits a frame", time,
                                   fight.bulletFrames / fight.frames, fight.hits / fight.frames);
    if (quarters == 1) {
        quarterMilliseconds = time;
    } else {
        label +=
            formatText("; {0:F2} times bare Bullet (target: at most 2.5)", time / bareBulletMilliseconds());
        if (quarterMilliseconds > 0) {
            label += formatText(", {0:F2} times a quarter (target: at most 5)", time / quarterMilliseconds);
        }
    }
    state.SetLabel(label);
}
BENCHMARK(FightFrame)->Arg(1)->Arg(4)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace starwake
