// The steps that look at what the player's flagship has brought into a war.
//   expect hull POINTS        its full hit points
//   expect skill ID           a skill that the player's side owns
//   until bullet NAME LIMIT   a bullet of that template in flight

#include "combat/units/GunShipCtrl.h"
#include "combat/units/Killable.h"
#include "driver/T_FsmMgr.h"
#include "flow/WarState.h"
#include "playtest/Playtest.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake::playtest {
namespace {

const WarState& war() {
    const auto state = T_FsmMgr::instance->GetCurrStatusObj().as<WarState>();
    if (!state) fail("no war is running");
    return *state;
}

void expectHull(const Words& words) {
    const int points = war().playerShip->Killable_->initLife;
    if (points != parseInt(words.text(0))) fail("the flagship has {0} hit points", points);
}

void expectSkill(const Words& words) {
    const InStageSkillDomain& skills = *war().skillDomainP;
    if (!skills.hadSkill(words.text(0))) fail("the player has {0}", join(skills.GetHadIdsList(), ", "));
}

void untilBullet(const Words& words) {
    const auto isWanted = [&](Handle<ZdCtrl> bullet) { return bullet->node().name().starts_with(words.text(0)); };
    const auto flies = [&] { return std::ranges::any_of(Scene::findAll<ZdCtrl>(), isWanted); };
    if (!runUntil(flies, words.number(1))) fail("no such bullet was fired");
}

const Step steps[] = {{"expect hull", expectHull}, {"expect skill", expectSkill}, {"until bullet", untilBullet}};

}  // namespace
}  // namespace starwake::playtest
