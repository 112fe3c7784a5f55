#pragma once

#include "combat/formation/CreateShipData.h"

// Each formation turns a request into slots, relative to the fleet's root. Shares and grids drop their
// remainders, so a formation may place fewer ships than were asked for.
namespace starwake {

/// Scatters bosses, flagships, big, middle and small ships, each class around every ship placed before it:
/// the counts multiply.
struct FleetFormater_D {
    static std::vector<ShipCfg> Init(const CreateShipData& request, Vec3 maxOffset, const SetForce& root);
};

/// Upright rings around the flagship.
struct FleetFormater_Cycle {
    static std::vector<ShipCfg> Init(const CreateShipData& request, float radius, const SetForce& root);
};

/// Big ships on a sphere around the flagship, and middle ships on a sphere around each of those.
struct FleetFormater_Diamond {
    static std::vector<ShipCfg> Init(const CreateShipData& request, float radius, const SetForce& root);
};

/// A block of four rows and two layers behind the flagship. Small ships are not placed.
struct FleetFormater_Rectangle {
    static std::vector<ShipCfg> Init(const CreateShipData& request, float spacing, const SetForce& root);
};

/// Battle mode's fleet: the big ships on the flagship's spot, and a wall of mother-ships behind it. Throws
/// for a request without a flagship.
struct FleetFormater_RectangleBattle {
    static constexpr int rowCount = 10;
    static constexpr float spaceOnShip = 250;

    static std::vector<ShipCfg> Init(const CreateShipData& request, const SetForce& root);
    static int GetTotalShipCount(const ShipCounts& pairs);
};

}  // namespace starwake
