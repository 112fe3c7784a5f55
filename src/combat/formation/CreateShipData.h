#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"

namespace starwake {

class GunShipCtrl;

/// A ship template and how many of it are wanted.
struct ResObjCountPair {
    Handle<Node> obj;
    int count = 0;
};

using ShipCounts = OrderedMap<std::string, ResObjCountPair>;

/// A request for a fleet.
struct CreateShipData {
    using Fiter = std::function<bool(const GunShipCtrl&)>;

    OrderedMap<std::string, int> Ships;               // wanted counts by template name
    OrderedMap<std::string, Handle<Node>> LoadedRes;  // templates by name, in the order they are placed
    starwake::FleetFormationType FleetFormationType = starwake::FleetFormationType::Debunching;
    starwake::Force Force = starwake::Force::ForceComputer;
    Vec3 midPos;   // the centre of Debunching, and the flagship's place in RectangleBattle
    Boxed param;   // Debunching: a Vec3 spread. Cycle: a float radius. The rectangles: a float spacing.
    Boxed param1;  // the rectangles: a float, how far behind the flagship the grid lies

    /// The wanted, loaded templates whose unit passes the test.
    ShipCounts getCount(const Fiter& fiter) const;
    ShipCounts getCount(ShipType shipType) const;
    std::string ToString() const;
};

/// One place of a formation, and the template to spawn there.
struct ShipCfg {
    Vec3 localPos;
    Handle<Node> parent;  // the fleet's root
    Handle<Node> src;
    Force force = Force::Neutral;

    std::string ToString() const;
};

/// The root under which one side's fleets are placed.
class SetForce : public Component {
public:
    Force force = Force::ForceComputer;

    static void describe(Schema<SetForce>& s);

    /// Writes this root's side into the slots.
    void RegForce(std::span<ShipCfg> slots) const;
};

}  // namespace starwake
