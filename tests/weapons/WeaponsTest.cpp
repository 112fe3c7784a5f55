/*
 * Tests weapons from the request, through the phases of a mount, to the bullet and the damage it
 * does. A table of cases has real ships fire twice at a dummy, which also shows whether bullets
 * are taken from the pool again. The tests of a single mount put a recording weapon in place of
 * the real one and read its frames and shots. The others look at the main guns, the shield wall,
 * the pool and a turret, and most of these wait for a bullet or a message within a time limit.
 */
#include "weapons/weapons/Weapons.h"

#include <set>

#include "combat/units/Shields.h"
#include "support/ArmedWarTest.h"
#include "weapons/bullets/BulletKinds.h"
#include "weapons/bullets/LineAttack.h"
#include "weapons/bullets/ZdMover.h"
#include "weapons/weapons/Turret.h"
#include "weapons/weapons/WeaponControl.h"

namespace starwake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One row of the table: who fires which skill, and which bullet must be seen in flight. A skill
// may have several rows, one for each bullet that can carry it.
struct WeaponCase {
    std::string skill;
    std::string shooter;
    std::string bullet;  // the template that has to do the damage
    int factor = 1;      // of the skill's damage; 0 where something else sets it
    // Whether the second round has to use a bullet of the first again.
    bool pooled = true;
};

// Found by the test library through the namespace of the type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const WeaponCase& row, std::ostream* out) {
    *out << row.skill;
}

// The bullet gives each case its name in the suite below, so it must differ from row to row and
// consist of letters, digits and underscores.
const WeaponCase weaponCases[] = {
    {"G2.qishe.0", "G2-FS-A", "G2_Cannon"},
    {"G2.jiguangjuji.0", "G2-FS-A", "G2_JGJJ"},
    {"G2.jiguangjuji.0", "G2-FS-A", "G2_JGJJ_FS_GZ", 6},
    {"G2.daodan.0", "G2-FS-A", "G2_Daodan"},
    {"G2.daodan.0", "G2-FS-A", "G2_Daodan_GZ", 4},
    {"G2.chuanciyu.0", "G2-FS-A", "G2_CCY"},
    {"G2.chuanciyu.0", "G2-FS-A", "G2_CCY_GZ"},
    {"G2.qijianzhupao.0", "G2-FS-A", "G2_ZP_New"},
    {"G2.qijianzhupao.0", "G2-FS-A", "G2_ZP_New_GZ", 2},
    {"G2.hedan.0", "G2-FS-A", "G2_HeDan"},
    {"G2.wurenji.0", "G2-FS-A", "G2_DroneShot"},
    {"G2.yushi.0", "G2-FS-A", "G2_YunShi", 1, false},
    {"G2.heidong.0", "G2-FS-A", "G2_HeiDong", 0, false},
    {"G2.shuidi.0", "G2-FS-A", "G2_ShuiDi", 1, false},
    {"G1.qishe.0", "G1-S-1", "G1_Rocket"},
    {"G1.qishe.0", "G1-B-Alien-0", "G1_Plasma"},
    {"G1.wurenji.0", "G1-B-1", "G1_DroneShot"},
    {"G1.jiguangjuji.0", "G1-Boss-2", "G1_JGJJ"},
    {"G1.daodan.0", "G1-Boss-2", "G1_Daodan"},
    {"G1.chuanciyu.0", "G1-Boss-2", "G1_CCY"},
    {"G1.hedan.0", "G1-Boss-2", "G1_HeDan"},
    {"G1.qijianzhupao.0", "G1-B-2", "G1_ZP"},
    {"G1.qijianzhupao.0", "G1-Boss-Alien-0", "G1_ZP_Alien"},
};

class EveryWeapon : public ArmedWarTest, public testing::WithParamInterface<WeaponCase> {
protected:
    void fitRefit(GunShipCtrl& ship) {
        // Looks the bullet up without demanding that it exists, because a bullet that is not a
        // stage refit leaves the ship as it is.
        const Handle<Node> refit = Assets::findTemplate("P/Survival/Zd_Stage/" + GetParam().bullet);
        if (!refit) return;
        // A refit is named after the bullet that it replaces.
        for (const Handle<TemplateWeapon>& weapon : ship.node().getAllInChildren<TemplateWeapon>()) {
            // G2_Daodan_GZ, for example, starts with G2_Daodan and replaces it on that weapon,
            // while the other weapons of the ship keep theirs.
            if (refit->name().starts_with(weapon->zd->name())) weapon->zd = refit;
        }
    }
};

