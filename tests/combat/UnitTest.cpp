/*
 * Puts single units through their whole life: launch, flight in, hits, death, explosion and reset,
 * along with shields, auras, sub-units and role changes. Ships are spawned from the game's own
 * templates, acted on directly, and then given frames or seconds so that messages, timers and
 * movement can take effect. Results are read from the ships, the registry and the recorded
 * messages. Many expected numbers rest on template values such as life, so a change of game data
 * can fail a test here.
 */
#include "combat/movement/ShipMover_Slave.h"
#include "combat/units/HurtUtils.h"
#include "combat/units/MotherShips.h"
#include "combat/units/Shields.h"
#include "combat/units/ShipTriggers.h"
#include "engine/physics/Physics.h"
#include "support/WarTest.h"
#include "weapons/bullets/HitEffects.h"
#include "weapons/bullets/ZdCtrl.h"

namespace starwake {
namespace {

using testing::ElementsAre;

class UnitTest : public WarTest {
protected:
    /// The deaths and hits that were delivered, in order.
    std::vector<Evts> damageMessages() const {
        std::vector<Evts> names;
        for (const RvmMsg& message : heard.messages) {
            if (message.name == Evts::MsgStr_Dead || message.name == Evts::MsgStr_UnitHit)
                names.push_back(message.name);
        }
        return names;
    }

