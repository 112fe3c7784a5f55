#pragma once

#include <string>

#include "framework/Enums.h"

namespace starwake {

template <class T>
class Schema;

/// One line of a reward.
struct ItemVo {
    ItemID id = ItemID::NO;
    int count = 0;
    float k = 0;  // the factor per unit that upgrade panels apply to the count; rewards use 1
    std::string name;

    ItemVo() = default;
    ItemVo(ItemID id, int count, float k = 1) : id(id), count(count), k(k) {}

    static void describe(Schema<ItemVo>& s);
};

}  // namespace starwake
