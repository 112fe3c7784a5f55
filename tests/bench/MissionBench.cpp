#include <chrono>

#include "Bench.h"
#include "engine/render/Display.h"
#include "playtest/Playtest.h"
#include "support/MissionTest.h"

namespace starwake {
namespace {

constexpr float longestLoad = 3;   // seconds
constexpr float slowestPace = 20;  // times real time

/// The real game with its real drops, for a player who leaves the firing to the fleet.
class BenchMission : public MissionTest {
public:
    using MissionTest::startMission;

    BenchMission() {
        EventBus::onBroadcast.clear();
        GameConfig::curr->DropObj = Assets::text("Cfg/DropObj").value();
        player().ctrlMode = 0;
        player().skillOnStageStart = {"G2.jiguangjuji.0"};
    }

    void fillField() {
        player().AddItem(ItemID::Item_ShipA_HP, 2000);
        player().skillOnStageStart = {"G2.jiguangjuji.0", "G2.daodan.0", "G2.wurenji.0", "G2.reborn.0"};
        settings().warEmeny.maxEmeny = 400;
        startMission(12);
        skipToWave(stage->GetBossWaveIdx() - 1);
        skipToWave(stage->GetBossWaveIdx() + 1);
        playtest::runLine("pilot 18");
    }

private:
    void TestBody() override {}
};

float secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

/// Loading takes its frames at 60 a second, or its work if that is longer; their sum is the worst case.
void LoadMission(benchmark::State& state) {
    BenchMission game;
    for (auto _ : state) {
        const float before = Time::real();
        const float work = secondsOf([&] { game.startMission(static_cast<int>(state.range(0))); });
        const float frames = Time::real() - before;
        state.SetLabel(formatText("{0:F2} s of frames and {1:F2} s of work (target: under {2} s)", frames,
                                  work, longestLoad));
    }
}
BENCHMARK(LoadMission)->Arg(1)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

void PlayMissionUndrawn(benchmark::State& state) {
    BenchMission game;
    game.startMission();
    for (auto _ : state) {
        const float before = Time::real();
        const float work = secondsOf([] { playtest::runLine("pilot 300"); });
        state.SetLabel(formatText("{0:F0} times real time (target: at least {1})",
                                  (Time::real() - before) / work, slowestPace));
    }
}
BENCHMARK(PlayMissionUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The argument is whether the bloom is on.
void DrawCrowdedMission(benchmark::State& state) {
    BenchMission game;
    game.fillField();
    Display::bloom = state.range(0) != 0;
    measureDrawing(state, formatText("{0} enemies{1}", UnitRegiterMgr::instance->liveShipCount1,
                                     Display::bloom ? ", with bloom" : ""));
}
BENCHMARK(DrawCrowdedMission)->Arg(0)->Arg(1)->Apply(asDrawing);

void DrawMainMenu(benchmark::State& state) {
    BenchMission game;
    playtest::runLine("wait 2");
    measureDrawing(state, "the missions page");
}
BENCHMARK(DrawMainMenu)->Apply(asDrawing);

}  // namespace
}  // namespace starwake
