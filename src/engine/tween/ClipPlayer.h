#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Curve.h"

namespace starwake {

/// The keys of one track. Templates write `[[time, value], ...]` in order of time; a value is a number, a
/// truth value, an array of numbers or a colour.
struct ClipKeys {
    struct Key {
        float time;
        Vec4 value;  // a single number stands in all four parts
    };
    std::vector<Key> keys;

    Vec4 evaluate(float time, Ease ease) const;
    /// The value of the last key that has been reached.
    Vec4 stepAt(float time) const;
    void readJson(const Json& json);
};

/// Animates one property of one node: "position", "rotation", "scale" (all local), "active", or a declared
/// number, vector, colour or flag of a component ("Image.color", "Fade.opacity", "Text.enabled"). A last
/// ".x", ".y", ".z", ".r", ".g", ".b" or ".a" picks one part.
struct ClipTrack {
    Handle<Node> target;  // the player's own node when left out
    std::string property;
    ClipKeys keys;
    Ease ease = Ease::Linear;  // from each key to the next

    static void describe(Schema<ClipTrack>& s);
};

struct ClipEvent {
    float time = 0;
    BoundSignal<> call;

    static void describe(Schema<ClipEvent>& s);
};

/// Plays a keyframe clip and raises its events:
///     "ClipPlayer": {"tracks": [{"target": "Barrel", "property": "position.z", "keys": [[0, -8], [0.4,
///     0]]}],
///                    "events": [{"time": 0.1, "call": "AniEvent.Event"}]}
/// Disabling it, or its node, stops it.
class ClipPlayer : public Component {
public:
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
    float seconds = 0;  // the least length; the clip always lasts to its last key or event
    float speed = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool realTime = false;  // goes on at time scale 0

    static void describe(Schema<ClipPlayer>& s);

    /// Starts from the beginning, unless the clip is playing already.
    void play();
    void restart();
    /// Leaves the properties as they are.
    void stop();
    bool isPlaying() const { return playing_ && isLive(); }
    float time() const { return time_; }
    float length() const;
    /// Puts the properties where they are at that time, without events.
    void sample(float time);
    /// Throws for a track whose property cannot be animated, as playing would.
    void checkTracks() const;

    void onEnable() override;
    void onDisable() override { stop(); }
    void update() override;

private:
    /// What a track's property turned out to be.
    struct Binding {
        enum class Kind { Position, Rotation, Scale, Active, Enabled, Flag, Numbers };
        Kind kind = Kind::Position;
        Handle<Node> node;
        Handle<Component> component;
        void* field = nullptr;  // inside `component`
        Vec3 restingAngles;     // for the parts of a rotation that are not animated
        int partCount = 3;
        int part = -1;  // all of them
    };

    Binding bind(const ClipTrack& track) const;
    static void apply(const Binding& binding, const ClipTrack& track, float time);
    /// Raises the events up to that time; answers false when one of them stopped or restarted the clip.
    bool raiseEventsUntil(float time);

    std::vector<Binding> bindings_;
    bool playing_ = false;
    float time_ = 0;
    float raisedUntil_ = -1;
    int playCount_ = 0;
};

}  // namespace starwake
