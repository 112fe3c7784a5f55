/*
 * Fires pooled bullets, nukes, black holes and homing missiles at ships and checks who is hit, how
 * hard, and when the projectile ends or returns to its pool. Most tests take a bullet from shoot,
 * adjust its fields before the next frame, let time run and read the damage; others call HitEvt or
 * OnUpdate directly to leave out flight and physics. One test compares each mode's pool with the
 * mounts, skill tables and refits that fire from it. The steering tests at the end need no war and
 * work on single missiles built from JSON.
 */
#include <set>

#include "combat/buffs/Buffs.h"
#include "engine/physics/Physics.h"
#include "support/ArmedWarTest.h"
#include "weapons/bullets/BulletKinds.h"
#include "weapons/bullets/HitEffects.h"
#include "weapons/bullets/ZdCtrl_NBomb.h"
#include "weapons/bullets/ZdCtrl_Ship.h"
#include "weapons/bullets/ZdMover.h"
#include "weapons/missile/VexelParts.h"
#include "weapons/weapons/Strategy.h"
#include "weapons/weapons/WeaponControl.h"
#include "weapons/weapons/Weapons.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Ids = SkillIDTemplate;

// Ships named G2 are on the player's side here and those named G1 on the enemy's, so a bullet from
// shoot harms the G1 dummies and spares the G2 ones.
class BulletTest : public ArmedWarTest {
protected:
    /// One of the player's pooled bullets, flying along z.
    Handle<ZdCtrl> shoot(Vec3 from = {}, const std::string& name = "G2_Cannon") {
        // Layer, force, damage and moveAction are set before StartFire, and RegZD comes last, when
        // the bullet is ready to be moved. No frame runs in here, so a caller can still change the
        // returned bullet before it meets anything.
        const auto bullet = pool->GetObj(name, bullets->node(), from).as<ZdCtrl>();
        bullet->node().setLayer(GunShipCtrl::GetZDLayerIdByForce(Force::ForcePlayer));
        bullet->force = Force::ForcePlayer;
        bullet->damage = 10;
        bullet->moveAction = [mover = bullet->mover] {
            mover->direct = axis::forward;
            mover->StartMove();
        };
        bullet->StartFire(muzzle);
        bullets->RegZD(bullet);
        return bullet;
    }

    /// Dummies one behind the other in the bullet's way.
    std::vector<Handle<GunShipCtrl>> lineUp(int count) {
        std::vector<Handle<GunShipCtrl>> line;
        // The ships stand at z = 280, 560, 840 and so on, so the order of the list is the order in
        // which a bullet from the origin reaches them.
        for (int i = 1; i <= count; ++i) line.push_back(addDummy("G1-M-0", {0, 0, 280.0f * i}));
        return line;
    }
    static std::vector<int> damagesTo(const std::vector<Handle<GunShipCtrl>>& ships) {
        std::vector<int> damages;
        for (const Handle<GunShipCtrl>& ship : ships) damages.push_back(damageTo(ship));
        return damages;
    }

    // Passed to StartFire as the shooter, so touching this node does not end a bullet.
    Handle<Node> muzzle = Node::create("Muzzle");
};

// Any contact that is not a ship ends a bullet, so a side's bullets may meet the other side's ships and its
// nuke in flight, and nothing else; a nuke in flight also meets the bullets that can shoot it down.
TEST_F(BulletTest, TheLayersLetBulletsMeetOnlyTheOtherSidesShips) {
    const struct {
        const char* layer;
        LayerMask meets;
    } cases[] = {
        {"G1ZD", Layers::mask({"G2", "G2Bomb"})},
        {"G2ZD", Layers::mask({"G1", "G1Bomb"})},
        {"G1Bomb", Layers::mask({"G2", "G2ZD"})},
        {"G2Bomb", Layers::mask({"G1", "G1ZD"})},
    };
    for (const auto& [layer, meets] : cases) {
        // Whole masks are compared, so a contact too many fails just like a missing one.
        EXPECT_EQ(Layers::contactsOf(Layers::index(layer)).bits, meets.bits) << layer;
    }
}

