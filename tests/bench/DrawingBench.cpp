#include <chrono>
#include <ctime>

#include "Bench.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Scenery.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"
#include "framework/events/EventBus.h"

namespace starwake {
namespace {

constexpr int mostDrawCalls = 60;

/// A war's sky and camera, 1,000 ships, 500 bullets and 20 blasts, over `reach` to each side of the middle.
void buildWar(Vec3 reach) {
    const Handle<Node> eye = Node::create("Eye");
    eye->setEuler({55, 0, 0});
    eye->setPosition(eye->forward() * -2900.0f);
    eye->add<Camera>();
    eye->add<SkyBox>()->setSky("SkyBox/Nebula_Skybox_01");
    Node::create("Bus")->add<EventBus>();  // the backdrop listens on it
    spawn("P/BG/Planet_01");

    const std::pair<const char*, int> cast[] = {
        {"Ships/G2-FS-A", 1},     {"Ships/G2-B-A", 6},        {"Ships/G2-M-A", 200},
        {"Ships/G2-Fighter", 40}, {"Ships/G1-S-0", 300},      {"Ships/G1-S-1", 200},
        {"Ships/G1-SS-0", 60},    {"Ships/G1-M-0", 60},       {"Ships/G1-S-Alien-0", 100},
        {"Ships/G1-M-Alien", 20}, {"Ships/G1-B-0", 6},        {"Ships/G1-B-1", 6},
        {"Ships/G1-Boss-0", 1},   {"Effects/Bolt", 280},      {"Effects/Rocket", 200},
        {"Effects/Missile", 20},  {"Effects/BlastSmall", 16}, {"Effects/BlastMedium", 4}};
    for (const auto& [look, count] : cast) {
        for (int i = 0; i < count; ++i) {
            const Handle<Node> node = spawn(std::string("Look/") + look);
            const float x = Random::range(-reach.x, reach.x), z = Random::range(-reach.z, reach.z);
            node->setPosition({x, 0, z});
            node->setEuler({0, Random::range(0.0f, 360.0f), 0});
        }
    }
}

void drawWar(benchmark::State& state, Vec3 reach) {
    BenchEngine engine;
    Display::resize(Display::defaultWidth, Display::defaultHeight);
    buildWar(reach);
    engine.runSeconds(0.2f);
    Window& window = Window::offscreen();
    const FrameCost cost = window.draw();  // also paints the sky, which happens only once
    const double time = medianMilliseconds(state, [&] { window.draw(); });
    state.SetLabel(formatText("{0} draw calls (target: at most {1}), {2} triangles, {3:F1} ms at 1280x720",
                              cost.drawCalls, mostDrawCalls, cost.triangles, time));
    if (cost.drawCalls > mostDrawCalls) state.SkipWithError("too many draw calls");
}

/// About a third is in view, as in a crowded war.
void DrawCrowdedWar(benchmark::State& state) {
    drawWar(state, {3200, 0, 2400});
}
BENCHMARK(DrawCrowdedWar)->Apply(asDrawing);

void DrawEverythingInView(benchmark::State& state) {
    drawWar(state, {1450, 0, 1050});
}
BENCHMARK(DrawEverythingInView)->Apply(asDrawing);

void UndrawnFrame(benchmark::State& state) {
    BenchEngine engine;
    buildWar({3200, 0, 2400});
    const double time = medianMilliseconds(state, runFrame);
    state.SetLabel(formatText("{0:F3} ms for the looks of 1,000 ships and 500 bullets", time));
}
BENCHMARK(UndrawnFrame)->Iterations(400)->Unit(benchmark::kMillisecond);

/// The cores that the window's loop keeps busy with a crowded war paused, in front and then behind another
/// window; behind it, the war rests.
void PausedWarAtRest(benchmark::State& state) {
    constexpr double seconds = 4;      // of each
    constexpr double mostShare = 0.1;  // of the cores busy in front
    BenchEngine engine;
    buildWar({1450, 0, 1050});
    Window& window = Window::offscreen();
    Time::setScale(0);
    const auto busyCores = [&](bool behind) {
        setWindowInBackground(behind);
        const std::clock_t cpu = std::clock();
        const auto wall = std::chrono::steady_clock::now();
        window.run(seconds);
        const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - wall;
        return double(std::clock() - cpu) / CLOCKS_PER_SEC / passed.count();
    };
    double front = 0, behind = 0;
    for (auto _ : state) {
        front = busyCores(false);
        behind = busyCores(true);
    }
    setWindowInBackground(false);
    Time::setScale(1);
    state.SetLabel(
        formatText("{0:F2} cores busy in front, {1:F2} behind another window: {2:F3} of it "
                   "(target: at most {3})",
                   front, behind, behind / front, mostShare));
}
BENCHMARK(PausedWarAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

void measureDrawing(benchmark::State& state, const std::string& subject) {
    constexpr int mostDrawCallsInPlay = 150;
    constexpr int smoothFrames = 10;
    Window& window = Window::offscreen();
    const FrameCost cost = window.draw();  // also paints what is seen for the first time
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < smoothFrames; ++frame) window.draw();
    const std::chrono::duration<double, std::milli> smooth = std::chrono::steady_clock::now() - start;

    // As the game draws on a machine that is too slow for smooth edges.
    window.setSmoothEdges(false);
    const double plain = medianMilliseconds(state, [&] { window.draw(); });
    window.setSmoothEdges(true);
    state.SetLabel(
        formatText("{0}: {1} draw calls (target: at most {2}), {3:F1} ms at 1280x720 (target: about 33), "
                   "{4:F1} ms with smooth edges",
                   subject, cost.drawCalls, mostDrawCallsInPlay, plain, smooth.count() / smoothFrames));
    if (cost.drawCalls > mostDrawCallsInPlay) state.SkipWithError("too many draw calls");
}

}  // namespace starwake
