/*
 * Runs one wave of enemy ships: it creates an invisible leader, binds the ships to it and keeps
 * them by instance id for later questions about the wave. `StartWave` comes first, since
 * registering and targeting both work through the leader it creates.
 */
#include "stage/WaveDAO.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/units/GunShipCtrl.h"
#include "framework/events/EventBus.h"
#include "stage/WarShips.h"

namespace starwake {

// `ships` needs at least one entry, because `at(0)` throws on an empty list. The leader is stored
// before the ships are registered, as registration fails without it.
Handle<ShipMover_Leader> WaveDAO::StartWave(const DELE_OnWaveShipStart& createSlave,
                                            const std::vector<Handle<GunShipCtrl>>& ships) {
    const Handle<Node> leaderNode = Node::create(formatText("Wave_{0}_Leader", id));
    ComputerLeaderShip = leaderNode->add<ShipMover_Leader>();
    for (const Handle<GunShipCtrl>& ship : ships) {
        ship->node().setActive(true);
        ship->slaveCtrl = createSlave(ship, *this, ComputerLeaderShip);
        ship->node().setTag(computerShipTag);
    }
    RegShipGameObj(ships);

    const Node& first = ships.at(0)->node();
    leaderNode->setParent(first.parent());
    // The leader starts at the first ship's place with its height dropped: (12, 3, -40) gives (12,
    // 0, -40).
    leaderNode->setPosition({first.position().x, 0, first.position().z});
    ComputerLeaderShip->Init(ships);
    IsStarted = true;
    LiveEnemyCount = std::ssize(ships);
    return ComputerLeaderShip;
}

void WaveDAO::PlayMusic(int fleetType) const {
    broadcast({.name = Evts::BGMusicPlay, .dataStr = mMusicResName, .intP1 = fleetType});
}

void WaveDAO::TargetTo(Handle<ShipMover_Leader> target, float hitRange) const {
    // The point is the target's position at this moment; `Locked` keeps the handle itself.
    ComputerLeaderShip->SetTargetPoint(target->node().position(), hitRange);
    ComputerLeaderShip->Locked = target;
}

void WaveDAO::RegShipGameObj(const std::vector<Handle<GunShipCtrl>>& ships) {
    for (const Handle<GunShipCtrl>& ship : ships) RegShipGameObjInWar(ship);
}

void WaveDAO::RegShipGameObjInWar(Handle<GunShipCtrl> ship) {
    if (!ComputerLeaderShip) fail("ComputerLeaderShip is null,应在computerLeaderShip存在后调用");
    ComputerLeaderShip->Try2RegSlave(ship);
    // The new id must be set before the next line uses it as the key.
    ship->ResetID();
    shipsInWave[ship->InstanceID()] = ship;
}

// Asks the ships themselves, not `LiveEnemyCount`. A wave with no registered ships gives false.
bool WaveDAO::HasLiveEmety() const {
    return std::ranges::any_of(shipsInWave, [](const auto& entry) { return !entry.second->IsDead(); });
}

// The boss is returned whether alive or dead.
Handle<GunShipCtrl> WaveDAO::GetBoss() const {
    for (const auto& [instanceId, ship] : shipsInWave) {
        if (ship->shipType == ShipType::Boss) return ship;
    }
    return {};
}

// Reads the wave's table, not the registered ships. For the type `Boss`, a name holding "-Boss"
// with a count of 1 gives false, while a count of 0 is passed over.
bool WaveDAO::IsNoHadType(const std::vector<ShipType>& types) const {
    for (const auto& [name, count] : mEnemyShip) {
        for (const ShipType type : types) {
            if (count != 0 && containsText(name, "-" + enumName(type))) return false;
        }
    }
    return true;
}

}  // namespace starwake