    // Lent to TryHurtNear by the area damage test, whose four ships leave room to spare.
    std::array<Handle<Collider>, 20> colliders;
};

// What the code takes for granted of every ship in the game.
TEST_F(UnitTest, EveryShipTemplateIsFitForWar) {
    int checked = 0;
    for (const std::string folder : {"P/Mission/Ships", "P/Survival/Ships", "P/Battle/Ships"}) {
        for (const AssetFile& file : Assets::list(folder)) {
            SCOPED_TRACE(file.path);
            // The life is compared on the template itself, before a launch could change it.
            const Handle<Killable> unread = Assets::loadTemplate(file.path)->get<Killable>();
            ASSERT_TRUE(unread) << "on the unit's root";
            EXPECT_EQ(unread->initLife, unread->life) << "a revival restores the initial life";

            const Handle<Node> copy = spawn(file.path);
            const Handle<GunShipCtrl> ship = launch(copy->get<GunShipCtrl>());
            EXPECT_EQ(copy->get<IPoolable>(), ship) << "the pool takes the first poolable component";
            EXPECT_EQ(copy->layer(), GunShipCtrl::GetShipLayerIdByForce(ship->force));
            EXPECT_EQ(copy->tag(), ship->force == Force::ForcePlayer ? "Ship" : "ComputerShip");
            EXPECT_GT(ship->Killable_->life, 0);
            // The explosion is asked for by the name of boomObj, so the pool has to know it under
            // that name.
            EXPECT_TRUE(pool->GetObj(ship->Killable_->boomObj->name(), {}, offScreen));
            EXPECT_FALSE(ship->shipType == ShipType::Boss && folder == "P/Survival/Ships")
                << "its death would win";
            // The battle's command ship alone has no hit box; it cannot be hit at all.
            if (file.path != "P/Battle/Ships/G2-FS-Player") {
                ASSERT_TRUE(ship->boxCollider);
                EXPECT_EQ(&ship->boxCollider->node(), copy.get()) << "contacts are told to the root";
            }

            if (ship->force == Force::ForcePlayer && ship->shipType == ShipType::FS) {
                EXPECT_FALSE(ship->moveFrom) << "the steered flagship is there from the start";
            }
            // Ships without a flight in are allowed; the limits below hold just for those that
            // have one.
            if (ship->moveFrom) {
                EXPECT_NE(&ship->moveFrom->node(), copy.get()) << "it moves a model, not the unit";
                EXPECT_GE(ship->moveFrom->speed, 3);
                EXPECT_LE(ship->moveFrom->speed, 5);
                EXPECT_EQ(ship->moveFrom->colliderShip, ship->boxCollider);
            }
            // A job mover is thus left to enemy ships whose mover is not a
            // ShipMover_Slave_TargetLock, because the cast gives null for other types.
            if (ship->slaveCtrl &&
                (ship->force == Force::ForcePlayer || ship->slaveCtrl.as<ShipMover_Slave_TargetLock>())) {
                EXPECT_FALSE(ship->slaveCtrl->UseJobs) << "its speed would be read in units per second";
            }
            if (ship->figtherAuto) {
                EXPECT_LE(ship->figtherAuto->initCount, 12) << "launches in a life";
            }
            ++checked;
        }
    }
    // Without a lower bound, an empty or misspelt folder would let the loops pass with nothing
    // checked.
    EXPECT_GT(checked, 80);
}

TEST_F(UnitTest, ALethalHitAnnouncesTheDeathFirstAndLeavesAnExplosion) {
    const auto shooter = addShip("G2-M-A");
    const auto victim = addShip("G1-M-0", {0, 0, 500});
    const Handle<ZdCtrl> bullet = Node::create("Bullet")->add<ZdCtrl>();
    bullet->srcUnit = shooter;
    bullet->fingerId = 7;

    // The victim has 150 life, so this hit leaves 50 and does not kill.
    EXPECT_FALSE(victim->tryKill(100, BuffId::none, bullet));
    // WillKill says no to exactly the life that is left, although tryKill with the same 50 does
    // kill.
    EXPECT_FALSE(victim->Killable_->WillKill(50));
    EXPECT_TRUE(victim->tryKill(50, BuffId::BJ, bullet));
    // A dead ship takes no further hit and sends no message, which is why three messages are
    // expected below and not four.
    EXPECT_FALSE(victim->tryKill(50, BuffId::none, bullet));
    runFrames(1);

    // The first UnitHit belongs to the hit of 100. The lethal hit then sends Dead ahead of its own
    // UnitHit, so listeners learn of the death first.
    EXPECT_THAT(damageMessages(), ElementsAre(Evts::MsgStr_UnitHit, Evts::MsgStr_Dead, Evts::MsgStr_UnitHit));
    // The death carries the fingerId of the bullet that caused it.
    EXPECT_EQ(heard.named(Evts::MsgStr_Dead).at(0).intP1, 7);
    const RvmMsg hit = heard.named(Evts::MsgStr_UnitHit).back();
    EXPECT_EQ(hit.dataObj_1.as<Handle<GunShipCtrl>>(), shooter);
    EXPECT_EQ(hit.dataObj_2.as<Handle<GunShipCtrl>>(), victim);
    EXPECT_EQ(hit.dataObj_4.as<int>(), 0);
    EXPECT_EQ(hit.dataObj_5.as<int>(), BuffId::BJ);
    EXPECT_EQ(hit.dataObj_6.as<int>(), 50);
    ASSERT_TRUE(Scene::find<BoomCtrl>());
    EXPECT_THAT(Scene::find<BoomCtrl>()->node().position(), IsNear(Vec3(0, 0, 500), 0.01f));
    // The explosion has to end by itself within this time.
    runSeconds(2.2f);
    EXPECT_FALSE(Scene::find<BoomCtrl>());
}

// A minimal IReMove component. It removes itself when asked, so its absence after a reset shows
// that the ship called on it through the interface.
class TestPull : public Component, public IReMove {
public:
    void ReMoveSelf() override { removeComponent(); }
};

TEST_F(UnitTest, AResetRestoresThePoseAndFreesTheShipFromWhateverHeldIt) {
    const auto ship = addShip("G1-M-0", {100, 0, 200});
    ship->node().add<TestPull>();
    // At 500 units per second the ship drifts about 100 units in 0.2 seconds, so the position
    // check below cannot pass by accident.
    ship->node().add<RigidBody>()->velocity = {500, 0, 0};
    runSeconds(0.2f);
    ship->Killable_->forceDead();

    ship->ResetCtrl();
    // A body left in place would carry the ship away again during this wait.
    runSeconds(0.2f);
    EXPECT_FALSE(ship->IsDead());
    EXPECT_FALSE(ship->node().get<TestPull>());
    EXPECT_FALSE(ship->node().get<RigidBody>());
    EXPECT_THAT(ship->node().position(), IsNear(Vec3(100, 0, 200), 0.01f));
}

TEST_F(UnitTest, SubUnitsAreRevivedFirstAndDieWithTheirShip) {
    const auto turret = prepareShip("G1-S-0", {0, 0, 100});
    const auto ship = prepareShip("G1-B-0", {});
    turret->node().setParent(ship->node());
    // The ship itself stands first in the list, yet the turret's reset message must arrive first.
    ship->son = {ship, turret};
    // This link passes the death on: one forceDead on the ship yields two Dead messages.
    ship->node().get<Killable>()->killables = {turret->node().get<Killable>()};
    // Launching the parent resets the turret as well, so the turret is not launched separately.
    launch(ship);
    runFrames(1);
    const auto resets = heard.named(Evts::MsgStr_ShipReset);
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets[0].dataObj_0.as<Handle<GunShipCtrl>>(), turret);