// The keys of the mounts that the skills of a table fire.
std::set<std::string> keysFiredBy(const std::string& table, const SkillExecor& actions) {
    // These actions choose their own mounts.
    const std::map<std::string, std::string> ownMounts = {{Ids::G2_QijianZhuPao, StrategyID::Strategy23},
                                                          {Ids::G2_WuRenJi, StrategyID::Strategy25}};
    std::set<std::string> keys;
    for (const SkillInfoPtr& row : loadSkillTable(table).mSkillInfo) {
        const auto* action = actions.find(row->Id);
        // Rows that are not base skills, and rows without a registered action, add no key.
        if (!row->IsBase() || !action) continue;
        try {
            keys.insert(ownMounts.contains(row->Id) ? ownMounts.at(row->Id) : (*action)->GetStrategyID());
        } catch (const std::exception&) {
            // an effect, which fires no mount
        }
    }
    return keys;
}

// The pool of each mode makes ahead every bullet that the mode's skills fire from its ships' mounts, and the
// hit effect of each; the pool keeps a copy out for whole seconds of its effect's time, and it takes a copy's
// first poolable part. A nuke's blast is a copy of its own, made at the contact, so it needs no pool.
TEST_F(BulletTest, EachModesPoolHoldsEveryBulletOfTheModeWithItsHitEffect) {
    // The left name is the folder of the mode, the right one the prefix of its skill tables. The
    // two differ, and the prefixes must be spelled exactly as the tables are.
    const std::map<std::string, std::string> tablesOf = {
        {"Mission", "Mssion"}, {"Survival", "Survive"}, {"Battle", "Battle"}};
    for (const auto& [mode, tables] : tablesOf) {
        SCOPED_TRACE(mode);
        std::map<std::string, Handle<Node>> pooled;
        for (const PoolCfg& entry :
             Assets::loadTemplate("P/" + mode + "/WarCtrl/PoolMgr")->get<ObjPool>()->cfg) {
            pooled[entry.src->node().name()] = entry.src->node();
        }
        const std::set<std::string> playerKeys = keysFiredBy(tables + "_Player", playerTrigger->mSkillExecor);
        const std::set<std::string> enemyKeys = keysFiredBy(tables + "_Emeny", playerTrigger->mSkillExecor);
        std::set<std::string> fired;
        for (const AssetFile& file : Assets::list("P/" + mode + "/Ships")) {
            const Handle<Node> ship = Assets::loadTemplate(file.path);
            // A ship's side decides which table applies, so a mount whose key is fired only by the
            // other side's skills does not count.
            const auto& keys = ship->get<GunShipCtrl>()->force == Force::ForcePlayer ? playerKeys : enemyKeys;
            for (const auto& strategy : ship->getAllInChildren<BaseStrategy>(Inactive::Include)) {
                for (const StrategyData& group : strategy->s_data) {
                    if (!keys.contains(group.key)) continue;
                    for (const StrategyItem& item : group.data) {
                        const auto weapon = item.control->weapon.as<TemplateWeapon>();
                        // A shield mount raises a group of its own instead of firing.
                        if (weapon && weapon->zd && !weapon.as<Weapon13>()) fired.insert(weapon->zd->name());
                    }
                }
            }
        }
        // The refits; the ring blast below them is made by its skill, not by the pool.
        const std::string refits = "P/" + mode + "/Zd_Stage";
        for (const AssetFile& file : Assets::list(refits)) {
            // Only assets directly in the folder count. Position refits.size() is the slash after
            // the folder, so the search starts one further: "Zd_Stage/A" has no other slash and is
            // taken, "Zd_Stage/Sub/A" has one and is left out.
            if (file.path.find('/', refits.size() + 1) == std::string::npos) {
                fired.insert(Assets::loadTemplate(file.path)->name());
            }
        }
        // Without this check a wrong folder or key would leave the set nearly empty and the loop
        // below would pass without checking much.
        ASSERT_GT(fired.size(), 3u);
        for (const std::string& name : fired) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(pooled.contains(name));
            const Handle<ZdCtrl> bullet = pooled.at(name)->get<ZdCtrl>();
            ASSERT_TRUE(bullet);
            // The pool works with the first poolable part of a node, so that part has to be the
            // bullet itself and not some other component on the same node.
            EXPECT_EQ(pooled.at(name)->get<IPoolable>(), bullet);
            if (!bullet->boomObj || bullet.as<ZdCtrl_NBomb>()) continue;
            ASSERT_TRUE(pooled.contains(bullet->boomObj->name())) << bullet->boomObj->name();
            const auto effect = bullet->boomObj->get<PooledEffect>();
            ASSERT_TRUE(effect);
            EXPECT_GE(effect->ttl, 1);
        }
    }
}

