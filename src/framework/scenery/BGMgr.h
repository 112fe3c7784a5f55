#pragma once

#include "framework/Initable.h"
#include "framework/events/EventBus.h"

namespace starwake {

class AudioSource;
class SkyBox;

/// Dresses a war with its backdrop and drifting rocks, and plays the music that the waves ask for.
class BGMgr : public Component, public IEvtHandle, public Initable {
public:
    Handle<AudioSource> audioSource;  // the main camera's
    std::vector<Handle<Node>> bgObjSrc;
    std::string currMusicName;
    std::string perMusicName;  // the one before

    static void describe(Schema<BGMgr>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return true; }

    /// Plays "Music/name_idx", or "Music/name" for a negative `idx`. The same name is never restarted.
    void BGMusicPlay(std::string musicName, int idx);
    /// Makes "P/BG/bgName", if there is one, and answers what it made.
    std::vector<Handle<Node>> SetBG(std::string_view bgName);
    /// Scatters half of `count` scenery objects above the battle plane and half below it.
    std::vector<Handle<Node>> CreatStaticBGObj(int count);
};

/// The stage's side of the scenery. It registers the objects that these calls answer, to destroy them later.
class InStageSkyBoxDomain {
public:
    Handle<BGMgr> bgMgr;
    Handle<SkyBox> skybox;
    bool BG_Asteroid = true;

    std::vector<Handle<Node>> InitMgr();
    void SetSkyBox(std::string_view skyName);
    std::vector<Handle<Node>> SetBG(std::string_view bgName);
};

}  // namespace starwake