    ship->Killable_->forceDead();
    runFrames(1);
    EXPECT_EQ(heard.count(Evts::MsgStr_Dead), 2);
    EXPECT_TRUE(registry->GetLiveShips(Force::ForceComputer).empty());
}

TEST_F(UnitTest, AShipIsUntouchableUntilItHasFlownIn) {
    const auto ship = prepareShip("G1-B-0", {0, 0, 300});
    // Set before the launch, so that the flight starts with it.
    ship->moveFrom->playImm = true;
    launch(ship);
    ship->node().setActive(false);
    ship->node().setActive(true);
    runSeconds(0.2f);

    EXPECT_TRUE(ship->IsFlying());
    EXPECT_FLOAT_EQ(ship->moveFrom->from.z, -3000) << "one flight, although it was switched on twice";
    EXPECT_FALSE(ship->boxCollider->enabled());
    EXPECT_TRUE(ship->flyToPoint->active());
    // The hit is dropped while the ship flies in; it is not saved up for later.
    HurtUtils::TryHurt(BuffId::none, 10, 0, 0, {}, ship);
    EXPECT_EQ(ship->Killable_->life, ship->Killable_->initLife);

    runSeconds(2);
    EXPECT_FALSE(ship->IsFlying());
    EXPECT_TRUE(ship->boxCollider->enabled());
    EXPECT_FALSE(ship->flyToPoint->active());
    // The flight moves and scales the model, which must end exactly on its unit or the hit box
    // would no longer match what is seen.
    EXPECT_EQ(ship->moveFrom->node().localPosition(), Vec3(0));
    EXPECT_EQ(ship->moveFrom->node().localScale(), Vec3(1));
}

TEST_F(UnitTest, AreaDamageThrowsEnemiesBeforeTheyDieAndHurtsThePlayerAtOnce) {
    const auto thrown = addShip("G1-S-0", {300, 0, 0});
    const auto sturdy = addShip("G1-B-0", {0, 0, 400});
    const auto friendly = addShip("G2-M-A", {-300, 0, 0});
    const auto distant = addShip("G1-S-0", {0, 0, 1000});

    // The radius of 600 takes in the ships at 300 and 400 and leaves out the one at 1000. The
    // small enemy is pushed 400 outwards, from x 300 to x 700, and dies on arrival after one
    // second. The player's ship is dead as soon as the call returns.
    HurtUtils::TryHurtNear({}, 600, colliders, 500, 1, 400);
    EXPECT_TRUE(friendly->IsDead());
    EXPECT_EQ(sturdy->Killable_->life, 700);
    runSeconds(0.5f);
    EXPECT_FALSE(thrown->IsDead());
    thrown->ForceFrom({1000, 0, 0}, 1, 5000, 1);  // ignored in mid-flight
    // Together with the first half second this makes 1.1 seconds, just past the end of the throw.
    runSeconds(0.6f);
    EXPECT_TRUE(thrown->IsDead());
    EXPECT_THAT(thrown->Killable_->LastDeadPostion, IsNear(Vec3(700, 0, 0), 15));
    EXPECT_FALSE(distant->IsDead());

    // The reset has to end the throw as well: it clears Aning, switches the mover back on and
    // returns the ship from x 700 to x 300.
    thrown->ResetCtrl();
    runFrames(5);
    EXPECT_FALSE(thrown->Aning);
    EXPECT_TRUE(thrown->slaveCtrl->enabled());
    EXPECT_THAT(thrown->node().position(), IsNear(Vec3(300, 0, 0), 0.01f));
}

TEST_F(UnitTest, ADelayedHitDoesNotFollowAShipIntoItsNextLife) {
    const auto ship = addShip("G1-M-0");
    // The hit falls due after the ship has died and been reset. Had it carried over, the new life
    // would stand at 50 and not 150.
    ship->killIt(0.5f, 100, BuffId::none);
    ship->Killable_->forceDead();
    ship->ResetCtrl();
    runSeconds(1);
    EXPECT_EQ(ship->Killable_->life, 150);
}

TEST_F(UnitTest, ExplodingShipsSetEachOtherOff) {
    const auto addBomb = [&](float x) {
        const Handle<Node> bomb = spawnJson(R"({"extends": "P/Mission/Ships/G1-M-Alien",
            "Killable": {"class": "KillableWithBoom", "range": 500, "damageWait": 0,
                         "BoomSrc": "@P/Common/Blasts/ShipBlastLarge"}})");
        bomb->setPosition({x, 0, 0});
        bomb->get<Killable>()->Init();
        return launch(bomb->get<GunShipCtrl>());
    };
    // Neighbours are 450 apart, within the range of 500, but the outer two are 900 apart. The last
    // can therefore die only through the middle one.
    const ShipList chain{addBomb(-450), addBomb(0), addBomb(450)};
    // Only 400 from the last bomb and so well in range, but on the other side: these explosions
    // spare it.
    const auto bystander = addShip("G2-B-A", {850, 0, 0});

