#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ItemVo.h"

namespace starwake {

/// A kind of weapon on an enemy ship, as the enemy panel lists it.
struct EmenyWeaponInfo {
    int count = 0;
    std::string weaponName;
    std::string cnName;  // the name shown
    std::string skillBaseId;
    std::string skillResIcon;

    static void describe(Schema<EmenyWeaponInfo>& s);
};

/// An enemy ship, as the enemy panel describes it.
struct EmenyShipInfo {
    std::string shipName;
    std::string cnShipName;  // the name shown
    std::string desc;
    int lv = 0;
    std::vector<EmenyWeaponInfo> weapons;
    std::string forceTxt;

    static void describe(Schema<EmenyShipInfo>& s);
};

/// The descriptions of the enemy's ships, from the `EmenyInfo` text.
class EmenyShipInfoService {
public:
    std::vector<EmenyShipInfo> shipList;

    explicit EmenyShipInfoService(std::string_view cfg);

    /// Null when there is none.
    const EmenyShipInfo* GetShipInfo(std::string_view shipName) const;
    std::vector<EmenyShipInfo> GetAllShipInfo() const { return shipList; }
};

/// A kind of weapon on one of the player's big ships.
struct WeaponInfo {
    int count = 0;
    std::string weaponName;
    std::string cnName;  // the name shown
    std::string aboutSkillName;
    std::string skillBaseId;
    std::string skillResIcon;

    static void describe(Schema<WeaponInfo>& s);
};

/// A big ship that the player can take into a battle.
struct BattleShipWeaponInfo {
    std::string shipName;
    std::string cnShipName;  // the name shown
    ItemID itemid = ItemID::NO;
    int lv = 0;              // 1 to 4
    bool isDefault = false;  // available without holding its item
    std::vector<WeaponInfo> weapons;
    std::string descTxt;

    static void describe(Schema<BattleShipWeaponInfo>& s);
};

/// The big ships of battle mode, from the `BattleInfo` text.
class BattleShipService {
public:
    std::vector<BattleShipWeaponInfo> ships;

    BattleShipService() = default;
    explicit BattleShipService(std::string_view cfg);

    /// Null when there is none.
    const BattleShipWeaponInfo* GetShipInfo(ItemID id) const;
    const BattleShipWeaponInfo* GetShipInfo(std::string_view shipName) const;
};

}  // namespace starwake
