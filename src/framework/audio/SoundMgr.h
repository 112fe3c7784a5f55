#pragma once

#include "engine/audio/Audio.h"

namespace starwake {

class Camera;

/// Plays short sounds through named groups. A group starts only so many sounds in a frame, so that a burst
/// of blasts cannot pile up. Every screen makes its own manager from "P/SoundMgr".
class SoundMgr : public Component {
public:
    /// A sound that waits for the next update.
    struct AudioTask {
        Asset<AudioClip> Clip;
        float Volume = 1;
        Vec3 earPos{0};
        Handle<Node> srcObj;
        float maxSoundDistance = 0;
    };

    struct SoundGroup {
        std::string groupName;
        int maxSounds = 1;  // a frame
        std::vector<Handle<AudioSource>> audioSources;
        std::vector<AudioTask> taskList;  // this frame's, at most one for each source

        static void describe(Schema<SoundGroup>& s);
    };

    static inline Handle<SoundMgr> Instance;

    float maxSoundDistance = 2000;  // at which a sound that falls off is silent
    std::vector<SoundGroup> soundGroups;
    Handle<AudioSource> musicAudioSource;
    Handle<AudioListener> ear;  // without one, distances are measured from the origin
    Handle<Camera> eye;

    static void describe(Schema<SoundMgr>& s);

    /// Makes this manager the current one.
    void Init(Handle<AudioListener> listener = {}, Handle<Camera> camera = {});
    /// Silences and forgets the current manager.
    static void Clear();

    /// Queues a sound. A volume of 0 makes it fall off with the distance of `srcObj`, and a negative one
    /// drops it. Throws for a group that does not exist.
    void PlaySound(std::string_view groupName, Asset<AudioClip> clip, Handle<Node> srcObj, float volume);
    void PlayMusic(Asset<AudioClip> clip, float volume = 1);
    /// Also applies to every audio source that is in the scene now.
    void Mute(bool mute);

    void update() override;

private:
    bool mute_ = false;
};

}  // namespace starwake
