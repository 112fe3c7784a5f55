/*
 * Opens a temporary field where a unit dies on screen and applies the owned area skills to the
 * ships in it. `SkillAreaMgr` collects skill properties from messages, draws for a field on a
 * death, clones the template and hooks its callbacks to itself. The `SkillArea` keeps the set of
 * ships from overlaps and deaths and hands it over in each fixed step, when the manager renews the
 * buffs on enemies or sends power for the flagship. The manager destroys the field after
 * `areaTtl`, and only then can another open.
 */
#include "combat/buffs/SkillArea.h"

#include "combat/buffs/Buffs.h"
#include "combat/movement/ShipMover_Slave.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "engine/tween/Tween.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

namespace {

const std::string jammingSkill = "G2.lygr.0";   // strength: the level of the blackout
const std::string chargingSkill = "G2.lyld.0";  // power for each fixed step
const std::string slowingSkill = "G2.lyjs.0";   // percent of its speed that an enemy keeps
const std::string rendingSkill = "G2.lysl.0";   // damage per second

constexpr int ringSegments = 100;
constexpr float secondsToOpen = 0.5f;
constexpr float radiusPerSkill = 100;

/// Whether a blackout of that level reaches that class of ship.
bool isJammed(ShipType type, int level) {
    // Level 2, for example, reaches `M` and `B` but not `FS`; a class not named here is out of
    // reach at any level.
    return (type == ShipType::M && level >= 1) || (type == ShipType::B && level >= 2) ||
           (type == ShipType::FS && level >= 3);
}

}  // namespace

void SkillArea::describe(Schema<SkillArea>& s) {
    s.field("model", &SkillArea::model);
    s.field("mSphereCollider", &SkillArea::mSphereCollider);
    s.field("mLineRenderer", &SkillArea::mLineRenderer);
    s.field("lineColor", &SkillArea::lineColor);
    s.field("lineW", &SkillArea::lineW);
}
REGISTER_COMPONENT(SkillArea);

void SkillArea::start() {
    ships.Clear();
    listenOn(EventBus::DefaultTopic, this);
    model->setLocalScale(1);
    // Reads the scale that `SetR` has set, so `SetR` must run before this; otherwise the model
    // stays at the default of 1.
    Tween::scaleTo(model, targetScale, {.seconds = secondsToOpen, .ease = Ease::OutBack});
}

void SkillArea::SetR(float radius) {
    mSphereCollider->radius = radius;
    // Across the plane the scale is the diameter: a radius of 1000 gives 2000, 1000, 2000.
    targetScale = {2 * radius, radius, 2 * radius};
    DrawCycle(radius, *mLineRenderer);
}

void SkillArea::DrawCycle(float radius, LineRenderer& line) const {
    line.worldSpace = false;
    line.setColor(lineColor);
    line.setWidth(lineW);
    line.points.clear();
    // The last step repeats the first point after a full turn, which closes the ring: 101 points
    // for 100 segments.
    for (int i = 0; i <= ringSegments; ++i) {
        const float angle = static_cast<float>(i) * (2 * pi / ringSegments);
        line.points.emplace_back(std::sin(angle) * radius, 0, std::cos(angle) * radius);
    }
}

void SkillArea::onOverlapBegin(Collider& other) {
    const Handle<GunShipCtrl> unit = UnitRegiterMgr::unitOf(other.node());
    // A second overlap of a unit that is already inside changes nothing.
    if (!unit || ships.Contains(unit)) return;
    ships.Add(unit);
    if (mEvtOnShipEnter) mEvtOnShipEnter(*unit);
}

void SkillArea::onOverlapEnd(Collider& other) {
    release(UnitRegiterMgr::unitOf(other.node()));
}

void SkillArea::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Dead) release(UnitRegiterMgr::unitOf(msg.data));
}

void SkillArea::release(Handle<GunShipCtrl> unit) {
    // A unit can leave by overlap or by death; whichever comes first removes it, so the exit
    // callback runs once per stay.
    if (!ships.Contains(unit)) return;
    ships.Remove(unit);
    if (mEvtOnShipExit) mEvtOnShipExit(*unit);
}

void SkillArea::fixedUpdate() {
    if (mEvtOnFixedUpdate) mEvtOnFixedUpdate(ships);
}

void SkillAreaMgr::describe(Schema<SkillAreaMgr>& s) {
    s.field("src", &SkillAreaMgr::src);
    s.field("areaTtl", &SkillAreaMgr::areaTtl);
    s.field("areaR", &SkillAreaMgr::areaR);
    s.field("percent", &SkillAreaMgr::percent);
}
REGISTER_COMPONENT(SkillAreaMgr);

