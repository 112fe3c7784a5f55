/*
 * Gives mother-ships their special behaviour. The mission ship looks for small ships around it on
 * each physics step and renews a short buff on those that lack it. The battle ship works through
 * stored handlers: choosing a role swaps the model and selects a handler, and `ResetCtrl` runs
 * that handler after the base reset, so a new role takes hold at the next reset. The handlers add
 * the role's component to the ship's own node and hand it the ship and its mover. A charge changes
 * life and hit box, and has to be undone before another one starts.
 */
#include "combat/units/MotherShips.h"

#include "combat/buffs/Buffs.h"
#include "combat/movement/ShipMover_Slave.h"
#include "combat/units/HurtUtils.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

namespace {

constexpr float auraRadius = 600;
// Counted before the aura sorts out unsuitable ships, so larger ships in range use up places too.
constexpr int auraColliderLimit = 50;
constexpr float auraTopSpeed = 1000;
constexpr float auraSpeedSeconds = 1;
constexpr int auraGreatestDodgedDamage = 5000;
constexpr float auraDodgeSeconds = 0.3f;

constexpr float chargerSpeed = 60;
constexpr int chargerLife = 400;
constexpr float chargeLength = 4000;

}  // namespace

// The aura ship of missions and survival

void GunShipCtrl_MissionMShip::describe(Schema<GunShipCtrl_MissionMShip>& s) {
    s.base<GunShipCtrl>();
    s.field("model4Type", &GunShipCtrl_MissionMShip::model4Type);
    s.field("mLineRenderer", &GunShipCtrl_MissionMShip::mLineRenderer);
}
REGISTER_COMPONENT(GunShipCtrl_MissionMShip);

void GunShipCtrl_MissionMShip::ChangeTo(MissionMShipType type) {
    if (model4Type.empty()) return;
    missionMShipType = type;
    const bool hasAura = type == MissionMShipType::JiaSu || type == MissionMShipType::SanBi;
    HideAllMod();
    // Only the aura types have a model of their own: SanBi shows entry 2, while PaoTai, whose
    // value is 3, falls back to the plain entry 0.
    model4Type.at(hasAura ? static_cast<int>(type) : 0)->setActive(true);
    if (mLineRenderer) mLineRenderer->setEnabled(hasAura);
}

void GunShipCtrl_MissionMShip::HideAllMod() {
    for (const Handle<Node>& model : model4Type) model->setActive(false);
}

void GunShipCtrl_MissionMShip::ResetCtrl() {
    GunShipCtrl::ResetCtrl();
    // Set here as well because `ChangeTo` returns early for a ship without models, which would
    // otherwise keep its old type.
    missionMShipType = MissionMShipType::Normal;
    ChangeTo(MissionMShipType::Normal);
}

// SanBi, for example, gives "G1-M-2"; PaoTai goes by the object's own name instead.
std::string GunShipCtrl_MissionMShip::GetShipTypeID() const {
    if (missionMShipType == MissionMShipType::PaoTai) return objName;
    return formatText("G1-M-{0}", static_cast<int>(missionMShipType));
}

void GunShipCtrl_MissionMShip::ForceFrom(Vec3 from, float rotationSpeed, float explosionForce,
                                         float deadWait) {
    if (mLineRenderer) mLineRenderer->setEnabled(false);
    GunShipCtrl::ForceFrom(from, rotationSpeed, explosionForce, deadWait);
}

void GunShipCtrl_MissionMShip::fixedUpdate() {
    if (missionMShipType == MissionMShipType::SanBi) AddBuffSanBi();
    if (missionMShipType == MissionMShipType::JiaSu) AddBuffJiaSu();
}

std::vector<Handle<GunShipCtrl>> GunShipCtrl_MissionMShip::GetNeedShip(int buffId) const {
    if (!IsInScreen()) return {};
    std::array<Handle<Collider>, auraColliderLimit> cols;
    const LayerMask ownSide = LayerMask::of(GetShipLayerIdByForce(Force::ForceComputer));
    auto needShip = HurtUtils::unitsNear(node().position(), auraRadius, cols, ownSide);
    // The buff test keeps the aura from adding a fresh buff on each physics step. A ship gets the
    // next one only when the last has gone, so the effect soon fades once it leaves the aura.
    std::erase_if(needShip, [&](const Handle<GunShipCtrl>& unit) {
        return unit == this || unit->shipType != ShipType::S || unit->HasBuff(buffId);
    });
    return needShip;
}

void GunShipCtrl_MissionMShip::AddBuffJiaSu() {
    for (const Handle<GunShipCtrl>& unit : GetNeedShip(BuffId::JS)) {
        unit->AddBuff(std::make_shared<Buff_JS>(auraTopSpeed), auraSpeedSeconds, WarTimer::now());
    }
}

void GunShipCtrl_MissionMShip::AddBuffSanBi() {
    for (const Handle<GunShipCtrl>& unit : GetNeedShip(BuffId::SB)) {
        unit->AddBuff(std::make_shared<Buff_SB>(1.0f, auraGreatestDodgedDamage), auraDodgeSeconds,
                      WarTimer::now());
    }
}

// The roles of battle mode

REGISTER_COMPONENT(ChongjiMover);

void ChongjiMover::Action(float chargeSpeed, int hp) {
    setEnabled(true);
    speed = chargeSpeed;
    // Must run on a ship that is not charging. A second call without `Reset4Init` would save the
    // charge's own life and doubled box as the originals.
    bakByInit = Backup{mShip->Killable_->life, mShip->boxCollider->size};
    mShip->Killable_->life = hp;
    mShip->boxCollider->size *= 2;
}

