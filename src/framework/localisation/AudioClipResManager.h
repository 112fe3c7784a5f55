#pragma once

#include <map>

#include "engine/audio/Audio.h"
#include "framework/events/EventBus.h"
#include "framework/localisation/Language.h"

namespace starwake {

/// Finds a voice line in the current language: the clip of the same name under "Sound/<language>". The
/// localisation manager must be created first.
class AudioClipResManager : public Component, public IEvtHandle {
public:
    bool isUse = true;

    static void describe(Schema<AudioClipResManager>& s);
    static Handle<AudioClipResManager> GetInstance() { return instance_; }

    /// The clip named `key` of the current language, else of the default language, else `clip`.
    Asset<AudioClip> GetAudioClip(const std::string& key, const Asset<AudioClip>& clip) const;
    Asset<AudioClip> Try2GetACFromLang(const std::string& key, Language lang) const;

    void OnEvt(RvmMsg&) override {}
    void onCreate() override;
    void start() override;

private:
    static inline Handle<AudioClipResManager> instance_;

    std::map<Language, OrderedMap<std::string, Asset<AudioClip>>> clips_;
};

}  // namespace starwake
