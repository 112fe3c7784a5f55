/*
 * Checks how buffs change the damage, life and weapons of a ship, and how the death of an enemy
 * opens a field that hinders others. Most tests give a ship a buff, let war time run and then read
 * the result from the ship or from the messages heard. Hits need no flying shot: the fixture sets
 * the damage on its one bullet and asks the ship what would come of it. Buffs start at the current
 * war time, so the seconds run between two steps decide which of them are still alive.
 */
#include "combat/buffs/Buffs.h"
#include "combat/buffs/SkillArea.h"
#include "support/WarTest.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/weapons/WeaponControl.h"

namespace starwake {
namespace {

class BuffTest : public WarTest {
protected:
    /// The damage and buff id of a bullet's hit.
    std::pair<int, int> hit(Handle<GunShipCtrl> ship, int bulletDamage) {
        bullet->damage = bulletDamage;
        // BuffOnHit answers through these two numbers. They start at -1 so that a blocked hit,
        // which is 0 damage, differs from an answer that was not written.
        std::pair result{-1, -1};
        ship->BuffOnHit(result.first, result.second, *bullet);
        return result;
    }

    template <class Buff, class... Arguments>
    static void give(Handle<GunShipCtrl> ship, float seconds, Arguments... arguments) {
        ship->AddBuff(std::make_shared<Buff>(arguments...), seconds, WarTimer::now());
    }

    /// A manager whose every draw opens a field, with these skills at these strengths.
    static Handle<SkillAreaMgr> ownAreaSkills(const OrderedMap<std::string, float>& strengths) {
        const auto manager = spawn("P/Survival/WarCtrl/SkillAreaMgr")->get<SkillAreaMgr>();
        manager->percent = 100;
        manager->Init();
        for (const auto& [id, strength] : strengths) {
            // The strength travels in bulletAtk whatever the skill does with it. The manager must
            // be spawned and initialised before this message, since it hears of its skills through
            // it.
            SkillProperty property;
            property.bulletAtk = strength;
            broadcast({.name = Evts::MsgStr_Skill_PropertyUpdate, .dataObj = id, .dataObj_1 = property});
        }
        return manager;
    }

