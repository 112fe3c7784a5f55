/*
 * Plays keyframe clips by writing values into nodes and component fields over time and calling
 * events on the way. Keys come from JSON in order of time; restart rewinds and shows the first
 * moment, and each update advances the time, samples the tracks and then raises the events that
 * were passed. Sampling resolves a track's property name into a Binding once, and apply writes
 * through it afterwards. playCount_ changes with every restart and stop, which is how a run of
 * events learns that one of them interrupted the clip.
 */
#include "engine/tween/ClipPlayer.h"

#include "engine/Core.h"
#include "engine/assets/Templates.h"

namespace starwake {
namespace {

// A number or truth value fills all four parts, so it suits a single field, a whole vector or a
// picked part alike. An array fills from the front over (0, 0, 0, 1), so a colour given as three
// parts has alpha 1.
Vec4 readValue(const Json& json) {
    if (json.isBool()) return Vec4(json.asBool() ? 1 : 0);
    if (json.isNumber()) return Vec4(json.asFloat());
    if (json.isString()) {
        const Color color = parseColor(json.asString());
        return {color.r, color.g, color.b, color.a};
    }
    const std::vector<Json> parts = json.items();
    Vec4 value(0, 0, 0, 1);
    if (parts.size() > 4) fail("a key's value has at most four parts");
    for (std::size_t i = 0; i < parts.size(); ++i) value[i] = parts[i].asFloat();
    return value;
}

/// The index of the part that "x" or "a" stands for, or -1.
int partNamed(std::string_view name) {
    for (const std::string_view names : {"xyzw", "rgba"}) {
        // Only a single letter counts, because "xy" would also be found inside "xyzw". "y" gives 1
        // and "b" gives 2.
        if (name.size() == 1 && containsText(names, name)) return static_cast<int>(names.find(name));
    }
    return -1;
}

/// How many floats a field consists of; 0 for any other kind of field.
int floatCountOf(const Codec* codec) {
    if (codec == &codecOf<float>()) return 1;
    if (codec == &codecOf<Vec2>()) return 2;
    if (codec == &codecOf<Vec3>()) return 3;
    if (codec == &codecOf<Vec4>() || codec == &codecOf<Color>()) return 4;
    return 0;
}

// Binds the tracks of the clips in concrete templates, inactive ones included, so a property that
// cannot be animated shows up without playing the clip.
const ContentCheck clips("the clips", [] {
    for (const AssetFile& file : Assets::list()) {
        if (!Templates::isConcrete(file)) continue;
        runLogged(file.path, [&] {
            for (const auto& clip :
                 Assets::loadTemplate(file.path)->getAllInChildren<ClipPlayer>(Inactive::Include))
                clip->checkTracks();
        });
    }
});

}  // namespace

// With keys at 0 and 0.4 seconds holding -8 and 0, linear easing at 0.1 is a quarter of the way
// and gives -6.
Vec4 ClipKeys::evaluate(float time, Ease ease) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key, from the last one on, and without keys there is nothing to blend. Past
    // this line `next` is strictly later than `last`, so the division is not by zero even when
    // keys share a time.
    if (next == keys.begin() || next == keys.end()) return stepAt(time);
    const Key& last = *std::prev(next);
    return glm::mix(last.value, next->value, eased(ease, (time - last.time) / (next->time - last.time)));
}

Vec4 ClipKeys::stepAt(float time) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // A time before the first key gets the first key's value.
    return (next == keys.begin() ? next : std::prev(next))->value;
}

void ClipKeys::readJson(const Json& json) {
    keys.clear();
    for (const Json& key : json.items()) {
        const std::vector<Json> pair = key.items();
        if (pair.size() != 2) fail("a key is [time, value]");
        keys.push_back({pair[0].asFloat(), readValue(pair[1])});
    }
    // The searches by time and length() rely on this order. Equal times are allowed and make the
    // value jump.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) fail("keys must be in order of time");
}

void ClipTrack::describe(Schema<ClipTrack>& s) {
    s.field("target", &ClipTrack::target);
    s.field("property", &ClipTrack::property);
    s.field("keys", &ClipTrack::keys);
    s.field("ease", &ClipTrack::ease);
}

void ClipEvent::describe(Schema<ClipEvent>& s) {
    s.field("time", &ClipEvent::time);
    s.field("call", &ClipEvent::call);
}

void ClipPlayer::describe(Schema<ClipPlayer>& s) {
    s.field("tracks", &ClipPlayer::tracks);
    s.field("events", &ClipPlayer::events);
    s.field("seconds", &ClipPlayer::seconds);
    s.field("speed", &ClipPlayer::speed);
    s.field("loop", &ClipPlayer::loop);
    s.field("playOnEnable", &ClipPlayer::playOnEnable);
    s.field("realTime", &ClipPlayer::realTime);
    s.method("play", &ClipPlayer::play);
    s.method("restart", &ClipPlayer::restart);
    s.method("stop", &ClipPlayer::stop);
}
REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::onEnable() {
    if (playOnEnable) restart();
}

void ClipPlayer::play() {
    if (!playing_) restart();
}

void ClipPlayer::restart() {
    ++playCount_;
    time_ = 0;
    // Below zero, so that an event at time 0 counts as not yet raised; the next update raises it.
    raisedUntil_ = -1;
    // Sampling comes before playing_ is set, so a track that fails to bind does not leave a
    // stopped clip marked as playing.
    sample(0);
    playing_ = true;
}

void ClipPlayer::stop() {
    // Ends a run of events in progress, so an event that stops the clip keeps the later ones from
    // being raised.
    ++playCount_;
    playing_ = false;
}

