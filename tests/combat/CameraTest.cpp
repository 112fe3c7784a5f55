/*
 * Drives the war camera, its shake and the free camera through messages, fed touches and wheel
 * turns, and checks where they end up. The war camera comes from the fixture and must be
 * initialised before it follows or shows a leader. The free camera is spawned by its own test.
 * Camera motion is spread over frames, so the tests run time between a cause and its check.
 */
#include "engine/input/Input.h"
#include "engine/render/Lines.h"
#include "framework/camera/CameraShake.h"
#include "framework/camera/FreeCameraCtrl.h"
#include "support/WarTest.h"

namespace starwake {
namespace {

using CameraTest = WarTest;

TEST_F(CameraTest, ItFollowsTheLeaderOnceTheStageHasBegun) {
    const auto player = addPlayer();
    camera->Init(player);
    player->TransferTo({3000, 200, -2000});
    runSeconds(1);
    // Initialising is not enough to make the camera move; it waits for the stage message.
    // Afterwards it takes over x and z of the leader but not the height of 200.
    EXPECT_EQ(camera->node().position(), Vec3(0));
    broadcast({.name = Evts::MsgStr_StageInited});
    runSeconds(4);
    EXPECT_THAT(camera->node().position(), IsNear(Vec3(3000, 0, -2000), 1));
}

TEST_F(CameraTest, ThePresetsGoRoundAndAllShowTheLeader) {
    const auto flagship = addShip("G2-FS-A");
    camera->Init();
    const auto expectPreset = [&](int index) {
        EXPECT_EQ(camera->CameraBox->localPosition(), camera->mCamerDirs[index].boxPos) << index;
        EXPECT_EQ(camera->mGrid2D->enabled(), index == 3);
        EXPECT_TRUE(flagship->IsInScreen(0.4f, 0.4f, 0.6f, 0.6f));
    };
    // Initialising selects preset 1, and the step after 3 leads back to 0.
    for (const int index : {1, 2, 3, 0, 1}) {
        expectPreset(index);
        camera->NextPos();
    }
    broadcast({.name = Evts::MsgStr_SetCameraPos, .intP1 = 3});
    // There is no preset 9, so this request leaves 3 in place. After a preset was set by message,
    // NextPos no longer moves on, though it went from 3 to 0 in the loop above.
    broadcast({.name = Evts::MsgStr_SetCameraPos, .intP1 = 9});
    runFrames(1);
    expectPreset(3);
    camera->NextPos();
    expectPreset(3);
}

TEST_F(CameraTest, AClickOnThePlaneBecomesTheLeadersGoal) {
    const auto player = addPlayer();
    camera->Init(player);
    const Vec2 pixel = camera->mCamera->worldToScreen({600, 0, 400});
    // The player locks itself just to have a lock that can be seen to go. A click drops the lock
    // even when it hits no plane.
    player->Locked = player;
    EXPECT_EQ(camera->ClickPlane(pixel), Vec3(0)) << "there is no plane yet";
    EXPECT_FALSE(player->Locked);

    spawn("P/Mission/WarCtrl/PlaneClick");
    camera->ClickPlane(pixel);
    EXPECT_THAT(player->targetPoint, IsNear(Vec3(600, 0, 400), 5));
    EXPECT_TRUE(player->targetBox->get<Renderer>()->enabled());
}

TEST_F(CameraTest, AShakeIsNeitherExtendedNorStartedFromAfar) {
    const Vec4 whole(0, 0, 1, 1);
    const Handle<Camera> eye = camera->mCamera;
    const Handle<Node> blast = Node::create("Blast");
    const auto blastAt = [&](float away) {
        blast->setPosition(eye->node().position() + axis::right * away);
        broadcast({.name = Evts::MsgStr_CamShakeByDis, .data = blast});
        runSeconds(0.3f);
    };
    // The limit is exclusive: at 200 nothing happens, at 199.9 the viewport shakes.
    blastAt(200);
    EXPECT_EQ(eye->viewport, whole);
    blastAt(199.9f);
    EXPECT_NE(eye->viewport, whole);
    // The shake is still running when this second request comes. It is over 0.3 s later, so the
    // request did not add time to it.
    broadcast({.name = Evts::MsgStr_CamShake});
    runSeconds(0.3f);
    EXPECT_EQ(eye->viewport, whole);
}

TEST_F(CameraTest, TheFreeCameraOrbitsWithinItsPitchLimitsAndZooms) {
    spawn("P/Mission/WarCtrl/Mid");
    const Handle<Node> eye =
        spawnJson(R"({"position": [0, 0, -1000], "FreeCameraCtrl": {}, "CamViewRotateTarget": {},
        "CamViewZoom": {"scrolMinDis": 200, "scrolMaxDis": 2000, "scrolSpeed": 1000}})");
    // Left alone, the camera turns by half a degree a second, which makes 5 degrees.
    runSeconds(10);
    EXPECT_NEAR(eye->euler().y, 5, 0.2f);

    Input::feedTouch(1, TouchPhase::Began, {500, 900});
    // The drag covers 597 pixels, enough to reach the upper pitch limit, where the camera looks
    // straight down from its distance of 1000.
    for (int frame = 0; frame < 200; ++frame) {
        runFrames(1);
        Input::feedTouch(1, TouchPhase::Moved, Vec2(500, 900 - 3 * frame));
    }
    EXPECT_THAT(eye->position(), IsNear(Vec3(0, 1000, 0), 1));

    Input::feedTouch(2, TouchPhase::Began, {900, 300});
    runFrames(1);
    // The fingers move from about 400 to 450 pixels apart, which brings the camera from 1000 to
    // 990.
    for (const float x : {950.0f, 950.5f}) {  // the second is too slight to count
        Input::feedTouch(2, TouchPhase::Moved, {x, 300});
        runFrames(1);
    }
    EXPECT_NEAR(length(eye->position()), 990, 0.5f);

    Input::feedFocusLost();
    runFrames(2);
    for (int notch = 0; notch < 20; ++notch) {
        Input::feedWheel(1);
        runFrames(1);
    }
    // Twenty notches would carry on inwards, but scrolMinDis stops the camera at 200.
    EXPECT_THAT(length(eye->position()), testing::AllOf(testing::Ge(200), testing::Le(300)));
}

}  // namespace
}  // namespace starwake
