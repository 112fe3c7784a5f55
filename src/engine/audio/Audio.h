#pragma once

#include "engine/Core.h"

namespace starwake {

/// An Ogg Vorbis file among the assets. Loading reads only its length; it needs no audio device.
struct AudioClip {
    std::string name;  // the file's name without folder and extension
    std::string file;
    float seconds = 0;

    static constexpr std::string_view extensions[] = {".ogg"};
    /// Throws for a damaged file.
    static std::shared_ptr<AudioClip> load(const AssetFile& file);
};

/// The ear from which spatial sources are heard. Without one they are heard from the origin.
class AudioListener : public Component {
public:
    static Vec3 position();

    /// Holds every sound where it is. One-shots that are asked for meanwhile are dropped.
    static void setPaused(bool paused);
    static bool paused();

private:
    void onEnable() override;
};

/// Plays its clip, and any number of overlapping one-shots. It falls silent when it stops being live.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool spatial = false;  // fades out linearly between the two distances from the listener
    float minDistance = 500;
    float maxDistance = 6000;

    /// Raised with the clip and its volume whenever a source starts a sound, with or without a device.
    static inline Signal<const AudioClip&, float> onSoundStarted;

    static void describe(Schema<AudioSource>& s);

    /// Starts `clip` from its beginning.
    void play();
    /// `gain` multiplies the source's own volume.
    void playOneShot(const Asset<AudioClip>& sound, float gain = 1);
    /// Ends the clip and the one-shots.
    void stop();
    /// Whether `clip` is playing; one-shots do not count.
    bool isPlaying() const { return secondsLeft_ > 0; }

    /// The volume after muting and distance, from 0 to 1.
    float audibleVolume() const;

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    float secondsLeft_ = 0;
};

}  // namespace starwake