    // With damageWait at 0 the whole chain runs inside this call, so no frames are needed before
    // the checks.
    chain[0]->tryKill(1000, BuffId::none);
    EXPECT_TRUE(chain[2]->IsDead());
    EXPECT_EQ(bystander->Killable_->life, 1000);
}

TEST_F(UnitTest, ARammerHurtsTheFlagshipAndDiesInEachOfItsLives) {
    const auto player = addPlayer();
    const auto raider = addShip("G1-S-0", {0, 0, 500});
    raider->slaveCtrl.as<ShipMover_Slave_TargetLock_SF>()->SetData(0, 0, 400);
    addWave({raider}, player);

    // Each ram costs the flagship 30 life. The second value is reached only if the reset raider
    // finds its target and rams again.
    for (const int lifeLeft : {2970, 2940}) {
        runSeconds(2);
        EXPECT_TRUE(raider->IsDead());
        EXPECT_EQ(player->node().get<Killable>()->life, lifeLeft);
        raider->ResetCtrl();
    }
}

TEST_F(UnitTest, TheVaultShipShedsGoldForWholeSharesOfDamage) {
    const auto bank = addShip("G1-FS-Bank");
    for (const auto& trigger : bank->node().getAll<Trigger_HitDrogRes>()) {
        // Item drops come at every 300 damage; the other triggers get a threshold that 900 damage
        // in all cannot reach, so they stay silent.
        trigger->damagePreDrop = trigger->dropType == DropType::Item ? 300 : 100000;
    }
    runFrames(2);
    // 700 holds two shares of 300 and leaves 100. The later 200 completes one more share.
    bank->tryKill(700, BuffId::none);
    runFrames(4);
    bank->tryKill(200, BuffId::none);
    runFrames(4);

    const auto drops = heard.named(Evts::MsgStr_ForceDrop);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].intP1, 2);
    EXPECT_EQ(drops[1].intP1, 1) << "the remainder carries over";
    EXPECT_EQ(drops[0].intP2, static_cast<int>(DropType::Item));
    EXPECT_EQ(drops[0].intP3, static_cast<int>(ItemID::Gold));
}

