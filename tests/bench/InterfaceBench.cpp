/*
 * Measures a screen of 300 widgets in two ways: drawn offscreen, and as a logic frame without
 * drawing. Both benchmarks build the same screen in a fresh engine before the clock starts.
 */
#include "Bench.h"
#include "engine/render/Window.h"
#include "engine/ui/Ui.h"

namespace starwake {
namespace {

constexpr int widgetCount = 300;

/// A screen full of the kit's widgets, in a grid that is laid out in every frame.
void fillScreen(BenchEngine& engine) {
    const Handle<Node> screen =
        engine.spawnJson(R"({"extends": "UI/Kit/Screen", "GridLayout": {"cell": [128, 54]}})");
    constexpr std::string_view kinds[] = {"PriceButton", "Bar", "Counter", "Amount", "Card", "Icon"};
    // The kinds take turns, so each of the six appears 50 times. The number makes each text
    // different; a widget without a Text is left as it is.
    for (int i = 0; i < widgetCount; ++i) {
        const Handle<Node> widget = spawn(formatText("UI/Kit/{0}", kinds[i % std::size(kinds)]), screen);
        if (const Handle<Text> text = widget->getInChildren<Text>()) text->text = formatText("{0}星", i);
    }
    engine.runFrames(1);
}

void InterfaceDrawn(benchmark::State& state) {
    BenchEngine engine;
    fillScreen(engine);
    // This first draw is not timed. Each timed draw overwrites its cost, so the label shows the
    // figures of the last one.
    FrameCost cost = Window::offscreen().draw();
    const double time = medianMilliseconds(state, [&] { cost = Window::offscreen().draw(); });
    state.SetLabel(formatText("{0} widgets: {1} draw calls (target: at most 30), {2} triangles, {3:F2} ms",
                              widgetCount, cost.drawCalls, cost.triangles, time));
}
BENCHMARK(InterfaceDrawn)->Iterations(60)->Unit(benchmark::kMillisecond);

void InterfaceUndrawn(benchmark::State& state) {
    BenchEngine engine;
    fillScreen(engine);
    const double time = medianMilliseconds(state, runFrame);
    state.SetLabel(formatText("a logic frame with {0} widgets: {1:F3} ms", widgetCount, time));
}
BENCHMARK(InterfaceUndrawn)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace starwake
