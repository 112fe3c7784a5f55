/*
 * Gives the rest of the game one shared bag that forwards counts and additions to the player's
 * data. `Init` must hand over the player first, since `player()` fails without one.
 */
#include "stage/drops/ItemDomain.h"

#include "data/player/PlayerData.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {
// Assigning a fresh domain drops the shared hold on the player, so `Init` is needed again
// afterwards.
const FrameHook forgetting(FramePhase::Reset, 260, [] { ItemDomain::GetInstance() = {}; });
}

int ItemUtil::GetItemLv(ItemID item) {
    switch (item) {
        case ItemID::Diamond:
        case ItemID::TimeD: return 3;
        case ItemID::NoAd:
        case ItemID::AllShip: return 4;
        default: return 1;
    }
}

ItemDomain& ItemDomain::GetInstance() {
    static ItemDomain domain;
    return domain;
}

int ItemDomain::BagGetItemCount(ItemID item) const {
    return player().GetItemCount(item);
}

int ItemDomain::BagAddItem(ItemID item, int count) {
    return player().AddItem(item, count);
}

PlayerData& ItemDomain::player() const {
    if (!player_) fail("The bag has no player yet");
    return *player_;
}

}  // namespace starwake
