// The content check of the war HUD's pictures that it finds by the player's fleet. A missing picture logs a
// warning, which fails the check.
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "engine/ui/Sprite.h"
#include "ui_battle/hud/UICtrl_Stage.h"

namespace starwake {
namespace {

const ContentCheck hud("the war HUD", [] {
    GameConfig::curr = std::make_shared<GameConfig>();
    GameConfigMgr({}, "", "", GameConfig::curr).LoadByRes("Cfg/{0}", [](GameConfigBase&) {});
    const GameConfig& texts = *GameConfig::curr;
    const MainCfg& config = MainCfg::Load(texts.Game, texts.GameMission, texts.GameMissionBYCfg,
                                          texts.GameSurvive, texts.GameBattle, texts.SkillClass);
    for (const ShipInfo& ship : config.ship) Assets::load<Sprite>(UICtrl_Stage::facePath(ship.fleetType));
});

}  // namespace
}  // namespace starwake
