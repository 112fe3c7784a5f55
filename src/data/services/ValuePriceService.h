#pragma once

#include <map>
#include <memory>

#include "framework/Enums.h"

namespace starwake {

/// The standard price of a paid action in each currency.
class ValuePriceService {
public:
    static inline std::shared_ptr<ValuePriceService> Instance;

    /// Makes a service with the standard prices the `Instance`.
    static void create() { Instance = std::make_shared<ValuePriceService>(); }

    /// Throws for an item without a price.
    int GetValueByItemID(ItemID item) const { return valueMap.at(item); }
    void SetValueK(ItemID item, int k) { valueMap[item] = k; }

private:
    std::map<ItemID, int> valueMap{{ItemID::Gold, 5000}, {ItemID::TimeD, 2}, {ItemID::Diamond, 230}};
};

}  // namespace starwake
