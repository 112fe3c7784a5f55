/*
 * Plays sounds through SDL_mixer. Short clips are decoded whole, cached by file name and played on
 * one of a fixed set of channels, while long ones are streamed as the single piece of music. Mixer
 * remembers which source holds which channel, so that stop can find a source's sounds and refresh
 * can bring their volumes and the pause up to date. The constructor sets openDevice only once
 * opening has succeeded. Otherwise mixer_ stays null, and since the playing methods use it
 * unchecked, they need a device that current() returned.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <span>
#include <unordered_map>

#include "engine/audio/Audio.h"

namespace starwake {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakerCount = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 48;
constexpr float streamedFromSeconds = 15;
constexpr int musicFadeMilliseconds = 600;
constexpr int forEver = -1;

// A volley would otherwise stack one clip into a single harsh bang and crowd out everything else.
constexpr int maxCopiesOfOneShot = 4;
// A copy asked for 0.03 seconds after the last one is dropped, one after 0.05 seconds is played.
constexpr float minSecondsBetweenCopies = 0.045f;

AudioDevice* openDevice = nullptr;

const FrameHook refreshing(FramePhase::Present, 10, [] {
    if (openDevice) openDevice->refresh();
});

// Scales to SDL_mixer's steps from 0 to 128: 0.5 gives 64, and 0.003 gives 0.384, which rounds to
// silence.
int mixerVolume(float volume) {
    return roundToInt(clamp01(volume) * MIX_MAX_VOLUME);
}

/// Turns the whole mix down at once where it would clip, and lets it recover slowly. Runs on the audio
/// thread, which alone uses `gainState`.
void limit(void* gainState, Uint8* stream, int byteCount) {
    constexpr float ceiling = 0.95f;
    // Each sample closes 1/22050 of the gap between the gain and 1, so the gap shrinks to about a
    // third in a quarter of a second.
    constexpr float recoveryPerSample = 1 / (0.25f * sampleRate * speakerCount);
    float& gain = *static_cast<float*>(gainState);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), byteCount / sizeof(float))) {
        gain += (1 - gain) * recoveryPerSample;
        // A sample of 1.9 at full gain lowers the gain to 0.5 and comes out at 0.95. The samples
        // of both speakers pass through the one gain, which keeps the balance between them.
        if (std::abs(sample) * gain > ceiling) gain = ceiling / std::abs(sample);
        sample *= gain;
    }
}

}  // namespace

struct AudioDevice::Mixer {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
    using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

    /// What a channel plays.
    struct Voice {
        Handle<AudioSource> source;
        // Borrowed from `decoded`, whose entries stay until the Mixer goes.
        Mix_Chunk* chunk = nullptr;
        float gain = 1;
        bool isOneShot = false;
        float startedAt = 0;
    };

    // Indexed by SDL_mixer's channel number. An entry outlives its sound until the channel is
    // reused or stopped, so whether a channel is busy is asked of Mix_Playing.
    std::array<Voice, channelCount> voices;
    std::unordered_map<std::string, Chunk> decoded;
    Music music;
    Handle<AudioSource> musicSource;
    bool paused = false;
    float limiterGain = 1;

    Mix_Chunk* decode(const AudioClip& clip) {
        const auto [entry, isNew] = decoded.try_emplace(clip.file);
        // A file that fails to load keeps its null entry, so the error is logged once and the file
        // is not tried again.
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
            if (!entry->second) logError("{0}: {1}", clip.file, Mix_GetError());
        }
        return entry->second.get();
    }

    /// The channel for a new sound, or nothing when it had better not play.
    std::optional<int> channelFor(const Voice& voice) const {
        std::optional<int> idle, oldestCopy, oldestOneShot;
        const auto keepOlder = [this](std::optional<int>& oldest, int channel) {
            if (!oldest || voices[channel].startedAt < voices[*oldest].startedAt) oldest = channel;
        };
        int copies = 0;
        for (int channel = 0; channel < channelCount; ++channel) {
            const Voice& playing = voices[channel];
            if (!Mix_Playing(channel)) {
                idle = channel;
            } else if (playing.chunk == voice.chunk) {
                if (voice.isOneShot && voice.startedAt - playing.startedAt < minSecondsBetweenCopies)
                    return {};
                keepOlder(oldestCopy, channel);
                ++copies;
            } else if (playing.isOneShot) {
                keepOlder(oldestOneShot, channel);
            }
        }
        // At the limit a new copy takes the channel of the oldest one, even when others are idle.
        // Below it an idle channel is used, then that of the oldest one-shot of another clip. With
        // neither, the result is empty and the sound is dropped.
        if (copies >= maxCopiesOfOneShot) return oldestCopy;
        return idle ? idle : oldestOneShot;
    }

    void start(const Voice& voice, int repeats) {
        const std::optional<int> channel = voice.chunk ? channelFor(voice) : std::nullopt;
        if (!channel) return;
        voices[*channel] = voice;
        Mix_Volume(*channel, mixerVolume(voice.source->audibleVolume() * voice.gain));
        Mix_PlayChannel(*channel, voice.chunk, repeats);
        // refresh acts only when the pause changes, so a sound started during a pause has to be
        // held here.
        if (paused) Mix_Pause(*channel);
    }

    void stream(AudioSource& source) {
        // The old music ends before the new file is loaded, so a failed load leaves silence and no
        // musicSource.
        stopStream();
        music.reset(Mix_LoadMUS(source.clip->file.c_str()));
        if (!music) return logError("{0}: {1}", source.clip->file, Mix_GetError());
        musicSource = source;
        Mix_VolumeMusic(mixerVolume(source.audibleVolume()));
        Mix_FadeInMusic(music.get(), source.loop ? forEver : 0, musicFadeMilliseconds);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void stopStream() {
        Mix_HaltMusic();
        music.reset();
        musicSource = nullptr;
    }

    void stop(const AudioSource& source, bool oneShotsToo) {
        if (musicSource == &source) stopStream();
        for (int channel = 0; channel < channelCount; ++channel) {
            Voice& voice = voices[channel];
            // Sounds of other sources play on, and so do this source's one-shots unless they are
            // asked for too.
            if (voice.source != &source || (voice.isOneShot && !oneShotsToo)) continue;
            Mix_HaltChannel(channel);
            // Without a source, refresh passes over this channel.
            voice = {};
        }
    }
};

AudioDevice::AudioDevice() {
    // Without a sound card only a sound server can play, and asking ALSA would fill the terminal with errors.
    if (std::error_code unreadable; !std::filesystem::exists("/dev/snd", unreadable)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("No sound: {0}", SDL_GetError());
        return;
    }
    // With no format changes allowed, SDL converts for the hardware, so `limit` can rely on float
    // samples at this rate.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, speakerCount, bufferSamples, nullptr, 0) != 0) {
        logInfo("No sound: {0}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_ = std::make_unique<Mixer>();
    // Must match the size of `voices`, as both are indexed by the same numbers.
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(limit, &mixer_->limiterGain);
    openDevice = this;
}

AudioDevice::~AudioDevice() {
    if (!mixer_) return;
    openDevice = nullptr;
    // The audio thread must let go of limiterGain before the Mixer that holds it is freed. The
    // Mixer in turn frees its chunks and music while SDL_mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    mixer_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::current() {
    return openDevice;
}

void AudioDevice::playClipOf(AudioSource& source) {
    // One-shots of the source ring on; only its own clip is replaced.
    mixer_->stop(source, false);
    if (source.clip->seconds >= streamedFromSeconds) return mixer_->stream(source);
    mixer_->start({source, mixer_->decode(*source.clip), 1, false, Time::real()}, source.loop ? forEver : 0);
}

void AudioDevice::playOneShot(AudioSource& source, const AudioClip& clip, float gain) {
    // An inaudible one-shot returns before it can load a file or take a channel from another
    // sound.
    if (mixerVolume(source.audibleVolume() * gain) == 0) return;
    mixer_->start({source, mixer_->decode(clip), gain, true, Time::real()}, 0);
}

void AudioDevice::stop(const AudioSource& source) {
    mixer_->stop(source, true);
}

void AudioDevice::refresh() {
    if (mixer_->paused != AudioListener::paused()) {
        constexpr int allChannels = -1;
        mixer_->paused = AudioListener::paused();
        mixer_->paused ? Mix_Pause(allChannels) : Mix_Resume(allChannels);
        mixer_->paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
    if (mixer_->musicSource) Mix_VolumeMusic(mixerVolume(mixer_->musicSource->audibleVolume()));
    for (int channel = 0; channel < channelCount; ++channel) {
        const Mixer::Voice& voice = mixer_->voices[channel];
        // The gain given at the start still counts, so a one-shot at gain 0.5 follows its source
        // at half volume.
        if (voice.source) Mix_Volume(channel, mixerVolume(voice.source->audibleVolume() * voice.gain));
    }
}

// Paused sounds count as playing, and streamed music adds one. Without an open device the answer
// is 0.
int AudioDevice::soundsPlaying() const {
    return mixer_ ? Mix_Playing(-1) + Mix_PlayingMusic() : 0;
}

}  // namespace starwake
