/*
 * Turns the texts of the ship tables and the purchase catalogues into records and looks ships up
 * in them. The describe methods tie field names to members, and the constructors that take a text
 * parse it at once and keep the records in the order of the text. The ship tables go through
 * fromFile and are searched with firstWith, while products and packs go through readDistinct. The
 * purchase catalogue and the price service are shared through static pointers, which one reset
 * hook empties.
 */
#include <algorithm>
#include <set>

#include "data/services/IapService.h"
#include "data/services/ShipInfoServices.h"
#include "data/services/ValuePriceService.h"
#include "engine/assets/Schema.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake {
namespace {

// After this both pointers are null until their create functions run again. Code that holds its
// own shared pointer keeps the old object alive. Prices changed with SetValueK go with the old
// service, since a new one starts from the standard prices.
const FrameHook resetting(FramePhase::Reset, 210, [] {
    ValuePriceService::Instance.reset();
    IapService::instance.reset();
});

template <class Record, class Value, class Member>
const Record* firstWith(const std::vector<Record>& records, Member Record::*member, const Value& value) {
    // A linear search that compares one member, so the first of several matches wins. The result
    // points into the vector and is valid only until that list is changed or replaced.
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : &*found;
}

/// Reads a list of records, leaving out nulls and repeated ids.
template <class Record>
std::vector<Record> readDistinct(std::string_view text) {
    std::vector<Record> records;
    std::set<int> ids;
    for (auto& record : fromJson<std::vector<std::optional<Record>>>(text)) {
        // The set's insert answers false for an id seen before, so the earlier record stays and
        // the order is kept: ids 3, null, 5, 3 leave 3 and 5. The id is read before the record is
        // moved from.
        if (record && ids.insert(record->GetId()).second) records.push_back(std::move(*record));
    }
    return records;
}

/// Reads the table that a service is made from; a refusal names its file, which the parser does not know.
template <class T>
T fromFile(std::string_view file, std::string_view text) {
    try {
        return fromJson<T>(text);
    } catch (const std::exception& error) {
        // Throws a new error in place of the parser's, so no path leaves this function without a
        // table.
        fail("{0}: {1}", file, error.what());
    }
}

}  // namespace

void EmenyWeaponInfo::describe(Schema<EmenyWeaponInfo>& s) {
    s.field("count", &EmenyWeaponInfo::count);
    s.field("weaponName", &EmenyWeaponInfo::weaponName);
    s.field("cnName", &EmenyWeaponInfo::cnName);
    s.field("skillBaseId", &EmenyWeaponInfo::skillBaseId);
    s.field("skillResIcon", &EmenyWeaponInfo::skillResIcon);
}

void EmenyShipInfo::describe(Schema<EmenyShipInfo>& s) {
    s.field("shipName", &EmenyShipInfo::shipName);
    s.field("cnShipName", &EmenyShipInfo::cnShipName);
    s.field("desc", &EmenyShipInfo::desc);
    s.field("lv", &EmenyShipInfo::lv);
    s.field("weapons", &EmenyShipInfo::weapons);
    s.field("forceTxt", &EmenyShipInfo::forceTxt);
}

EmenyShipInfoService::EmenyShipInfoService(std::string_view cfg)
    : shipList(fromFile<std::vector<EmenyShipInfo>>("Cfg/EmenyInfo.json", cfg)) {}

// The name must match exactly, including its case.
const EmenyShipInfo* EmenyShipInfoService::GetShipInfo(std::string_view shipName) const {
    return firstWith(shipList, &EmenyShipInfo::shipName, shipName);
}

void WeaponInfo::describe(Schema<WeaponInfo>& s) {
    s.field("count", &WeaponInfo::count);
    s.field("weaponName", &WeaponInfo::weaponName);
    s.field("cnName", &WeaponInfo::cnName);
    s.field("aboutSkillName", &WeaponInfo::aboutSkillName);
    s.field("skillBaseId", &WeaponInfo::skillBaseId);
    s.field("skillResIcon", &WeaponInfo::skillResIcon);
}

void BattleShipWeaponInfo::describe(Schema<BattleShipWeaponInfo>& s) {
    s.field("shipName", &BattleShipWeaponInfo::shipName);
    s.field("cnShipName", &BattleShipWeaponInfo::cnShipName);
    s.field("itemid", &BattleShipWeaponInfo::itemid);
    s.field("lv", &BattleShipWeaponInfo::lv);
    s.field("isDefault", &BattleShipWeaponInfo::isDefault);
    s.field("weapons", &BattleShipWeaponInfo::weapons);
    s.field("descTxt", &BattleShipWeaponInfo::descTxt);
}

BattleShipService::BattleShipService(std::string_view cfg)
    : ships(fromFile<std::vector<BattleShipWeaponInfo>>("Cfg/BattleInfo.json", cfg)) {}

// Callers must expect null: the tribute draw asks for items that need not be in the table and then
// takes level 1.
const BattleShipWeaponInfo* BattleShipService::GetShipInfo(ItemID id) const {
    return firstWith(ships, &BattleShipWeaponInfo::itemid, id);
}

const BattleShipWeaponInfo* BattleShipService::GetShipInfo(std::string_view shipName) const {
    return firstWith(ships, &BattleShipWeaponInfo::shipName, shipName);
}

void IapVo::describe(Schema<IapVo>& s) {
    s.field("id", &IapVo::id);
    s.field("title", &IapVo::title);
    s.field("desc", &IapVo::desc);
    s.field("res_icon", &IapVo::res_icon);
    s.field("box_icon", &IapVo::box_icon);
    s.field("price", &IapVo::price);
    s.field("iap_item_id", &IapVo::iap_item_id);
    s.field("item_id", &IapVo::item_id);
    s.field("item_count", &IapVo::item_count);
    s.field("forever", &IapVo::forever);
    s.field("isShow", &IapVo::isShow);
}

void LiBaoItemVo::describe(Schema<LiBaoItemVo>& s) {
    s.field("item_id", &LiBaoItemVo::item_id);
    s.field("item_count", &LiBaoItemVo::item_count);
    s.field("res_icon", &LiBaoItemVo::res_icon);
}

void IapsVo::describe(Schema<IapsVo>& s) {
    s.field("id", &IapsVo::id);
    s.field("title", &IapsVo::title);
    s.field("desc", &IapsVo::desc);
    s.field("desc2", &IapsVo::desc2);
    s.field("res_icon", &IapsVo::res_icon);
    s.field("box_icon", &IapsVo::box_icon);
    s.field("price", &IapsVo::price);
    s.field("discount_price", &IapsVo::discount_price);
    s.field("iap_item_id", &IapsVo::iap_item_id);
    s.field("items", &IapsVo::items);
    s.field("flagItemId", &IapsVo::flagItemId);
}

// Ids are compared within each text only, so a product and a gift pack may share one.
IapService::IapService(std::string_view cfg, std::string_view cfg_lb)
    : datas(readDistinct<IapVo>(cfg)), datas_lb(readDistinct<IapsVo>(cfg_lb)) {}

std::shared_ptr<IapService> IapService::create(std::string_view cfg, std::string_view cfg_lb) {
    // The new catalogue is complete before it is assigned. If either text cannot be parsed, the
    // exception leaves the previous instance in place.
    instance = std::make_shared<IapService>(cfg, cfg_lb);
    return instance;
}

}  // namespace starwake
