/*
 * Keeps the collected items, the coin counters and the sign-in days in the settings store.
 * `PlayerBag::Init` reads the saved bag, the gifts from the settings and the handbook, and then
 * publishes `instance`. The sign-in needs that instance and `CfgTo::curr`: it looks for the first
 * due item that the player lacks, takes it from the handbook and adds it to the bag, which saves
 * at once.
 */
#include "data/legacy/PlayerBag.h"

#include "data/legacy/CfgTo.h"
#include "data/player/PlayerData.h"
#include "engine/system/Settings.h"
#include "framework/localisation/LocalizationManager.h"

namespace starwake {
namespace {

constexpr std::string_view bagKey = "save";
constexpr std::string_view signDayKey = "SignDay";
constexpr std::string_view signTimeKey = "SignTime";

std::string coinKey(CoinType type) {
    return formatText("coin_{0}", type);
}

// `GetDiffer` parses this text back, so the pattern has to stay one that `DateTime::parse`
// understands.
void storeSignTime(DateTime time) {
    Settings::setText(signTimeKey, time.format(PlayerData::timePattern));
}

/// How many of the sign-in's items are due, or -1 for faulty settings.
int GetLength() {
    const CfgTo& cfg = *CfgTo::curr;
    if (!cfg.signInItems || !cfg.signGetItemDays || cfg.signInItems->size() != cfg.signGetItemDays->size()) {
        logError("DayGetItem: 获取签到配置出错");
        return -1;
    }
    // Capped by the list: with 7 items, sign-in day 3 makes 3 items due and day 9 makes 7.
    return std::min(DayGetItem::GetSignDay(), static_cast<int>(cfg.signInItems->size()));
}

std::optional<std::string> firstDueItem() {
    const int due = GetLength();
    // A length of -1 ends the loop before its first round, so faulty settings look like nothing
    // being due. Unclaimed items of earlier days come first: on day 3 with only the first item
    // owned, this answers the second.
    for (int day = 0; day < due; ++day) {
        const std::string& id = CfgTo::curr->signInItems->at(day);
        if (!PlayerBag::instance->Has(id)) return id;
    }
    return std::nullopt;
}

}  // namespace

void Item::describe(Schema<Item>& s) {
    s.field("id", &Item::id);
    s.field("type", &Item::type);
    s.field("name", &Item::name);
    s.field("desc", &Item::desc);
}

void Serialization::describe(Schema<Serialization>& s) {
    s.field("keys", &Serialization::keys);
    s.field("values", &Serialization::values);
}

OrderedMap<std::string, Item> Serialization::ToDictionary() const {
    OrderedMap<std::string, Item> target;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) target.add(keys[i], values[i]);
    return target;
}

REGISTER_COMPONENT(PlayerBag);

void PlayerBag::Init(const CfgTo& cfg) {
    Load(cfg);
    itemBingGoIdsSort = cfg.bingoIds;
    instance = this;
}

void PlayerBag::Load(const CfgTo& cfg) {
    bag = fromJson<Serialization>(Settings::getText(bagKey, "{}")).ToDictionary();
    giftBag = cfg.bag.ToDictionary();
    LoadHandbook();
}

void PlayerBag::LoadHandbook() {
    std::optional<std::string> text = Assets::text("Data/handbook");
    if (!text) fail("Data/handbook is missing");
    // Works on the raw text, so it has to run before the parse. Without a manager the text is used
    // as it is.
    if (LocalizationManager::Instance) text = LocalizationManager::Instance->LoadAndSetString(false, *text);
    handbook = fromJson<Serialization>(*text).ToDictionary();
}

void PlayerBag::Save() const {
    Settings::setText(bagKey, toJson(Serialization(bag)));
}

Item PlayerBag::AddItem(Item item) {
    // Only the bag is checked here, not the gifts. For an id already in it the stored item stays,
    // nothing is saved, and the caller still gets its own argument back.
    if (!bag.contains(item.id)) {
        bag.add(item.id, item);
        Save();
    }
    return item;
}

std::vector<Item> PlayerBag::NotHas() const {
    std::vector<Item> missing = handbook.values();
    std::erase_if(missing, [this](const Item& item) { return Has(item.id); });
    return missing;
}

std::optional<Item> PlayerBag::RanNotHasItem() const {
    const std::vector<Item> missing = NotHas();
    if (missing.empty()) return std::nullopt;
    // The list's order outranks the handbook's: with c before a in the list and a, b and c
    // missing, c is chosen. Chance decides only when no listed id is missing.
    for (const std::string& id : itemBingGoIdsSort) {
        const auto preferred = std::ranges::find(missing, id, &Item::id);
        if (preferred != missing.end()) return *preferred;
    }
    return missing[Random::range(0, static_cast<int>(missing.size()))];
}

REGISTER_COMPONENT(PlayerWallet);

void PlayerWallet::AddCoin(CoinType type, int count) {
    Settings::setInt(coinKey(type), count);
}

int PlayerWallet::GetCoinCount(CoinType type) const {
    return Settings::getInt(coinKey(type));
}

void DayGetItem::TrySign(DateTime date) {
    if (!Settings::has(signTimeKey)) {
        storeSignTime(date);
        Settings::setInt(signDayKey, 1);
        logInfo("DayGetItem: signed in on the first day");
    } else if (GetDiffer(date) <= 0) {
        logInfo("DayGetItem: already signed in today");
    } else {
        logInfo("DayGetItem: signed in; the last time was {0}", Settings::getText(signTimeKey));
        storeSignTime(DateTime::now());
        // Goes up by one however long the gap was: after five days away, day 3 becomes day 4.
        Settings::setInt(signDayKey, GetSignDay() + 1);
    }
}

int DayGetItem::GetDiffer(DateTime end) {
    // Asking for the difference can thus write the sign-in time. `TrySign` therefore tests for the
    // key before it calls this, or its first-day branch would not be reached.
    if (!Settings::has(signTimeKey)) storeSignTime(DateTime::now());
    // Compares dates without the time of day: from 23:50 to 00:10 the next day is 1.
    return static_cast<int>(end.date().daysSince(DateTime::parse(Settings::getText(signTimeKey)).date()));
}

int DayGetItem::GetSignDay() {
    return Settings::getInt(signDayKey, 1);
}

bool DayGetItem::IsCanGetItem() {
    return firstDueItem().has_value();
}

int DayGetItem::GetSelectIndex() {
    // A position counted from 0. On day 3 it is 2 while an item is due and 3, the next day's
    // place, once all are claimed, so it can lie past the end of the list.
    return IsCanGetItem() ? GetSignDay() - 1 : GetSignDay();
}

std::optional<Item> DayGetItem::TryGetSignItem() {
    const std::optional<std::string> id = firstDueItem();
    if (!id) return std::nullopt;
    // Each sign-in id needs an entry in the handbook, as the settings hold only ids.
    return PlayerBag::instance->AddItem(PlayerBag::instance->handbook.at(*id));
}

}  // namespace starwake
