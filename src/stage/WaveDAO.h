#pragma once

#include <optional>

#include "combat/formation/CreateShipData.h"
#include "data/SkillType.h"

namespace starwake {

class ShipMover_Leader;
class ShipMover_Slave;

/// A wave's marker on the wave bar.
struct TipesIcons {
    std::string borderIcon;
    std::string icon;
    std::string desc;
};

/// One wave of enemies: its column of the wave table, its formation and, once it has started, its ships and
/// the invisible leader that they follow.
class WaveDAO {
public:
    /// Answers the mover with which the ship follows the wave's leader.
    using DELE_OnWaveShipStart =
        std::function<Handle<ShipMover_Slave>(Handle<GunShipCtrl>, WaveDAO&, Handle<ShipMover_Leader>)>;

    // From the table
    OrderedMap<std::string, int> mEnemyShip;  // counts by template name
    OrderedMap<ItemID, int> mSpoils;
    int mFleetFormationType = 0;
    int loop = 0;
    std::string mMusicResName;
    int ttl = 0;  // seconds until the next wave may start
    std::optional<TipesIcons> tipes;
    SkillType skillGet = SkillType::None;  // the player's gift when the wave starts

    std::string id;  // the wave's number, from its start on
    std::vector<ShipCfg> waveShipCfgs;
    OrderedMap<int, Handle<GunShipCtrl>> shipsInWave;  // by instance id
    Handle<ShipMover_Leader> ComputerLeaderShip;
    bool IsStarted = false;
    int LiveEnemyCount = 0;  // the ships it started with
    float mStartTime = 0;    // war time

    /// A swarm is announced with a warning, and its small ships come on in bursts.
    bool isSwarm() const { return tipes && tipes->icon == "many"; }

    /// Makes the wave's leader where the first ship stands, and the ships its escorts.
    Handle<ShipMover_Leader> StartWave(const DELE_OnWaveShipStart& createSlave,
                                       const std::vector<Handle<GunShipCtrl>>& ships);
    void PlayMusic(int fleetType) const;
    /// Sends the wave after that leader.
    void TargetTo(Handle<ShipMover_Leader> target, float hitRange) const;
    void RegShipGameObj(const std::vector<Handle<GunShipCtrl>>& ships);
    /// Throws before the wave has started.
    void RegShipGameObjInWar(Handle<GunShipCtrl> ship);

    bool HasLiveEmety() const;
    Handle<GunShipCtrl> GetBoss() const;
    bool HasBoss() const { return static_cast<bool>(GetBoss()); }
    /// Whether the table gives the wave no ship of these types, going by the templates' names.
    bool IsNoHadType(const std::vector<ShipType>& types) const;
};

using WavePtr = std::shared_ptr<WaveDAO>;

}  // namespace starwake
