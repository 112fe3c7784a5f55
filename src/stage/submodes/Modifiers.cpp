#include "stage/submodes/Modifiers.h"

#include "combat/movement/ShipMover_Slave.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/HurtUtils.h"
#include "engine/render/Lines.h"
#include "framework/events/EvtPayloads.h"
#include "stage/objects/RanObjs.h"

namespace starwake {

namespace {

constexpr int selectableRule = 1;  // the `type` of an entry that the player may pick
constexpr float woundedShare = 0.5f;
constexpr float circleWidth = 10;
constexpr int dashChancePercent = 50;
constexpr float dashSpeedFactor = 50;
constexpr float dashSeconds = 0.025f;

/// The ship that the message reports as hit, if it is one of the computer's big ones.
Handle<GunShipCtrl> bigEnemyHit(const RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_UnitHit) return {};
    const auto ship = UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>();
    if (!ship || ship->force != Force::ForceComputer) return {};
    const ShipType type = ship->shipType;
    return type == ShipType::FS || type == ShipType::B || type == ShipType::Boss ? ship : nullptr;
}

}  // namespace

void SubMode_CQ_BZ::OnEvt(RvmMsg& msg) {
    if (const Handle<GunShipCtrl> hit = bigEnemyHit(msg); hit && !hit->IsDead()) {
        const Killable& hull = *hit->Killable_;
        if (static_cast<float>(hull.life) / static_cast<float>(hull.initLife) < woundedShare)
            showCircle(*hit);
    } else if (msg.name == Evts::MsgStr_Dead) {
        const Handle<GunShipCtrl> dead = UnitRegiterMgr::unitOf(msg.data);
        if (dead && dead->force == Force::ForceComputer && dead->shipType == ShipType::B) explode(*dead);
    }
}

void SubMode_CQ_BZ::showCircle(GunShipCtrl& ship) {
    const int shipId = ship.GetId();
    if (mLineRendererCache.contains(shipId)) {
        mLineRendererCache[shipId]->setEnabled(true);
        logInfo("ShowCyc.show{0}", shipId);
    } else if (!ship.node().get<LineRenderer>()) {
        const Handle<LineRenderer> circle = mLineRendererCache[shipId] = ship.node().add<LineRenderer>();
        circle->material = *Assets::load<Material>(named<"M/AtkWLine">());
        circle->setWidth(circleWidth);
        circle->setColor(colors::red);
        circle->worldSpace = false;
        circle->points = circlePoints(range);
        logInfo("ShowCyc.new & show{0}", shipId);
    }
}

void SubMode_CQ_BZ::explode(GunShipCtrl& ship) {
    logInfo("触发爆炸!!!!&隐藏圈");
    HurtUtils::TryHurtNear(ship.node().position(), range, colliders_, damage, damageWait,
                           static_cast<float>(AddForceTo));
    if (mLineRendererCache.contains(ship.GetId())) {
        mLineRendererCache[ship.GetId()]->setEnabled(false);
        logInfo("ShowCyc.hide{0}", ship.GetId());
    }
}

void SubMode_CQ_KB::OnEvt(RvmMsg& msg) {
    if (!bigEnemyHit(msg)) return;
    const auto escort = UnitRegiterMgr::instance->TryGetRanLiveShipByType(Force::ForceComputer, ShipType::S);
    if (!escort || escort->IsDead() || escort->IsFlying() || !escort->IsInScreen() || escort == lastKB)
        return;
    const auto chaser = escort->slaveCtrl.as<ShipMover_Slave_TargetLock_SF>();
    if (!chaser || Random::range(0, 100) >= dashChancePercent) return;
    chaser->SetMaxSpeedTemp(chaser->maxSpeed * dashSpeedFactor, dashSeconds);
    lastKB = escort;
}

void SubMode_CQ_YN::OnEvt(RvmMsg&) {
    if (!tips_) tips_ = Scene::find<IStageTips>();
    if (tips_) tips_->allowShoutWarnings(!Enable);
}

std::shared_ptr<ISubMode> Sub_ModeGroup_CQ::GetSubModeByType(Sub_ModeGroup_CQ_Type type) {
    switch (type) {
        case Sub_ModeGroup_CQ_Type::bz: return std::make_shared<SubMode_CQ_BZ>();
        case Sub_ModeGroup_CQ_Type::kb: return std::make_shared<SubMode_CQ_KB>();
        case Sub_ModeGroup_CQ_Type::ln: return std::make_shared<SubMode_CQ_LN>();
        case Sub_ModeGroup_CQ_Type::yn: return std::make_shared<SubMode_CQ_YN>();
    }
    throw std::out_of_range(formatText("There is no modifier {0}", type));
}

void Sub_ModeGroup_CQ::InitSubModeGroup() {
    using enum Sub_ModeGroup_CQ_Type;
    for (const Sub_ModeGroup_CQ_Type type : {bz, kb, yn, ln}) {
        AddMode(GetSubModeByType(type));
        modes.back()->Enable = false;
    }
}

std::vector<Handle<Node>> Sub_ModeGroup_CQ::LoadUI() {
    return {subModeSelectUI.load(guarded(this, [this] { confirmChoice(); }))};
}

void Sub_ModeGroup_CQ::OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) {
    ISub_ModeGroup::OnStarted(stage, leader);
    subModeSelectUI.fill(stage, SubModePanelType::SelectMode,
                         [](const MssionByCfg& entry) { return entry.type == selectableRule; });
}

void Sub_ModeGroup_CQ::confirmChoice() {
    const std::vector<std::string> chosen = subModeSelectUI.chosenNames();
    for (const auto& mode : modes) {
        mode->Enable = std::ranges::find(chosen, mode->Name) != chosen.end();
        logInfo("selected:{0}", mode->Name);
    }
    subModeSelectUI.show(false);
}

}  // namespace starwake
