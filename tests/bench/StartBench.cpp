#include <chrono>

#include "Bench.h"
#include "app/Launch.h"
#include "driver/T_FsmMgr.h"
#include "engine/render/Window.h"
#include "platform/local/LocalHost.h"

namespace starwake {
namespace {

constexpr float longestStart = 1.5f;  // seconds
constexpr int mostFrames = 600;

/// From the content check that refuses damaged content to the title screen. Only the loading screen's first
/// frame and the title screen's are drawn, as on a machine that is behind. Run it alone to include the
/// opening of the window.
void StartToTitleScreen(benchmark::State& state) {
    BenchEngine engine;
    application().host = std::make_shared<LocalHost>(application().dataFolder);
    double checking = 0;  // seconds
    const double work = medianMilliseconds(state, [&checking] {
        const auto before = std::chrono::steady_clock::now();
        refuseDamagedContent();
        checking = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        startGame();
        for (const FsmEnumStatus screen : {FsmEnumStatus::Load, FsmEnumStatus::Login}) {
            while (T_FsmMgr::instance->GetCurrStatus() != screen) {
                if (Time::frame() > mostFrames) fail("the game does not reach {0}", screen);
                BenchEngine::runFrames(1);
            }
            Window::offscreen().draw();
        }
    });
    // A start after one that passed finds the same content and skips the check.
    std::filesystem::create_directories(application().dataFolder);
    refuseDamagedContent();
    const auto before = std::chrono::steady_clock::now();
    refuseDamagedContent();
    const double checkingAgain =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    state.SetLabel(
        formatText("{0:F2} s of frames and {1:F2} s of work, {2:F2} s of it the content check, which takes "
                   "{3:F2} s on a start after one that passed (target: under {4} s)",
                   Time::real(), work / 1000, checking, checkingAgain, longestStart));
}
BENCHMARK(StartToTitleScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace starwake
