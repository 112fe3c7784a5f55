/*
 * Runs whole missions frame by frame and checks what the stage does by itself: its waves,
 * automatic fire, damage counts, drops, hazards and the hidden egg. The tests adjust shared
 * settings or the player's progress, start a mission, and then move ships or time forward. They
 * read the outcome from live objects or from the bus messages recorded in heard. Values that shape
 * the first wave have to be set before startMission.
 */
#include "combat/units/MotherShips.h"
#include "engine/physics/Physics.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "stage/AnalysisMgr.h"
#include "stage/drops/DropObjMgr.h"
#include "stage/objects/Egg.h"
#include "stage/objects/RanObjs.h"
#include "support/MissionTest.h"
#include "weapons/weapons/Weapons.h"

namespace starwake {
namespace {

/// A mission in which the enemy stays far away, unless a test brings it near.
class QuietMission : public MissionTest {
protected:
    // Set in the constructor, so that the offset is in place before a test body or a derived
    // fixture starts the mission.
    QuietMission() { settings().postionParams.emenyComeOffset.z = 50000; }

    Vec3 home() const { return flagship->node().position(); }

    void wipeOutEnemies() {
        for (const Handle<GunShipCtrl>& ship : war->unitRegiterMgr->GetLiveShips(Force::ForceComputer)) {
            ship->Killable_->forceDead();
        }
    }
};

using Waves = QuietMission;

// With emenyPlusP at 0.5, the S ships of mission 2 carry one and a half times the base life, so a
// base of 100 would give 150.
TEST_F(Waves, ComeWhenDueWithTheStagesBonusAndWaitWhileTheFieldIsFull) {
    settings().warEmeny.emenyPlusP = 0.5f;
    settings().warEmeny.maxEmeny = 5;
    startMission(2);
    ASSERT_EQ(stage->tempData.CurrWaveIdx, 1);
    EXPECT_EQ(enemies(ShipType::S).at(0)->Killable_->life, settings().warEmeny.s_base_hp * 3 / 2);

    // Wave numbers start at 1 and mWaves at 0, so this is the time of wave 1. It runs out, yet the
    // limit of 5 enemies keeps wave 2 waiting.
    runSeconds(static_cast<float>(stage->mWaves[0]->ttl) + 11);
    EXPECT_EQ(stage->tempData.CurrWaveIdx, 1);
    settings().warEmeny.maxEmeny = 100;
    runSeconds(5.1f);
    EXPECT_EQ(stage->tempData.CurrWaveIdx, 2);
}

TEST_F(Waves, AWipedOutWaveBringsTheNextForwardUnlessItsTimeIsEndless) {
    startMission();
    // Gives wave 2 the endless time; wave 1 keeps its own and is cut short by the first wipe-out.
    stage->mWaves[1]->ttl = 9999;
    wipeOutEnemies();
    runSeconds(10.5f);
    ASSERT_EQ(stage->tempData.CurrWaveIdx, 2);
    wipeOutEnemies();
    // Longer than the 10.5 seconds that were enough for wave 2, so wave 3 is being held back and
    // is not merely late.
    runSeconds(16);
    EXPECT_EQ(stage->tempData.CurrWaveIdx, 2);
}

TEST_F(Waves, TheLastComesAtTheOriginAndARingWaveSurroundsThePlayer) {
    settings().cirRanPosWeight = 0;
    startMission(3);
    const int last = std::ssize(stage->mWaves);
    EXPECT_GT(length(skipToWave(last - 1)->ComputerLeaderShip->node().position()), 50000);
    EXPECT_LT(length(skipToWave(last)->ComputerLeaderShip->node().position()), 10);

    settings().cirRanPosWeight = 100;
    settings().warEmeny.maxEmeny = 1000;
    stage->tempData.SetCurrWaveIdx(1);
    for (const auto& [id, ship] : skipToWaveThat(&WaveDAO::isSwarm)->shipsInWave) {
        EXPECT_NEAR(distance(ship->node().position(), home()), settings().cirRanPosR, 30);
    }
    EXPECT_EQ(heard.named(Evts::MsgStr_Warnning_Other).at(0).dataStr, "Horde inbound");
}

TEST_F(Waves, AurasAndHazardsOpenWithThePlayersProgress) {
    settings().shipSpecialSpawnChance = 100;
    settings().ranObjPerSecond = 1;
    startMission();
    // Skips to an M wave on each call, so the ship it reads was made under the progress set just
    // before the call.
    const auto auraOfWave = [this] {
        return skipToWaveWith("-M-")
            ->shipsInWave.begin()
            ->second.as<GunShipCtrl_MissionMShip>()
            ->missionMShipType;
    };
    EXPECT_EQ(auraOfWave(), MissionMShipType::Normal);
    player().currStageNo = settings().shipSpecialNeedStageNo;
    EXPECT_EQ(auraOfWave(), MissionMShipType::SanBi);
    runSeconds(2.1f);
    EXPECT_EQ(heard.count(Evts::MsgStr_RanObjCreate), 0);

    for (const auto& [progress, highestKind] :
         {std::pair(settings().ranObjNeedStageNo, 0), std::pair(settings().ranObjNeedStageNo2, 1)}) {
        player().currStageNo = progress;
        runSeconds(2.1f);
        EXPECT_EQ(heard.named(Evts::MsgStr_RanObjCreate).back().dataObj_0.as<int>(), highestKind);
    }
}

using AutomaticFire = QuietMission;

TEST_F(AutomaticFire, AimsAtTheNearestEnemyAndLeavesButtonSkillsToThePlayer) {
    player().skillOnStageStart = {"G2.daodan.0"};
    startMission();
    runSeconds(5);
    EXPECT_EQ(heard.count(Evts::MsgStr_Skill_Try2Tigger), 0);

    const ShipList raiders = enemies(ShipType::S);
    // The nearer ship stands second in the list, so taking the first one found would fail the
    // test.
    raiders[0]->RePosTo(home() + Vec3(1200, 0, 0));
    raiders[1]->RePosTo(home() + Vec3(-900, 0, 0));
    runSeconds(0.4f);
    const std::vector<RvmMsg> requests = heard.named(Evts::MsgStr_Skill_Try2Tigger);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].dataObj_0.text(), "G2.daodan.0");
    EXPECT_EQ(requests[0].dataObj_2.as<Handle<GunShipCtrl>>(), raiders[1]);
}