TEST_P(EveryWeapon, HurtsAnEnemyAndDoesSoAgainWithItsBulletsReused) {
    const WeaponCase& weapon = GetParam();
    const bool isPlayer = sideOf(weapon.skill) == Force::ForcePlayer;
    InStageSkillDomain& skills = isPlayer ? playerSkills : computerSkills;
    fitRefit(*addDummy(weapon.shooter, {0, 0, -300}));
    skills.GetNewSkill(weapon.skill);
    // Cut to a whole number before the factor is applied: 10.9 with a factor of 4 gives 40 and not
    // 43.
    const int attack = truncateToInt(*skills.GetInfo(weapon.skill)->Property.bulletAtk);

    std::set<int> usedBefore;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Handle<GunShipCtrl> enemy = addDummy(isPlayer ? "G1-M-0" : "G2-B-A", {0, 0, 380});
        runFrames(2);
        // Cleared just before the request, so the first hit found below comes from this round.
        heard.messages.clear();
        (isPlayer ? playerTrigger : computerTrigger)->ResetCD();
        request(weapon.skill, enemy);

        std::set<int> used;
        ASSERT_TRUE(runUntil(
            [&] {
                // Bullets are noted before the end is tested, so one that is in flight in the
                // frame of the hit is still recorded.
                for (const Handle<ZdCtrl>& bullet : bulletsInFlight()) {
                    if (bullet->node().name() == weapon.bullet) used.insert(bullet.id());
                }
                return enemy->IsDead() || heard.count(Evts::MsgStr_UnitHit) > 0;
            },
            6));
        ASSERT_THAT(used, testing::Not(IsEmpty()));
        // With a factor of 0 neither the target nor the amount of the hit is checked; the bullet
        // must still have flown and the enemy have been hit or killed.
        if (weapon.factor > 0) {
            const RvmMsg hit = heard.named(Evts::MsgStr_UnitHit).at(0);
            EXPECT_EQ(hit.dataObj_2.as<Handle<GunShipCtrl>>(), enemy);
            EXPECT_EQ(hit.dataObj_0.as<int>(), attack * weapon.factor);
        }
        if (round == 1 && weapon.pooled) {
            // Ids are compared, not names, so this proves that the same object came back. One
            // shared bullet is enough.
            EXPECT_TRUE(std::ranges::any_of(used, [&](int id) { return usedBefore.contains(id); }));
        }

        enemy->Killable_->forceDead();
        usedBefore = used;
        // The condition is never met, so this runs the full 11 seconds. It collects the bullets
        // that appear late and lets them finish, so that they can be used again in the next round.
        runUntil(
            [&] {
                for (const Handle<ZdCtrl>& bullet : bulletsInFlight()) usedBefore.insert(bullet.id());
                return false;
            },
            11);
        EXPECT_THAT(bulletsInFlight(), IsEmpty());
    }
    // A bullet made outside the pool leaves a warning, as the test with the stray template shows.
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Real, EveryWeapon, testing::ValuesIn(weaponCases),
                         [](const auto& row) { return row.param.bullet; });

/// Notes the frame of each of its phases.
class RecordingWeapon : public BaseWeapon {
public:
    std::vector<std::int64_t> frames;
    std::vector<Shot> shots;
    // Makes Fire throw. This happens before anything is recorded, so a jammed shot leaves no trace
    // in the lists.
    bool jams = false;

    void StartUp(Handle<Node>, float) override { frames.push_back(Time::frame()); }
    void EnergyStorage(Handle<Node>, float) override { frames.push_back(Time::frame()); }
    void BeReady(Handle<Node>, float) override { frames.push_back(Time::frame()); }
    void CD(Handle<Node>, float) override { frames.push_back(Time::frame()); }
    Handle<ZdCtrl> Fire(const Shot& shot, float) override {
        if (jams) fail("jammed");
        frames.push_back(Time::frame());
        shots.push_back(shot);
        return {};
    }
};

class MountTest : public ArmedWarTest {
protected:
    // The handles below are set before this body runs. Init comes after the swap, so the ship is
    // set up with the recording weapon in its mount.
    MountTest() {
        mount->weapon = weapon;
        ship->Init(true);
    }
    // Fires with no target and a callback that does nothing. The finger id serves as a mark that
    // tells one request from another in the recorded shots.
    void fire(int fingerId, float delay = 0) {
        mount->TryFire(
            {}, Force::ForcePlayer, [](BaseWeapon&, ZdCtrl&) {}, fingerId, delay);
    }

    // The order of these three matters, since each is made from the one before it.
    Handle<GunShipCtrl> ship = addShip("G2-M-A");
    Handle<WeaponControl> mount = ship->weaponControls.at(0);
    Handle<RecordingWeapon> weapon = mount->node().add<RecordingWeapon>();
};

