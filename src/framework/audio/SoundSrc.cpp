/*
 * Lets nodes and code play clips through the current `SoundMgr` without holding it. Each player
 * checks that there is a manager, a group and a clip, swaps the clip for the current language's
 * and queues it with its own node as the source. A plain source plays on being enabled, a button
 * source on clicks, and an array source by index.
 */
#include "framework/audio/SoundSrc.h"

#include "engine/ui/Controls.h"
#include "framework/audio/SoundMgr.h"
#include "framework/localisation/AudioClipResManager.h"

namespace starwake {
namespace {

// An unset clip, such as a gap in an array, is looked up under an empty name instead of being
// dereferenced.
Asset<AudioClip> inCurrentLanguage(const Asset<AudioClip>& clip) {
    const Handle<AudioClipResManager> voices = AudioClipResManager::GetInstance();
    return voices ? voices->GetAudioClip(clip ? clip->name : "", clip) : clip;
}

}  // namespace

void SoundSrc::describe(Schema<SoundSrc>& s) {
    s.field("Clip", &SoundSrc::Clip);
    s.field("ClipRan", &SoundSrc::ClipRan);
    s.field("groupName", &SoundSrc::groupName);
    s.field("Volume", &SoundSrc::Volume);
    s.field("playImm", &SoundSrc::playImm);
    s.method("PlaySound", &SoundSrc::PlaySound);
}

void SoundSrc::onEnable() {
    if (playImm) PlaySound();
}

void SoundSrc::PlaySound() {
    if (!SoundMgr::Instance || groupName.empty() || (!Clip && ClipRan.empty())) return;
    const Asset<AudioClip>& chosen =
        Clip ? Clip : ClipRan[Random::range(0, static_cast<int>(ClipRan.size()))];
    SoundMgr::Instance->PlaySound(groupName, inCurrentLanguage(chosen), node(), Volume);
}

REGISTER_COMPONENT(SoundSrc);

// Replaces whatever group was set on the component.
void SoundSrcBtn::start() {
    groupName = "UI";
}

// Does not call the base version, so `playImm` has no effect on a button.
void SoundSrcBtn::onEnable() {
    button_ = node().get<Button>();
    if (button_) clickListener_ = button_->clicked.add(guarded(this, [this] { PlaySound(); }));
}

void SoundSrcBtn::onDisable() {
    // Without this, each time the button is enabled again would add one more sound to a click.
    if (button_) button_->clicked.remove(clickListener_);
}

REGISTER_COMPONENT(SoundSrcBtn);

void SoundSrcArray::describe(Schema<SoundSrcArray>& s) {
    s.field("Clip", &SoundSrcArray::Clip);
    s.field("groupName", &SoundSrcArray::groupName);
    s.field("Volume", &SoundSrcArray::Volume);
    s.method("PlaySound", &SoundSrcArray::PlaySound);
}

// The silent returns come first, so a bad index throws only when there is a manager, a group and
// at least one clip.
void SoundSrcArray::PlaySound(int idx) {
    if (!SoundMgr::Instance || groupName.empty() || Clip.empty()) return;
    SoundMgr::Instance->PlaySound(groupName, inCurrentLanguage(Clip.at(idx)), node(), Volume);
}

REGISTER_COMPONENT(SoundSrcArray);

}  // namespace starwake
