// The content check of the stage list and the wave tables: they parse, and all that they name exists. In
// play a missing backdrop or piece of music passes in silence.
#include "engine/audio/Audio.h"
#include "engine/system/Frame.h"
#include "engine/ui/Sprite.h"
#include "framework/localisation/LocalizationManager.h"
#include "stage/GameStageDAO.h"
#include "stage/GameStageMgr.h"

namespace starwake {
namespace {

// A missing resource logs a warning, which fails the check.
void checkWave(const WaveDAO& wave) {
    for (int fleet = 0; !wave.mMusicResName.empty() && fleet <= static_cast<int>(FleetType::F); ++fleet) {
        const std::string music = formatText("Music/{0}_{1}", wave.mMusicResName, fleet);
        if (!Assets::find(music, AudioClip::extensions)) fail("there is no {0}", music);
    }
    if (!wave.tipes) return;
    Assets::load<Sprite>("T/slider/" + wave.tipes->icon);
    Assets::load<Sprite>("T/slider/" + wave.tipes->borderIcon);
}

void checkStage(GameStageDAO& stage) {
    Assets::load<Sprite>("T/stageIcon/" + stage.mIcon);
    Assets::loadTemplate("P/BG/" + stage.mBGResName);
    stage.LoadData("0", "check");
    stage.LoadResByWaves();
    for (const WavePtr& wave : stage.mWaves) checkWave(*wave);
}

const ContentCheck stages("the stages", [] {
    const Handle<Node> root = Node::create("StageCheck");
    root->add<LocalizationManager>();  // without tables, so the keys stay as they are
    const Handle<GameStageMgr> catalogue = root->add<GameStageMgr>();
    const RoutineId reading = catalogue->run(catalogue->LoadFromCVS(Assets::text("Cfg/StageData").value()));
    while (catalogue->isRunning(reading)) runFrame();
    for (const auto& [type, byId] : catalogue->stageDatas) {
        for (const StagePtr& stage : byId.values()) runLogged(stage->id, [&] { checkStage(*stage); });
    }
    root->destroy();
});

}  // namespace
}  // namespace starwake
