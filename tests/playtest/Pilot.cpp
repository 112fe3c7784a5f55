// The `pilot` step: it plays a war by touch, as a fair player would. It reads the scene for what a player
// sees, and changes nothing in it directly. The `idle` step only answers the dialogs that hold the war up.

#include <iostream>

#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/movement/SpecialMovers.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/MotherShips.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "engine/render/Display.h"
#include "flow/T_Statues_Battle.h"
#include "framework/fsm/WarTimer.h"
#include "playtest/BattlePilot.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "stage/AnalysisMgr.h"
#include "stage/drops/DropObj.h"
#include "stage/objects/Egg.h"
#include "stage/objects/RanObjs.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/controls/UICtrl_Scroll.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/UICtrl_SubModePanel.h"
#include "ui_battle/dialogs/WarDialogs.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"
#include "weapons/skills/SkillInfo.h"
#include "weapons/skills/SkillTiggerMgr.h"
#include "weapons/weapons/WeaponControl.h"
#include "weapons/weapons/Weapons.h"

namespace starwake::playtest {
namespace {

constexpr float reactionSeconds = 0.25f;
constexpr float sidestepSeconds = 2;
constexpr float aimingSeconds = 0.15f;
constexpr int mainGunDamage = 900;
constexpr int rammersToFlee = 7;
constexpr int levelForBosses = 20;
constexpr float stickReach = 60;  // pixels

// World units
constexpr float rammerRange = 520;
constexpr float rammerRangeUnarmed = 1400;
constexpr float mainGunRadius = 190;
constexpr float hazardRange = 500;
constexpr float blastMargin = 220;
constexpr float chaseRange = 600;
constexpr float engageRange = 1000;
constexpr float lootRangeInFight = 600;
constexpr float lootRange = 1800;
constexpr float eggWorth = 4;  // how much nearer than plain loot the egg seems

/// The buttons that move a dialog on, by the method that they call, the most wanted first.
constexpr std::string_view dialogAnswers[] = {"OnBtnStart",  "OnBtnClose",  "OnClick_Close", "OnClick_Auto",
                                              "OnClickPass", "OnClickBoss", "OnClick"};

Vec3 flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 across(Vec3 line) {
    return {line.z, 0, -line.x};
}

bool calls(const Reachable& reachable, std::string_view method) {
    const auto button = reachable.control.as<Button>();
    return button && std::ranges::any_of(button->clicked.calls, [method](const MethodCall& call) {
               return call.method->name == method;
           });
}

/// Ships first, then new weapons, then stronger ones; money last.
int appealOf(const SkillInfo& skill) {
    const std::string baseId = SkillIDTemplate::ToIDTemplate(skill.Id);
    if (baseId == SkillIDTemplate::Gold) return 0;
    if (baseId == SkillIDTemplate::Speed || baseId == SkillIDTemplate::G2_GL) return 1;
    const bool isNew = skill.Id == baseId;
    if (skill.canUse == CanUseType::Item) return isNew ? 5 : 2;
    return isNew ? 4 : 3;
}

enum class Effort { Fair, Idle };

/// Keeps the nearest of the points offered to it.
struct Nearest {
    Vec3 from;
    float range;
    std::optional<Vec3> way = std::nullopt;

    void offer(Vec3 point, float worth = 1) {
        const Vec3 offset = flat(point - from);
        if (length(offset) / worth >= range) return;
        range = length(offset) / worth;
        way = offset;
    }
};

class Pilot {
public:
    Pilot(Handle<WarState> war, Effort effort) : war_(war), effort_(effort) {}

    /// One look at the screen, and what follows from it.
    void act() {
        if (Time::scale() == 0) {
            stick_.reset();
            trigger_.reset();
            answerDialog();
        } else if (effort_ == Effort::Idle) {
            return;
        } else if (war_.as<T_Statues_Battle>()) {
            commandBattle();
        } else if (war_->playerLeaderShip && war_->playerShip && !war_->playerShip->IsDead()) {
            watchMainGuns();
            steer(chooseCourse());
            fire();
            callBoss();
        }
    }

private:
    void answerDialog() {
        // A player reads the whole dialog before choosing.
        if (Pointer::isAnythingSettling()) return;
        const std::vector<Reachable> controls = reachableControls();
        if (pickSkill(controls) || pickRule(controls)) return;
        for (const std::string_view method : dialogAnswers) {
            for (const Reachable& control : controls) {
                if (!calls(control, method) ||
                    control.control->node().getInParents<UICtrl_SubModePanel_Item>())
                    continue;
                tapAt(control.point);
                if (method == "OnBtnStart") runSeconds(spinSeconds);
                return;
            }
        }
    }

