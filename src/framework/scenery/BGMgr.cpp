/*
 * Sets up a stage's sky, backdrop and scattered scenery, and changes the music on request.
 * InStageSkyBoxDomain::InitMgr has to run first, since it finds the sky box and makes the manager
 * that SetSkyBox and SetBG use without a check. New nodes are handed back to the caller, not kept
 * here. Music requests come in as events once BGMgr::Init has subscribed.
 */
#include "framework/scenery/BGMgr.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Scenery.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

constexpr int sceneryCount = 200;
// World units: how far the scenery reaches, and the heights of its bands on either side of the plane.
constexpr int sceneryReach = 10000;
constexpr int bandNear = 500;
constexpr int bandFar = 1000;

// Gives an empty handle when there is no main camera.
template <class T>
Handle<T> onMainCamera() {
    const Handle<Camera> camera = Camera::main();
    return camera ? camera->node().get<T>() : nullptr;
}

}  // namespace

void BGMgr::describe(Schema<BGMgr>& s) {
    s.field("bgObjSrc", &BGMgr::bgObjSrc);
}

void BGMgr::Init() {
    listenOn(EventBus::DefaultTopic, this);
    audioSource = onMainCamera<AudioSource>();
}

void BGMgr::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::BGMusicPlay) BGMusicPlay(msg.dataStr, msg.intP1);
    // With "B" playing after "A", this plays "A" and makes "B" the previous one, so repeated
    // requests alternate between the two.
    if (msg.name == Evts::BGMusicPlayPer && !perMusicName.empty()) BGMusicPlay(perMusicName, msg.intP1);
}

// The name is taken by value because OnEvt passes perMusicName itself, which the exchange below
// overwrites.
void BGMgr::BGMusicPlay(std::string musicName, int idx) {
    if (musicName == currMusicName) return;
    perMusicName = std::exchange(currMusicName, musicName);
    const std::string path = formatText(idx < 0 ? "Music/{0}" : "Music/{0}_{1}", musicName, idx);
    const Asset<AudioClip> music = Assets::load<AudioClip>(path, Assets::IfMissing::Silent);
    // A missing clip leaves the audio source as it was, though the names have already changed.
    if (!music) return logInfo("没找到音乐:{0}", musicName);
    audioSource->clip = music;
    logInfo("播放音乐:{0}", musicName);
    audioSource->play();
}

std::vector<Handle<Node>> BGMgr::SetBG(std::string_view bgName) {
    const Handle<Node> source = Assets::findTemplate(formatText("P/BG/{0}", bgName));
    if (!source) return {};
    const Handle<Node> backdrop = source->clone(node());
    backdrop->setActive(true);
    return {backdrop};
}

// Each band gets count / 2 objects: 200 puts 100 at heights 500 to 1000 and 100 at -1000 to -500,
// while an odd 5 makes only 4.
std::vector<Handle<Node>> BGMgr::CreatStaticBGObj(int count) {
    std::vector<Handle<Node>> scenery;
    if (bgObjSrc.empty()) return scenery;
    for (const auto& [bottom, top] : {std::pair(bandNear, bandFar), std::pair(-bandFar, -bandNear)}) {
        for (int made = 0; made < count / 2; ++made) {
            // The index stays in bounds only if the integer range leaves out its upper end. An
            // empty list has already returned above.
            const Handle<Node> source = bgObjSrc[Random::range(0, static_cast<int>(bgObjSrc.size()))];
            const Vec3 position{Random::range(-sceneryReach, sceneryReach), Random::range(bottom, top),
                                Random::range(-sceneryReach, sceneryReach)};
            scenery.push_back(source->clone(position, source->localRotation()));
        }
    }
    return scenery;
}

REGISTER_COMPONENT(BGMgr);

std::vector<Handle<Node>> InStageSkyBoxDomain::InitMgr() {
    skybox = onMainCamera<SkyBox>();
    const Handle<Node> manager = Utils::LoadResAndInstantiate(named<"P/BGMgr">(), "BGMgr");
    bgMgr = manager->get<BGMgr>();
    return {manager};
}

void InStageSkyBoxDomain::SetSkyBox(std::string_view skyName) {
    skybox->setSky(formatText("SkyBox/{0}", skyName));
}

std::vector<Handle<Node>> InStageSkyBoxDomain::SetBG(std::string_view bgName) {
    std::vector<Handle<Node>> made = bgMgr->SetBG(bgName);
    // The rocks do not depend on the backdrop: they are added even when no template has that name.
    if (BG_Asteroid) std::ranges::copy(bgMgr->CreatStaticBGObj(sceneryCount), std::back_inserter(made));
    return made;
}

}  // namespace starwake