void ChongjiMover::update() {
    // Tested before the step, so the last step may overshoot the length a little. At 60 units per
    // second the 4000 units take about 67 seconds.
    if (distance > chargeLength) return;
    const float step = speed * Time::delta();
    node().translate(axis::forward * step);
    distance += step;
}

void ChongjiMover::Reset4Init() {
    setEnabled(false);
    distance = 0;
    // Taking the backup out makes a repeated reset harmless: without a charge in between, life and
    // hit box are left alone.
    if (const auto backup = std::exchange(bakByInit, std::nullopt)) {
        mShip->Killable_->life = backup->life;
        mShip->boxCollider->size = backup->boxSize;
    }
}

REGISTER_COMPONENT(JujiCtrl);

void JujiCtrl::Action(Handle<GunShipCtrl> candidate) {
    setEnabled(true);
    // Until the ship has finished flying in, its mover is left to that flight.
    if (!mShip || mShip->IsFlying() || !candidate || !slaveCtrl) return;
    if (!target || target->IsDead()) target = candidate;
    slaveCtrl->setEnabled(true);  // `Reset4Init` has switched it off, and it is what turns the ship
    // With no speed the mover still turns the ship but no longer carries it forward.
    slaveCtrl->speed = 0;
    slaveCtrl->LookAt(target->node());
}

void JujiCtrl::Reset4Init() {
    if (!slaveCtrl) return;
    slaveCtrl->setEnabled(false);
    slaveCtrl->Reset2Init();
}

REGISTER_COMPONENT(GanraoCtrl);

void BattleMShipInfo::describe(Schema<BattleMShipInfo>& s) {
    s.field("type", &BattleMShipInfo::type);
    s.field("obj", &BattleMShipInfo::obj);
}

void GunShipCtrl_BattleMShip::describe(Schema<GunShipCtrl_BattleMShip>& s) {
    s.base<GunShipCtrl>();
    s.field("mBattleMShipInfo", &GunShipCtrl_BattleMShip::mBattleMShipInfo);
}
REGISTER_COMPONENT(GunShipCtrl_BattleMShip);

// Needs an entry for each role in `mBattleMShipInfo`, because `infoOf` throws when the list is too
// short.
void GunShipCtrl_BattleMShip::Init(bool isRoot) {
    GunShipCtrl::Init(isRoot);
    InitResetEvt_HW();
    InitResetEvt_CJ();
    InitResetEvt_JJ();
    InitResetEvt_GR();
}

// The role's value is the index, so Juji, value 2, is the third entry. `SetBattleMShipType` picks
// the model by `type` but the handler by position, so the two must agree.
BattleMShipInfo& GunShipCtrl_BattleMShip::infoOf(BattleMShipType type) {
    return mBattleMShipInfo.at(static_cast<std::size_t>(type));
}

void GunShipCtrl_BattleMShip::InitResetEvt_HW() {
    // The guard shares the sniper's handler. A member pointer holds no ship; the ship is passed in
    // at the call.
    infoOf(BattleMShipType::Huwei).OnResetCtrEvt = &GunShipCtrl_BattleMShip::takeAimingRole;
}

void GunShipCtrl_BattleMShip::InitResetEvt_CJ() {
    infoOf(BattleMShipType::Chongji).OnResetCtrEvt = &GunShipCtrl_BattleMShip::takeChargingRole;
}

void GunShipCtrl_BattleMShip::InitResetEvt_JJ() {
    infoOf(BattleMShipType::Juji).OnResetCtrEvt = &GunShipCtrl_BattleMShip::takeAimingRole;
}

void GunShipCtrl_BattleMShip::InitResetEvt_GR() {
    infoOf(BattleMShipType::Ganrao).OnResetCtrEvt = &GunShipCtrl_BattleMShip::takeJammingRole;
}

void GunShipCtrl_BattleMShip::SetBattleMShipType(BattleMShipType type) {
    battleMShipType = type;
    for (const BattleMShipInfo& role : mBattleMShipInfo) {
        if (role.obj) role.obj->setActive(role.type == type);
    }
    // Only stored here. The components change when `ResetCtrl` next runs it.
    OnResetCtrEvt = infoOf(type).OnResetCtrEvt;
}

void GunShipCtrl_BattleMShip::ResetCtrl() {
    GunShipCtrl::ResetCtrl();
    // Comes last, so that the base reset cannot overwrite what the role sets on the ship.
    if (OnResetCtrEvt) OnResetCtrEvt(*this);
}

void GunShipCtrl_BattleMShip::ResetOthers() {
    if (chongjiMover) chongjiMover->Reset4Init();
    if (jujiCtrl) jujiCtrl->Reset4Init();
}

// Only prepares the component. Aiming begins when `JujiCtrl::Action` is called with a candidate,
// and that call gives up without the two handles set here.
void GunShipCtrl_BattleMShip::takeAimingRole() {
    ResetOthers();
    jujiCtrl = node().getOrAdd<JujiCtrl>();
    jujiCtrl->slaveCtrl = slaveCtrl;
    jujiCtrl->mShip = this;
}

void GunShipCtrl_BattleMShip::takeChargingRole() {
    // Needed even when the ship was a charger before: it restores the true life and box before
    // `Action` saves them again, and sets the distance back to 0.
    ResetOthers();
    chongjiMover = node().getOrAdd<ChongjiMover>();
    chongjiMover->slaveCtrl = slaveCtrl;
    chongjiMover->mShip = this;
    chongjiMover->Action(chargerSpeed, chargerLife);
    // `ChongjiMover` moves the node itself, so the usual mover must not steer it as well.
    if (slaveCtrl) slaveCtrl->setEnabled(false);
}

void GunShipCtrl_BattleMShip::takeJammingRole() {
    ganraoCtrl = node().getOrAdd<GanraoCtrl>();
}

}  // namespace starwake