TEST_F(BulletTest, APlainBulletEndsAtItsFirstShipAndGoesBackToThePool) {
    const auto line = lineUp(2);
    const Handle<ZdCtrl> bullet = shoot();
    runSeconds(0.5f);
    EXPECT_THAT(damagesTo(line), ElementsAre(10, 0));
    EXPECT_TRUE(bullet->isIdleInPool());
    ASSERT_TRUE(Scene::findNode("CannonHit"));
    // The hit effect outlives its bullet but must be gone a second later, so it is visible at the
    // first look and absent at the second.
    runSeconds(1);
    EXPECT_FALSE(Scene::findNode("CannonHit"));
}

TEST_F(BulletTest, APiercingBulletStopsAtItsHitCountOrAtASolidSurvivor) {
    const auto line = lineUp(4);
    const Handle<ZdCtrl> counted = shoot();
    // A bullet with missAfterHit off flies on after a hit. The limit of 3 ends it at the third
    // ship, so the fourth, at z = 1120, stays unharmed.
    counted->missAfterHit = false;
    counted->maxDamageCount = 3;
    runSeconds(1);
    EXPECT_THAT(damagesTo(line), ElementsAre(10, 10, 10, 0));

    // The second ship survives the hit and cannot be pierced, so the next bullet adds 10 to the
    // first two ships and never reaches the third.
    line[1]->penetratable = false;
    shoot()->missAfterHit = false;
    runSeconds(1);
    EXPECT_THAT(damagesTo(line), ElementsAre(20, 20, 10, 0));
}

TEST_F(BulletTest, SparesItsOwnSideExcludedTypesAndWhatIsOffScreen) {
    const Handle<ZdCtrl> bullet = shoot();
    bullet->noAtkShipType = {ShipType::B};
    // One ship for each reason to be spared: own side, excluded type, off screen. In each case the
    // contact is still remembered in LastHitShip and the bullet lives on.
    for (const auto& ship : {addDummy("G2-M-A", {}), addDummy("G1-B-0", {}), addDummy("G1-M-0", offScreen)}) {
        bullet->HitEvt(ship->node(), {});
        EXPECT_EQ(damageTo(ship), 0);
        EXPECT_EQ(bullet->LastHitShip, ship);
        EXPECT_FALSE(bullet->isDead);
    }
}

// What a hit deals, and the buff that the hit message names, come from the buffs of the ship that it strikes.
TEST_F(BulletTest, TheBuffsOfTheShipItStrikesDecideWhatItDeals) {
    const struct {
        std::shared_ptr<IBuff> buff;
        int dealt, buffId;
    } cases[] = {
        {nullptr, 10, BuffId::none},
        {std::make_shared<Buff_XR>(3.0f), 30, BuffId::XR},
        {std::make_shared<Buff_BJ>(0.5f), 5, BuffId::BJ},
        {std::make_shared<Buff_SB>(1.0f, 100, 100), 0, BuffId::SB},
    };
    for (const auto& [buff, dealt, buffId] : cases) {
        SCOPED_TRACE(buffId);
        const Handle<GunShipCtrl> ship = lineUp(1)[0];
        if (buff) ship->AddBuff(buff, 9, WarTimer::now());
        // Cleared for each case so that the first hit message found below belongs to this ship.
        heard.messages.clear();
        shoot();
        runSeconds(0.5f);
        const RvmMsg hit = heard.named(Evts::MsgStr_UnitHit).at(0);
        EXPECT_EQ(hit.dataObj_2.as<Handle<GunShipCtrl>>(), ship);
        EXPECT_EQ(hit.dataObj_0.as<int>(), dealt);
        EXPECT_EQ(hit.dataObj_5.as<int>(), buffId);
        // Every case places its ship at z = 280, so the old one has to leave or it would catch the
        // next bullet.
        ship->node().setActive(false);
    }
}

