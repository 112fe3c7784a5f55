#include "data/player/SaveBounds.h"

#include <algorithm>
#include <cmath>

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveCheck.h"

namespace starwake::SaveBounds {
namespace {

bool isUpgrade(int item) {
    const auto upgrade = [item](const auto& items) {
        return std::ranges::count(items, static_cast<ItemID>(item)) > 0;
    };
    return upgrade(FleetUtils::FleetSpeedItem) || upgrade(FleetUtils::FleetHpItem) ||
           upgrade(FleetUtils::FleetExpItem);
}

}  // namespace

/// The three upgrades of a fleet share one price, which rises with each level of any of them, and each
/// purchase draws one of the three at even odds. All the gold that a save may hold buys a fleet so many
/// levels from none; one upgrade's share of an even draw of them stays within a third of them and six
/// standard deviations. The limit matters for play: a fleet whose speed alone is far above it outruns its
/// escorts and the enemy.
int mostUpgrades() {
    UpdateFeet prices = MainCfg::instance ? MainCfg::instance->updateFeet : UpdateFeet();
    // Free upgrades would tell nothing: the default prices stand in for them.
    if (prices.goldCost <= 0 && prices.goldCostK <= 0) prices = UpdateFeet();
    const double base = std::max(prices.goldCost, 0);
    const double step = std::max(prices.goldCostK, 0);
    // n levels cost n * base + step * n * (n - 1) / 2 gold.
    const double gold = mostOfAnItem;
    double levels = gold / base;
    if (step > 0) {
        const double b = base - step / 2;
        levels = (-b + std::sqrt(b * b + 2 * step * gold)) / step;
    }
    levels = std::floor(std::min(levels, gold));
    const double share = levels / 3 + 6 * std::sqrt(levels * 2 / 9);
    return static_cast<int>(std::clamp(std::ceil(share), 1.0, std::max(levels, 1.0)));
}

int mostOfItem(int item) {
    return isUpgrade(item) ? mostUpgrades() : mostOfAnItem;
}

/// The strongest fleets, every upgrade at its bound, take little more than five times the flagship's life at
/// rank 0 in ten minutes, and six with a revival's ninety seconds more. A save at the bound still plays its
/// battles to their end.
int mostRank() {
    return mostBattleRank(MainCfg::instance ? MainCfg::instance->battleCfg.warEmeny.bossHpK
                                            : WarCfgEmenyBattle().bossHpK);
}

}  // namespace starwake::SaveBounds