// The last key of a track is also its latest, but events may stand in any order, so all of them
// are compared.
float ClipPlayer::length() const {
    float last = seconds;
    for (const ClipTrack& track : tracks) {
        if (!track.keys.keys.empty()) last = std::max(last, track.keys.keys.back().time);
    }
    for (const ClipEvent& event : events) last = std::max(last, event.time);
    return last;
}

void ClipPlayer::update() {
    if (!playing_) return;
    const float end = length();
    time_ += speed * (realTime ? Time::realDelta() : Time::delta());
    // A looping clip first finishes its round. If it lasts 1 second and goes from 0.9 to 1.1,
    // events after 0.9 up to 1 are raised here, and those at the start of the new round below. A
    // clip of length zero does not wrap.
    if (loop && end > 0 && time_ >= end) {
        // An event that stopped or restarted the clip has settled its state, which the lines below
        // must not overwrite.
        if (!raiseEventsUntil(end)) return;
        time_ = wrap(time_, end);
        raisedUntil_ = -1;
    }
    time_ = std::min(time_, end);
    sample(time_);
    // The clip is over before its last events are raised, so that one of them may play it again.
    if (!loop && time_ >= end) playing_ = false;
    raiseEventsUntil(time_);
}

bool ClipPlayer::raiseEventsUntil(float time) {
    // The mark moves before any event is called, so a restart from inside an event can set it back
    // to -1 and have that last. Each event falls in one span, open at its start and closed at its
    // end.
    const float after = std::exchange(raisedUntil_, time);
    const int thisPlay = playCount_;
    for (const ClipEvent& event : events) {
        if (event.time > after && event.time <= time) event.call();
        if (playCount_ != thisPlay) return false;
    }
    return true;
}

// Bindings are made at the first sampling, matched to tracks by index and then kept, so a track's
// target and property must be settled before that.
void ClipPlayer::sample(float time) {
    while (bindings_.size() < tracks.size()) bindings_.push_back(bind(tracks[bindings_.size()]));
    for (std::size_t i = 0; i < tracks.size(); ++i) apply(bindings_[i], tracks[i], time);
}

void ClipPlayer::checkTracks() const {
    for (const ClipTrack& track : tracks) bind(track);
}

// Splits the property at its dots: "position.z" gives part 2 of the node's position, "Image.color"
// a whole field, and "Image.color.a" part 3 of that field. It throws when nothing fits.
ClipPlayer::Binding ClipPlayer::bind(const ClipTrack& track) const {
    using Kind = Binding::Kind;
    Binding binding{.node = track.target ? track.target : Handle(&node())};
    binding.restingAngles = binding.node->localEuler();
    std::vector<std::string> names = split(track.property, '.');
    if (names.size() > 1) binding.part = partNamed(names.back());
    if (binding.part >= 0) names.pop_back();

    const auto as = [&](Kind kind, int partCount) {
        // Catches a part the property lacks, such as "position.w": part 3 of a vector that has
        // only parts 0 to 2.
        if (binding.part >= partCount)
            fail("{0}: clip property {1} has no such part", node().path(), track.property);
        binding.kind = kind;
        binding.partCount = partCount;
        return binding;
    };
    if (names.size() == 1) {
        if (names[0] == "position") return as(Kind::Position, 3);
        if (names[0] == "rotation") return as(Kind::Rotation, 3);
        if (names[0] == "scale") return as(Kind::Scale, 3);
        if (names[0] == "active") return as(Kind::Active, 1);
    }
    for (Component* component : binding.node->components()) {
        if (names.size() != 2 || component->className() != names[0]) continue;
        binding.component = component;
        if (names[1] == "enabled") return as(Kind::Enabled, 1);
        for (const FieldInfo& field : component->classInfo().fields) {
            if (field.name != names[1]) continue;
            // The cast yields the start of the complete object, whichever base class the Component
            // pointer refers to, and the field is located from there.
            binding.field = field.in(dynamic_cast<void*>(component));
            if (field.codec == &codecOf<bool>()) return as(Kind::Flag, 1);
            if (const int count = floatCountOf(field.codec)) return as(Kind::Numbers, count);
        }
    }
    fail("{0}: a clip cannot animate {1}", node().path(), track.property);
}

void ClipPlayer::apply(const Binding& binding, const ClipTrack& track, float time) {
    using Kind = Binding::Kind;
    Node* target = binding.node.get();
    // The field pointer lies inside the component, so nothing may be written once that is gone.
    // Properties of the node itself have no component, and their handle's id of 0 lets them pass.
    if (!target || (binding.component.id() != 0 && !binding.component)) return;

    const auto write = [&](float* parts) {
        const Vec4 value = track.keys.evaluate(time, track.ease);
        for (int i = 0; i < binding.partCount; ++i) {
            if (binding.part < 0 || binding.part == i) parts[i] = value[i];
        }
    };
    // Works on a copy that starts with the vector passed in. For position and scale that is the
    // present one, so separate tracks for "position.x" and "position.y" do not undo each other.
    const auto animated = [&](Vec3 vector) {
        write(&vector[0]);
        return vector;
    };
    // Flags are not blended; they change when a key is reached, and any value but zero means true.
    const auto flag = [&] { return track.keys.stepAt(time).x != 0; };
    switch (binding.kind) {
        case Kind::Position: return target->setLocalPosition(animated(target->localPosition()));
        case Kind::Rotation: return target->setLocalEuler(animated(binding.restingAngles));
        case Kind::Scale: return target->setLocalScale(animated(target->localScale()));
        case Kind::Active: return target->setActive(flag());
        case Kind::Enabled: return binding.component->setEnabled(flag());
        case Kind::Flag: *static_cast<bool*>(binding.field) = flag(); return;
        case Kind::Numbers: return write(static_cast<float*>(binding.field));
    }
}

}  // namespace starwake