TEST_F(BulletTest, BouncesOffABouncingShipWithoutCountingTheHit) {
    const auto line = lineUp(1);
    line[0]->bounce = true;
    const Handle<ZdCtrl> bullet = shoot();
    runSeconds(0.4f);
    EXPECT_EQ(damageTo(line[0]), 10);
    // Within 0.4 seconds the bullet has reached the ship, turned and flown back past its starting
    // point. The ship takes the damage, but the uncounted hit does not use the bullet up.
    EXPECT_LT(bullet->node().position().z, 0);
    EXPECT_EQ(bullet->damageCount, 0);
    EXPECT_FALSE(bullet->isDead);
}

TEST_F(BulletTest, WhatIsNoShipEndsItUnlessItIsUnstoppableOrItsShooter) {
    const Handle<Node> rock = Node::create("Rock");
    const Handle<ZdCtrl> plain = shoot(), unstoppable = shoot();
    unstoppable->Unstoppable = true;
    plain->HitEvt(muzzle, {});
    EXPECT_FALSE(plain->isDead);
    plain->HitEvt(rock, {});
    unstoppable->HitEvt(rock, {});
    EXPECT_TRUE(plain->isDead);
    EXPECT_FALSE(unstoppable->isDead);
    // An unstoppable bullet survives the rock, yet its model is hidden from then on.
    EXPECT_FALSE(unstoppable->model->active());
}

TEST_F(BulletTest, ADelayedKillThrowsItsVictimFirstAndReportsTheShotId) {
    const Handle<GunShipCtrl> victim = addShip("G1-M-0", {0, 0, 300});
    const Handle<ZdCtrl> bullet = shoot();
    bullet->damage = 1000;
    // The push acts at the hit while the damage waits half a second. At 0.4 seconds the victim is
    // alive but already thrown from z = 300 past 450; at 0.8 seconds it is dead, and the message
    // carries the bullet's fingerId.
    bullet->damageWait = 0.5f;
    bullet->AddForceTo = 400;
    bullet->fingerId = 77;
    runSeconds(0.4f);
    EXPECT_FALSE(victim->IsDead());
    EXPECT_GT(victim->node().position().z, 450);
    runSeconds(0.4f);
    EXPECT_EQ(heard.named(Evts::MsgStr_Dead).at(0).intP1, 77);
}

TEST_F(BulletTest, BeyondTheSlotsABulletMovesItselfAtTheSamePace) {
    runSeconds(0.2f);
    std::vector<Handle<ZdCtrl>> volley;
    // The loop includes maxZd, so it fires one bullet more than there are slots. Only that last
    // one ends up in the list of bullets that move themselves.
    for (int i = 0; i <= ContainerZD::maxZd; ++i) volley.push_back(shoot());
    EXPECT_THAT(bullets->list, ElementsAre(volley.back()));
    runFrames(30);
    // Thirty frames make half a second, and both kinds of bullet must have covered the same
    // distance by then.
    const Vec3 afterHalfASecond = axis::forward * volley.front()->mover->speed * 0.5f;
    EXPECT_THAT(volley.front()->node().position(), IsNear(afterHalfASecond, 1));
    EXPECT_THAT(volley.back()->node().position(), IsNear(afterHalfASecond, 1));

    // While time stands still, three real seconds must not use up any bullet's lifetime. After
    // that, two running seconds end them all and empty the list.
    Time::setScale(0);
    runSeconds(3);
    EXPECT_EQ(bulletsInFlight().size(), volley.size());
    Time::setScale(1);
    runSeconds(2);
    EXPECT_TRUE(bulletsInFlight().empty());
    EXPECT_TRUE(bullets->list.empty());
}