using Statistics = QuietMission;

TEST_F(Statistics, CountOnlyTheLifeThatWasLeftAndOnlyRealShots) {
    startMission();
    const AnalysisMgr& counted = *AnalysisMgr::curr;
    const ShipList raiders = enemies(ShipType::S);
    const int life = raiders[0]->Killable_->life;
    // With 100 life left, this hit of 600 would count as 100. The 7 on the second ship counts in
    // full and leaves it alive, hence one kill.
    raiders[0]->tryKill(life + 500, 0);
    raiders[1]->tryKill(7, 0);
    flagship->tryKill(11, 0);
    runFrames(2);
    EXPECT_EQ(counted.GetDamage2E(ShipType::S), life + 7);
    EXPECT_EQ(counted.damage2Player, 11);
    EXPECT_TRUE(counted.damageType2Player.empty());
    EXPECT_EQ(counted.GetKillByShipType(ShipType::S), 1);
    EXPECT_EQ(counted.GetTopKillOnShot(), 0) << "a kill without a shot id is no main-gun shot";

    // Two deaths carry the current shot id 77 and one carries 76, so the best shot stands at two.
    Weapon23::FingerId = 77;
    for (const auto& [index, shotId] : {std::pair(2, 77), {3, 77}, {4, 76}})
        raiders[index]->Killable_->OnDead(shotId);
    runFrames(2);
    EXPECT_EQ(counted.GetTopKillOnShot(), 2);
    EXPECT_EQ(AnalysisMgr::curr->GetTopDps(1), life + 7);
    EXPECT_EQ(AnalysisMgr::curr->GetTopDps(100), life + 7);
}

class Drops : public QuietMission {
protected:
    Drops() {
        startMission();
        manager = DropObjMgr::instance;
    }

    // Places the drop relative to where the flagship is now; the handle is empty when the manager
    // is full.
    Handle<DropObj> drop(DropInfo row, Vec3 offset) {
        return manager->CreatDropObj(Force::ForcePlayer, std::move(row), home() + offset);
    }
    int liveDrops() { return std::ssize(manager->drops[Force::ForcePlayer]); }

