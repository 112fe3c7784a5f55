#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"
#include "weapons/skills/SkillInfo.h"
#include "weapons/weapons/WeaponFire.h"

namespace starwake {

class WeaponControl;

/// The keys under which ships list their mounts. By convention the number is that of the weapon's class.
namespace StrategyID {
inline const std::string Strategy10 = "Strategy10";  // cannon
inline const std::string Strategy11 = "Strategy11";
inline const std::string Strategy12 = "Strategy12";  // laser
inline const std::string Strategy13 = "Strategy13";  // shield
inline const std::string Strategy21 = "Strategy21";  // missiles
inline const std::string Strategy22 = "Strategy22";  // piercing rain
inline const std::string Strategy23 = "Strategy23";  // main gun
inline const std::string Strategy24 = "Strategy24";  // nuke
inline const std::string Strategy25 = "Strategy25";  // drones
inline const std::string Strategy31 = "Strategy31";  // meteor
inline const std::string Strategy32 = "Strategy32";  // black hole
inline const std::string Strategy33 = "Strategy33";  // water drop
inline const std::string Strategy50 = "Strategy50";
inline const std::string Strategy51 = "Strategy51";
}  // namespace StrategyID

struct StrategyItem {
    Handle<WeaponControl> control;
    float delayTime = 0;  // seconds that the mount waits after it is armed

    static void describe(Schema<StrategyItem>& s);
};

/// The mounts that one key fires.
struct StrategyData {
    std::string key;
    std::vector<StrategyItem> data;

    static void describe(Schema<StrategyData>& s);
};

/// Fires a ship's weapons of one kind.
class IStrategy {
public:
    virtual ~IStrategy() = default;
    virtual void Execute(const std::string& key, const std::string& skillId,
                         const std::optional<SkillProperty>& skillProperty, Handle<Node> target, Force force,
                         const OnWeaponFireDelegate& onWeapon, int fingerId, float speed = 0) = 0;
};

/// A ship's mounts, grouped by key. Of two groups with one key, the first counts.
class BaseStrategy : public Component, public IStrategy {
public:
    std::vector<StrategyData> s_data;

    static void describe(Schema<BaseStrategy>& s);

    /// Null when the ship does not have the key.
    const StrategyData* GetStrategy(std::string_view key) const;
    /// One of the group's mounts can take a shot.
    static bool HasWait(const StrategyData* sd);
    /// One of the key's mounts is active.
    bool HasStrategy(std::string_view key) const;
};

/// Asks every mount of the key for one shot, provided that one of them is waiting.
class CommonStrategy : public BaseStrategy {
public:
    void Execute(const std::string& key, const std::string& skillId,
                 const std::optional<SkillProperty>& skillProperty, Handle<Node> target, Force force,
                 const OnWeaponFireDelegate& onWeapon, int fingerId, float speed = 0) override;
};

}  // namespace starwake