TEST_F(BulletTest, AMoverThatThrowsIsDroppedAfterOneWarning) {
    const Handle<ZdCtrl> broken = shoot({}, "G2_ZP_New"), sound = shoot({}, "G2_ZP_New");
    // Without sonObj this bullet's mover throws on its update. It must be dropped at the first
    // failure, giving one warning over three frames, while the bullet beside it keeps moving.
    broken->mover.as<ZdMover_DHP>()->sonObj = nullptr;
    runFrames(3);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("zd.OnUpdate出错,跳过:")));
    EXPECT_THAT(bullets->list, ElementsAre(sound));
}

TEST_F(BulletTest, AMoverGainsSpeedByFramesUpToItsTop) {
    // With a top of 0 the speed still stops at 400, which 100 + 2 per frame reaches after 150
    // frames. With 401 the limit is checked before the step is added: 400 is below it, so one more
    // step gives 402, and there it stays.
    for (const auto& [top, reached] : {std::pair{0.0f, 400.0f}, {401.0f, 402.0f}}) {
        const auto mover = spawnJson(R"({"ZdMover": {"speed": 100, "aSpeed": 2}})")->get<ZdMover>();
        mover->maxSpeed = top;
        mover->StartMove();
        // A time step of 0 still speeds the mover up, because the gain is counted per call and not
        // per second.
        for (int frame = 0; frame < 200; ++frame) mover->OnUpdate(0);
        EXPECT_EQ(mover->currSpeed, reached);
    }
}

TEST_F(BulletTest, AParabolaMissileRidesItsLauncherAndThenComesDownNearItsTarget) {
    const auto mover = spawnJson(R"({"ZdMover_Missile": {"delay": 0.5, "hight": 200, "gravity": -400}})")
                           ->get<ZdMover_Missile>();
    mover->weaponPos = muzzle;
    mover->target = Node::create("Target");
    mover->target->setPosition({0, 0, 1000});
    mover->Init();
    mover->StartMove();
    // The launcher moves after StartMove but within the delay of 0.5 seconds, so the missile must
    // move along with it instead of staying where it began.
    muzzle->setPosition({5, 0, 0});
    mover->OnUpdate(0);
    EXPECT_EQ(mover->node().position(), muzzle->position());
    runSeconds(0.6f);
    // Once the delay is over the missile flies its arc through these updates and must end within
    // 20 units of the target.
    for (int frame = 0; frame < 120; ++frame) mover->OnUpdate(0);
    EXPECT_THAT(mover->node().position(), IsNear(mover->target->position(), 20));
}

TEST_F(BulletTest, ANukeShotDownTurnsOnItsOwnersAndStartsAfreshFromThePool) {
    const Handle<GunShipCtrl> owner = addDummy("G2-B-A", {600, 0, 0});
    const Handle<GunShipCtrl> enemy = addDummy("G1-M-0", {0, 0, 900});
    const auto nuke = shoot({}, "G2_HeDan").as<ZdCtrl_NBomb>();
    runFrames(3);
    const float radius = nuke->sphereCollider->radius;
    // Fires an enemy shot at the nuke from 150 units ahead of it. Side and layer are changed after
    // shoot, which gives the player's, and the direction is reversed then too, because moveAction
    // sets it to forward.
    const auto fireAtIt = [&](int damage) {
        const Handle<ZdCtrl> shot = shoot(nuke->node().position() + axis::forward * 150.0f);
        shot->node().setLayer(GunShipCtrl::GetZDLayerIdByForce(Force::ForceComputer));
        shot->force = Force::ForceComputer;
        shot->damage = damage;
        shot->mover->direct = -axis::forward;
        runFrames(5);
    };
    fireAtIt(10);
    EXPECT_EQ(nuke->killable->life, nuke->killable->initLife - 10);
    EXPECT_FALSE(nuke->isDead);
    // The nuke carries a ship control in order to be hit, but it must not be listed among the live
    // ships.
    EXPECT_FALSE(registry->isLive(nuke->shipCtrl));
    fireAtIt(100000);
    runSeconds(2);
    EXPECT_EQ(nuke->bombStatus, NBombStatus::Bombed);
    // Shot down, the nuke harms and disables the ship of its own side at x = 600, while the enemy
    // at z = 900 takes nothing.
    EXPECT_GT(damageTo(owner), 0);
    EXPECT_TRUE(owner->outOfControl);
    EXPECT_EQ(damageTo(enemy), 0);

    ASSERT_TRUE(runUntil([&] { return nuke->isIdleInPool(); }, 10));
    // The pool has to hand out the very same copy, or the checks that follow would say nothing
    // about its state being reset.
    ASSERT_EQ(shoot({}, "G2_HeDan"), nuke);
    runFrames(3);
    EXPECT_EQ(nuke->bombStatus, NBombStatus::Move);
    EXPECT_EQ(nuke->sphereCollider->radius, radius);
    EXPECT_EQ(nuke->killable->life, nuke->killable->initLife);
    EXPECT_EQ(nuke->shipCtrl->force, Force::ForcePlayer);
    EXPECT_TRUE(nuke->model->active());
    EXPECT_FALSE(nuke->nBoom->active());
    runSeconds(3);
    // The reused nuke now reaches the enemy undisturbed and deals the damage of 10 that shoot gave
    // it, so it has not stayed turned against its owners.
    EXPECT_EQ(damageTo(enemy), 10);
}

