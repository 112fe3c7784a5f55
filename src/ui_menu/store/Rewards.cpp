/*
 * Puts items into the player's data, saves, and then broadcasts what was given, so that listeners
 * show the pop-up and refresh. Callers that react to a particular item put the incoming message
 * through `announces`.
 */
#include "ui_menu/store/Rewards.h"

#include "data/player/PlayerData.h"
#include "framework/events/EventBus.h"

namespace starwake::Rewards {

void show(ItemID item, int count) {
    broadcast({.name = Evts::MsgStr_ItemGeted, .dataObj_0 = item, .dataObj_1 = count});
}

void give(ItemID item, int count) {
    PlayerData::curr->AddItem(item, count);
    PlayerData::curr->Save();
    show(item, count);
}

// One save covers the whole list, and an empty list still saves and broadcasts. The lines are
// boxed as `ItemVo`, the type that `announces` unboxes, so the two must change together.
void give(const std::vector<ItemVo>& lines, std::function<void()> onPopUpClosed) {
    for (const ItemVo& line : lines) PlayerData::curr->AddItem(line.id, line.count);
    PlayerData::curr->Save();
    broadcast({.name = Evts::MsgStr_ItemGetedArray,
               .action = std::move(onPopUpClosed),
               .dataObjs = std::vector<Boxed>(lines.begin(), lines.end())});
}

bool announces(const RvmMsg& msg, ItemID item) {
    if (msg.name == Evts::MsgStr_ItemGeted) return msg.dataObj_0.as<ItemID>() == item;
    return msg.name == Evts::MsgStr_ItemGetedArray &&
           std::ranges::any_of(msg.dataObjs,
                               [item](const Boxed& line) { return line.as<ItemVo>().id == item; });
}

void offerForAdvert(std::string reason, std::function<void()> reward) {
    broadcastGlobal(
        {.name = Evts::Show_R_AD_Start, .dataStr = std::move(reason), .action = std::move(reward)});
}

std::string amountText(int count) {
    return formatText("+{0}", count);
}

}  // namespace starwake::Rewards
