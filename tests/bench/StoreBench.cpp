#include "Bench.h"
#include "data/player/PlayerData.h"
#include "engine/system/Settings.h"
#include "framework/events/EventBus.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

/// The host lists every open order of the save as paid at once, as after a long time offline. Each run
/// holds as many open orders as its argument; the time per order should be about the same for every size.
void RestorePaidOrders(benchmark::State& state) {
    BenchEngine engine;
    application().host = std::make_shared<ScriptedHost>();
    Node::create("EventBus")->add<EventBus>();
    engine.spawnJson(R"({"name": "Platform", "IAPMgr": {}})");
    Settings::open(application().dataFolder / "settings.db");
    const auto orders = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        PlayerData::curr.reset();
        Settings::removeAll();
        PlayerData::Load("bench", 0, 0, 0);
        std::vector<PayOrderVo> paid;
        for (int i = 0; i < orders; ++i) {
            PayOrderRecordVo order("diamonds", PayOrderState::Ing);
            order.AddItem(ItemID::Diamond, 60);
            const std::string id = PlayerData::curr->AddPayOrder(order);
            paid.push_back({.iap_item_id = "diamonds",
                            .id = formatText("store-{0}", i),
                            .rvmOrderId = id,
                            .token = "token"});
        }
        PlayerData::curr->Save();
        const std::string list = toJson(paid);
        state.ResumeTiming();

        Scene::send("Platform", "OnQueryOrderPayedlist_AndroidFunc", list);

        state.PauseTiming();
        if (PlayerData::curr->GetItemCount(ItemID::Diamond) != 60 * orders) fail("the restore missed orders");
        state.ResumeTiming();
    }
    state.SetComplexityN(orders);
    PlayerData::curr.reset();
    Settings::close();
}
BENCHMARK(RestorePaidOrders)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(5)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace starwake
