#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "engine/math/Math.h"

namespace starwake {

/// The largest counts that a save may hold. The save's reader keeps every count within them, and play
/// stops at them, so that a save that only ever played never opens as repaired. Each is far beyond what a
/// player reaches, and small enough that a price worked out from one stays within an int; where several are
/// summed, the sum saturates.
namespace SaveBounds {

constexpr std::int64_t mostPlayTime = 100LL * 365 * 24 * 3600;  // seconds
constexpr std::int64_t mostKills = 100'000'000'000'000'000;
constexpr int mostTimes = 100'000'000;       // wars, adverts, slot items placed, gifts claimed
constexpr int mostOfAnItem = 1'000'000'000;  // of a currency or any other item
constexpr int mostDay = 100'000;             // days after the first login
constexpr float mostSurvival = 1e9f;         // seconds, or damage per second

/// The most levels of one upgrade of a fleet, from the upgrade prices of the loaded configuration.
int mostUpgrades();
/// The most of an item that a player may hold: an upgrade's levels are bounded by `mostUpgrades`.
int mostOfItem(int item);
/// The highest battle rank, from the battle settings of the loaded configuration.
int mostRank();

}  // namespace SaveBounds

/// Adds to a count that stops at `most`. An addition that would pass it gives up to it; a count already
/// beyond it (none is, once a save has been read) is never lowered by adding. Taking away is not bounded
/// here.
template <std::integral T>
constexpr T addUpTo(T count, T amount, T most) {
    const T sum = addSaturating(count, amount);
    return amount > 0 && sum > most ? std::max(count, most) : sum;
}

/// A record that keeps the better of itself and `value`, where `value` stops at `most`.
constexpr float recordUpTo(float record, float value, float most) {
    return std::max(record, std::min(value, most));
}

}  // namespace starwake
