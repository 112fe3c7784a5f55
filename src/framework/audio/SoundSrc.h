#pragma once

#include "engine/audio/Audio.h"

namespace starwake {

class Button;

/// Plays its clip, or a random one of several, through the sound manager and in the current language. It
/// stays silent while there is no manager.
class SoundSrc : public Component {
public:
    Asset<AudioClip> Clip;
    std::vector<Asset<AudioClip>> ClipRan;  // used when `Clip` is unset
    std::string groupName;
    float Volume = 1;     // 0 falls off with distance
    bool playImm = true;  // plays whenever it is enabled

    static void describe(Schema<SoundSrc>& s);

    virtual void PlaySound();

    void onEnable() override;
};

/// The click sound of the button on its node.
class SoundSrcBtn : public SoundSrc {
public:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    Handle<Button> button_;
    int clickListener_ = 0;
};

/// Clips that code plays by index.
class SoundSrcArray : public Component {
public:
    std::vector<Asset<AudioClip>> Clip;  // may have gaps
    std::string groupName;
    float Volume = 1;

    static void describe(Schema<SoundSrcArray>& s);

    bool HasSound(int idx) const { return idx >= 0 && idx < std::ssize(Clip) && Clip[idx]; }
    /// Throws for an index outside the array.
    virtual void PlaySound(int idx);
};

}  // namespace starwake
