/*
 * Finds a ship's group of mounts by key and passes a fire request on to them. `Execute` looks the
 * group up, checks with `HasWait` that a mount is free, and then calls `TryFire` on each one,
 * which decides for itself whether to arm.
 */
#include "weapons/weapons/Strategy.h"

#include "weapons/weapons/WeaponControl.h"

namespace starwake {

void StrategyItem::describe(Schema<StrategyItem>& s) {
    s.field("control", &StrategyItem::control);
    s.field("delayTime", &StrategyItem::delayTime);
}

void StrategyData::describe(Schema<StrategyData>& s) {
    s.field("key", &StrategyData::key);
    s.field("data", &StrategyData::data);
}

void BaseStrategy::describe(Schema<BaseStrategy>& s) {
    s.field("s_data", &BaseStrategy::s_data);
}
REGISTER_COMPONENT(CommonStrategy);

// The pointer leads into `s_data` and holds only until that vector changes.
const StrategyData* BaseStrategy::GetStrategy(std::string_view key) const {
    const auto found = std::ranges::find(s_data, key, &StrategyData::key);
    return found == s_data.end() ? nullptr : &*found;
}

// A missing or an empty group answers false. Every item needs its `control`, which is read
// unchecked.
bool BaseStrategy::HasWait(const StrategyData* sd) {
    return sd && std::ranges::any_of(sd->data, [](const StrategyItem& item) {
               return item.control->state == WeaponState::Wait;
           });
}

// Looks at the nodes, not at the firing state: a mount that is cooling down still counts.
bool BaseStrategy::HasStrategy(std::string_view key) const {
    const StrategyData* group = GetStrategy(key);
    return group && std::ranges::any_of(group->data, [](const StrategyItem& item) {
               return item.control->node().activeInTree();
           });
}

void CommonStrategy::Execute(const std::string& key, const std::string& skillId,
                             const std::optional<SkillProperty>& skillProperty, Handle<Node> target,
                             Force force, const OnWeaponFireDelegate& onWeapon, int fingerId, float speed) {
    const StrategyData* group = GetStrategy(key);
    if (!HasWait(group)) return;
    // Busy mounts are asked too. With one of three waiting, that one arms, and the other two only
    // take the new callback.
    for (const StrategyItem& item : group->data) {
        item.control->TryFire(target, force, onWeapon, fingerId, item.delayTime, speed);
    }
}

}  // namespace starwake