    bool pickSkill(const std::vector<Reachable>& controls) const {
        const Reachable* best = nullptr;
        int bestAppeal = -1;
        for (const Reachable& control : controls) {
            const auto card = control.control->node().getInParents<UICtrl_SkillInfo>();
            if (!card || !card->canClick || !card->skillInfo || appealOf(*card->skillInfo) <= bestAppeal)
                continue;
            bestAppeal = appealOf(*card->skillInfo);
            best = &control;
            if (effort_ == Effort::Idle) break;
        }
        if (best) tapAt(best->point);
        return best != nullptr;
    }

    static bool pickRule(const std::vector<Reachable>& controls) {
        const auto list = Scene::find<UICtrl_SubModePanel_SelectMode>();
        if (!list || list->currSelectedCount >= list->need2SelectCount) return false;
        std::vector<Vec2> open;
        for (const Reachable& control : controls) {
            const auto row = control.control->node().getInParents<UICtrl_SubModePanel_Item>();
            if (row && !row->mselectObj->active()) open.push_back(control.point);
        }
        if (!open.empty()) tapAt(open.back());  // the harshest rule is listed first
        return !open.empty();
    }

    /// A charging main gun has taken its aim, so a few seconds across its line are enough.
    void watchMainGuns() {
        if (WarTimer::now() < sidestepEnd_) return;
        for (const Handle<Weapon23>& gun : Scene::findAll<Weapon23>()) {
            const Handle<WeaponControl> mount = gun->node().get<WeaponControl>();
            if (mount->state != WeaponState::EnergyStorage || mount->shipCtrl->force != Force::ForceComputer)
                continue;
            const Vec3 line = war_->playerShip->node().position() - gun->node().position();
            sidestep_ = across(line);
            sidestepEnd_ = WarTimer::now() + sidestepSeconds;
        }
    }

    /// The vault ship and the freighters of the daily mutations fly past and on.
    bool isGettingAway(const GunShipCtrl& ship, Vec3 here) const {
        const Node& node = ship.node();
        return war_->stage->mBYData && node.get<BossMover>() && !node.get<Bomber>() &&
               dot(node.forward(), here - node.position()) < chaseRange;
    }

    /// Where to fly; nothing means to hold still, which lets the flagship turn its guns on the target.
    std::optional<Vec3> chooseCourse() const {
        const Vec3 here = war_->playerShip->node().position();
        if (const std::optional<Vec3> escape = escapeFrom(here)) return escape;
        if (WarTimer::now() < sidestepEnd_) return sidestep_;

        Nearest enemy{here, std::numeric_limits<float>::max()};
        Nearest quarry = enemy;
        Nearest capitalShip{here, chaseRange};
        bool fighting = false;
        for (const Handle<GunShipCtrl>& ship : war_->unitRegiterMgr->GetLiveShips(Force::ForceComputer)) {
            if (ship->IsDead()) continue;
            enemy.offer(ship->node().position());
            if (isCapitalShip(ship->shipType)) capitalShip.offer(ship->node().position());
            if (isGettingAway(*ship, here)) quarry.offer(ship->node().position());
            fighting =
                fighting || (ship->IsInScreen() && distance(ship->node().position(), here) < engageRange);
        }

        if (quarry.way) return quarry.range > chaseRange ? quarry.way : std::nullopt;

        const Killable& hull = *war_->playerShip->Killable_;
        Nearest loot{here, fighting ? lootRangeInFight : lootRange};
        for (const Handle<DropObj>& drop : Scene::findAll<DropObj>()) {
            const bool precious = drop->info.type == DropType::SkillSelector ||
                                  (drop->info.type == DropType::HpFull && hull.life * 3 < hull.initLife * 2);
            // The guns fire straight ahead, so loot on the way to the enemy costs no shots.
            const Vec3 position = drop->node().position();
            const bool onTheWay =
                enemy.way && dot(normalized(position - here), normalized(*enemy.way)) > 0.8f;
            if (!drop->targetObj) loot.offer(position, precious ? 2.5f : onTheWay ? 2 : 1);
        }
        // The egg has a pointer of its own on the screen: a player goes for it through a fight.
        if (const auto egg = Scene::find<EggCtrl>()) loot.offer(egg->node().position(), eggWorth);
        if (loot.way && capitalShip.way && dot(*loot.way, *capitalShip.way) > 0) return std::nullopt;
        if (loot.way) return loot.way;
        return fighting ? std::nullopt : enemy.way;
    }

