#pragma once

#include "support/WarTest.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {

/// One of the game's skill tables, such as "Mssion_Player".
inline InStageSkillDomain loadSkillTable(const std::string& name) {
    return {Assets::text("Cfg/SkillProperties_" + name).value(), Assets::text("Cfg/SkillClass").value(),
            nullptr, name.ends_with("Player") ? Force::ForcePlayer : Force::ForceComputer};
}

/// A war whose two skill triggers run on the survival tables, which hold every skill.
class ArmedWarTest : public WarTest {
protected:
    ArmedWarTest() {
        for (const Handle<SkillTiggerMgr>& trigger : Scene::findAll<SkillTiggerMgr>()) {
            const bool isPlayer = trigger->force == Force::ForcePlayer;
            (isPlayer ? playerTrigger : computerTrigger) = trigger;
            trigger->Init((isPlayer ? playerSkills : computerSkills).mSkillInfo);
        }
    }

    static Force sideOf(const std::string& skillId) {
        return skillId.starts_with("G2") ? Force::ForcePlayer : Force::ForceComputer;
    }

    /// Asks for a skill over the bus, as the buttons and the timers do.
    static void request(const std::string& skillId, Handle<GunShipCtrl> target = {},
                        Handle<ShipMover_Leader> leader = {}, int fingerId = -1) {
        broadcast(SkillTiggerMgr::request(skillId, sideOf(skillId), target ? &target->node() : nullptr,
                                          leader, fingerId));
    }

    /// A ship with so much life that it outlasts the test.
    Handle<GunShipCtrl> addDummy(const std::string& name, Vec3 position, float yaw = 0) {
        const Handle<GunShipCtrl> ship = addShip(name, position, yaw);
        ship->Killable_->ResetHP(dummyLife);
        return ship;
    }
    static int damageTo(Handle<GunShipCtrl> dummy) { return dummyLife - dummy->Killable_->life; }

    std::vector<Handle<ZdCtrl>> bulletsInFlight() const { return bullets->node().getAllInChildren<ZdCtrl>(); }

    /// Runs frames until `done` holds; false when `seconds` pass first.
    static bool runUntil(const std::function<bool()>& done, float seconds) {
        for (const float end = Time::real() + seconds; !done() && Time::real() < end;) runFrame();
        return done();
    }

    static constexpr int dummyLife = 1000000;
    InStageSkillDomain playerSkills = loadSkillTable("Survive_Player");
    InStageSkillDomain computerSkills = loadSkillTable("Survive_Emeny");
    Handle<SkillTiggerMgr> playerTrigger;
    Handle<SkillTiggerMgr> computerTrigger;
};

}  // namespace starwake