    Handle<ZdCtrl> bullet = Node::create("Bullet")->add<ZdCtrl>();
};

// The buff is given for 1 s at 0 s and again at 0.8 s, so it still works at 1.6 s and is gone at
// 1.9 s. The hit of 10 becomes 20, by the first factor of 2 and not by the later 6.
TEST_F(BuffTest, ARepeatedBuffKeepsItsParametersAndStartsItsTimeAgain) {
    const auto ship = addShip("G1-B-0");
    give<Buff_BJ>(ship, 1, 2.0f);
    runSeconds(0.8f);
    give<Buff_BJ>(ship, 1, 6.0f);
    runSeconds(0.8f);
    EXPECT_EQ(hit(ship, 10), std::pair(20, BuffId::BJ));
    EXPECT_EQ(heard.count(Evts::MsgStr_BuffGet), 1);
    runSeconds(0.3f);
    EXPECT_EQ(hit(ship, 10), std::pair(10, BuffId::none));
}

// The shield in the first slot swallows a hit of 100 but lets 101 through to the second slot,
// which doubles it to 202.
TEST_F(BuffTest, TheEarliestSlotDecidesAndAFreedSlotIsTakenAgain) {
    const auto ship = addShip("G1-B-0");
    give<Buff_SB>(ship, 9, 0.5f, 100, 100);
    give<Buff_BJ>(ship, 9, 2.0f);
    EXPECT_EQ(ship->Killable_->life, 600);
    EXPECT_EQ(hit(ship, 100), std::pair(0, BuffId::SB));
    EXPECT_EQ(hit(ship, 101), std::pair(202, BuffId::BJ));

    // The new buff lands in the slot that the shield left, ahead of the doubling one, so 10
    // becomes 40 and not 20.
    ship->Buffs.RemoveBuff(BuffId::SB);
    give<Buff_XR>(ship, 9, 4.0f);
    EXPECT_EQ(hit(ship, 10), std::pair(40, BuffId::XR));
}

// Three ticks of 100 fall into the 2.5 s and take the life from 1200 to 900.
TEST_F(BuffTest, DamageOverTimeTicksOnScreenAndOnlyWhileBuffsAreEnabled) {
    const auto burning = addShip("G1-B-0");
    const auto unseen = addShip("G1-B-0", offScreen);
    runSeconds(1.1f);
    give<Buff_SH>(burning, 9, 100);
    give<Buff_SH>(unseen, 9, 100);
    runSeconds(2.5f);
    EXPECT_EQ(burning->Killable_->life, 900);
    EXPECT_EQ(unseen->Killable_->life, 1200);
    EXPECT_EQ(heard.named(Evts::MsgStr_UnitHit).back().dataObj_5.as<int>(), BuffId::SH);

    // The switch gets one frame to take effect before the messages are cleared, so the count below
    // holds only what was sent afterwards.
    registry->buffEnable = false;
    runFrames(1);
    heard.messages.clear();
    runSeconds(2);
    EXPECT_EQ(burning->Killable_->life, 900);
    EXPECT_EQ(heard.count(Evts::MsgStr_UnitRegiterMgrFixedUpdate), 0);
}

TEST_F(BuffTest, AShipThatDiesInABlackoutGetsItsWeaponsBack) {
    const auto ship = addShip("G1-M-0");
    ASSERT_FALSE(ship->weaponControls.empty());
    give<Buff_HK>(ship, 9);
    // No time runs in this test, so the blackout of 9 s cannot simply expire; the weapons come
    // back through the death and the reset.
    for (const auto& mount : ship->weaponControls) EXPECT_FALSE(mount->enabled());

    ship->Killable_->forceDead();
    ship->Ready2ReturnObj();
    ship->ResetCtrl();
    for (const auto& mount : ship->weaponControls) EXPECT_TRUE(mount->enabled());
}

TEST_F(BuffTest, ADeathOpensNoFieldWithoutAnAreaSkillOrOffScreen) {
    const auto manager = ownAreaSkills({{"G2.daodan.0", 5}});
    addShip("G1-S-0")->Killable_->forceDead();
    runFrames(2);
    EXPECT_FALSE(manager->currArea);

    const auto skilled = ownAreaSkills({{"G2.lysl.0", 5}});
    addShip("G1-S-0", offScreen)->Killable_->forceDead();
    runFrames(2);
    EXPECT_FALSE(skilled->currArea);
}

TEST_F(BuffTest, AFieldHindersTheEnemiesInsideAndChargesTheFlagship) {
    const auto manager =
        ownAreaSkills({{"G2.lygr.0", 1}, {"G2.lyjs.0", 50}, {"G2.lysl.0", 10}, {"G2.lyld.0", 3}});
    addPlayer();
    const auto middle = addShip("G1-M-0", {600, 0, 0});
    const auto big = addShip("G1-B-0", {-600, 0, 0});
    const auto chaser = big->slaveCtrl.as<ShipMover_Slave_TargetLock_SF>();
    chaser->speed = 80;
    // Both deaths could open a field, but one is open already when the second comes, so the field
    // stands where the first ship died.
    addShip("G1-S-0", {0, 0, 500})->Killable_->forceDead();
    addShip("G1-S-0", {0, 0, -500})->Killable_->forceDead();
    runSeconds(1.5f);

    ASSERT_EQ(Scene::findAll<SkillArea>().size(), 1u);
    EXPECT_THAT(manager->currArea->node().position(), IsNear(Vec3(0, 0, 500), 0.01f));
    EXPECT_EQ(manager->currArea->model->localScale(), Vec3(2800, 1400, 2800));
    EXPECT_TRUE(middle->HasBuff(BuffId::HK));
    EXPECT_FALSE(big->HasBuff(BuffId::HK));
    // The strength of 50 halves the speed of 80.
    EXPECT_FLOAT_EQ(chaser->maxSpeed, 40);
    EXPECT_EQ(middle->Killable_->life, 140);
    // About 73 messages in 1.5 s is close to 50 a second, each worth the strength of 3.
    EXPECT_NEAR(heard.count(Evts::MsgStr_Sur_PowerAddByOtherSeason), 73, 3);
    EXPECT_FLOAT_EQ(heard.named(Evts::MsgStr_Sur_PowerAddByOtherSeason).back().floatP1, 3);

    // This spot is about 1940 from the middle of the field, against 781 before, and the blackout
    // ends within 0.1 s although the field is still open.
    middle->RePosTo({1600, 0, -600});
    runSeconds(0.1f);
    EXPECT_FALSE(middle->HasBuff(BuffId::HK));
    runSeconds(8.6f);
    EXPECT_FALSE(Scene::find<SkillArea>());
}

}  // namespace
}  // namespace starwake