    /// Away from hazards, and from rammers once there are too many to shoot down.
    std::optional<Vec3> escapeFrom(Vec3 here) const {
        Vec3 fromHazards;
        for (const Handle<IRanObjs>& hazard : Scene::findAll<IRanObjs>()) {
            const auto mine = hazard.as<RanObj_BigBomb>();
            const Vec3 away = flat(here - hazard->node().position());
            const float reach = mine && mine->boomed ? mine->range + blastMargin : hazardRange;
            if (length(away) < reach) fromHazards += normalized(away) * (reach - length(away));
        }
        if (fromHazards != Vec3()) return fromHazards;

        const bool mainGunOnly = war_->playerSkillMgr->canShoutSkills.has_value();
        const float tooClose = mainGunOnly ? rammerRangeUnarmed : rammerRange;
        Vec3 fromRammers;
        int rammers = 0;
        for (const Handle<GunShipCtrl>& ship : war_->unitRegiterMgr->GetLiveShips(Force::ForceComputer)) {
            const Vec3 away = flat(here - ship->node().position());
            if (ship->shipType != ShipType::S || length(away) > tooClose) continue;
            fromRammers += normalized(away) * (tooClose - length(away));
            ++rammers;
        }
        // Circling bunches the pursuers up for the main gun, and makes their rockets miss.
        if (mainGunOnly && rammers > 0) return fromRammers + across(fromRammers);
        return rammers >= rammersToFlee ? std::optional(fromRammers) : std::nullopt;
    }

    void steer(std::optional<Vec3> course) {
        const auto panel = Scene::find<UICtrl_Scroll>();
        if (!course || !panel) return stick_.reset();
        if (!stick_) {
            stickCenter_ = panel->FollowFinger ? Vec2(Display::width(), Display::height()) * Vec2(0.3f, 0.4f)
                                               : panel->scroll->centerPoint();
            stick_.emplace(stickCenter_);
            stepFrame();
        }
        stick_->moveTo(stickCenter_ + normalized(Vec2(course->x, course->z)) * stickReach);
    }

    /// Holds the first skill button, where it is shown, and taps the others when they are ready.
    void fire() {
        const auto controls = Scene::find<UICtrl_Skill>();
        if (!controls || !controls->targetShip) return;
        if (!trigger_ && PlayerData::curr->ctrlMode == ControlMode::stick) {
            if (const auto point = findWidget(controls->skillBtn[0]->node())) trigger_.emplace(*point);
        }
        for (int slot = 1; controls && slot < UICtrl_Skill::slotCount; ++slot) {
            const SkillInfoPtr skill = controls->handSkills[slot];
            if (!skill || controls->shoter->IsCD(skill->Id)) continue;
            const std::optional<Vec2> point = findWidget(controls->skillBtn[slot]->node());
            if (!point) continue;
            if (slot == UICtrl_Skill::mainGunSlot) {
                aimMainGun(*point);
            } else {
                tapAt(*point);
            }
        }
    }

    /// In survival, calls a boss when the fleet is strong, the flagship healthy, and no other is in view.
    void callBoss() const {
        const auto controls = Scene::find<UICtrl_Skill_Survive>();
        if (!controls || war_->stage->tempDataPlayer.CurrLv < levelForBosses) return;
        const Killable& hull = *war_->playerShip->Killable_;
        if (hull.life * 2 < hull.initLife) return;
        for (const Handle<GunShipCtrl>& ship : war_->unitRegiterMgr->GetLiveShips(Force::ForceComputer)) {
            if (ship->shipType == ShipType::FS && ship->IsInScreen()) return;
        }
        if (const auto point = findWidget(*controls->Bth_Boss)) tapAt(*point);
    }

    /// Fires along the line on which the shot does the most damage.
    void aimMainGun(Vec2 button) const {
        std::vector<std::pair<Vec3, int>> targets;
        for (const Handle<GunShipCtrl>& ship : war_->unitRegiterMgr->GetLiveShips(Force::ForceComputer)) {
            if (ship->IsDead() || !ship->IsInScreen()) continue;
            targets.emplace_back(flat(ship->node().position() - war_->playerShip->node().position()),
                                 std::min(ship->Killable_->life, mainGunDamage));
        }
        const auto damageTowards = [&targets](const std::pair<Vec3, int>& aim) {
            const Vec3 line = normalized(aim.first);
            int damage = 0;
            for (const auto& [offset, life] : targets) {
                const float along = dot(offset, line);
                if (along > 0 && distance(offset, line * along) < mainGunRadius) damage += life;
            }
            return damage;
        };
        if (targets.empty()) return;
        const Vec3 line = normalized(std::ranges::max(targets, {}, damageTowards).first);
        dragAt(button, button + Vec2(line.x, line.z) * stickReach, aimingSeconds);
    }