TEST_F(MountTest, PhasesLastAFrameOrTheirWaitAndFiringNothingAddsAFrame) {
    mount->w_EnergyStorage = 0.49f;
    fire(1);
    runSeconds(1);
    std::vector<std::int64_t> sinceStart;
    for (const std::int64_t frame : weapon->frames) sinceStart.push_back(frame - weapon->frames.front());
    // Frames of start, charge, ready, shot and cooldown. The wait of 0.49 seconds takes the thirty
    // frames from 1 to 31, and the shot that returned no bullet puts two frames, not one, before
    // the cooldown.
    EXPECT_THAT(sinceStart, ElementsAre(0, 1, 31, 32, 34));
    EXPECT_EQ(mount->state, WeaponState::Wait);
}

TEST_F(MountTest, ARequestDuringTheDelayTakesOverAndArmsOneMoreButABusyMountIgnoresIt) {
    mount->w_CD = 0.5f;
    fire(1, 0.2f);
    runFrames(5);
    // Comes five frames into the delay of request 1 and replaces it. The mount then fires twice,
    // both times for request 2, while request 3 arrives during the cooldown and is lost.
    fire(2);
    ASSERT_TRUE(runUntil([&] { return mount->state == WeaponState::CD; }, 1));
    fire(3);
    runSeconds(3);
    ASSERT_EQ(weapon->shots.size(), 2u);
    EXPECT_EQ(weapon->shots[0].fingerId, 2);
    EXPECT_EQ(weapon->shots[1].fingerId, 2);
}

TEST_F(MountTest, DisablingDropsTheShotAndEnablingClearsAJam) {
    fire(1);
    ASSERT_TRUE(runUntil([&] { return mount->state == WeaponState::BeReady; }, 1));
    mount->setEnabled(false);
    EXPECT_EQ(mount->state, WeaponState::Die);
    // A request to a disabled mount is not kept for later: after enabling, neither this shot nor
    // the one that was ready is fired.
    fire(2);
    mount->setEnabled(true);
    runSeconds(0.5f);
    EXPECT_THAT(weapon->shots, IsEmpty());

    weapon->jams = true;
    fire(3);
    runSeconds(0.5f);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("jammed")));
    weapon->jams = false;
    // The weapon itself works again, but the mount is still stuck from the error, so this request
    // fires nothing. Switching the mount off and on is what frees it.
    fire(4);
    runSeconds(0.5f);
    EXPECT_THAT(weapon->shots, IsEmpty());

    mount->setEnabled(false);
    mount->setEnabled(true);
    fire(5);
    runSeconds(0.5f);
    EXPECT_EQ(weapon->shots.size(), 1u);
}

class MainGunTest : public ArmedWarTest {
protected:
    Handle<ZdCtrl> awaitBullet() {
        // The outcome of the wait is not looked at; if no bullet came in three seconds, the access
        // below throws and the test fails.
        runUntil([&] { return !bulletsInFlight().empty(); }, 3);
        return bulletsInFlight().at(0);
    }
};

TEST_F(MainGunTest, WithoutATargetItFiresLevelAheadAndDoesNotJam) {
    const Handle<GunShipCtrl> flagship = addShip("G2-FS-A", {}, 90);
    // Tilts the ship, so that a shot that followed its nose would not be level. The expected
    // direction keeps the turn of 90 degrees and drops the tilt.
    flagship->node().rotate({20, 0, 0});
    flagship->leaderCtrl->setEnabled(false);
    runFrames(2);
    for (int shot = 0; shot < 2; ++shot) {
        playerTrigger->ResetCD();
        request("G2.qijianzhupao.0");
        const Handle<ZdCtrl> bullet = awaitBullet();
        EXPECT_THAT(bullet->mover->direct, IsNear(axis::right, 0.001f));
        EXPECT_EQ(bullet->fingerId, Weapon23::FingerId);
        EXPECT_GE(bullet->fingerId, 10);
        // The travelling child starts at the muzzle each time.
        EXPECT_THAT(bullet->model->localPosition(), IsNear(Vec3(0), 50));
        // Lets the bullet disappear. Otherwise awaitBullet would hand back the old one in the
        // second round and the test would prove nothing about a jam.
        runSeconds(3);
    }
    EXPECT_EQ(heard.count(Evts::MsgStr_CamShake), 2);
}

TEST_F(MainGunTest, FiresAtTheSpotWhereItsTargetDiedDuringTheCharge) {
    addShip("G2-FS-A");
    const Handle<GunShipCtrl> enemy = addShip("G1-M-0", {-800, 200, 130});
    runFrames(2);
    request("G2.qijianzhupao.0", enemy);
    runSeconds(0.2f);
    enemy->Killable_->forceDead();
    runFrames(2);
    // Moves the dead ship to the opposite side, so that a gun still following it would fire to the
    // right and not to the left.
    enemy->node().setPosition({5000, 0, 0});
    EXPECT_THAT(awaitBullet()->mover->direct, IsNear(-axis::right, 0.01f));
}

