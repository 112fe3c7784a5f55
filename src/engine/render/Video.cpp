/*
 * Runs a clip's scene into a texture, and moves or switches nodes by the time since they were
 * enabled. A player's state rests on `scene_`, which is set while the scene runs and null
 * otherwise; the soundtrack, the end check and `texture` depend on it. `wanted_` outlives the
 * scene, so a player that is hidden and shown again knows to restart.
 */
#include "engine/render/Video.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Scenery.h"

namespace starwake {

std::shared_ptr<VideoClip> VideoClip::load(const AssetFile& file) {
    return std::make_shared<VideoClip>(VideoClip{file.path});
}

void VideoScript::describe(Schema<VideoScript>& s) {
    s.field("length", &VideoScript::length);
    s.field("soundtrack", &VideoScript::soundtrack);
}
REGISTER_COMPONENT(VideoScript);

void VideoPlayer::describe(Schema<VideoPlayer>& s) {
    s.field("clip", &VideoPlayer::clip);
    s.field("resolution", &VideoPlayer::resolution);
    s.field("playOnEnable", &VideoPlayer::playOnEnable);
    s.field("loop", &VideoPlayer::loop);
    s.method("play", &VideoPlayer::play);
    s.method("stop", &VideoPlayer::stop);
}
REGISTER_COMPONENT(VideoPlayer);

// A running scene is closed first, so a second call starts over. While the player isn't live only
// `wanted_` is set, and `onEnable` acts on it later.
void VideoPlayer::play() {
    wanted_ = true;
    closeScene();
    if (isLive()) openScene();
}

void VideoPlayer::stop() {
    wanted_ = false;
    closeScene();
}

void VideoPlayer::onEnable() {
    if (wanted_ || playOnEnable) play();
}

void VideoPlayer::onDisable() {
    closeScene();
}

void VideoPlayer::update() {
    if (!scene_ || Time::now() < endsAt_) return;
    loop ? play() : stop();
}

void VideoPlayer::setAudioOutput(Handle<AudioSource> source) {
    if (source == audioOutput_) return;
    // The old source is stopped before it is replaced, as `stopSoundtrack` acts on whatever
    // `audioOutput_` holds.
    stopSoundtrack();
    audioOutput_ = source;
    startSoundtrack();
}

void VideoPlayer::openScene() {
    if (!clip) return;
    const glm::ivec2 size = glm::max(glm::ivec2(resolution), 1);
    if (!texture_ || texture_->width() != size.x || texture_->height() != size.y) {
        texture_ = std::make_shared<Texture>(size.x, size.y);
    }
    scene_ = spawn(clip->path);
    scene_->getOrAdd<Diorama>();
    for (const Handle<Camera>& camera : scene_->getAllInChildren<Camera>(Inactive::Include))
        camera->target = texture_;
    // A template without a script gets a default one, with length 0 and no sound, so `endsAt_` is
    // infinite. `hasSound` reads the script unchecked and needs it to be there.
    const Handle<VideoScript> script = scene_->getOrAdd<VideoScript>();
    endsAt_ = script->length > 0 ? Time::now() + script->length : std::numeric_limits<float>::infinity();
    startSoundtrack();
}

void VideoPlayer::closeScene() {
    if (!scene_) return;
    // This must come before `scene_` is cleared: `hasSound` would then be false and the source
    // would play on.
    stopSoundtrack();
    scene_->setActive(false);
    scene_->destroy();
    scene_ = nullptr;
}

bool VideoPlayer::hasSound() const {
    return scene_ && audioOutput_ && !scene_->get<VideoScript>()->soundtrack.empty();
}

void VideoPlayer::startSoundtrack() {
    if (!hasSound()) return;
    audioOutput_->clip = Assets::load<AudioClip>(scene_->get<VideoScript>()->soundtrack);
    audioOutput_->play();
}

void VideoPlayer::stopSoundtrack() {
    if (hasSound()) audioOutput_->stop();
}

void Glide::describe(Schema<Glide>& s) {
    s.field("velocity", &Glide::velocity);
    s.field("turn", &Glide::turn);
    s.field("sway", &Glide::sway);
    s.field("swayPeriod", &Glide::swayPeriod);
    s.field("period", &Glide::period);
    s.field("head", &Glide::head);
}
REGISTER_COMPONENT(Glide);

void Glide::onCreate() {
    origin_ = node().localPosition();
    facing_ = node().localRotation();
}

void Glide::onEnable() {
    startedAt_ = Time::now();
    update();
}

void Glide::update() {
    const float running = Time::now() - startedAt_ + head;
    const float time = period > 0 ? wrap(running, period) : running;
    // Travel and turn wrap with `period`, but the sway follows unwrapped time. With `period` 4 and
    // `head` 1, 5 seconds after enabling `running` is 6 and `time` 2, so a velocity of 3 puts the
    // node 6 units from `origin_`.
    node().setLocalPosition(origin_ + velocity * time + sway * std::sin(2 * pi * running / swayPeriod));
    node().setLocalRotation(fromEuler(turn * time) * facing_);
}

void Cue::describe(Schema<Cue>& s) {
    s.field("from", &Cue::from);
    s.field("until", &Cue::until);
    s.field("period", &Cue::period);
}
REGISTER_COMPONENT(Cue);

void Cue::onEnable() {
    startedAt_ = Time::now();
    update();
}

void Cue::update() {
    const float running = Time::now() - startedAt_;
    const float time = period > 0 ? wrap(running, period) : running;
    // With `from` 2, `until` 5 and `period` 6, second 9 wraps to 3 and the children are active;
    // second 11 wraps to 5 and they are not.
    for (const Handle<Node>& child : node().children()) child->setActive(time >= from && time < until);
}

}  // namespace starwake
