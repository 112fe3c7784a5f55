/*
 * Plays clips described in JSON and samples the animated nodes, the raised events and the errors
 * at chosen moments. Tracks are looked up when play() is called, so a bad property surfaces there
 * and not at spawning.
 */
#include "engine/tween/ClipPlayer.h"

#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace starwake {
namespace {

using ClipPlayerTest = EngineTest;

TEST_F(ClipPlayerTest, AnimatesPosesFieldsAndFlagsOfItsOwnClone) {
    const Handle<Node> node = spawnJson(R"({"Image": {}, "children": {"Barrel": {"position": [3, 0, 0]}},
        "ClipPlayer": {"tracks": [
            {"target": "Barrel", "property": "position.z", "keys": [[0, -8], [1, 0]]},
            {"target": "Barrel", "property": "active", "keys": [[0, true], [0.75, false]]},
            {"property": "Image.color", "keys": [[0, "#ff0000"], [1, "#0000ff00"]]}]}})")
                                  ->clone();
    ClipPlayer& player = *node->get<ClipPlayer>();
    const Node& barrel = *node->child(0);
    player.play();
    runSeconds(0.5f);
    player.play();
    // Calling play() again in mid-clip must not rewind it. At 0.5 s, z is halfway from -8 to 0, so
    // -4, and alpha is halfway from 1 to 0. The flag does not blend: it stays true until its key
    // at 0.75.
    EXPECT_LT(distance(barrel.localPosition(), Vec3(3, 0, -4)), 0.01f);
    EXPECT_NEAR(node->get<Image>()->color.a, 0.5f, 0.01f);
    EXPECT_TRUE(barrel.active());

    runSeconds(1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(barrel.active());
    EXPECT_EQ(node->get<Image>()->color, colors::blue.withAlpha(0));
}

TEST_F(ClipPlayerTest, EventsFireOnceALapAndMayStopTheClip) {
    ClipPlayer& player = *spawnJson(R"({"ClipPlayer": {"loop": true, "playOnEnable": true,
        "events": [{"time": 0}, {"time": 0.201}, {"time": 0.202}, {"time": 0.5}]}})")
                              ->get<ClipPlayer>();
    std::string raised;
    for (int i = 0; i < 4; ++i) player.events[i].call.add([&, i] { raised += toText(i); });
    runSeconds(0.6f);
    // With no tracks, the last event at 0.5 s sets the length of a lap, so 0.6 s raises all four
    // and then event 0 again.
    EXPECT_EQ(raised, "01230");

    // At scale 0 a whole second passes without raising anything.
    Time::setScale(0);
    runSeconds(1);
    Time::setScale(1);
    // This listener runs after the one that appends "1". Event 2 is due just 1 ms later, yet must
    // stay silent once the player is disabled.
    player.events[1].call.add([&] { player.setEnabled(false); });
    runSeconds(1);
    EXPECT_EQ(raised, "012301");
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(ClipPlayerTest, AnUnknownPropertyIsAnError) {
    // "Image.color" is a valid name elsewhere, but this node has no Image.
    for (const std::string property : {"Image.color", "position.w", "size", ""}) {
        const Handle<Node> node =
            spawnJson(R"({"ClipPlayer": {"tracks": [{"property": ")" + property + R"("}]}})");
        EXPECT_THROW(node->get<ClipPlayer>()->play(), std::runtime_error) << property;
    }
}

}  // namespace
}  // namespace starwake