bool SkillAreaMgr::IsLySkill(std::string_view baseId) {
    return baseId == jammingSkill || baseId == chargingSkill || baseId == slowingSkill ||
           baseId == rendingSkill;
}

void SkillAreaMgr::Init() {
    listenOn(EventBus::DefaultTopic, this);
}

void SkillAreaMgr::onDestroy() {
    if (currArea) currArea->node().destroy();
}

void SkillAreaMgr::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_Skill_PropertyUpdate) {
        const std::string baseId = msg.dataObj.text();
        const auto property = msg.dataObj_1.tryAs<SkillProperty>();
        // A later update of the same skill replaces the former row.
        if (property && IsLySkill(baseId)) skillP[baseId] = *property;
    } else if (msg.name == Evts::MsgStr_Dead) {
        const Handle<GunShipCtrl> unit = UnitRegiterMgr::unitOf(msg.data);
        if (unit && unit->IsInScreen()) OnDead(*unit);
    }
}

void SkillAreaMgr::OnDead(const GunShipCtrl& unit) {
    // A death during an open field is passed over, without a draw.
    if (currArea) return;
    const Handle<SkillArea> original = Try2RanAreaType();
    if (!original) return;

    const Handle<Node> copy = original->node().clone(unit.node().position(), Quat());
    copy->setActive(true);
    currArea = copy->get<SkillArea>();
    currArea->mEvtOnFixedUpdate =
        guarded(this, [this](const UnitColl<GunShipCtrl>& inside) { OnFixedUpdate(inside); });
    currArea->mEvtOnShipExit = OnShipExit;
    // Only skills with a positive strength widen the field: two of them make 1000 + 100 * 2 =
    // 1200.
    currArea->SetR(areaR + radiusPerSkill * GetAreaTypeCount());
    currArea->et = WarTimer::now() + areaTtl;
}

Handle<SkillArea> SkillAreaMgr::Try2RanAreaType() const {
    // One draw for each owned skill, the first success being enough, so more skills make a field
    // likelier. With no skill there is no draw and no field.
    for (std::size_t draw = 0; draw < skillP.size(); ++draw) {
        if (static_cast<float>(Random::range(0, 100)) < percent) return src;
    }
    return {};
}

float SkillAreaMgr::GetAreaTypeCount() const {
    return static_cast<float>(std::ranges::count_if(
        skillP, [](const auto& skill) { return skill.second.bulletAtk.value_or(0) > 0; }));
}

std::optional<float> SkillAreaMgr::strengthOf(const std::string& baseId) const {
    const SkillProperty* property = skillP.find(baseId);
    return property ? property->bulletAtk : std::nullopt;
}

void SkillAreaMgr::update() {
    if (!currArea || currArea->et >= WarTimer::now()) return;
    currArea->node().destroy();
    currArea = nullptr;
}

void SkillAreaMgr::OnShipExit(GunShipCtrl& unit) {
    unit.RemoveAllBuff();
}

void SkillAreaMgr::OnFixedUpdate(const UnitColl<GunShipCtrl>& inside) const {
    const std::optional<float> power = strengthOf(chargingSkill);
    for (const Handle<GunShipCtrl>& unit : inside) {
        if (!unit) continue;
        // `hinder` reads the speed from `slaveCtrl`, so an enemy without one gets none of the
        // three buffs.
        if (unit->force == Force::ForceComputer && unit->slaveCtrl) {
            hinder(*unit);
        } else if (power && unit->force == Force::ForcePlayer && unit->shipType == ShipType::FS) {
            // Sent in each fixed step for a player's `FS` inside, so the total grows with the time
            // spent there.
            broadcast({.name = Evts::MsgStr_Sur_PowerAddByOtherSeason, .floatP1 = *power});
        }
    }
}

void SkillAreaMgr::hinder(GunShipCtrl& enemy) const {
    const float now = WarTimer::now();
    if (const auto level = strengthOf(jammingSkill);
        level && isJammed(enemy.shipType, truncateToInt(*level))) {
        enemy.AddBuff(std::make_shared<Buff_HK>(), areaTtl, now);
    }
    if (const auto keptPercent = strengthOf(slowingSkill)) {
        // A strength of 60 and a speed of 50 give a top speed of 30.
        enemy.AddBuff(std::make_shared<Buff_JS>(*keptPercent / 100 * enemy.slaveCtrl->speed, false), areaTtl,
                      now);
    }
    if (const auto damage = strengthOf(rendingSkill)) {
        enemy.AddBuff(std::make_shared<Buff_SH>(truncateToInt(*damage)), areaTtl, now);
    }
}

}  // namespace starwake
