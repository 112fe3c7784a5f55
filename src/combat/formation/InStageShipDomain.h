#pragma once

#include "combat/formation/CreateShipData.h"

namespace starwake {

class AudioListener;
class Camera;
class UnitRegiterMgr;

/// Holds the two fleet roots, and lays requested fleets out under them.
class ShipIniter : public Component {
public:
    Handle<SetForce> force1;  // the computer's
    Handle<SetForce> force2;  // every other side's

    static void describe(Schema<ShipIniter>& s);

    /// Throws for a formation that has no layout, and for a parameter of the wrong type.
    std::vector<ShipCfg> CreateFleet(const CreateShipData& request) const;
    void SetPos(Vec3 g1Pos, Vec3 g2Pos);
};

/// Builds the managers that every kind of war needs, and answers its requests for fleets.
class InStageShipDomain {
public:
    Handle<UnitRegiterMgr> warMgr;
    Handle<ShipIniter> shipIniter;

    /// Creates the managers, one in each frame, and hands each to `keep` as soon as it exists, so that their
    /// owner can destroy them also when loading stops halfway. This domain must outlive the routine.
    Routine InitWarMgr(std::function<void(Handle<Node>)> keep, Handle<Camera> eye, Handle<AudioListener> ear);
    /// Places the computer's fleet root and the player's.
    void SetPos(Vec3 G1Pos, Vec3 G2Pos) const;
    /// The slots of the fleet; nothing is spawned.
    std::vector<ShipCfg> CreateFleet(const CreateShipData& request) const;
};

}  // namespace starwake
