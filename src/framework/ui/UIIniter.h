#pragma once

#include <functional>

#include "framework/Initable.h"
#include "framework/events/EventBus.h"
#include "framework/util/Utils.h"

namespace starwake {

struct AudioClip;
class AudioSource;
class RedDotCtrl;

/// The base of every screen, dialog and panel. A subclass that overrides `Init`, `onEnable`, `start` or
/// `update` calls this class's first.
class UIIniter : public Component, public IEvtHandle, public Initable {
public:
    /// Run once, in order, in the panel's next update; so they wait while it is hidden.
    std::vector<std::function<void()>> Acts;
    /// For the buttons below that have no sound of their own. It starts as the usual click.
    Asset<AudioClip> btnClip;
    /// The states take such a panel off every topic when they exit.
    bool clearEvtListenerOnFsmChange = true;

    UIIniter();
    static void describe(Schema<UIIniter>& s);

    /// Makes a panel from a template. Throws when there is no such template, and answers none when its root
    /// carries no `T`.
    template <class T>
    static Handle<T> Load(std::string_view resPath, std::string name, Handle<Node> parent = {},
                          bool init = true) {
        return panelOn<T>(*Utils::LoadResAndInstantiate(resPath, std::move(name), parent), init);
    }
    /// The same from a node, whose copy keeps its place in the world.
    template <class T>
    static Handle<T> Load(Handle<Node> source, Handle<Node> parent, bool init) {
        const Handle<Node> copy = source->clone();
        copy->setParent(parent);
        return panelOn<T>(*copy, init);
    }

    /// Listens on the default topic, initialises the panels below and gives the buttons their click sound.
    void Init() override;
    virtual void Show(bool isShow) { node().setActive(isShow); }

    void OnEvt(RvmMsg& msg) override {}
    /// A hidden panel gets its messages too.
    bool Enable() override { return true; }

    /// Mutes and pauses all sound, or releases it. With `videoAudioSource`, the videos below play through
    /// that source while sound is on.
    void SetMute(bool isMute, Handle<AudioSource> videoAudioSource = {},
                 const std::function<void(bool)>& onChangeEvt = {});
    /// Asks the main menu for the page that it showed before.
    void BackToLastUI();
    std::vector<Handle<RedDotCtrl>> GetRedDots() const;
    /// Keeps localisation from overwriting the texts that are declared fields of this panel.
    void SetDTextNoUseLocal();

    void onEnable() override;
    void start() override { SetDTextNoUseLocal(); }
    void update() override;

private:
    template <class T>
    static Handle<T> panelOn(const Node& root, bool init) {
        const Handle<T> panel = root.get<T>();
        if (panel && init) panel->Init();
        return panel;
    }
};

}  // namespace starwake
