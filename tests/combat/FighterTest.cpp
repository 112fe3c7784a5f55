/*
 * Checks the fighters that a carrier launches: how many it may send, where they fly, what they hit
 * and when they die. The tests call LaunchFigther directly with an enemy and a limit, and get back
 * the fighter or an empty handle. The launches are counted per life of the carrier, so killing a
 * fighter frees its place without giving its launch back.
 */
#include "combat/fighters/FigtherAutoMover.h"
#include "support/WarTest.h"
#include "weapons/bullets/ZdCtrl.h"

namespace starwake {
namespace {

using FighterTest = WarTest;

// With a limit of 3, three fighters can be out at once and four launches are possible in all. A
// limit of 0 allows none.
TEST_F(FighterTest, AHangarMakesOneLaunchMoreThanItMayHaveOut) {
    const auto hangar = addShip("G2-FS-C")->figtherAuto;
    const auto enemy = addShip("G1-B-0", {0, 0, 900});
    const auto launchOne = [&](int limit) {
        return hangar->LaunchFigther(enemy, limit, noFingerId, {50, 0, 70}, axis::right);
    };

    EXPECT_FALSE(launchOne(0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(launchOne(3), hangar->figtherAutos[i]);
    EXPECT_FALSE(launchOne(3));
    const auto second = hangar->figtherAutos[1];
    EXPECT_EQ(second->node().position(), Vec3(50, 0, 70));

    second->killable->forceDead();
    // The fourth launch takes the place of the dead fighter and revives the same object instead of
    // making a new one.
    EXPECT_EQ(launchOne(3), second);
    EXPECT_FALSE(second->mShipCtrl->IsDead());
    second->killable->forceDead();
    // A place is free again, but the four launches are used up. Raising the limit to 4 allows a
    // fifth.
    EXPECT_FALSE(launchOne(3));
    EXPECT_EQ(launchOne(4), second);
}

TEST_F(FighterTest, ARevivedCarrierHasAllOfItsLaunchesAgain) {
    const auto carrier = addShip("G1-B-1");
    const auto enemy = addShip("G2-B-A", {0, 0, 900});
    for (int life = 0; life < 3; ++life) {
        runFrames(3);
        int launches = 0;
        // Each fighter is killed at once so that its place is free, and the loop ends only when
        // the launches run out: a limit of 1 gives 2.
        while (const auto fighter =
                   carrier->figtherAuto->LaunchFigther(enemy, 1, noFingerId, {}, axis::right)) {
            fighter->killable->forceDead();
            ++launches;
        }
        EXPECT_EQ(launches, 2) << "in life " << life;
        carrier->Killable_->forceDead();
        // The reset is what gives the launches back; without it the next life would count none.
        carrier->ResetCtrl();
    }
}

TEST_F(FighterTest, BothSidesFightersFlyToAnEnemyShootItAndDieWithTheirCarrier) {
    for (const auto& [carrierName, enemyName] : {std::pair{"G2-FS-C", "G1-B-0"}, {"G1-B-1", "G2-B-A"}}) {
        SCOPED_TRACE(carrierName);
        const auto carrier = addShip(carrierName, {-900, 0, 0});
        const auto enemy = addShip(enemyName, {700, 0, 0});
        runFrames(2);
        // The damage of 7 marks the bullets that passed through this hook. A loss that is not a
        // multiple of 7 would come from something else.
        carrier->figtherAuto->onWeapon = [](BaseWeapon&, ZdCtrl& bullet) { bullet.damage = 7; };
        const auto fighter =
            carrier->figtherAuto->LaunchFigther(enemy, 2, noFingerId, {-900, 0, 0}, axis::forward);
        runSeconds(1);
        // The ships are 1600 apart, and the fighter starts at its carrier.
        EXPECT_EQ(enemy->Killable_->life, enemy->Killable_->initLife) << "out of range";
        runSeconds(9);

        EXPECT_THAT(fighter->node().position(), IsNear(enemy->node().position(), fighter->sc));
        const int damage = enemy->Killable_->initLife - enemy->Killable_->life;
        EXPECT_GT(damage, 0);
        EXPECT_EQ(damage % 7, 0);

        carrier->Killable_->forceDead();
        EXPECT_TRUE(fighter->mShipCtrl->IsDead());
        EXPECT_FALSE(fighter->launch);
        // Both ships are dead before the next pair arrives, so the second round starts without
        // targets from the first.
        enemy->Killable_->forceDead();
    }
}

TEST_F(FighterTest, ThePlayersFightersComeHomeWhenNoEnemyIsLeft) {
    const auto carrier = addShip("G2-FS-C", {-1000, 0, 0});
    const auto enemy = addShip("G1-B-0", {1000, 0, 0});
    carrier->figtherAuto->onWeapon = [](BaseWeapon&, ZdCtrl&) {};
    const auto fighter =
        carrier->figtherAuto->LaunchFigther(enemy, 1, noFingerId, {900, 0, 0}, axis::forward);
    // The fighter starts 100 from the enemy and 1900 from its carrier, so ending within 500 of the
    // carrier takes a real flight back.
    runSeconds(3);
    enemy->Killable_->forceDead();
    runSeconds(8);
    EXPECT_THAT(fighter->node().position(), IsNear(carrier->node().position(), 500));
}

}  // namespace
}  // namespace starwake
