/*
 * Checks sound playback and the scenery that surrounds a battle, listening to the engine's
 * sound-started event instead of looking inside the managers. The sound fixture records file and
 * volume of what starts, and the scenery fixture builds on it so that music changes can be counted
 * too. Requests are made first and a frame is run before the result is read, because sounds start
 * during frames.
 */
#include "data/widgets/WalletWidgets.h"
#include "engine/render/Scenery.h"
#include "engine/ui/Controls.h"
#include "framework/audio/SoundMgr.h"
#include "framework/audio/SoundSrc.h"
#include "framework/scenery/BGMgr.h"
#include "framework/scenery/Decoration.h"
#include "framework/scenery/LightCtrl.h"
#include "framework/ui/UIIniter.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class SoundTest : public FrameworkTest {
protected:
    SoundTest() { manager->Init(); }
    // The listener captures this, so it has to go while the vectors it writes to still exist.
    ~SoundTest() override { AudioSource::onSoundStarted.remove(listener_); }

    /// Runs a frame and answers the volumes of the sounds that started since the last call.
    std::vector<float> volumesPlayed() {
        runFrames(1);
        // Takes the volumes and leaves the vector empty for the next call; files, by contrast,
        // grows through the whole test.
        return std::exchange(volumes_, {});
    }

    Handle<SoundMgr> manager = spawn("P/SoundMgr")->get<SoundMgr>();
    Asset<AudioClip> blast = Assets::load<AudioClip>("Sound/Fx/BlastMedium");
    std::vector<std::string> files;

private:
    std::vector<float> volumes_;
    // Declared after the vectors, as members are initialised in order and the callback writes to
    // both.
    int listener_ = AudioSource::onSoundStarted.add([this](const AudioClip& clip, float volume) {
        files.push_back(clip.file);
        volumes_.push_back(volume);
    });
};

TEST_F(SoundTest, AGroupPlaysOnlySoManySoundsAFrame) {
    for (const float volume : {0.5f, -1.0f, 0.6f, 0.7f, 0.8f}) manager->PlaySound("Blast", blast, {}, volume);
    // The group allows three sounds a frame. The request at -1 is dropped without using a slot, so
    // 0.7 still fits and 0.8 does not.
    EXPECT_THAT(volumesPlayed(), ElementsAre(0.5f, 0.6f, 0.7f));
    manager->PlaySound("Blast", blast, {}, 1);
    // A lone 1 shows that the surplus 0.8 was discarded and not kept for the next frame.
    EXPECT_THAT(volumesPlayed(), ElementsAre(1));
    EXPECT_ANY_THROW(manager->PlaySound("Nothing", blast, {}, 1));
}

TEST_F(SoundTest, FallOffStopsAtZeroAndALostSourceFreesItsSlot) {
    manager->maxSoundDistance = 2000;
    const Handle<Node> near = spawnJson(R"({"position": [300, 0, 400]})");
    const Handle<Node> far = spawnJson(R"({"position": [0, 0, 5000]})");
    const Handle<Node> lost = Node::create("Lost");
    // After the frame this handle is empty, although it once named a node.
    lost->destroy();
    runFrames(1);
    for (const Handle<Node>& source : {lost, far, near}) manager->PlaySound("Blast", blast, source, 0);
    // near is 500 away (a 300-400-500 triangle), so its volume is 1 - 500 / 2000 = 0.75. At 5000
    // the fall-off has reached zero and nothing starts.
    EXPECT_THAT(volumesPlayed(), ElementsAre(0.75f));
    for (int count = 0; count < 3; ++count) manager->PlaySound("Blast", blast, near, 0);
    EXPECT_EQ(volumesPlayed().size(), 3u);
}

TEST_F(SoundTest, MutingDropsRequestsAndReachesEverySource) {
    const Handle<AudioSource> other = Node::create("Other")->add<AudioSource>();
    manager->Mute(true);
    manager->PlaySound("UI", blast, {}, 1);
    EXPECT_TRUE(other->mute);
    manager->Mute(false);
    EXPECT_FALSE(other->mute);
    // The request made while muted is gone for good; lifting the mute does not bring it back.
    EXPECT_THAT(volumesPlayed(), IsEmpty());
}

TEST_F(SoundTest, AButtonClicksEvenWhenItClosesItsPanel) {
    const Handle<Node> panel = spawnJson(R"({"UICtrl_Mid": {}, "children": {
        "Close": {"Button": {"onClick": {"call": "Show", "arg": false}}}}})");
    panel->get<UIIniter>()->Init();
    EXPECT_THAT(volumesPlayed(), IsEmpty());
    // The click hides the panel that holds the button, so the sound must not depend on that node
    // staying active.
    panel->getInChildren<Button>()->clicked();
    runFrames(1);
    EXPECT_FALSE(panel->active());
    EXPECT_THAT(files, ElementsAre(EndsWith("Click.ogg")));
}

TEST_F(SoundTest, APriceButtonsNewListenerTakesTheClickSoundUntilItIsNextEnabled) {
    const Handle<Node> panel = spawnJson(R"({"UICtrl_Mid": {}, "children": {
        "Buy": {"Button": {}, "UICtrl_ResBuyBtn": {}}}})");
    panel->get<UIIniter>()->Init();
    runFrames(1);
    const Handle<UICtrl_ResBuyBtn> price = panel->getInChildren<UICtrl_ResBuyBtn>();
    int presses = 0;
    // Setting the listener also removes the click sound that Init attached, so the next press
    // counts but is silent.
    price->SetLinstener([&] { ++presses; });
    price->btn->clicked();
    runFrames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(files, IsEmpty());

    price->node().setActive(false);
    // Being enabled again attaches the sound anew and keeps the listener: presses goes on to 2 and
    // one click is heard.
    price->node().setActive(true);
    price->btn->clicked();
    runFrames(1);
    EXPECT_EQ(presses, 2);
    EXPECT_THAT(files, ElementsAre(EndsWith("Click.ogg")));
}

