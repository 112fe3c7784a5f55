#include "Bench.h"
#include "framework/fsm/WarTimer.h"
#include "playtest/Playtest.h"
#include "support/MissionTest.h"

namespace starwake {
namespace {

/// A ten-minute battle that neither side can end early, so that every wave comes and the field stays full.
class BenchBattle : public MissionTest {
public:
    BenchBattle() {
        EventBus::onBroadcast.clear();
        settings().maxFleetSize = 200;
        BattleCfg& tuning = MainCfg::instance->battleCfg;
        tuning.warEmeny.bossHpK = 1000;
        tuning.warPlayer.bShipHps["G2-B-7"] = 100'000'000;
        playtest::runLine("enter battle 600 1000 G2-B-7");
        send({Evts::MsgStr_MShipCountUpOn});
    }

    /// Answers the most ships that were on the field at any whole half minute.
    static int play(float untilWarTime) {
        int most = 0;
        while (WarTimer::now() < untilWarTime) {
            playtest::runLine(formatText("pilot {0}", std::min(30.0f, untilWarTime - WarTimer::now())));
            most = std::max(most, shipsOnField());
        }
        return most;
    }

    static int shipsOnField() {
        const LiveShipTable& live = UnitRegiterMgr::instance->LiveShip;
        return live[Force::ForcePlayer].Count() + live[Force::ForceComputer].Count();
    }

private:
    void TestBody() override {}
};

void PlayCrowdedBattleUndrawn(benchmark::State& state) {
    constexpr float seconds = 598;
    BenchBattle game;
    int ships = 0;
    const double time = medianMilliseconds(state, [&] { ships = game.play(seconds); });
    state.SetLabel(formatText("up to {0} ships, {1:F0} times real time (target: at least 20)", ships,
                              seconds * 1000 / time));
}
BENCHMARK(PlayCrowdedBattleUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

void DrawCrowdedBattle(benchmark::State& state) {
    BenchBattle game;
    game.play(285);
    measureDrawing(state, formatText("{0} ships", game.shipsOnField()));
}
BENCHMARK(DrawCrowdedBattle)->Apply(asDrawing);

}  // namespace
}  // namespace starwake
