/*
 * Picks the wanted templates that pass a test out of a fleet request, and marks finished slots
 * with their root's side.
 */
#include "combat/formation/CreateShipData.h"

#include "combat/units/GunShipCtrl.h"

namespace starwake {

ShipCounts CreateShipData::getCount(const Fiter& fiter) const {
    ShipCounts wanted;
    for (const auto& [name, original] : LoadedRes) {
        // The walk goes over `LoadedRes` and not over `Ships`, so the result keeps the placing
        // order. A name that is wanted but not loaded never comes up, and a loaded one with a
        // count of zero is skipped.
        const int count = Ships.valueOr(name);
        if (count == 0 || !original) continue;
        const Handle<GunShipCtrl> unit = original->get<GunShipCtrl>();
        if (unit && fiter(*unit)) wanted.add(name, {original, count});
    }
    return wanted;
}

ShipCounts CreateShipData::getCount(ShipType shipType) const {
    return getCount([shipType](const GunShipCtrl& unit) { return unit.shipType == shipType; });
}

std::string CreateShipData::ToString() const {
    return formatText("Ships={0},LoadedRes={1},FleetFormationType={2},Force={3}", Ships.size(),
                      LoadedRes.size(), FleetFormationType, Force);
}

std::string ShipCfg::ToString() const {
    return formatText("localPos:{0},parent:{1},src:{2}", localPos, parent->name(), src->name());
}

void SetForce::describe(Schema<SetForce>& s) {
    s.field("force", &SetForce::force);
}
REGISTER_COMPONENT(SetForce);

void SetForce::RegForce(std::span<ShipCfg> slots) const {
    for (ShipCfg& slot : slots) slot.force = force;
}

}  // namespace starwake
