#pragma once

#include <memory>

namespace starwake {

struct AudioClip;
class AudioSource;

/// The loudspeaker. Sources are heard for as long as one exists; without one, or when the machine has no
/// audio device, the game runs silent. Long clips are streamed, one at a time.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    /// The device that is open, or null.
    static AudioDevice* current();

    /// Replaces the clip that the source was playing.
    void playClipOf(AudioSource& source);
    void playOneShot(AudioSource& source, const AudioClip& clip, float gain);
    void stop(const AudioSource& source);
    /// Brings volumes and the pause up to date; it runs in every frame.
    void refresh();
    int soundsPlaying() const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace starwake
