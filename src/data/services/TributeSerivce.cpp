/*
 * Draws the day's tributes, keeps them in a settings section of their own and pays them into the
 * player's record. A draw picks an item, takes its level from the ship table and stores the board
 * with the day; opening a tribute takes it off the board and grants it. The ship table should be
 * loaded before a draw, as a ship that is not found counts as level 1. Drawing, opening and
 * counting ships need a current player.
 */
#include "data/services/TributeSerivce.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "framework/events/EventBus.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

const SaveLoadManager saveLoadManager("TributeSerivce");
constexpr std::string_view tributesKey = "mTributeHad";
constexpr std::string_view drawDayKey = "ReflushRanTributeTime";

constexpr std::array bigShips{ItemID::Item_BattleShip_B_3, ItemID::Item_BattleShip_B_4,
                              ItemID::Item_BattleShip_B_5, ItemID::Item_BattleShip_B_6,
                              ItemID::Item_BattleShip_B_7};
constexpr int unlockOffset = 100;  // from a big ship's item to the item that unlocks it
constexpr int mostBigShipsInTribute = 2;
constexpr std::array levelNames{CodeKeys::CodeKey_41, CodeKeys::CodeKey_42, CodeKeys::CodeKey_43,
                                CodeKeys::CodeKey_44};

const BattleCfg& settings() {
    return MainCfg::instance->battleCfg;
}

/// One of the big ships that the player has unlocked, at random.
std::optional<ItemID> GetFsShipWhatPlayerUnLocked() {
    std::vector<ItemID> unlocked;
    for (const ItemID ship : bigShips) {
        // A ship with item number n is unlocked by holding at least one of item n + 100.
        if (PlayerData::curr->GetItemCount(static_cast<int>(ship) + unlockOffset) > 0)
            unlocked.push_back(ship);
    }
    if (unlocked.empty()) return std::nullopt;
    // The upper bound of the range is exclusive, so the index stays inside the list. The list must
    // not be empty here, hence the return above.
    return unlocked[Random::range(0, static_cast<int>(unlocked.size()))];
}

ItemID RanItemType() {
    const int percent = Random::range(0, 100);
    const std::optional<ItemID> bigShip = GetFsShipWhatPlayerUnLocked();
    // The percentage is 0 to 99, so a setting of 30 gives a big ship in 30 of 100 draws. A player
    // with no big ship unlocked gets a mother-ship whatever the number.
    return bigShip && percent < settings().mShipTributeLvRanK ? *bigShip : ItemID::Item_BattleShip_M;
}

int GetRanCountByItemID(ItemID item) {
    // The exclusive bound is 3, so one or two big ships are given.
    if (item != ItemID::Item_BattleShip_M) return Random::range(1, mostBigShipsInTribute + 1);
    return Random::range(settings().minTributeMShipGet, settings().maxTributeMShipGet);
}

std::string GetNameByLv(int lv) {
    // Levels count from 1 and the array from 0, so levels 1 to 4 use entries 0 to 3. A throw here
    // ends a draw before it is stored.
    if (lv < 1 || lv > static_cast<int>(levelNames.size())) fail("贡品系统没有定于此物品的数量");
    return localText(levelNames[lv - 1]);
}

/// The pop-up shows the full count, also when `max` cuts the grant short. A player who holds more than
/// `max` already keeps them: the cap stops a grant and never takes away.
void GetItem(ItemID id, int count, int max) {
    PlayerData& player = *PlayerData::curr;
    // With a cap of 10 and 8 held, a tribute of 5 grants 2. With 12 held the difference is -2, and
    // without the lower bound of 0 the grant would take ships away.
    const int room = std::max(0, max - player.GetItemCount(id));
    const int grant = max <= 0 ? 0 : std::min(count, room);
    broadcast({.name = Evts::MsgStr_ItemGeted, .dataObj_0 = id, .dataObj_1 = count});
    player.AddItem(id, grant);
    player.Save();
}

}  // namespace

// The board is stored under these names, so changing one breaks the reading of boards already
// stored.
void TributeVo::describe(Schema<TributeVo>& s) {
    s.field("Id", &TributeVo::Id);
    s.field("Name", &TributeVo::Name);
    s.field("lv", &TributeVo::lv);
    s.field("ItemID", &TributeVo::ItemID);
    s.field("ItemCount", &TributeVo::ItemCount);
}