    // Far enough from the flagship that a drop stays until it expires or the magnet calls it.
    const Vec3 farAway{5000, 0, 0};
    Handle<DropObjMgr> manager;
};

TEST_F(Drops, AreCappedAndMakeRoomWhenTheyExpire) {
    while (liveDrops() < manager->count) ASSERT_TRUE(drop(DropInfo(1), farAway));
    EXPECT_FALSE(drop(DropInfo(1), farAway));
    runSeconds(33);
    EXPECT_EQ(liveDrops(), 0);
    EXPECT_TRUE(drop(DropInfo(1), farAway));
}

TEST_F(Drops, FlyToAShipThatTouchesThemOrToTheMagnet) {
    drop(DropInfo(ItemID::Gold, 5), {150, 0, 0});
    const Handle<DropObj> distant = drop(DropInfo(ItemID::Gold, 70), farAway);
    EXPECT_TRUE(distant->model[4]->active());
    runSeconds(1);
    EXPECT_EQ(stage->CountTotalItem(ItemID::Gold), 5);

    // The first message brings a bought magnet and the second ends a borrowed one. The distant 70
    // still arrive, making 75 with the 5 picked up by touch.
    send({.name = Evts::MsgStr_DropObjsCome, .dataObj = true, .dataObj_0 = true});
    send({.name = Evts::MsgStr_DropObjsCome, .dataObj = false, .dataObj_0 = false});
    runSeconds(7);
    EXPECT_EQ(stage->CountTotalItem(ItemID::Gold), 75) << "a bought magnet outlasts a borrowed one";
    EXPECT_EQ(liveDrops(), 0);
}

TEST_F(Drops, OneCaughtInMidGlideDoesNotGlideOnWhenItIsReused) {
    // Glides between two points 10000 apart, so it is still under way when it is removed two
    // frames later.
    const Handle<DropObj> first =
        manager->CreatDropObj(Force::ForcePlayer, DropInfo(1), home() + farAway, home() - farAway);
    runFrames(2);
    manager->Remove(Force::ForcePlayer, first);

    // The pool has to hand back the same object, or the rest would prove nothing about reuse.
    ASSERT_EQ(drop(DropInfo(1), farAway), first);
    const Vec3 place = first->node().position();
    runSeconds(1);
    EXPECT_EQ(first->node().position(), place);
}

TEST_F(Drops, ComeFromDeathsUnlessSwitchedOffAndFromForcedDropsAlways) {
    skipToWaveWith("-B-");
    const Handle<GunShipCtrl> cruiser = enemies(ShipType::B).at(0);
    const Vec3 wreck = cruiser->node().position();
    kill(cruiser);
    const Handle<DropObj> prize = manager->drops[Force::ForcePlayer].back();
    EXPECT_EQ(prize->info.type, DropType::SkillSelector);
    EXPECT_LT(distance(prize->node().position(), wreck), 1);

    // With this off, the raider's death adds nothing and the prize stays the newest entry, while
    // the forced drop below is still made.
    manager->Enable_DeadDrop = false;
    const Handle<GunShipCtrl> raider = enemies(ShipType::S).at(0);
    kill(raider);
    EXPECT_EQ(manager->drops[Force::ForcePlayer].back(), prize);
    send({.name = Evts::MsgStr_ForceDrop, .data = raider->node(), .intP1 = 1, .intP2 = 0, .floatP1 = 300});
    EXPECT_EQ(manager->drops[Force::ForcePlayer].back()->info.count, 10);
    EXPECT_ANY_THROW(manager->Try2CreateBox(raider, DropType::HpFull, ItemID::NO, 0));
}

