/*
 * Collects the sounds asked for during a frame and starts them together in `update`. `Init` gives
 * each group its audio sources, `PlaySound` queues at most one task for each source, and `update`
 * plays the task in a slot on the source with the same index, then empties the queue. Music skips
 * the queue and has a source of its own.
 */
#include "framework/audio/SoundMgr.h"

namespace starwake {
namespace {

// With a range of 2000, a source 500 away plays at (2000 - 500) / 2000 = 0.75, and one 2500 away
// at 0 rather than below it. The ear's place dates from the queueing, the source's is read now,
// and a source that is gone is silent.
float volumeOf(const SoundMgr::AudioTask& task) {
    if (task.Volume != 0) return task.Volume;
    if (!task.srcObj) return 0;
    const float away = distance(task.earPos, task.srcObj->position());
    return std::max(0.0f, (task.maxSoundDistance - away) / task.maxSoundDistance);
}

}  // namespace

void SoundMgr::SoundGroup::describe(Schema<SoundGroup>& s) {
    s.field("groupName", &SoundGroup::groupName);
    s.field("maxSounds", &SoundGroup::maxSounds);
}

void SoundMgr::describe(Schema<SoundMgr>& s) {
    s.field("maxSoundDistance", &SoundMgr::maxSoundDistance);
    s.field("soundGroups", &SoundMgr::soundGroups);
    s.field("musicAudioSource", &SoundMgr::musicAudioSource);
}

void SoundMgr::Init(Handle<AudioListener> listener, Handle<Camera> camera) {
    Instance = this;
    ear = listener;
    eye = camera;
    for (SoundGroup& group : soundGroups) {
        // Only the missing sources are added, so a second `Init` does not double them.
        while (std::ssize(group.audioSources) < group.maxSounds)
            group.audioSources.push_back(node().add<AudioSource>());
        group.taskList.reserve(group.audioSources.size());
    }
}

void SoundMgr::Clear() {
    if (!Instance) return;
    for (const SoundGroup& group : Instance->soundGroups) {
        for (const Handle<AudioSource>& source : group.audioSources) source->stop();
    }
    Instance->soundGroups.clear();
    Instance = nullptr;
}

void SoundMgr::PlaySound(std::string_view groupName, Asset<AudioClip> clip, Handle<Node> srcObj,
                         float volume) {
    if (mute_) return;
    const auto group = std::ranges::find(soundGroups, groupName, &SoundGroup::groupName);
    // An unknown group fails even for a negative volume, but goes unnoticed while muted.
    if (group == soundGroups.end()) fail("找不到groupName={0}", groupName);
    if (volume < 0 || group->taskList.size() >= group->audioSources.size()) return;
    const Vec3 earPosition = ear ? ear->node().position() : Vec3(0);
    group->taskList.push_back({std::move(clip), volume, earPosition, srcObj, maxSoundDistance});
}

void SoundMgr::PlayMusic(Asset<AudioClip> clip, float volume) {
    // A request made while muted is dropped, not kept for later.
    if (mute_) return;
    musicAudioSource->clip = std::move(clip);
    musicAudioSource->loop = true;
    musicAudioSource->volume = volume;
    musicAudioSource->play();
}

void SoundMgr::Mute(bool mute) {
    mute_ = mute;
    for (const Handle<AudioSource>& source : Scene::findAll<AudioSource>(Inactive::Include))
        source->mute = mute;
}

void SoundMgr::update() {
    if (mute_) return;
    for (SoundGroup& group : soundGroups) {
        for (std::size_t slot = 0; slot < group.taskList.size(); ++slot) {
            const AudioTask& task = group.taskList[slot];
            if (const float volume = volumeOf(task); volume > 0)
                group.audioSources[slot]->playOneShot(task.Clip, volume);
        }
        group.taskList.clear();
    }
}

REGISTER_COMPONENT(SoundMgr);

}  // namespace starwake
