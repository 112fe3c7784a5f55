#pragma once

#include "data/ItemVo.h"
#include "framework/events/RvmMsg.h"

// How the menu's panels hand things out. Nothing here needs a panel, because the host may confirm an advert
// or a payment when the menu is long gone.
namespace starwake::Rewards {

/// Asks for the pop-up that shows one item.
void show(ItemID item, int count);
/// These add to the player's items, save once and ask for the pop-up.
void give(ItemID item, int count);
void give(const std::vector<ItemVo>& lines, std::function<void()> onPopUpClosed = {});

/// Whether the message tells the player of having been given that item.
bool announces(const RvmMsg& msg, ItemID item);

/// Asks for a rewarded advert. `reward` runs whenever the host confirms it, so it must not rely on a panel.
void offerForAdvert(std::string reason, std::function<void()> reward);

/// An amount as the store writes it: "+500".
std::string amountText(int count);

}  // namespace starwake::Rewards