TEST_F(Drops, InBattleHitsOnFlagshipsShedDiamondsOneAStep) {
    const auto battle = Node::create("Battle")->add<DropBoxMgr_Battle>();
    battle->src = manager->src;
    battle->mSoundSrcArray = manager->mSoundSrcArray;
    battle->Init({}, 1);
    BattleCfg& cfg = MainCfg::instance->battleCfg;
    cfg.dropD_d2k = 0.1f;
    cfg.drop_smallATK = 5;
    cfg.drop_smallAtkK = 0;
    cfg.drop_dMax = 40;

    battle->Try2CreateBoxByHit(enemies(ShipType::S).at(0), 1000);
    // At 0.1 a point, 40 damage gives 4, under the minimum of 5, and sheds nothing; 120 gives 12,
    // and 9000 gives 900, cut to 40. The raider's hit before them sheds none.
    for (const int damage : {40, 120, 9000}) battle->Try2CreateBoxByHit(flagship, damage);
    battle->fixedUpdate();
    ASSERT_EQ(battle->drops[Force::ForcePlayer].size(), 1u);
    battle->fixedUpdate();
    battle->fixedUpdate();
    std::vector<int> diamonds;
    for (const Handle<DropObj>& made : battle->drops[Force::ForcePlayer])
        diamonds.push_back(made->info.count);
    EXPECT_THAT(diamonds, testing::ElementsAre(12, 40));
}

class Hazards : public QuietMission {
protected:
    Hazards() { startMission(); }

    // Kind 0 is a mine and 1 a black hole. The object exists as soon as send returns, without
    // running a frame.
    static void place(int kind, Vec3 position) {
        send({.name = Evts::MsgStr_TargetRanObjCreate, .dataObj = position, .intP1 = kind});
    }
};

TEST_F(Hazards, AMineGoesOffOnceAfterItsFuse) {
    const int life = flagship->Killable_->life;
    place(0, home());
    runSeconds(settings().ranObj_bomb_time - 0.5f);
    EXPECT_EQ(flagship->Killable_->life, life);
    runSeconds(6);
    // A second blast would bring the loss to 800, so the exact 400 shows a single one.
    EXPECT_EQ(flagship->Killable_->life, life - 400);
    EXPECT_FALSE(Scene::find<RanObj_BigBomb>());
}

TEST_F(Hazards, ABlackHoleThrowsTheFleetAndGoesOnceItIsLongUnseen) {
    const Vec3 hole = home();
    place(1, hole);
    runFrames(3);
    EXPECT_NEAR(distance(home(), hole), 3000, 1);
    runSeconds(14);
    EXPECT_TRUE(Scene::find<RanObj_HeiDong>());
    // From 3000 away the hole lasted 14 seconds; from 9000 it is out of sight and disappears
    // within 18.
    war->playerLeaderShip.as<ShipMover_Leader_Player>()->TransferTo(hole + Vec3(-9000, 0, 0));
    runSeconds(18);
    EXPECT_FALSE(Scene::find<RanObj_HeiDong>());
}

TEST_F(Hazards, OneThatIsNeverSeenGoesToo) {
    for (int life = 0; life < 2; ++life) {
        place(0, home() + Vec3(9000, 0, 0));
        ASSERT_TRUE(Scene::find<RanObj_BigBomb>());
        runSeconds(15.5f);
        EXPECT_FALSE(Scene::find<RanObj_BigBomb>());
    }
}

using HiddenEgg = QuietMission;

TEST_F(HiddenEgg, ShowsWithItsWaveIsFoundOnceAndSendsTheFleetOn) {
    // The upper bound is exclusive: with 3 and 4, only wave 3 can hold the egg.
    settings().eggParams.maxWaveIdx = settings().eggParams.minWaveIdx + 1;
    startMission(2);
    skipToWave(settings().eggParams.minWaveIdx - 1);
    EXPECT_FALSE(Scene::find<EggCtrl>());
    skipToWave(settings().eggParams.minWaveIdx);
    const Handle<EggCtrl> egg = Scene::find<EggCtrl>();
    ASSERT_TRUE(egg);
    EXPECT_GE(egg->node().position().z, home().z + settings().eggParams.posZOffsetMin);

    egg->node().setPosition(home());
    // Physics may report the touch during these frames, so the direct call can be a second one;
    // the egg must still announce itself once.
    runFrames(5);
    egg->onOverlapBegin(*flagship->boxCollider);
    EXPECT_EQ(heard.count(Evts::MsgStr_EggCatch), 1);

    const Vec3 before = home();
    send({Evts::MsgStr_EggFinish});
    EXPECT_FALSE(egg->node().active());
    EXPECT_EQ(home(), before + settings().postionParams.eggExitPos);
    EXPECT_TRUE(enemies(ShipType::S).empty());
}

}  // namespace
}  // namespace starwake
