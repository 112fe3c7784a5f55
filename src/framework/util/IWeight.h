#pragma once

#include <vector>

#include "engine/system/Log.h"
#include "engine/system/Random.h"

namespace starwake {

/// The base of the entries of a lottery.
struct IWeight {
    int weight = 100;

    /// A copy of one entry, each with a chance in proportion to its weight. Throws when none has any.
    template <std::derived_from<IWeight> T>
    static T GetRandomWeightedItem(const std::vector<T>& itemList) {
        int total = 0;
        for (const IWeight& item : itemList) total += item.weight;
        const int drawn = Random::range(0, total);
        int sum = 0;
        for (const T& item : itemList) {
            sum += item.weight;
            if (drawn < sum) return item;
        }
        fail("无法获得物品,randomWeight={0},cumulativeWeight={1}", drawn, sum);
    }
};

}  // namespace starwake
