#pragma once

#include "engine/Core.h"
#include "engine/render/Picture.h"

namespace starwake {

class AudioSource;

/// A video is a template with a camera in it and a `VideoScript` on its root.
struct VideoClip {
    std::string path;

    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<VideoClip> load(const AssetFile& file);
};

class VideoScript : public Component {
public:
    float length = 0;        // seconds; 0 runs for ever
    std::string soundtrack;  // path of a sound, or empty

    static void describe(Schema<VideoScript>& s);
};

/// Plays a clip into a texture by running its scene as a diorama. The scene exists only while the player is
/// live: one that was playing when it was hidden starts again when it is shown.
class VideoPlayer : public Component {
public:
    Asset<VideoClip> clip;
    Vec2 resolution{768, 432};
    bool playOnEnable = true;
    bool loop = true;

    static void describe(Schema<VideoPlayer>& s);

    /// Starts `clip` from its beginning; without a clip the picture goes blank.
    void play();
    void stop();
    bool isPlaying() const { return static_cast<bool>(scene_); }
    /// None while nothing plays.
    TexturePtr texture() const { return scene_ ? texture_ : nullptr; }

    /// The source that plays the soundtrack; none is silent.
    void setAudioOutput(Handle<AudioSource> source);
    Handle<AudioSource> audioOutput() const { return audioOutput_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void openScene();
    void closeScene();
    bool hasSound() const;
    void startSoundtrack();
    void stopSoundtrack();

    bool wanted_ = false;
    float endsAt_ = 0;
    Handle<Node> scene_;
    Handle<AudioSource> audioOutput_;
    TexturePtr texture_;
};

/// Moves its node from where it was enabled, for videos and showpieces.
class Glide : public Component {
public:
    Vec3 velocity{0};      // in the parent's space, a second
    Vec3 turn{0};          // degrees a second
    Vec3 sway{0};          // how far it swings on each axis
    float swayPeriod = 5;  // seconds
    float period = 0;      // above 0, it starts over after so many seconds
    float head = 0;        // seconds that it is ahead

    static void describe(Schema<Glide>& s);

    void onCreate() override;
    void onEnable() override;
    void update() override;

private:
    Vec3 origin_{0};
    Quat facing_;
    float startedAt_ = 0;
};

/// Keeps its node's children active only between two moments after it was enabled.
class Cue : public Component {
public:
    float from = 0;
    float until = 1e9f;
    float period = 0;  // above 0, it starts over after so many seconds

    static void describe(Schema<Cue>& s);

    void onEnable() override;
    void update() override;

private:
    float startedAt_ = 0;
};

}  // namespace starwake
