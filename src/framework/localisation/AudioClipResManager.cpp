/*
 * Loads the recordings of the system languages into memory when the component is created, so that
 * later lookups read no files. GetAudioClip goes through Try2GetACFromLang for one language after
 * another, and a language without the clip is a quiet miss that leads on to the next choice.
 */
#include "framework/localisation/AudioClipResManager.h"

#include "framework/localisation/LocalizationManager.h"

namespace starwake {

void AudioClipResManager::describe(Schema<AudioClipResManager>& s) {
    s.field("isUse", &AudioClipResManager::isUse);
}

void AudioClipResManager::onCreate() {
    instance_ = this;
    for (const Language language : LocalizationManager::Instance->SystemLanguages) {
        auto& clips = clips_[language];
        for (const AssetFile& file : Assets::list(formatText("Sound/{0}/", language))) {
            const Asset<AudioClip> clip = Assets::load<AudioClip>(file.path, Assets::IfMissing::Silent);
            // Files that do not load as clips are passed over, and of two clips with the same name
            // in one language the first listed stays.
            if (clip && !clips.contains(clip->name)) clips.add(clip->name, clip);
        }
    }
}

void AudioClipResManager::start() {
    listenOn(EventBus::GlobalTopic, this);
}

Asset<AudioClip> AudioClipResManager::GetAudioClip(const std::string& key,
                                                   const Asset<AudioClip>& clip) const {
    // Null ends the lookup even when a recording has this key.
    if (!clip) logWarning("AudioClipResManager.GetAudioClip: clip is null");
    if (!clip || !isUse) return clip;
    const LocalizationManager& manager = *LocalizationManager::Instance;
    for (const Language language : {manager.CurrLanguage, manager.DefaultLanguage}) {
        if (Asset<AudioClip> spoken = Try2GetACFromLang(key, language)) return spoken;
    }
    return clip;
}

Asset<AudioClip> AudioClipResManager::Try2GetACFromLang(const std::string& key, Language lang) const {
    const auto clips = clips_.find(lang);
    return clips == clips_.end() ? nullptr : clips->second.valueOr(key);
}

REGISTER_COMPONENT(AudioClipResManager);

}  // namespace starwake
