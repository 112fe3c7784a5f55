#pragma once

#include <benchmark/benchmark.h>

#include "support/EngineTest.h"

namespace starwake {

/// A fresh engine on the real assets for as long as it lives.
class BenchEngine : public EngineTest {
public:
    using EngineTest::runFrames;
    using EngineTest::runSeconds;
    using EngineTest::spawnJson;
    using EngineTest::writeAsset;

private:
    void TestBody() override {}
};

/// The median time in milliseconds of one step of 1,000 ships and 500 bullets in a bare Bullet collision
/// world, measured once in a run. Figures that depend on the machine are set against it.
double bareBulletMilliseconds();

/// Times each iteration of `work` and answers the median in milliseconds.
double medianMilliseconds(benchmark::State& state, const std::function<void()>& work);

/// Draws the game as it stands in each iteration, and labels the run with the figures and their targets.
void measureDrawing(benchmark::State& state, const std::string& subject);

/// Software drawing runs on several threads, so the CPU column counts them all.
inline void asDrawing(benchmark::internal::Benchmark* run) {
    run->Iterations(30)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace starwake