TEST_F(UnitTest, AShieldWallFadesBreaksAndIsRestoredAheadOfItsShip) {
    const auto ship = addShip("G2-FS-A");
    const Handle<Node> wall = Assets::loadTemplate("P/Common/Shields/G2-Wall");
    ShieldGroupMgr::instance->RestShield(Force::ForcePlayer, ship, 300, wall);
    runSeconds(0.5f);
    const auto panels = Scene::findAll<ShieldCtrl>();
    ASSERT_EQ(panels.size(), 13u);
    EXPECT_EQ(registry->GetLiveShipsCount(Force::ForcePlayer, ShipType::Shield), 13);

    const Handle<ZdCtrl> bullet = Node::create("Bullet")->add<ZdCtrl>();
    bullet->fingerId = 3;
    const auto faded = panels[0]->Killable_.as<ShieldKillable>();
    // Half of the damage that breaks the next panel already takes the alpha down to 0.25, not to
    // 0.5.
    panels[0]->tryKill(150, BuffId::none, bullet);
    panels[1]->tryKill(300, BuffId::none, bullet);
    runFrames(1);
    EXPECT_FLOAT_EQ(faded->GetColor().a, 0.25f);
    // A panel's death does not pass on the bullet's fingerId of 3, unlike the death of a ship.
    EXPECT_EQ(heard.named(Evts::MsgStr_Dead).back().intP1, noFingerId);
    EXPECT_EQ(registry->GetLiveShipsCount(Force::ForcePlayer, ShipType::Shield), 12);

    // Turned by 90 degrees, the ship faces along x, so 300 ahead is now (300, 0, 0).
    ship->node().setEuler({0, 90, 0});
    ShieldGroupMgr::instance->RestShield(Force::ForcePlayer, ship, 300, wall);
    runFrames(1);
    // The second call reuses the group and its panels, which is why the handles taken earlier
    // still show the restored state.
    ASSERT_EQ(Scene::findAll<ShieldGroup>().size(), 1u);
    EXPECT_THAT(Scene::find<ShieldGroup>()->node().position(), IsNear(Vec3(300, 0, 0), 0.01f));
    EXPECT_FLOAT_EQ(faded->GetColor().a, 1);
    EXPECT_FALSE(panels[1]->IsDead());

    // The gentle revival of a wall that is all down waits for it to unfold.
    runSeconds(0.5f);
    for (const auto& panel : panels) panel->Killable_->forceDead();
    Scene::find<ShieldGroup>()->RestShields();
    EXPECT_TRUE(panels[0]->IsDead());
    runSeconds(0.5f);
    EXPECT_FALSE(panels[0]->IsDead());

    ShieldGroupMgr::instance->Clear();
    // The handles turn false once the cleared panels are destroyed, for which a frame is allowed.
    runFrames(1);
    EXPECT_FALSE(panels[0]);
}