    static constexpr float spinSeconds = 5;

    Handle<WarState> war_;
    Effort effort_;
    Vec3 sidestep_;
    float sidestepEnd_ = 0;
    std::optional<Finger> stick_;
    Vec2 stickCenter_;
    std::optional<Finger> trigger_;
};

Handle<WarState> currentWar() {
    return T_FsmMgr::instance->GetCurrStatusObj().as<WarState>();
}

/// How busy the screen has been.
class Crowd {
public:
    void count(UnitRegiterMgr& registry) {
        const auto seen = std::ranges::count_if(registry.GetLiveShips(Force::ForceComputer),
                                                [](Handle<GunShipCtrl> ship) { return ship->IsInScreen(); });
        ++looks_;
        ships_ += static_cast<int>(seen);
        emptyLooks_ += seen == 0;
    }

    std::string summary() const {
        const int looks = std::max(looks_, 1);
        return formatText("{0} enemies in view, none for {1}% of the time", ships_ / looks,
                          100 * emptyLooks_ / looks);
    }

private:
    int looks_ = 0;
    int ships_ = 0;
    int emptyLooks_ = 0;
};

bool bossInView() {
    constexpr float viewMargin = 0.2f;  // of the screen, so that the whole boss is in the picture
    return std::ranges::any_of(
        UnitRegiterMgr::instance->GetLiveShips(Force::ForceComputer), [](Handle<GunShipCtrl> ship) {
            // A rule set's boss is a flagship that roams.
            const bool boss = ship->shipType == ShipType::Boss || ship->node().get<BossMover>();
            return boss && ship->IsInScreen(viewMargin, viewMargin, 1 - viewMargin, 1 - viewMargin);
        });
}

/// With a widget's name it stops as soon as that widget can be pressed; with `boss`, once an enemy boss is in
/// the middle of the view.
void playWar(Effort effort, float limit, const std::string& awaited) {
    const float end = Time::real() + limit;
    if (!runUntil([] { return static_cast<bool>(currentWar()); }, 1)) fail("no war is running");

    const Handle<WarState> war = currentWar();
    Pilot pilot(war, effort);
    Crowd crowd;
    std::string standing;
    const auto arrived = [&awaited] {
        return awaited == "boss" ? bossInView() : findWidget(awaited).has_value();
    };
    while (currentWar() && Time::real() < end && (awaited.empty() || !arrived())) {
        if (const auto battle = war.as<T_Statues_Battle>()) {
            standing = battleStanding(*battle);
        } else if (war->playerLeaderShip && war->playerShip) {
            const Killable& hull = *war->playerShip->Killable_;
            if (Time::scale() > 0) crowd.count(*war->unitRegiterMgr);
            standing = formatText("{0} s, wave {1}, level {2}, life {3}/{4}, {5} kills, {6}",
                                  truncateToInt(WarTimer::now()), war->stage->tempData.CurrWaveIdx,
                                  war->stage->tempDataPlayer.CurrLv, hull.life, hull.initLife,
                                  war->analysisMgr->killCount, crowd.summary());
        }
        pilot.act();
        runSeconds(reactionSeconds);
    }

    const std::string outcome =
        currentWar() ? "Unfinished"
                     : enumName(T_FsmMgr::instance->GetCurrStatusParam()->Get<StageResult>("StageResult"));
    std::cout << formatText("{0}: {1} {2} ({3})\n", effort == Effort::Idle ? "idle" : "pilot", war->stage->id,
                            outcome, standing);
}

const Step steps[] = {
    {"pilot", [](const Words& words) { playWar(Effort::Fair, words.number(0), words.rest(1)); }},
    // For a scenario that cannot know where the monkey has left the game
    {"pilot if-at-war",
     [](const Words& words) {
         if (currentWar()) playWar(Effort::Fair, words.number(0), words.rest(1));
     }},
    {"idle", [](const Words& words) { playWar(Effort::Idle, words.number(0), words.rest(1)); }}};

}  // namespace
}  // namespace starwake::playtest