TEST_F(MainGunTest, TheAlienBossSkipsItsCuttingLightWithoutATarget) {
    addShip("G1-Boss-Alien-0");
    runFrames(2);
    request("G1.qijianzhupao.0");
    // The bullet has to come first, so that the absence of the light is checked after the gun has
    // really fired.
    EXPECT_TRUE(awaitBullet().as<ZdCtrl_BossZP_Alien>());
    EXPECT_FALSE(Scene::find<CuttingLightAni>());
    EXPECT_EQ(heard.count(Evts::MsgStr_CamShake), 0);
}

TEST_F(MainGunTest, TheCuttingLightHurtsBothSidesOnItsLineButNotTheBoss) {
    const Handle<GunShipCtrl> boss = addDummy("G1-Boss-Alien-0", {-1400, 0, 0});
    const Handle<GunShipCtrl> ally = addDummy("G1-M-0", {0, 0, 0});
    const Handle<GunShipCtrl> victim = addDummy("G2-B-A", {1200, 0, 0});
    const Handle<GunShipCtrl> bystander = addDummy("G2-B-A", {1200, 0, 600});
    runFrames(2);
    request("G1.qijianzhupao.0", victim);
    // Removes the bullet at once, so the damage measured from here on is that of the light.
    awaitBullet()->ForceDead();
    runSeconds(0.9f);
    // The light takes its time: nothing is hurt after 0.9 seconds, and the line has been hit by
    // 2.2.
    EXPECT_EQ(damageTo(victim), 0);
    runSeconds(1.3f);
    EXPECT_GT(damageTo(victim), 0);
    EXPECT_EQ(damageTo(ally), damageTo(victim));
    // Damage is not negative here, so a sum of 0 clears both ships. The bystander stands 600
    // beside the line.
    EXPECT_EQ(damageTo(boss) + damageTo(bystander), 0);
    EXPECT_FALSE(Scene::find<CuttingLightAni>());
}

TEST_F(ArmedWarTest, TheShieldWallStopsEnemyFire) {
    const Handle<GunShipCtrl> flagship = addDummy("G2-FS-A", {});
    addShip("G1-S-1", {0, 0, 1100}, 180);
    runFrames(2);
    request("G2.hudun.0");
    // Gives the wall time to stand before the enemy fires.
    runSeconds(1.5f);
    heard.messages.clear();
    request("G1.qishe.0");
    runSeconds(2);
    ASSERT_EQ(heard.count(Evts::MsgStr_UnitHit), 1);
    EXPECT_TRUE(heard.named(Evts::MsgStr_UnitHit)[0].dataObj_2.is<Handle<ShieldCtrl>>());
    EXPECT_EQ(damageTo(flagship), 0);
}

TEST_F(ArmedWarTest, ATemplateThatThePoolLacksIsCopiedWithAWarning) {
    // The new template is an ordinary cannon bullet under another name, so the pool has no entry
    // for it.
    writeAsset("P/Stray.json", R"({"extends": "P/Common/Zd/G2_Cannon"})");
    const auto weapon = addShip("G2-M-A")->node().getInChildren<Weapon10>();
    // The copy is still placed under the common bullet node, like a pooled one. An empty template,
    // in contrast, throws.
    EXPECT_EQ(weapon->CreateZD(0, Assets::loadTemplate("P/Stray"))->node().parent(), &bullets->node());
    EXPECT_THAT(takeWarnings(), Contains("zd=Stray,没有被池管理"));
    EXPECT_THROW(weapon->CreateZD(0, {}), std::runtime_error);
}

TEST_F(ArmedWarTest, ATurretTurnsItsBaseThenItsBarrelAndThenReports) {
    const Handle<Node> turret = spawnJson(R"({"RotateStrategy1": {"weaponModel": "."}, "children": {
        "Base": {"WeaponRotate": {"time": 0.5}, "children": {
            "Barrel": {"WeaponRotate": {"axis": "Vertical", "time": 0.5}}}}}})");
    const Handle<Node> target = Node::create("Target");
    target->setPosition({-100, 100, 0});
    runSeconds(1);
    int reports = 0;
    turret->get<IRotate>()->ModelRotate(target, [&] { ++reports; });
    // Base and barrel take half a second each. Turning together they would report after 0.5
    // seconds; one after the other they are not done at 0.9 but are at 1.2.
    runSeconds(0.9f);
    EXPECT_EQ(reports, 0);
    runSeconds(0.3f);
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(turret->findChild("Barrel")->forward(), IsNear(normalized(target->position()), 0.08f));

    // Without a target there is nothing to turn to, and the report comes within the call itself,
    // before another frame runs.
    turret->get<IRotate>()->ModelRotate({}, [&] { ++reports; });
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace starwake