TEST_F(UnitTest, AurasReachOnlyNearbySmallShipsAndEndWithAReset) {
    const auto aura = addShip("G1-M-0").as<GunShipCtrl_MissionMShip>();
    const auto near = addShip("G1-S-0", {400, 0, 0});
    const auto far = addShip("G1-S-0", {900, 0, 0});
    // As near as the small ship at 400, so it is its type that keeps it out of the aura.
    const auto big = addShip("G1-B-0", {-400, 0, 0});

    aura->ChangeTo(MissionMShipType::JiaSu);
    runSeconds(0.1f);
    EXPECT_EQ(aura->GetShipTypeID(), "G1-M-1");
    EXPECT_FLOAT_EQ(near->slaveCtrl.as<ShipMover_Slave_TargetLock_SF>()->maxSpeed, 1000);
    EXPECT_FALSE(far->HasBuff(BuffId::JS));
    EXPECT_FALSE(big->HasBuff(BuffId::JS));

    aura->ChangeTo(MissionMShipType::SanBi);
    runSeconds(0.1f);
    near->tryKill(20, BuffId::none);
    runSeconds(0.4f);
    EXPECT_EQ(near->Killable_->life, 30) << "each renewal heals";

    aura->ResetCtrl();
    // The buff is not renewed after the reset and needs this time to run out.
    runSeconds(0.5f);
    EXPECT_EQ(aura->GetShipTypeID(), "G1-M-0");
    EXPECT_FALSE(near->HasBuff(BuffId::SB));
    EXPECT_FALSE(aura->model4Type[2]->active());
}

TEST_F(UnitTest, ABattleMotherShipTakesUpItsRoleAtEveryReset) {
    const Handle<Node> copy = spawnJson(R"({"extends": "P/Mission/Ships/G2-M-A",
        "GunShipCtrl": {"class": "GunShipCtrl_BattleMShip", "moveFrom": null, "mBattleMShipInfo": [
            {"type": "Huwei", "obj": "Guard"}, {"type": "Chongji", "obj": "Ram"}, {"type": "Juji"}, {"type": "Ganrao"}]},
        "children": {"Guard": {}, "Ram": {}}})");
    const auto ship = launch(copy->get<GunShipCtrl>()).as<GunShipCtrl_BattleMShip>();
    const Vec3 box = ship->boxCollider->size;

    ship->SetBattleMShipType(BattleMShipType::Chongji);
    ship->ResetCtrl();
    // The second reset must work from the original size: the box is doubled once, not to four
    // times its size.
    ship->ResetCtrl();
    runSeconds(1);
    EXPECT_FALSE(copy->findChild("Guard")->active());
    EXPECT_EQ(ship->Killable_->life, 400);
    EXPECT_EQ(ship->boxCollider->size, box * 2.0f);
    EXPECT_NEAR(copy->position().z, 60, 2);

    // Changing the role back undoes the former one: life falls from 400 to 200 and the box returns
    // to its own size.
    ship->SetBattleMShipType(BattleMShipType::Juji);
    ship->ResetCtrl();
    EXPECT_EQ(ship->Killable_->life, 200);
    EXPECT_EQ(ship->boxCollider->size, box);

    const auto first = addShip("G1-M-0", {500, 0, 0});
    const auto second = addShip("G1-M-0", {-500, 0, 0});
    ship->jujiCtrl->Action(first);
    // The second target is refused while the first lives, so the ship keeps facing right.
    ship->jujiCtrl->Action(second);
    runSeconds(0.2f);
    EXPECT_THAT(copy->forward(), IsNear(axis::right, 0.01f))
        << "it turns to its first target, which still lives";
    // The death of the first target frees the ship to accept the second, on its left.
    first->Killable_->forceDead();
    ship->jujiCtrl->Action(second);
    runSeconds(0.2f);
    EXPECT_THAT(copy->forward(), IsNear(-axis::right, 0.01f));
    // In this role it turns on the spot; the reset has also taken back the 60 units moved in the
    // role before.
    EXPECT_THAT(copy->position(), IsNear(Vec3(0), 0.01f));

    ship->Killable_->forceDead();
    ship->ResetCtrl();
    ship->jujiCtrl->Action(second);
    runSeconds(0.2f);
    EXPECT_THAT(copy->forward(), IsNear(-axis::right, 0.01f)) << "it still turns after a revival";
}

}  // namespace
}  // namespace starwake
