#pragma once

#include <memory>
#include <string_view>

#include "framework/Enums.h"

namespace starwake {

class PlayerData;

namespace ItemUtil {
/// The rarity that picks the colour of an item's frame.
int GetItemLv(ItemID item);
}  // namespace ItemUtil

/// The player's bag, as one shared service.
class ItemDomain {
public:
    static ItemDomain& GetInstance();

    void Init(std::string_view itemText, std::shared_ptr<PlayerData> player) { player_ = std::move(player); }
    int BagGetItemCount(ItemID item) const;
    /// Answers the new count.
    int BagAddItem(ItemID item, int count);

private:
    PlayerData& player() const;

    std::shared_ptr<PlayerData> player_;
};

}  // namespace starwake
