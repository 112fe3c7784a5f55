// The steps that look at what the player's flagship has brought into a war.
//   expect upgraded-hull      more hit points than its fleet has without upgrades
//   expect slot-skills        the skills of its slots, of which there are some
//   until bullet NAME LIMIT   a bullet of that template in flight

#include <set>

#include "combat/units/GunShipCtrl.h"
#include "combat/units/Killable.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "flow/WarState.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake::playtest {
namespace {

const WarState& war() {
    const auto state = T_FsmMgr::instance->GetCurrStatusObj().as<WarState>();
    if (!state) fail("no war is running");
    return *state;
}

void expectUpgradedHull(const Words&) {
    const int points = war().playerShip->Killable_->initLife;
    const int base =
        MainCfg::instance->mssionCfg.warPlayer.fsHp.at(static_cast<int>(PlayerData::curr->mFleetType));
    if (points <= base) fail("the flagship has {0} hit points, and {1} without upgrades", points, base);
}

void expectSlotSkills(const Words&) {
    const PlayerData& player = *PlayerData::curr;
    bool any = false;
    for (const auto& slot : player.skillAddtionItem4Ship.at(ShipInfo::GetShipId(player.mFleetType))) {
        if (!slot) continue;
        any = true;
        for (const std::string& id : slot->skillIds) {
            if (!war().skillDomainP->hadSkill(id)) fail("the player lacks {0}", id);
        }
    }
    if (!any) fail("the ship's slots are empty");
}

void untilBullet(const Words& words) {
    std::set<std::string> seen;
    const auto flies = [&] {
        if (findWidget("Card1")) tap("Card1");  // an offer of skills halts the war
        for (const Handle<ZdCtrl>& bullet : Scene::findAll<ZdCtrl>()) seen.insert(bullet->node().name());
        return seen.contains(words.text(0));
    };
    if (!runUntil(flies, words.number(1)))
        fail("only these were fired: {0}", join(std::vector(seen.begin(), seen.end()), ", "));
}

const Step steps[] = {{"expect upgraded-hull", expectUpgradedHull},
                      {"expect slot-skills", expectSlotSkills},
                      {"until bullet", untilBullet}};

}  // namespace
}  // namespace starwake::playtest