TEST_F(BulletTest, ABlackHolePullsShipsOfBothSidesButNoBossAndARevivedShipIsFree) {
    const Handle<GunShipCtrl> flagship = addShip("G2-FS-A", {0, 0, -900});
    // The weapon's own spared types are not the black hole's.
    for (const auto& weapon : flagship->node().getAllInChildren<Weapon32>())
        weapon->noAtkShipType = {ShipType::M};
    const Handle<GunShipCtrl> center = addDummy("G1-M-0", {0, 0, 300});
    const Handle<GunShipCtrl> friendly = addDummy("G2-M-A", {-300, 0, 300});
    const Handle<GunShipCtrl> boss = addDummy("G1-Boss-0", {300, 0, 300});
    const Handle<GunShipCtrl> far = addDummy("G1-M-0", {1200, 0, 300});
    runFrames(2);
    request("G2.heidong.0", center);
    Handle<ZdCtrl_BH> hole;
    // The condition stores the hole as soon as it finds one, so the handle is set when the wait
    // ends.
    ASSERT_TRUE(runUntil([&] { return bool(hole = Scene::find<ZdCtrl_BH>()); }, 1));
    EXPECT_THAT(hole->noAtkShipType,
                ElementsAre(ShipType::FS, ShipType::Boss, ShipType::Shield, ShipType::W));
    runSeconds(1);
    EXPECT_TRUE(center->IsDead());
    // A ShipMoverByBH on a ship shows that it is being pulled. The friendly ship 300 units from
    // the centre gets one, the boss at the same distance is spared by type, and the ship 1200
    // units off is out of reach.
    EXPECT_TRUE(friendly->node().get<ShipMoverByBH>());
    EXPECT_FALSE(boss->node().get<ShipMoverByBH>());
    EXPECT_FALSE(far->node().get<ShipMoverByBH>());

    runSeconds(7);
    // The hole is given seven more seconds before the ship is revived. Anything left of the pull
    // would kill it again within the second that follows.
    center->ResetCtrl();
    runSeconds(1);
    EXPECT_FALSE(center->IsDead());
}

TEST_F(BulletTest, AMeteorPloughsThroughSmallShipsAndBreaksOnABigOne) {
    const Handle<ZdCtrl> meteor = spawn("P/Common/Zd/G2_YunShi")->get<ZdCtrl>();
    meteor->force = Force::ForcePlayer;
    runFrames(1);
    meteor->HitEvt(Node::create("Rock"), {});
    // The contacts are made by calling HitEvt, and the dummies stand 900 units aside. No frame
    // runs in between, so a deadTime equal to the present means that this very contact ended the
    // meteor.
    meteor->HitEvt(addDummy("G1-M-0", {900, 0, 0})->node(), {});
    EXPECT_GT(meteor->deadTime, WarTimer::now());
    meteor->HitEvt(addDummy("G1-B-0", {900, 0, 0})->node(), {});
    EXPECT_EQ(meteor->deadTime, WarTimer::now());
    EXPECT_TRUE(Scene::findNode("MeteorBlast"));
}

