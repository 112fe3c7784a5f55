#include <chrono>
#include <thread>

#include "Bench.h"
#include "engine/render/Display.h"
#include "engine/render/SmoothEdgesRule.h"
#include "engine/render/Window.h"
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

/// The rule for smooth edges that frame budgets replaced: they went only once drawing alone usually took
/// longer than 30 ms, and came back under 13 ms.
class DrawingTimeRule {
public:
    bool afterFrame(double drawingSeconds) {
        constexpr double slow = 0.03, quick = 0.013, weight = 0.04;
        usual_ += (std::min(drawingSeconds, 2 * slow) - usual_) * weight;
        if (usual_ > slow) smooth_ = false;
        if (usual_ < quick) smooth_ = true;
        return smooth_;
    }

private:
    double usual_ = 0;
    bool smooth_ = true;
};

/// Plays the crowded mission for some seconds as the window does: logic frames at their target rate, as many
/// as it takes to catch up (six at most), and a drawing after them. The argument is the rule for smooth
/// edges: 0 the old one by drawing time, 1 the one by frame budget.
void ShowCrowdedMission(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr double playedSeconds = 10;
    constexpr int mostFramesToCatchUp = 6;
    BenchMission game;
    game.fillField();
    Window& window = Window::offscreen();
    const bool byBudget = state.range(0) != 0;
    const double budget = 1.0 / Time::targetFrameRate();
    for (auto _ : state) {
        SmoothEdgesRule budgetRule;
        DrawingTimeRule drawingRule;
        int shown = 0, smoothlyShown = 0;
        bool smooth = true;
        window.setSmoothEdges(smooth);
        const Clock::time_point start = Clock::now();
        Clock::time_point due = start;
        while (Seconds(Clock::now() - start).count() < playedSeconds) {
            std::this_thread::sleep_until(due);
            const Clock::time_point woke = Clock::now();
            int frames = 0;
            do {
                playtest::stepFrame();
                due += std::chrono::duration_cast<Clock::duration>(Seconds(budget));
            } while (due <= Clock::now() && ++frames < mostFramesToCatchUp);
            due = std::max(due, Clock::now());
            const Clock::time_point drawn = Clock::now();
            window.draw();
            const Clock::time_point done = Clock::now();
            ++shown;
            smoothlyShown += smooth ? 1 : 0;
            smooth = byBudget ? budgetRule.afterFrame(Seconds(done - woke).count(), budget)
                              : drawingRule.afterFrame(Seconds(done - drawn).count());
            window.setSmoothEdges(smooth);
        }
        const double elapsed = Seconds(Clock::now() - start).count();
        state.SetLabel(
            formatText("{0}: {1:F1} frames shown a second (target: {2}), {3}% of them with smooth edges",
                       byBudget ? "by frame budget" : "by drawing time", shown / elapsed,
                       Time::targetFrameRate(), 100 * smoothlyShown / std::max(shown, 1)));
    }
    window.setSmoothEdges(true);
}
BENCHMARK(ShowCrowdedMission)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

void DrawMainMenu(benchmark::State& state) {
    BenchMission game;
    playtest::runLine("wait 2");
    measureDrawing(state, "the missions page");
}
BENCHMARK(DrawMainMenu)->Apply(asDrawing);

}  // namespace
}  // namespace starwake
