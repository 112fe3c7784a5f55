/*
 * Sets up a panel with the panels and buttons below it, and applies the game's language and mute
 * setting when a panel is enabled. `Init` subscribes the panel, lets nested panels do the same and
 * then gives buttons without a clip the click. After that, `update` runs the actions queued in
 * `Acts`.
 */
#include "framework/ui/UIIniter.h"

#include "engine/render/Video.h"
#include "engine/ui/Controls.h"
#include "framework/audio/SoundMgr.h"
#include "framework/audio/SoundSrc.h"
#include "framework/config/GameProperty.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/localisation/LocalizedWidgets.h"
#include "framework/ui/Markers.h"

namespace starwake {

UIIniter::UIIniter() : btnClip(Assets::load<AudioClip>("Sound/UI/Click", Assets::IfMissing::Silent)) {}

void UIIniter::describe(Schema<UIIniter>& s) {
    s.field("btnClip", &UIIniter::btnClip);
    s.field("clearEvtListenerOnFsmChange", &UIIniter::clearEvtListenerOnFsmChange);
    s.method("Show", &UIIniter::Show);
    s.method("BackToLastUI", &UIIniter::BackToLastUI);
}

void UIIniter::Init() {
    listenOn(EventBus::DefaultTopic, this);
    for (const Handle<UIIniter>& nested : node().getAllInChildren<UIIniter>(Inactive::Include)) {
        // The search includes this node itself, and without the check `Init` would call itself
        // without end. Deeper panels are reached from each panel above them, so an override has to
        // bear repeated calls.
        if (&nested->node() != &node()) nested->Init();
    }
    for (const Handle<Button>& button : node().getAllInChildren<Button>(Inactive::Include)) {
        const Handle<SoundSrcBtn> sound = Utils::Try2AddComponent<SoundSrcBtn>(button->node());
        // Nested panels have run first, so a button that took its clip from one of them keeps it.
        if (sound->Clip) continue;
        sound->Clip = btnClip;
        sound->Volume = 1;
    }
}

void UIIniter::SetMute(bool isMute, Handle<AudioSource> videoAudioSource,
                       const std::function<void(bool)>& onChangeEvt) {
    if (SoundMgr::Instance) SoundMgr::Instance->Mute(isMute);
    // Without a source the videos keep the output they have, as when `onEnable` calls this.
    if (videoAudioSource) {
        for (const Handle<VideoPlayer>& video : node().getAllInChildren<VideoPlayer>(Inactive::Include)) {
            video->setAudioOutput(isMute ? nullptr : videoAudioSource);
        }
    }
    if (onChangeEvt) onChangeEvt(isMute);
    AudioListener::setPaused(isMute);
}

void UIIniter::BackToLastUI() {
    broadcast({Evts::MsgStr_Jump2Back});
}

std::vector<Handle<RedDotCtrl>> UIIniter::GetRedDots() const {
    return node().getAllInChildren<RedDotCtrl>(Inactive::Include);
}

void UIIniter::SetDTextNoUseLocal() {
    LocalizationText::exemptFieldsOf(*this);
}

void UIIniter::onEnable() {
    if (LocalizationManager::Instance) LocalizationManager::Instance->SetLanguage();
    SetMute(GameProperty::isMusicMute);
}

void UIIniter::update() {
    // What an action queues waits for the next frame; a failing one drops the rest.
    for (const auto& action : std::exchange(Acts, {})) action();
}

}  // namespace starwake
