/*
 * Plays sounds on the audio device if there is one, and keeps its own account of them so that game
 * logic runs the same without it. AudioSource counts down the seconds left of its clip and raises
 * a signal at each start, then passes the request on to the device. Volume depends on the distance
 * to the one current AudioListener, and a pause flag shared by all sources halts the countdown. A
 * clip's length comes from its file's headers, without decoding the sound.
 */
#include "engine/audio/Audio.h"

#include <cstring>

#include "engine/audio/AudioDevice.h"

namespace starwake {
namespace {

Handle<AudioListener> currentListener;
bool allPaused = false;

// The flag is global and would outlast a reset. The listener needs no such step, since position()
// checks it at each call.
const FrameHook resetting(FramePhase::Reset, 20, [] { allPaused = false; });

/// A little-endian number within the file.
template <class Number>
Number numberAt(std::string_view bytes, std::size_t offset) {
    Number number;
    if (offset + sizeof number > bytes.size()) fail("the sound file is cut short");
    // memcpy copes with an offset that is not aligned for the type. The bytes are taken as they
    // stand, so the machine must be little-endian as well.
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

/// The last page of an Ogg stream counts the samples, and the first packet gives their rate.
float lengthInSeconds(std::string_view bytes) {
    // The length is given because the literal holds a zero byte, at which a string_view made
    // without it would end.
    constexpr std::string_view pageStart("OggS\0", 5);
    // The rate follows the packet type (1 byte), "vorbis" (6), the version (4) and the channel
    // count (1), which makes 12.
    constexpr std::size_t flagsInPage = 5, sampleCountInPage = 6, rateInPacket = 12;
    constexpr std::uint8_t lastPageFlag = 4;

    const std::size_t firstPacket = bytes.find("\x01vorbis");
    if (!bytes.starts_with(pageStart) || firstPacket == bytes.npos) fail("not an Ogg Vorbis file");
    const std::size_t lastPage = bytes.rfind(pageStart);
    const auto rate = numberAt<std::uint32_t>(bytes, firstPacket + rateInPacket);
    const auto samples = numberAt<std::int64_t>(bytes, lastPage + sampleCountInPage);
    // A file cut off between two pages still ends in a page with a plausible count; only the
    // missing flag gives it away.
    const bool complete = numberAt<std::uint8_t>(bytes, lastPage + flagsInPage) & lastPageFlag;
    if (!complete || rate == 0 || samples <= 0) fail("the sound file is cut short");
    // 88200 samples at a rate of 44100 last 2 seconds.
    return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const AssetFile& file) {
    return std::make_shared<AudioClip>(
        AudioClip{file.location.stem().string(), file.location.string(), lengthInSeconds(file.read())});
}

Vec3 AudioListener::position() {
    // The listener enabled last is remembered. Once it is gone or no longer live, another is
    // looked for, and with none the origin serves.
    if (!currentListener || !currentListener->isLive()) currentListener = Scene::find<AudioListener>();
    return currentListener ? currentListener->node().position() : Vec3(0);
}

void AudioListener::setPaused(bool paused) {
    allPaused = paused;
}

bool AudioListener::paused() {
    return allPaused;
}

void AudioListener::onEnable() {
    currentListener = this;
}

REGISTER_COMPONENT(AudioListener);

void AudioSource::describe(Schema<AudioSource>& s) {
    s.field("clip", &AudioSource::clip);
    s.field("volume", &AudioSource::volume);
    s.field("loop", &AudioSource::loop);
    s.field("mute", &AudioSource::mute);
    s.field("playOnEnable", &AudioSource::playOnEnable);
    s.field("spatial", &AudioSource::spatial);
    s.field("minDistance", &AudioSource::minDistance);
    s.field("maxDistance", &AudioSource::maxDistance);
    s.method("play", &AudioSource::play);
    s.method("stop", &AudioSource::stop);
}

// Does nothing without a clip or while not live. Unlike a one-shot, a clip may be started during a
// pause; its time then begins to run once the pause ends.
void AudioSource::play() {
    if (!clip || !isLive()) return;
    // Set before the signal, so that those who hear it already find isPlaying() true.
    secondsLeft_ = clip->seconds;
    onSoundStarted(*clip, audibleVolume());
    if (AudioDevice* device = AudioDevice::current()) device->playClipOf(*this);
}

void AudioSource::playOneShot(const Asset<AudioClip>& sound, float gain) {
    if (!sound || !isLive() || allPaused) return;
    // The gain is applied after clamping, so a gain of 2 can report a volume above 1.
    // `secondsLeft_` stays untouched.
    onSoundStarted(*sound, audibleVolume() * gain);
    if (AudioDevice* device = AudioDevice::current()) device->playOneShot(*this, *sound, gain);
}

void AudioSource::stop() {
    secondsLeft_ = 0;
    if (AudioDevice* device = AudioDevice::current()) device->stop(*this);
}

float AudioSource::audibleVolume() const {
    if (mute) return 0;
    if (!spatial) return clamp01(volume);
    const float away = distance(node().position(), AudioListener::position());
    // With the default distances of 500 and 6000, a source 3250 away has the factor (6000 - 3250)
    // / 5500 = 0.5. The lower bound of 1 prevents a division by zero when both distances are
    // equal.
    return clamp01(volume) * clamp01((maxDistance - away) / std::max(maxDistance - minDistance, 1.0f));
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::update() {
    // A looping clip is not counted down, so isPlaying() holds until stop(). The rest may fall
    // slightly below 0, which isPlaying() treats as ended.
    if (isPlaying() && !loop && !allPaused) secondsLeft_ -= Time::realDelta();
}

REGISTER_COMPONENT(AudioSource);

}  // namespace starwake