TEST_F(SoundTest, EveryVoiceLineIsSpokenInTheCurrentLanguage) {
    loadLanguage(Language::Chinese);
    for (const char* set : {"MissionVoices", "BattleVoices", "LobbyVoices"}) {
        const Handle<SoundSrcArray> voices = spawn(formatText("P/Sound/{0}", set))->get<SoundSrcArray>();
        for (int index = 0; index < std::ssize(voices->Clip); ++index) {
            // Some entries may have no sound; playing nothing would leave files.back() on the line
            // before.
            if (!voices->HasSound(index)) continue;
            voices->PlaySound(index);
            runFrames(1);
            EXPECT_THAT(files.back(), EndsWith("/Chinese/" + voices->Clip[index]->name + ".ogg"));
        }
        EXPECT_ANY_THROW(voices->PlaySound(99));
    }
}

class SceneryTest : public SoundTest {
protected:
    SceneryTest() {
        // Camera, sky box and looping source are put into the scene before the managers start up.
        // The base constructor has already initialised the sound manager.
        spawnJson(R"({"Camera": {}, "SkyBox": {}, "AudioSource": {"loop": true}})");
        domain.InitMgr();
        domain.bgMgr->Init();
    }

    InStageSkyBoxDomain domain;
};

TEST_F(SceneryTest, MusicChangesOnlyWithItsNameAndCanGoBack) {
    const auto ask = [&](Evts request, const char* name, int index) {
        broadcast({.name = request, .dataStr = name, .intP1 = index});
        runFrames(1);
        return domain.bgMgr->audioSource->clip->name;
    };
    EXPECT_EQ(ask(Evts::BGMusicPlay, "Menu", -1), "Menu");
    EXPECT_EQ(ask(Evts::BGMusicPlay, "Mission", 2), "Mission_2");
    // The name is still Mission, so the different index alone does not restart the music.
    EXPECT_EQ(ask(Evts::BGMusicPlay, "Mission", 3), "Mission_2");
    EXPECT_EQ(ask(Evts::BGMusicPlay, "Silence", 0), "Mission_2");
    // Silence started no clip, yet it counts as the latest request: going back leads to Mission,
    // with the index taken from this message.
    EXPECT_EQ(ask(Evts::BGMusicPlayPer, "", 5), "Mission_5");
    // Five requests but three starts: Menu, Mission_2 and Mission_5.
    EXPECT_EQ(files.size(), 3u);
}

TEST_F(SceneryTest, SceneryLiesAboveAndBelowTheBattle) {
    const std::vector<Handle<Node>> made = domain.SetBG("Planet_01");
    ASSERT_EQ(made.size(), 201u);
    for (std::size_t index = 1; index < made.size(); ++index) {
        // Entries 1 to 100 lie between 500 and 1000 above, 101 to 200 equally far below. Entry 0
        // is left out of the check.
        EXPECT_NEAR(made[index]->position().y, index <= 100 ? 750 : -750, 250);
    }
    runFrames(2);
    EXPECT_EQ(domain.bgMgr->CreatStaticBGObj(3).size(), 2u);
    EXPECT_THAT(domain.bgMgr->SetBG("Nowhere"), IsEmpty());
}

TEST_F(SceneryTest, OneLightIsOnAtATime) {
    const Handle<Node> lights = spawnJson(R"({"LightCtrl": {}, "children": {
        "Login": {"Light": {}}, "Menu": {"Light": {}, "active": false}}})");
    LightCtrl::instance->OpenLight("Menu");
    EXPECT_EQ(Scene::findAll<Light>(), lights->findChild("Menu")->getAll<Light>());
    LightCtrl::instance->OpenLight("Nothing");
    // find sees active lights only, so an unknown name has switched all of them off.
    EXPECT_FALSE(Scene::find<Light>());
}

TEST_F(SceneryTest, DecorationMovesWithinItsBounds) {
    const Handle<Node> band = spawnJson(R"({"LineRenderer": {}, "UVAnimation": {"uvOffsetSpeed": [0.6, -0.6]},
        "Ani_Flow_UpDown": {"time": 0.5}, "AutoRotate": {}})");
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        runFrames(1);
        lowest = std::min(lowest, band->position().y);
        highest = std::max(highest, band->position().y);
    }
    EXPECT_NEAR(lowest, -10, 1);
    EXPECT_NEAR(highest, 10, 1);
    // The 180 frames make 3 seconds: 0.6 × 3 = 1.8, which wraps to 0.8, and the negative axis
    // keeps its sign.
    EXPECT_LT(distance(band->get<Renderer>()->material.textureOffset, Vec2(0.8f, -0.8f)), 0.01f);
    EXPECT_NEAR(band->euler().y, 90, 0.1f);
    band->setActive(false);
    // Switching the node off resets the turn of 90 degrees it had built up.
    EXPECT_NEAR(band->euler().y, 0, 0.1f);
}

}  // namespace
}  // namespace starwake
