#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"
#include "framework/util/IWeight.h"

namespace starwake {

/// What a pick-up gives. Messages carry it by value.
struct DropInfo : IWeight {
    DropType type = DropType::HpFull;
    int count = 100;
    ItemID itemId = ItemID::NO;  // of an `Item` row
    std::vector<ShipType> shipType{ShipType::S};
    std::string icon;
    std::string desc;

    DropInfo() = default;
    DropInfo(ItemID item, int amount) : type(DropType::Item), count(amount), itemId(item) {}
    explicit DropInfo(int experience) : type(DropType::Exp), count(experience) {}
    explicit DropInfo(DropType kind, int amount = 5) : type(kind), count(amount) {}

    static void describe(Schema<DropInfo>& s);
};

/// The rows that a dead ship of each type draws from.
using DropTable = OrderedMap<ShipType, std::vector<DropInfo>>;

/// The drop table of a war, read from the `DropObj` text.
class InStageDropObjDomain {
public:
    DropTable dropInfoPool;

    explicit InStageDropObjDomain(std::string_view json);
    DropTable GetWeightList() const { return dropInfoPool; }
};

NAMED_ENUM(InStageItemType, Exp = 0, SkillSelector = 1);

/// Counts of things that exist only within a war.
class InStageItemDomain {
public:
    OrderedMap<InStageItemType, int> items;

    /// A count never falls below 0.
    void AddItem(InStageItemType type, int amount) {
        items[type] = std::max(0, items.valueOr(type) + amount);
    }
};

}  // namespace starwake
