/*
 * Switches the global time scale between stopped, slow and the remembered speed, and broadcasts
 * the request for a cloud save. `Pause` and `Slow` share one remembered value, `timeScale`, which
 * `Resume` puts back.
 */
#include "driver/GameCtrl.h"

#include "data/player/PlayerData.h"
#include "framework/events/EventBus.h"

namespace starwake {
namespace {

constexpr float slowTimeScale = 0.2f;

}  // namespace

void GameCtrl::describe(Schema<GameCtrl>& s) {
    s.method("Pause", &GameCtrl::Pause);
    s.method("Resume", &GameCtrl::Resume);
    s.method("Slow", &GameCtrl::Slow);
}

REGISTER_COMPONENT(GameCtrl);

void GameCtrl::Pause() {
    // Read before the scale is set to 0, or `Resume` would go back to 0.
    timeScale = Time::scale();
    Time::setScale(0);
}

void GameCtrl::Resume() {
    Time::setScale(timeScale);
    isSlow = false;
}

void GameCtrl::Slow() {
    // Without this, a second call would remember the slow 0.2 as the speed to go back to.
    if (isSlow) return;
    timeScale = Time::scale();
    Time::setScale(slowTimeScale);
    isSlow = true;
}

void GameCtrl::SaveGame2Cloud(float starNeed) {
    const PlayerData& player = *PlayerData::curr;
    const auto stars = static_cast<float>(player.GetStageTotalStar());
    // Reaching the number exactly is enough: 30 stars satisfy a need of 30.
    const bool earned = starNeed <= stars;
    if (!earned || player.isDetached()) return logInfo("SaveGame2Cloud Cannel");
    logInfo("SaveGame2Cloud.....");
    broadcastGlobal({.name = Evts::Save2Cloud,
                     .dataObj_0 = player.userId,
                     .dataObj_1 = player.playTimeLen,
                     .dataObj_2 = stars,
                     .dataObj_3 = player.GetEncryptJson()});
}

}  // namespace starwake
