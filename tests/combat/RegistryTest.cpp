/*
 * Drives the ship registry and the batched escort move with spawned ships, and checks which ships
 * count as live, how targets are drawn and who gets a movement slot. A reset or death reaches the
 * registry as a message, so frames are run between changing a ship and reading its live state.
 * Slots are checked by how far a ship travels, since a ship can be live and still have none.
 */
#include "engine/physics/Physics.h"
#include "support/WarTest.h"
#include "weapons/weapons/Strategy.h"

namespace starwake {
namespace {

using testing::ElementsAre;

class RegistryTest : public WarTest {
protected:
    /// An escort of the batched move, flying along z at 120 units per second.
    Handle<GunShipCtrl> addJobEscort() {
        const auto ship = addShip("G2-M-A", offScreen);
        // The escorts all start at the same offScreen point, where enabled colliders would
        // overlap.
        ship->boxCollider->setEnabled(false);
        ship->slaveCtrl->UseJobs = true;
        ship->slaveCtrl->speed = 120;
        ship->slaveCtrl->SetInitTargetTo(camera->node(), {});
        return ship;
    }
};

TEST_F(RegistryTest, TheLiveSetsFollowDeathsAndRevivals) {
    const auto small = addShip("G1-S-0");
    const auto carrier = addShip("G1-B-1");
    EXPECT_FALSE(registry->isLive(small)) << "not before its reset message is delivered";
    runFrames(3);
    EXPECT_EQ(registry->liveShipCount1, 2);

    small->Killable_->forceDead();
    carrier->Killable_->forceDead();
    runFrames(3);
    EXPECT_EQ(registry->liveShipCount1, 0);
    EXPECT_EQ(registry->Try2GetByObj(small->node()), small);
    // The carrier is dead too, but the type filter leaves it out.
    EXPECT_THAT(registry->GetDeadShips(Force::ForceComputer, {ShipType::S, ShipType::M}), ElementsAre(small));
    EXPECT_THAT(registry->GetByComponentIdx<FigtherAutoCtrlG1>(Force::ForceComputer), ElementsAre(carrier));

    carrier->ResetCtrl();
    small->ResetCtrl();
    // The repeated reset must not list the ship twice. The expected order, carrier then small, is
    // that of the resets.
    small->ResetCtrl();
    runFrames(3);
    EXPECT_THAT(registry->GetLiveShips(Force::ForceComputer), ElementsAre(carrier, small));
    const auto table =
        heard.named(Evts::MsgStr_UnitRegiterMgrFixedUpdate).back().dataObj.as<Handle<LiveShipTable>>();
    EXPECT_EQ((*table)[Force::ForceComputer].Count(), 2);
}

TEST_F(RegistryTest, TargetsAreDrawnByTypeAndPriority) {
    const auto small = addShip("G1-S-0");
    const auto gunship = addShip("G1-B-2");
    runFrames(2);
    const Force side = Force::ForceComputer;
    // The draws are random, so one right answer proves little.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(registry->TryGetRanLiveShipByType(side, {ShipType::M, ShipType::S, ShipType::Boss}), small);
        EXPECT_EQ(registry->TryGetRanLiveShipByTypeSort(side, small->TargetTypeSortList), gunship);
    }
    // An empty type list matches no ship, rather than every ship.
    EXPECT_FALSE(registry->TryGetRanLiveShipByType(side, std::vector<ShipType>{}));
    EXPECT_FALSE(registry->TryGetRanLiveShip(Force::ForcePlayer));

    EXPECT_TRUE(registry->HaveLiveShipsByWeapon(side, "Strategy23"));
    gunship->Try2Fly();
    EXPECT_FALSE(registry->HaveLiveShipsByWeapon(side, "Strategy23"));
}

TEST_F(RegistryTest, AJobEscortKeepsItsOneSlotAndDriftsOnWithoutItsMover) {
    const auto ship = addJobEscort();
    runFrames(2);
    // A second reset must not give a second share of movement: the ship still covers 120 units,
    // not 240.
    ship->ResetCtrl();
    runFrames(2);
    const auto flownInASecond = [&] {
        const float start = ship->node().position().z;
        // Sixty frames make one second.
        runFrames(60);
        return ship->node().position().z - start;
    };
    EXPECT_NEAR(flownInASecond(), 120, 1);
    // Switching off the mover does not give up the slot; the death below does.
    ship->slaveCtrl->setEnabled(false);
    EXPECT_NEAR(flownInASecond(), 120, 1);
    ship->Killable_->forceDead();
    runFrames(2);
    EXPECT_EQ(flownInASecond(), 0);
}

TEST_F(RegistryTest, AnEscortBeyondTheLastSlotIsLiveButWaitsForAFreeOne) {
    ShipList ships;
    // The bound is inclusive, which adds one escort more than there are slots.
    for (int i = 0; i <= UnitRegiterMgr::maxUnit; ++i) ships.push_back(addJobEscort());
    runFrames(3);
    EXPECT_TRUE(registry->isLive(ships.back()));
    EXPECT_EQ(ships.back()->node().position().z, 0);
    EXPECT_GT(ships[UnitRegiterMgr::maxUnit - 1]->node().position().z, 0);

    ships.front()->Killable_->forceDead();
    runFrames(2);
    // The waiting ship gets the freed slot through a new reset, after the death has been
    // delivered.
    ships.back()->ResetCtrl();
    runFrames(3);
    EXPECT_GT(ships.back()->node().position().z, 0);
}

}  // namespace
}  // namespace starwake