void TributeSerivce::LoadShipInfoCfg(std::string_view cfg) {
    mShipWeaponInfo = BattleShipService(cfg);
}

const std::vector<TributeVo>& TributeSerivce::ReflushRanTribute(int count) {
    // The old board goes first, opened or not. A count of 0 stores an empty board, and the day
    // still counts as drawn.
    mTributeHad.clear();
    for (int i = 0; i < count; ++i) {
        const ItemID item = RanItemType();
        const BattleShipWeaponInfo* info = mShipWeaponInfo.GetShipInfo(item);
        const int lv = info ? info->lv : 1;
        mTributeHad.push_back({Random::guid(), GetNameByLv(lv), lv, item, GetRanCountByItemID(item)});
    }
    SaveTributes();
    return mTributeHad;
}

void TributeSerivce::LoadTributes() {
    const std::string stored = saveLoadManager.LoadData(tributesKey);
    // With nothing stored, the held list stays as it is.
    if (!stored.empty()) mTributeHad = fromJson<std::vector<TributeVo>>(stored);
}

void TributeSerivce::SaveTributes() const {
    saveLoadManager.SaveData(tributesKey, toJson(mTributeHad));
    saveLoadManager.SaveData(drawDayKey, DateTime::today().format(PlayerData::dayPattern));
    // After the board, so that a write that fails between them costs no day's draw.
    if (PlayerData::curr) {
        PlayerData::curr->rememberPaidDay(std::string(drawnDaysName), DateTime::now());
        PlayerData::curr->Save();
    }
}

bool TributeSerivce::IsReflushTributeToday() const {
    // A board drawn on a later day than today stays, with what was opened of it, until the next real day.
    std::optional<DateTime> drawn = DateTime::tryParse(saveLoadManager.LoadData(drawDayKey));
    bool moved = false;
    const bool today = PlayerData::curr ? PlayerData::curr->paidToday(std::string(drawnDaysName), drawn,
                                                                      DateTime::now(), &moved)
                                        : Utils::TakenToday(drawn, DateTime::today(), &moved);
    // The query writes to the store only when the helper has moved the day. The day is read
    // without a check, so the helper may report a move only when there is one.
    if (moved) saveLoadManager.SaveData(drawDayKey, drawn->format(PlayerData::dayPattern));
    return today;
}

void TributeSerivce::OpenTribute(std::string id) {
    const auto tribute = std::ranges::find(mTributeHad, id, &TributeVo::Id);
    if (tribute == mTributeHad.end()) fail("No tribute with the id {0} is on offer", id);
    // Copied because erasing destroys the element that the iterator points to, and the grant still
    // needs its values.
    const TributeVo opened = *tribute;
    mTributeHad.erase(tribute);
    // Left for the flush of the player's save in GetItem, so removal and payment are stored
    // together. SaveTributes would flush before the payment and also stamp the board with today.
    saveLoadManager.saveWithNext(tributesKey, toJson(mTributeHad));
    GetItem(opened.ItemID, opened.ItemCount, settings().MaxBattleMShipCount);
}

std::int64_t TributeSerivce::GetNextReflushTime() const {
    const DateTime now = DateTime::now();
    // Counts from now to the start of tomorrow: at 22:30:00 the answer is 5400.
    return static_cast<std::int64_t>(now.date().plusDays(1).secondsSince(now));
}

int TributeSerivce::GetMShipCount() const {
    return PlayerData::curr->GetItemCount(ItemID::Item_BattleShip_M);
}

int TributeSerivce::GetBShipCount(OrderedMap<ItemID, int>* bCountDetail) const {
    int total = 0;
    for (const ItemID ship : bigShips) {
        const int count = PlayerData::curr->GetItemCount(ship);
        // Kinds that the player does not hold are entered too, with 0.
        if (bCountDetail) bCountDetail->add(ship, count);
        // A sum beyond the range of int stays at the limit and does not wrap round.
        total = addSaturating(total, count);
    }
    return total;
}

}  // namespace starwake