TEST_F(BulletTest, AWaterDropHuntsSmallShipsOneAfterAnotherAndLeavesBigOnes) {
    addShip("G2-FS-A");
    const Handle<GunShipCtrl> big = addDummy("G1-B-0", {0, 0, 600});
    const ShipList prey{addShip("G1-S-0", {-900, 0, 400}), addShip("G1-M-0", {900, 0, 800})};
    runFrames(2);
    request("G2.shuidi.0", big);
    runSeconds(4);
    EXPECT_TRUE(prey[0]->IsDead() && prey[1]->IsDead());
    EXPECT_EQ(damageTo(big), 0);
    // With no prey left the drop is still in flight and waits near the origin, passing over the
    // big ship all the while.
    EXPECT_THAT(bulletsInFlight().at(0)->node().position(), IsNear(Vec3(0), 100));

    const Handle<GunShipCtrl> late = addShip("G1-S-0", {600, 0, -500});
    runFrames(2);
    // The arrival message makes the waiting drop look for targets again, so it is sent only after
    // the new ship has had two frames to appear.
    broadcast({.name = Evts::MsgStr_WaveShipsComeing});
    runSeconds(1);
    EXPECT_TRUE(late->IsDead());
}

TEST_F(BulletTest, ARammerDealsItsLifeAndDiesOnce) {
    const ShipList victims{addDummy("G2-M-A", {0, 0, 0}), addDummy("G2-M-A", {10, 0, 0})};
    // The rammer starts inside two overlapping ships and may touch either first, so the larger
    // damage is compared. The bonus of 0.5 raises its life by half: a life of 20 would deal 30.
    // Touching both must still report only one death.
    const Handle<GunShipCtrl> rammer = addShip("G1-S-0", victims[0]->boxCollider->center);
    rammer->plusPropertyATK = 0.5f;
    const int life = rammer->Killable_->life;
    runSeconds(0.2f);
    EXPECT_EQ(std::max(damageTo(victims[0]), damageTo(victims[1])), life * 3 / 2);
    EXPECT_EQ(heard.count(Evts::MsgStr_Dead), 1);
}

TEST_F(BulletTest, ASeekerPrefersTheShipAheadToANearerOne) {
    const Handle<GunShipCtrl> ahead = addShip("G1-M-0", {0, 0, 500});
    const Handle<GunShipCtrl> beside = addShip("G1-M-0", {200, 0, 0});
    const auto seeker = spawnJson(R"({"ZdCtrl_GL": {"force": "ForcePlayer", "TiggerDistance": 600},
        "ZdMover_LockRocket": {"vexel": "."}, "Kesh::Vexel": {}})")
                            ->get<ZdCtrl_GL>();
    runFrames(3);
    // Both ships lie within the range of 600. The one 500 ahead wins over the one 200 to the side;
    // after the half turn it lies behind, and the side ship is chosen.
    EXPECT_EQ(seeker->targetShip, ahead);
    seeker->node().setEuler({0, 180, 0});
    runFrames(3);
    EXPECT_EQ(seeker->targetShip, beside);
    seeker->node().setPosition(offScreen);
    runFrames(3);
    // Off screen the seeker keeps the target it had.
    EXPECT_EQ(seeker->targetShip, beside);
}

class SteeringTest : public EngineTest {
protected:
    // The searching rocket below is handed no target, so it has to find this tagged node by
    // itself.
    SteeringTest() { target->setTag("Player"); }

