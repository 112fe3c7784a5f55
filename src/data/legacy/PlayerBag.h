#pragma once

#include "engine/Core.h"
#include "engine/system/DateTime.h"

// An earlier generation of the player's state, kept beside PlayerData. The skin picker reads its handbook.
namespace starwake {

NAMED_ENUM(ItemType, BG = 0, Skill = 1, ShipForce = 2, figtherSkin = 3, Gold = 4);
NAMED_ENUM(CoinType, ADKiller = 0, NeverAD = 1);

/// A collectable.
struct Item {
    std::string id;
    ItemType type = ItemType::Skill;
    std::string name;
    std::string desc;

    static void describe(Schema<Item>& s);
};

/// Items by id in their stored form: the two parallel lists "keys" and "values".
struct Serialization {
    std::vector<std::string> keys;
    std::vector<Item> values;

    Serialization() = default;
    explicit Serialization(const OrderedMap<std::string, Item>& target)
        : keys(target.keys()), values(target.values()) {}

    /// Pairs the lists up as far as the shorter goes; a repeated key throws.
    OrderedMap<std::string, Item> ToDictionary() const;

    static void describe(Schema<Serialization>& s);
};

struct CfgTo;

/// The player's collectables, and the handbook of all that exist.
class PlayerBag : public Component {
public:
    static inline Handle<PlayerBag> instance;

    OrderedMap<std::string, Item> handbook;
    OrderedMap<std::string, Item> bag;
    OrderedMap<std::string, Item> giftBag;
    std::vector<std::string> itemBingGoIdsSort;

    void Init(const CfgTo& cfg);
    void Load(const CfgTo& cfg);
    void LoadHandbook();
    /// Does not flush the settings store.
    void Save() const;

    Item AddItem(Item item);
    bool Has(const std::string& id) const { return bag.contains(id) || giftBag.contains(id); }
    std::vector<Item> NotHas() const;
    /// A missing item, the preferred ones first; nothing when the collection is complete.
    std::optional<Item> RanNotHasItem() const;
    const OrderedMap<std::string, Item>& GetHandBook() const { return handbook; }
};

/// Two coin counters in the settings store.
class PlayerWallet : public Component {
public:
    static inline Handle<PlayerWallet> instance;

    /// Despite its name, replaces the count.
    void AddCoin(CoinType type, int count);
    int GetCoinCount(CoinType type) const;
    bool IsNeverAD() const { return GetCoinCount(CoinType::NeverAD) > 0; }

    void onCreate() override { instance = this; }
};

/// A sign-in by calendar day that hands out the bag items of `CfgTo::curr`.
namespace DayGetItem {

void TrySign(DateTime date);
/// Calendar days from the last sign-in to `end`.
int GetDiffer(DateTime end);
int GetSignDay();
bool IsCanGetItem();
int GetSelectIndex();
/// Puts the first item that is due into the bag and answers it.
std::optional<Item> TryGetSignItem();

}  // namespace DayGetItem

}  // namespace starwake
