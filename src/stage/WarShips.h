#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "framework/Enums.h"

// What the timers, the sub-modes and the war states all do with the computer's ships.
namespace starwake {

class GameStageDAO;
class GunShipCtrl;
class Node;

inline constexpr const char* computerShipTag = "ComputerShip";

/// The life of a ship that joins the war now: its type's survival life, grown for each whole minute of war.
int timeScaledLife(ShipType type);

/// A random point of the war plane, from 0.7 to 1.3 times `radius` away.
Vec3 randomPointOnRing(Vec3 center, float radius);

/// Brings a boss from the pool onto a ring round the target and sets it flying towards it. The boss joins no
/// wave. None when the pool cannot supply it.
Handle<GunShipCtrl> spawnBoss(GameStageDAO& stage, const std::string& templateName, Handle<Node> target,
                              float radius);

/// Starts the ship's minelaying, if it carries mines.
void startBomber(GunShipCtrl& ship, Handle<Node> target);

/// Blows up the computer's live ships of the types that pass the test.
void killComputerShips(const std::function<bool(ShipType)>& doomed);

}  // namespace starwake
