/*
 * Exercises clip loading, playback timing, distance fading and mixing without needing real sound
 * hardware. The SDL driver variable, set before an AudioDevice is built, decides whether a device
 * opens, and the fixture clears it afterwards so the choice does not reach the next test. The
 * listener's pause holds back a playing source whether or not a device exists.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "support/EngineTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    Handle<AudioSource> source = Node::create("Source")->add<AudioSource>();
    Asset<AudioClip> meteor = Assets::load<AudioClip>("Sound/Fx/Meteor");
};

TEST_F(AudioTest, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string bytes = Assets::find("Sound/Fx/Meteor", AudioClip::extensions)->read();
    writeAsset("Test/Text.ogg", "not a sound");
    writeAsset("Test/Half.ogg", bytes.substr(0, bytes.size() / 2));
    // The second load runs only because the first yields nothing, so both errors depend on both
    // failures. Half of a real file still begins correctly, so a good start alone must not be
    // accepted.
    EXPECT_FALSE(Assets::load<AudioClip>("Test/Text") || Assets::load<AudioClip>("Test/Half"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Test/Text"), HasSubstr("Test/Half")));
}

TEST_F(AudioTest, WithoutADeviceAClipStillLastsItsLengthAndWaitsOutAPause) {
    // No SDL driver has this name, so opening fails and current() stays empty.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const AudioDevice device;
    EXPECT_FALSE(AudioDevice::current());
    EXPECT_NEAR(meteor->seconds, 1.18, 0.01);
    source->clip = meteor;
    source->play();
    // The clip lasts about 1.18 s. It plays 1.1 s, is held for 1 s, then plays 0.2 s more: 1.3 s
    // in all, past its end. Had the pause counted, it would have ended before the check at 2.1 s.
    runSeconds(1.1f);
    AudioListener::setPaused(true);
    runSeconds(1);
    EXPECT_TRUE(source->isPlaying());
    AudioListener::setPaused(false);
    runSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ASpatialSourceFadesWithItsDistanceFromTheListener) {
    spawnJson(R"({"position": [0, 0, 1000], "AudioListener": {}})");
    source->spatial = true;
    source->minDistance = 500;
    source->maxDistance = 1500;
    // The listener is 1000 away, halfway between 500 and 1500, hence half volume. The move to z =
    // -9000 makes it 10000, beyond the maximum, hence silence.
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.5f);
    source->node().setPosition({0, 0, -9000});
    EXPECT_EQ(source->audibleVolume(), 0);
}

TEST_F(AudioTest, TheDeviceMixesMusicAndOneShotsUntilTheSourceIsHidden) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::current());
    source->clip = Assets::load<AudioClip>("Music/Menu");
    source->play();
    source->playOneShot(meteor);
    source->playOneShot(meteor);
    AudioListener::setPaused(true);  // so that nothing ends while it is being counted
    runFrames(1);
    // The music is one sound and the two merged one-shots are the other.
    EXPECT_EQ(device.soundsPlaying(), 2) << "copies that start together merge";
    source->node().setActive(false);
    // No frame runs in between, so hiding the node must stop its sounds at once.
    EXPECT_EQ(device.soundsPlaying(), 0);
}

}  // namespace
}  // namespace starwake