    Handle<Kesh::Vexel> launch(const std::string& settings, const std::string& parts = "") {
        // The extra parts follow the closed Vexel object, so a non-empty string has to begin with
        // a comma.
        const auto rocket =
            spawnJson("{\"Kesh::Vexel\": {" + settings + "}" + parts + "}")->get<Kesh::Vexel>();
        rocket->Init();
        // The second call means that all steering tests hold for a missile initialised twice;
        // parts or effects added twice would show in their results.
        rocket->Init();
        return rocket;
    }
    void follow(Kesh::Vexel& rocket) {
        // FollowTarget is what the missile steers at now and may be replaced by a detour;
        // MainFollowTarget is the goal it returns to afterwards.
        rocket.FollowTarget = rocket.MainFollowTarget = target;
        rocket.IsInSight = rocket.IsFollowStart = true;
    }

    Handle<Node> target = Node::create("Target");
};

TEST_F(SteeringTest, FliesByFixedStepsAndTurnsAtItsRate) {
    Time::setTargetFrameRate(50);
    const auto rocket = launch(
        R"("m_isActiveMovementComp": true, "m_rotType": "PerSecond", "m_minSpeed": 2, "m_maxSpeed": 2)");
    // Fifty frames at 50 per second give 50 steps of 2 units, hence 100. The tolerance of 2.1
    // allows for one step more or less.
    runFrames(50);
    EXPECT_THAT(rocket->node().position(), IsNear(Vec3(0, 0, 100), 2.1f));
    // The target is so far off that its bearing stays at about 90 degrees. Half a second of
    // turning brings 45, which is a rate of 90 degrees per second.
    target->setPosition({1e6f, 0, 0});
    follow(*rocket);
    runFrames(25);
    EXPECT_NEAR(rocket->node().euler().y, 45, 2);
}

TEST_F(SteeringTest, GoesRoundAnObstacleAndForgetsTheDetourWhenItIsGone) {
    // The wall covers x from -30 to 30 between the missile and its target, so a useful detour
    // point has to lie more than 30 to one side.
    const Handle<Node> wall =
        spawnJson(R"({"position": [0, 0, 100], "BoxCollider": {"size": [60, 60, 20]}})");
    target->setPosition({0, 0, 300});
    const auto rocket = launch(R"("m_isActiveAvoidComp": true, "m_enableAvoid": true)");
    follow(*rocket);
    runSeconds(0.6f);
    const Handle<Node> detour = rocket->FollowTarget;
    ASSERT_TRUE(detour);
    EXPECT_EQ(detour->parent()->name(), "AllAvoidNode");
    EXPECT_GT(std::abs(detour->position().x), 30);
    runSeconds(0.5f);
    // As long as the wall stands, the same detour node is kept and not replaced at each new look.
    EXPECT_EQ(rocket->FollowTarget, detour);

    wall->destroy();
    runSeconds(0.6f);
    EXPECT_EQ(rocket->FollowTarget, target);
    // The handle turns false because the detour node itself is destroyed, not merely dropped as a
    // target.
    EXPECT_FALSE(detour);
}

TEST_F(SteeringTest, SearchesItsTargetAndGoesOffNearItLeavingABlast) {
    target->setPosition({0, 0, 100});
    const auto rocket = launch(
        R"("m_isActiveMovementComp": true, "m_fuseType": "Proximity", "m_targetDistance": 50,
        "m_explosionEffect": "@Look/Effects/Hit", "m_smokeEffect": "@Look/Effects/Burning", "m_smokeDestroyTime": 1)",
        R"(, "Kesh::SearchTarget": {}, "Kesh::Fuse": {}, "Kesh::DestroyMissile": {}, "Kesh::CreateEffect": {},
        "Kesh::CreateAudioObject": {}, "Kesh::Offset": {}, "Kesh::MissileCollider": {}, "Kesh::EventSender": {})");
    runSeconds(0.9f);
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->FollowTarget, target);
    runSeconds(0.3f);
    EXPECT_FALSE(rocket);
    // The fuse acts at 50 units from the target at z = 100, so the blast appears at about z = 50.
    EXPECT_THAT(Scene::findNode("Hit")->position(), IsNear(Vec3(0, 0, 51), 2));
    EXPECT_TRUE(Scene::findNode("Burning"));
    runSeconds(5.1f);
    // Smoke and blast have to remove themselves, leaving the target as the one node in the scene.
    EXPECT_EQ(Scene::nodeCount(), 1);
}

}  // namespace
}  // namespace starwake
