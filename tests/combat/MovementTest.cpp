/*
 * Flies fleets, chasers, lancers and clones for set times and checks where they arrive. The player
 * is steered as in the game, by the messages of the sticks, while other movers get their goals and
 * speeds directly. Leaders keep markers that their escorts fly to, so turning, transferring or
 * replacing a leader shows in the places of the escorts. Expected positions are speed times
 * seconds, with some tolerance for speeding up and turning.
 */
#include "combat/movement/SpecialMovers.h"
#include "engine/render/Lines.h"
#include "support/WarTest.h"

namespace starwake {
namespace {

class MovementTest : public WarTest {
protected:
    static void holdStick(Vec3 direction) {
        broadcast({.name = Evts::MsgStr_Rocker_BeginDrag});
        // One drag is enough: the direction holds until the stick is released.
        broadcast({.name = Evts::MsgStr_Rocker_Drag, .dataObj_1 = direction});
    }
    static void releaseStick() { broadcast({.name = Evts::MsgStr_Rocker_EndDrag}); }

    std::vector<bool> autoFireSwitches() {
        // Two frames let the switches be sent and heard. The list is cleared afterwards, so each
        // call returns only what happened since the one before.
        runFrames(2);
        std::vector<bool> switches;
        for (const RvmMsg& message : heard.named(Evts::MsgStr_AutoFire))
            switches.push_back(message.dataObj.as<bool>());
        heard.messages.clear();
        return switches;
    }
};

TEST_F(MovementTest, TheFleetFollowsTheStickAndKeepsItsFormation) {
    const auto wing = addShip("G2-B-A", {200, 0, 0});
    const auto player = addPlayer({wing});
    holdStick({80, 0, 0});
    runSeconds(2);
    releaseStick();
    runSeconds(2);

    const Vec3 position = player->node().position();
    // Two seconds at 150 a second make 300. The stick was pushed by 80 here and by 1 below, yet
    // the speed is the same.
    EXPECT_THAT(position, IsNear(Vec3(300, 0, 0), 6));
    EXPECT_THAT(player->node().forward(), IsNear(axis::right, 0.01f));
    // The wing began 200 to the right of a leader facing along z. When the leader turns to the
    // right, that place turns with it and ends up at -200 along z.
    EXPECT_THAT(wing->node().position(), IsNear(position + Vec3(0, 0, -200), 2));
    EXPECT_THAT(wing->node().forward(), IsNear(axis::right, 0.01f));

    player->TransferTo({0, 0, -4000});
    // No frame runs in between, so a transfer must carry the escorts along at once.
    EXPECT_THAT(wing->node().position(), IsNear(Vec3(0, 0, -4200), 2));
    holdStick({0, 0, 1});
    runSeconds(1);
    EXPECT_THAT(player->node().position(), IsNear(Vec3(0, 0, -3850), 10));
}

TEST_F(MovementTest, AutomaticFireTurnsToATargetOnScreenOnceTheStickIsLetGo) {
    const auto player = addPlayer();
    const auto choose = [](Handle<GunShipCtrl> ship) {
        broadcast({.name = Evts::MsgStr_SetPlayerTarget, .dataObj = ship});
    };
    choose(addShip("G1-M-0", offScreen));
    EXPECT_TRUE(autoFireSwitches().empty());

    const auto target = addShip("G1-M-0", {-800, 100, 0});
    // A stick held without any push still counts as held, and automatic fire stays off until it is
    // let go.
    holdStick({});
    choose(target);
    EXPECT_EQ(autoFireSwitches(), std::vector{false});
    releaseStick();
    EXPECT_EQ(autoFireSwitches(), std::vector{true});
    runSeconds(1);
    // The target is 100 higher, but the ship turns level and does not tilt towards it.
    EXPECT_THAT(player->node().forward(), IsNear(-axis::right, 0.01f));

    // The changed mode takes effect with the message that follows. From then on a chosen target
    // neither switches the fire nor turns the ship.
    PlayerData::curr->ctrlMode = 1;
    broadcast({.name = Evts::MsgStr_ReflushCtrlMode});
    choose(addShip("G1-M-0", {800, 0, 0}));
    EXPECT_TRUE(autoFireSwitches().empty());
    EXPECT_FALSE(player->currLookAtTarget);
}

TEST_F(MovementTest, TheMainGunIsAimedAsTheScreenShowsItInEveryView) {
    const auto player = addPlayer();
    for (int preset = 0; preset < std::ssize(camera->mCamerDirs); ++preset) {
        camera->SetPos(preset);
        broadcast({.name = Evts::MsgStr_Rocker_ZP_Drag, .dataObj_1 = Vec3(30, 0, 40)});
        runFrames(1);
        EXPECT_TRUE(player->ZhuPaoLine->isLive());
        broadcast({.name = Evts::MsgStr_Rocker_ZP_HandUp});
        // The shot is already released when the cancel arrives, so it must be heard all the same.
        broadcast({.name = Evts::MsgStr_Rocker_CancelSkill});
        runFrames(2);
        // The messages add up over the loop, one shot for each preset, so the preset is also the
        // index. The drag of (30, 0, 40) becomes a point 3000 away in the same direction, however
        // the camera stands.
        EXPECT_THAT(heard.named(Evts::MsgStr_Rocker_UseSkill).at(preset).dataObj.as<Vec3>(),
                    IsNear(Vec3(1800, 0, 2400), 1));
        EXPECT_FALSE(player->ZhuPaoLine->isLive());
    }
}

TEST_F(MovementTest, ClonesTrailTheLeaderByFortyMovesEach) {
    const auto player = addPlayer();
    const auto addPod = [&] {
        const auto pod = addShip("G2-FS-C-fenshen")->node().add<ShipMoverOption>();
        broadcast({.name = Evts::MsgStr_ShipJoinOption, .dataObj = pod});
        return pod;
    };
    const auto first = addPod();
    const auto second = addPod();
    holdStick({0, 0, 1});
    runSeconds(2);
    releaseStick();
    runSeconds(1);
    // At 150 a second and 60 moves a second, a move is 2.5 long, and 40 of them make 100. The gaps
    // remain after the leader has stopped, so the clones do not close up.
    EXPECT_NEAR(player->node().position().z - first->node().position().z, 100, 0.1f);
    EXPECT_NEAR(player->node().position().z - second->node().position().z, 200, 0.1f);
}

TEST_F(MovementTest, ALeaderStopsShortOfItsGoalAndHandsEscortsOver) {
    const auto escort = addShip("G2-M-A", {100, 0, 0});
    const auto first = addWave({escort}, {});
    first->MoveSpeed = 600;
    first->SetTargetPoint({0, 300, 1000}, 400);
    runSeconds(4);
    // The goal is 1000 away and the leader stops 400 short of it, near 600. The height of 300 in
    // the goal is ignored.
    EXPECT_THAT(first->node().position(), IsNear(Vec3(0, 0, 595), 6));
    // The leader is already nearer than 400 to this goal. It gets a point just 1 away from itself,
    // so it does not back off.
    first->SetTargetPoint({0, 0, 700}, 400);
    EXPECT_NEAR(distance(first->targetPoint, first->node().position()), 1, 0.001f);

    const Handle<Node> oldMarker = escort->slaveCtrl->targetPos;
    const auto second = addWave({}, {});
    // The second leader takes the escort over from the first and refuses it the next time, when it
    // already has it. The old marker goes within a frame.
    EXPECT_TRUE(second->Try2RegSlave(escort));
    EXPECT_FALSE(second->Try2RegSlave(escort));
    runFrames(1);
    EXPECT_FALSE(oldMarker);
    EXPECT_EQ(first->GetLiveShipCount(ShipType::M), 0);
    EXPECT_EQ(second->GetLiveShipCount(ShipType::M), 1);

    // A throw costs the escort its markers; it gets a new pair, and the old pair does not linger.
    const int markers = second->node().childCount();
    escort->IsCanAddForce = true;
    escort->ForceFrom({}, 1, 100, 1);
    runFrames(3);
    EXPECT_FALSE(escort->slaveCtrl->IsNullPosCtrl());
    EXPECT_EQ(second->node().childCount(), markers);
}

TEST_F(MovementTest, AChaserDashesWithATrailAndIgnoresASecondChange) {
    const auto raider = addShip("G1-S-0", {0, 0, 5000});
    const auto chaser = raider->slaveCtrl.as<ShipMover_Slave_TargetLock_SF>();
    chaser->SetData(0, 0, 150);
    addWave({raider}, addPlayer());
    // Only the normal speed itself hides a trail; one shown while the ship is slower stays.
    chaser->mTrailRenderer->setEnabled(true);
    runSeconds(2);
    EXPECT_NEAR(chaser->speed, 150, 1);
    // The speed nears its limit without reaching it, so after 2 s it is within 1 of 150 but still
    // below.
    EXPECT_LT(chaser->speed, 150);
    EXPECT_TRUE(chaser->mTrailRenderer->enabled());
    EXPECT_THAT(raider->node().forward(), IsNear(-axis::forward, 0.01f));

    chaser->SetMaxSpeedTemp(1000, 1);
    // A change that is still running blocks this one. Otherwise the ship would be slowing towards
    // 10 instead of passing 950.
    chaser->SetMaxSpeedTemp(10, 5);
    runSeconds(0.9f);
    EXPECT_GT(chaser->speed, 950);
    EXPECT_TRUE(chaser->mTrailRenderer->enabled());
    runSeconds(2);
    EXPECT_NEAR(chaser->speed, 150, 1);
    EXPECT_FALSE(chaser->mTrailRenderer->enabled());
}

TEST_F(MovementTest, AnEscortWithATargetOfItsOwnSpeedsUpAndDropsItAtItsDeath) {
    const auto prey = addShip("G2-B-A", {0, 0, 3000});
    const auto hunter = prepareShip("G1-M-Alien", {});
    const auto mover = hunter->node().add<ShipMover_Slave_TargetLockMany>();
    // The mover must be in place before the launch, because it replaces the one the ship was
    // prepared with.
    hunter->slaveCtrl = mover;
    launch(hunter);
    mover->SetData(0, 10, 300);
    mover->TargetEmeny = prey;
    runSeconds(2);
    EXPECT_FLOAT_EQ(mover->speed, 300);
    // Full speed all the way would make 600 in 2 s; the missing 90 went into speeding up.
    EXPECT_NEAR(hunter->node().position().z, 510, 15);
    prey->Killable_->forceDead();
    runFrames(1);
    EXPECT_FALSE(mover->TargetEmeny);
}

TEST_F(MovementTest, ALancerWarnsAndChargesToTheOldSpotEvenWhenPushedOffAndDoesSoInItsNextLife) {
    const auto player = addPlayer();
    const auto lancer = addShip("G1-S-2", {0, 0, 1000});
    const auto mover = lancer->node().get<ImpactMover>();
    addWave({lancer}, player);

    for (int life = 0; life < 2; ++life) {
        player->TransferTo({});
        runSeconds(mover->attackInterval + 0.5f);
        EXPECT_TRUE(mover->lineRenderer->enabled());
        // The aim is already fixed when the warning line shows, so the player's move to the side
        // must not change where the charge ends.
        player->TransferTo({900, 0, 0});
        runSeconds(mover->warnningTime + 0.2f);
        ASSERT_TRUE(mover->IsAttacking);
        lancer->node().translate({300, 0, 0}, Space::World);  // a blast throws it aside
        runSeconds(4);
        EXPECT_FALSE(mover->IsAttacking);
        EXPECT_FALSE(mover->lineRenderer->enabled());
        // The lancer was pushed 300 aside during the charge and still arrives at the old spot, so
        // it flies to a point and not along a fixed direction.
        EXPECT_THAT(lancer->node().position(), IsNear(Vec3(0, 0, 0), 1));
        lancer->Killable_->forceDead();
        // The second round repeats all the checks on the reset ship, so timers or flags left over
        // from the first life would show.
        lancer->ResetCtrl();
    }
}

TEST_F(MovementTest, TheMinelayerHoldsItsCourseAndDropsAMineEveryTenSeconds) {
    const auto player = addPlayer();
    const auto boss = addShip("G1-FS-BuLei", {5000, 0, 0});
    for (const auto& mover : boss->node().getAll<IShipMover>()) mover->StartMove(player->node());
    // The player leaves after the boss has started. The boss keeps flying along x at 90 a second,
    // and its z stays 0.
    player->TransferTo({0, 0, 3000});
    runSeconds(21);

    EXPECT_THAT(boss->node().position(), IsNear(Vec3(5000 - 21 * 90, 0, 0), 5));
    const auto mines = heard.named(Evts::MsgStr_TargetRanObjCreate);
    // In 21 s there is time for two mines, at about 10 and 20 s. The first is aimed near the
    // player's new place, not near the boss.
    ASSERT_EQ(mines.size(), 2u);
    EXPECT_THAT(mines[0].dataObj.as<Vec3>(), IsNear(Vec3(0, 0, 3000), 1000));
    EXPECT_EQ(mines[0].intP1, 0);
}

}  // namespace
}  // namespace starwake
