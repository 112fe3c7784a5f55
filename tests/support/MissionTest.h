#pragma once

#include "app/Launch.h"
#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "engine/system/Settings.h"
#include "flow/T_Statues_Stage.h"
#include "framework/fsm/Loader.h"
#include "stage/timers/MissionTimers.h"
#include "support/FrameworkTest.h"
#include "ui_menu/start/UICtrl_Login.h"

namespace starwake {

/// The real game, logged in and in the main menu, for a player who has fought a few wars and chosen the
/// stick, so that the flagship's buttons do not fire by themselves. A test changes `player()` and
/// `settings()`, then calls `startMission`.
class MissionTest : public EngineTest {
protected:
    MissionTest() {
        LaunchOptions options;
        options.dataFolder = temporaryFolder / "data";
        options.language = "en";
        prepareEngine(options);
        startGame();
        runUntilState(FsmEnumStatus::Login);

        PlayerData::Load("local", 0, 0, 0, [](PlayerData& veteran) {
            veteran.warCount = 5;
            veteran.ctrlMode = 1;
            veteran.ctrlModeSelected = true;
        });
        Scene::find<UICtrl_Login>()->OnClickLogin(true);
        runUntilState(FsmEnumStatus::MainMenu);
        // Drops that give no experience, so that no offer interrupts a test.
        GameConfig::curr->DropObj = R"({"S": [{"type": "Skill"}], "M": [{"type": "Skill"}]})";
        listening_ =
            EventBus::onBroadcast.add([this](const RvmMsg& msg, auto) { heard.messages.push_back(msg); });
    }

    ~MissionTest() override {
        EventBus::onBroadcast.remove(listening_);
        Settings::close();
    }

    static PlayerData& player() { return *PlayerData::curr; }
    static MssionCfg& settings() { return MainCfg::instance->mssionCfg; }
    static FsmEnumStatus state() { return T_FsmMgr::instance->GetCurrStatus(); }

    /// Throws when it has not happened within a minute.
    static void runUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == 3600) fail("waited in vain, in state {0}", state());
            runFrame();
        }
    }

    static void runUntilState(FsmEnumStatus wanted) {
        runUntil([wanted] { return state() == wanted; });
    }

    /// Returns as loading begins.
    void requestMission(int number, const std::string& subMode = {}) {
        requestStage(FsmEvt::StageStart, StageType::Mission, formatText("mission-{0}", number), subMode);
    }

    void requestStage(FsmEvt start, StageType type, const std::string& stageId,
                      const std::string& subMode = {}) {
        const EvtParamPtr params = T_FsmMgr::instance->GetCurrStatusParam();
        params->Put("stageType", type);
        params->Put("stageId", stageId);
        params->Put("subModeName", subMode);
        T_FsmMgr::instance->SendEvt({start, params});
        war = T_FsmMgr::instance->GetCurrStatusObj().as<T_Statues_Stage>();
    }

    /// Returns when loading is over and the first wave has started.
    void startMission(int number = 1, const std::string& subMode = {}) {
        requestMission(number, subMode);
        finishLoading();
    }

    void startSurvival() {
        requestStage(FsmEvt::SurviveStageStart, StageType::Survival, "survival-1");
        finishLoading();
    }

    void finishLoading() {
        runUntil([this] { return war->playerLeaderShip && !Scene::find<Loader>()->isTasking; });
        stage = war->stage;
        flagship = war->playerShip;
    }

    /// Broadcasts the message and lets the game answer it.
    static void send(RvmMsg msg) {
        broadcast(std::move(msg));
        runFrames(3);
    }

    static void kill(Handle<GunShipCtrl> ship) {
        ship->tryKill(ship->Killable_->life, 0);
        runFrames(3);
    }

    static ShipList enemies(ShipType type) {
        ShipList found = UnitRegiterMgr::instance->GetLiveShips(Force::ForceComputer);
        std::erase_if(found,
                      [type](Handle<GunShipCtrl> ship) { return ship->shipType != type || ship->IsDead(); });
        return found;
    }

    /// Starts that wave through the wave timer, as if the ones before it had been played.
    WavePtr skipToWave(int number) {
        stage->tempData.SetCurrWaveIdx(number - 1);
        FsmStatusTimer_WaveStart("", "", 1, stage, war->playerLeaderShip).Run();
        runFrames(3);
        return stage->GetCurrWave();
    }

    /// Starts the next wave that passes the test, so that tests do not depend on how the waves are tuned.
    WavePtr skipToWaveThat(const std::function<bool(const WaveDAO&)>& suits) {
        int index = stage->tempData.CurrWaveIdx;
        while (!suits(*stage->mWaves.at(index))) ++index;
        return skipToWave(index + 1);
    }

    /// The next wave with ships of a class, such as "-B-".
    WavePtr skipToWaveWith(const std::string& namePart) {
        return skipToWaveThat([&](const WaveDAO& wave) {
            return std::ranges::any_of(wave.mEnemyShip, [&](const auto& ships) {
                return ships.second > 0 && containsText(ships.first, namePart);
            });
        });
    }

    Handle<T_Statues_Stage> war;
    StagePtr stage;
    Handle<GunShipCtrl> flagship;
    BusRecorder heard;  // every broadcast, as it is sent

private:
    int listening_ = 0;
};

}  // namespace starwake
