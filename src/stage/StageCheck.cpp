// The content check of the stage list and the wave tables: they parse, and all that they name exists. In
// play a missing backdrop or piece of music passes in silence.
#include "combat/units/MotherShips.h"
#include "data/services/ShipInfoServices.h"
#include "engine/assets/Json.h"
#include "engine/audio/Audio.h"
#include "engine/system/Frame.h"
#include "engine/ui/Sprite.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ResIcon.h"
#include "stage/GameStageDAO.h"
#include "stage/GameStageMgr.h"
#include "stage/drops/DropInfo.h"

#include <numeric>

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

/// The names under which the panel of enemy ships and the new-enemy tips know the ships of that template. An
/// aura ship goes by the name of its aura.
std::vector<std::string> kindsOf(const std::string& templateName, Node& ship) {
    const Handle<GunShipCtrl_MissionMShip> aura = ship.get<GunShipCtrl_MissionMShip>();
    if (!aura) return {templateName};
    std::vector<std::string> kinds;
    for (const MissionMShipType type :
         {MissionMShipType::Normal, MissionMShipType::JiaSu, MissionMShipType::SanBi}) {
        aura->missionMShipType = type;
        kinds.push_back(aura->GetShipTypeID());
    }
    aura->missionMShipType = MissionMShipType::Normal;
    return kinds;
}

/// A mission's panel of enemy ships describes every ship that the mission sends, each under its own name.
void checkDescribed(const ShipTemplates& ships) {
    static const EmenyShipInfoService book(Assets::text("Cfg/EmenyInfo").value());
    for (const auto& [name, ship] : ships) {
        const std::vector<std::string> kinds = kindsOf(name, *ship);
        if (kinds.front() != name) fail("{0} would be described as {1}", name, kinds.front());
        for (const std::string& kind : kinds) {
            if (!book.GetShipInfo(kind)) fail("the panel of enemy ships does not describe {0}", kind);
        }
    }
}

constexpr int shortestBattleSeconds = 300;  // the lobby's short battle

/// The number, from 1, of the first wave that sends a ship that passes the test, or 0.
int firstWaveWith(const GameStageDAO& stage, const std::function<bool(const std::string&)>& test) {
    for (int index = 0; index < std::ssize(stage.mWaves); ++index) {
        for (const auto& [name, count] : stage.mWaves[index]->mEnemyShip) {
            if (count > 0 && test(name)) return index + 1;
        }
    }
    return 0;
}

/// What a war needs of its waves beyond their parsing. A mission and a battle are won by destroying the
/// enemy's flagship, so one of their waves must bring it, and a battle must bring it before its short
/// form ends. A survival war has no end; its revived ships join the first wave, which needs a wave after it.
/// Every wave start marks the flagship wave on the wave bar, found by the name of its ship.
void checkWaveRules(const GameStageDAO& stage, const std::string& file) {
    static const std::vector<SkillType> skills = enumValues<SkillType>();
    for (int index = 0; index < std::ssize(stage.mWaves); ++index) {
        const auto& ships = stage.mWaves[index]->mEnemyShip;
        if (std::ranges::none_of(ships.values(), [](int count) { return count > 0; }))
            logError("{0}: wave {1} (column {2}) sends no ships", file, index + 1, index + 2);
        // The skill is given by its number as the wave starts, so a number of no skill fails mid-war.
        const SkillType gift = stage.mWaves[index]->skillGet;
        if (std::ranges::count(skills, gift) == 0)
            logError("{0}: wave {1} (column {2}) gives the skill {3}, and there is no skill of that number",
                     file, index + 1, index + 2, static_cast<int>(gift));
    }
    if (firstWaveWith(stage, [](const std::string& name) { return containsText(name, "Boss"); }) == 0)
        logError("{0}: no wave sends a ship whose name holds \"Boss\", and each wave start looks for it",
                 file);
    if (stage.type == StageType::Survival && stage.mWaves.size() < 2)
        logError("{0}: a survival table needs at least two waves, and it has {1}", file, stage.mWaves.size());
    if (stage.type != StageType::Mission && stage.type != StageType::Battle) return;

    const ShipTemplates& loaded = stage.tempData.mAllStageSrcObjs;
    const int flagshipWave = firstWaveWith(stage, [&](const std::string& name) {
        const Handle<Node> ship = loaded.valueOr(name);
        const Handle<GunShipCtrl> unit = ship ? ship->get<GunShipCtrl>() : Handle<GunShipCtrl>();
        return unit && unit->shipType == ShipType::Boss;
    });
    if (flagshipWave == 0) {
        logError("{0}: no wave sends a ship of the type Boss, and the {1} is won by destroying it", file,
                 stage.type == StageType::Mission ? "mission" : "battle");
        return;
    }
    int arrival = 0;  // seconds
    for (int index = 0; index + 1 < flagshipWave; ++index) arrival += std::max(0, stage.mWaves[index]->ttl);
    if (stage.type == StageType::Battle && arrival >= shortestBattleSeconds)
        logError("{0}: the flagship comes with wave {1}, after {2} s, and a short battle lasts {3} s", file,
                 flagshipWave, arrival, shortestBattleSeconds);
}

