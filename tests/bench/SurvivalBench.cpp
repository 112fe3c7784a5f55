#include <malloc.h>

#include <chrono>

#include "Bench.h"
#include "engine/system/Frame.h"
#include "framework/fsm/WarTimer.h"
#include "playtest/Playtest.h"
#include "support/MissionTest.h"

namespace starwake {
namespace {

constexpr float megabyte = 1 << 20;

/// The enemy ships in the war, added up over the frames of a stretch. A count at the end of a stretch says
/// little: each new wave clears every small ship at once.
struct EnemyCount {
    bool counting = false;
    double sum = 0;
    int frames = 0;

    double average() const { return frames == 0 ? 0 : sum / frames; }
};
EnemyCount enemies;

const FrameHook countingEnemies(FramePhase::Present, 50, [] {
    if (!enemies.counting || !UnitRegiterMgr::instance) return;
    enemies.sum += static_cast<double>(UnitRegiterMgr::instance->GetLiveShips(Force::ForceComputer).size());
    ++enemies.frames;
});

int liveFlagships() {
    return UnitRegiterMgr::instance->GetLiveShipsCount(Force::ForceComputer, ShipType::FS);
}

/// A war of survival with a flagship that cannot fall.
class BenchSurvival : public MissionTest {
public:
    BenchSurvival() {
        EventBus::onBroadcast.clear();
        GameConfig::curr->DropObj = Assets::text("Cfg/DropObj").value();
        player().ctrlMode = 0;
        settings().warPlayer.fsHp[0] = 100000000;
        startSurvival();
    }

private:
    void TestBody() override {}
};

/// The heap in use and the cost of a frame, undrawn, over each sixth of half an hour. The waves grow up to
/// the enemy limit, so the cost is level when it only follows the number of ships. Bosses that the pilot
/// calls and does not sink fly on, and stay in the war.
void SurviveHalfAnHour(benchmark::State& state) {
    BenchSurvival game;
    for (auto _ : state) {
        std::vector<std::string> stretches;
        for (int stretch = 0; stretch < 6; ++stretch) {
            const auto start = std::chrono::steady_clock::now();
            const float realBefore = Time::real();
            enemies = {.counting = true};
            playtest::runLine("pilot 300");
            enemies.counting = false;
            const std::chrono::duration<float, std::milli> work = std::chrono::steady_clock::now() - start;
            const float frames = (Time::real() - realBefore) * GameState::standardFrameRate;
            stretches.push_back(formatText(
                "at {0:F0} s: {1:F0} enemies on average, {2} flagships, {3:F2} ms a frame, {4:F0} MB",
                WarTimer::now(), enemies.average(), liveFlagships(), work.count() / frames,
                static_cast<float>(mallinfo2().uordblks) / megabyte));
        }
        state.SetLabel(join(stretches, "; "));
    }
}
BENCHMARK(SurviveHalfAnHour)->Iterations(1)->Unit(benchmark::kSecond);

void DrawCrowdedSurvival(benchmark::State& state) {
    BenchSurvival game;
    playtest::runLine("pilot 300");
    measureDrawing(state, formatText("{0} enemies", UnitRegiterMgr::instance->liveShipCount1));
}
BENCHMARK(DrawCrowdedSurvival)->Apply(asDrawing);

}  // namespace
}  // namespace starwake
