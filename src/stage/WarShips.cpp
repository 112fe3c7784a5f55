/*
 * Scales, places, starts and destroys the computer's ships for the code that runs a war. A boss
 * takes its life from the war clock and its place from the ring round its target, so one that is
 * spawned later is tougher.
 */
#include "stage/WarShips.h"

#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/SpecialMovers.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/MainCfg.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "framework/util/Utils.h"
#include "stage/GameStageDAO.h"

namespace starwake {

// Only whole minutes count. At 150 s with a `plasDefK` of 0.5 and a base life of 200, the minutes
// are 2 and the life is (2 * 0.5 + 1) * 200 = 400.
int timeScaledLife(ShipType type) {
    const WarCfgEmenySur& enemies = MainCfg::instance->surviveCfg.warEmeny;
    const float minutes = std::trunc(WarTimer::now() / 60);
    return truncateToInt((minutes * enemies.plasDefK + 1) * static_cast<float>(enemies.hp.at(type)));
}

Vec3 randomPointOnRing(Vec3 center, float radius) {
    return Utils::SetCircleRanPos(center, Random::range(0.7f * radius, 1.3f * radius));
}

Handle<GunShipCtrl> spawnBoss(GameStageDAO& stage, const std::string& templateName, Handle<Node> target,
                              float radius) {
    const Handle<Node> fleetRoot = stage.mInStageShipDomain->shipIniter->force1->node();
    const auto boss = stage.pool->GetObj(templateName, fleetRoot, Vec3()).as<GunShipCtrl>();
    // Also reached when the pooled object is no `GunShipCtrl`. Callers must test the handle.
    if (!boss) return {};

    Node& node = boss->node();
    stage.prepareShip(boss);
    // The life is fixed at this moment and does not grow as the war goes on.
    boss->Killable_->ResetHP(timeScaledLife(boss->shipType));
    // The reset goes back to the pose of `Init`, so the boss is placed after it.
    boss->ResetCtrl();
    node.setPosition(randomPointOnRing(target->position(), radius));
    stage.RegStageObject(node);
    // The template must carry a `BossMover`, as the result is used without a test.
    node.get<BossMover>()->StartMove(target);
    node.setTag(computerShipTag);
    return boss;
}

void startBomber(GunShipCtrl& ship, Handle<Node> target) {
    if (const Handle<Bomber> bomber = ship.node().get<Bomber>()) bomber->StartMove(target);
}

void killComputerShips(const std::function<bool(ShipType)>& doomed) {
    for (const Handle<GunShipCtrl>& ship : UnitRegiterMgr::instance->GetLiveShips(Force::ForceComputer)) {
        // The live list lags behind: killing a dead ship again would count it and drop its loot twice.
        if (doomed(ship->shipType) && !ship->IsDead()) ship->Killable_->forceDead(true);
    }
}

}  // namespace starwake