void checkStage(GameStageDAO& stage) {
    Assets::load<Sprite>("T/stageIcon/" + stage.mIcon);
    Assets::loadTemplate("P/BG/" + stage.mBGResName);
    if (stage.item != ItemID::UnKonw) Assets::load<Sprite>(ResUtils::ItemIconPath(stage.item));  // its card
    const std::string path = stage.WaveTablePath("0", "check");
    const std::string file = GameStageDAO::WaveTableFile(path);
    if (const std::optional<std::string> text = Assets::text(path)) {
        for (const std::string& fault : GameStageDAO::WaveTableFaults(*text))
            logError("{0}: {1}", file, fault);
    }
    stage.LoadData("0", "check");
    try {
        stage.LoadResByWaves();
    } catch (const std::exception& error) {
        fail("{0}: {1}", file, error.what());
    }
    const ShipTemplates& ships = stage.tempData.mAllStageSrcObjs;
    checkWaveRules(stage, file);
    if (stage.type == StageType::Mission) checkDescribed(ships);
    for (const WavePtr& wave : stage.mWaves) checkWave(*wave);
}

/// The menu offers the missions as a list, the first survival stage and the battle stage.
void checkStageTypes(const GameStageMgr& catalogue) {
    for (const StageType type : {StageType::Mission, StageType::Survival, StageType::Battle}) {
        if (!catalogue.stageDatas.contains(type))
            logError("Cfg/StageData has no stage of the type {0}, which the menu offers", type);
    }
}

/// A war reads the experience of each level from 1 up, and a mutated mission draws one of the rules.
void checkWarTables(const GameStageMgr& catalogue) {
    for (const std::string_view name : {"LvInStage", "LvInStageSurvive"}) {
        runLogged(formatText("Cfg/{0}", name), [&] {
            GameStageDAO stage;
            stage.InitCfg(nullptr, Assets::text(formatText("Cfg/{0}", name)).value_or(""),
                          formatText("Cfg/{0}.csv", name));
            int expected = 1;
            for (const auto& [level, experience] : stage.lvExp) {
                if (level != expected++)
                    fail("the levels must run 1, 2, 3 and on, and {0} is out of place", level);
                if (experience <= 0) fail("level {0} needs a positive experience", level);
            }
            if (stage.lvExp.empty()) fail("there are no levels");
        });
    }
    runLogged("Cfg/DropObj", [] {
        const InStageDropObjDomain drops(Assets::text("Cfg/DropObj").value_or(""));
        for (const ShipType type : {ShipType::M, ShipType::S}) {
            const std::vector<DropInfo>* rows = drops.dropInfoPool.find(type);
            const int weight =
                rows ? std::accumulate(rows->begin(), rows->end(), 0,
                                       [](int sum, const DropInfo& row) { return sum + row.weight; })
                     : 0;
            if (weight <= 0)
                fail("the ships of the type {0} drop nothing: give them rows with weights", type);
        }
    });
    const auto& missions = catalogue.stageDatas.find(StageType::Mission);
    const bool mutates =
        missions != catalogue.stageDatas.end() &&
        std::ranges::any_of(missions->second.values(), [](const StagePtr& stage) { return stage->canBY; });
    if (mutates && Json::parse(Assets::text("Cfg/GameMissionBYCfg").value_or("[]")).items().empty())
        logError("Cfg/GameMissionBYCfg has no rules, and Cfg/StageData has missions that mutate");
}

const ContentCheck stages("the stages", [] {
    const Handle<Node> root = Node::create("StageCheck");
    root->add<LocalizationManager>();  // without tables, so the keys stay as they are
    const Handle<GameStageMgr> catalogue = root->add<GameStageMgr>();
    const RoutineId reading = catalogue->run(catalogue->LoadFromCVS(Assets::text("Cfg/StageData").value()));
    while (catalogue->isRunning(reading)) runFrame();
    checkStageTypes(*catalogue);
    checkWarTables(*catalogue);
    for (const auto& [type, byId] : catalogue->stageDatas) {
        for (const StagePtr& stage : byId.values()) runLogged(stage->id, [&] { checkStage(*stage); });
    }
    root->destroy();
});

}  // namespace
}  // namespace starwake
