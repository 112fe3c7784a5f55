#include "stage/submodes/Mutations.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/player/PlayerData.h"
#include "stage/WarShips.h"
#include "stage/drops/DropObjMgr.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {

namespace {

constexpr float bankDistance = 4000;
constexpr int minelayerCount = 3;
constexpr float minelayerDistance = 10000;
constexpr int goldPerMission = 1000;
constexpr int topDownCamera = 3;
constexpr int automaticFire = 0;

// The editor gets small versions, which are quick to try out.
int bankLife() {
    return Utils::isEditor() ? 500 : 30000;
}
int convoySize() {
    return Utils::isEditor() ? 5 : 20;
}
float convoyDistance() {
    return Utils::isEditor() ? 1000 : 8000;
}

}  // namespace

std::vector<Handle<Node>> ISubMode_DG_BY::LoadUI() {
    return {subModeInfoUI.load(guarded(this, [this] { subModeInfoUI.show(false); }))};
}

void ISubMode_DG_BY::OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) {
    ISubMode::OnStarted(stage, leader);
    subModeInfoUI.fill(stage, SubModePanelType::InfoMode,
                       [this](const MssionByCfg& entry) { return entry.subModeName == Name; });
}

void ISubMode_DG_BY::OnWin(StagePtr stage) {
    PlayerData::curr->Try2BYFinnish(stage->id);
}

void SubMode_DG_1::OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) {
    ISubMode_DG_BY::OnStarted(stage, leader);
    logInfo("SubMode_DG_1.OnStarted");
    CreateShips(leader);
}

void SubMode_DG_1::CreateShips(Handle<ShipMover_Leader> leader) {
    bankShip = Try2CreateBoss("G1-FS-Bank", leader, bankDistance);
    bankShip->Killable_->ResetHP(bankLife());
    DropObjMgr::instance->Enable_DeadDrop = false;
}

Handle<GunShipCtrl> SubMode_DG_1::Try2CreateBoss(const std::string& templateName,
                                                 Handle<ShipMover_Leader> leader, float radius) {
    const Handle<GunShipCtrl> boss = spawnBoss(*currStage, templateName, leader->node(), radius);
    if (!boss) fail("Try2CreateBoss:poolable is null, id:{0}", templateName);
    return boss;
}

void SubMode_DG_1::OnEvt(RvmMsg& msg) {
    if (!Enable || msg.name != Evts::MsgStr_Dead) return;
    if (bankShip && UnitRegiterMgr::unitOf(msg.data) == bankShip) EndGameAndPayGold(0);
}

void SubMode_DG_1::EndGameAndPayGold(int gold) {
    Enable = false;
    logInfo("EndGameAndPayGold:{0}", gold);
    currStage->AddItem(ItemID::Gold, gold);
    broadcast({.name = Evts::MsgStr_StageForceWin});
}

Routine SubMode_DG_2::OnStartLoaded(StagePtr stage) {
    co_await SubMode_DG_1::OnStartLoaded(stage);
    skillTiggerMgr = stage->SkillTiggerMgrPlayer;
}

void SubMode_DG_2::OnInitSkills(InStageSkillDomain& playerSkills, InStageSkillDomain&) {
    for (const char* skillId : {"G2.qijianzhupao.0", "G2.speed.0", "G2.speed.1", "G2.speed.2",
                                "G2.qijianzhupao.6", "G2.qijianzhupao.7", "G2.qijianzhupao.8"}) {
        playerSkills.GetNewSkill(skillId, true);
    }
}

void SubMode_DG_2::OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) {
    SubMode_DG_1::OnStarted(stage, leader);
    skillTiggerMgr->SetCanShoutSkill(std::vector<std::string>{"G2.qijianzhupao.0"});
    broadcast({.name = Evts::MsgStr_ReflushCtrlMode_Force, .intP1 = automaticFire});
    broadcast({.name = Evts::MsgStr_SetCameraPos, .intP1 = topDownCamera});
    broadcast({.name = Evts::MsgStr_UI_HideCtrlBtns});
    DropObjMgr::instance->Enable_DeadDrop = false;
}

void SubMode_DG_2::CreateShips(Handle<ShipMover_Leader> leader) {
    for (int made = 0; made < minelayerCount; ++made)
        Try2CreateBoss("G1-FS-BuLei", leader, minelayerDistance);
}

Handle<GunShipCtrl> SubMode_DG_2::Try2CreateBoss(const std::string& templateName,
                                                 Handle<ShipMover_Leader> leader, float radius) {
    const Handle<GunShipCtrl> boss = SubMode_DG_1::Try2CreateBoss(templateName, leader, radius);
    startBomber(*boss, leader->node());
    return boss;
}

void SubMode_DG_2::OnWin(StagePtr stage) {
    ISubMode_DG_BY::OnWin(stage);
    const int before = stage->CountTotalItem(ItemID::Gold);
    const int prize = CountGoldPay(stage->stageNo, goldPerMission);
    const int after = stage->AddItem(ItemID::Gold, prize);
    logInfo("OnWin GetGold:{0}+{1}={2} curr={3}", before, prize, after, stage->CountTotalItem(ItemID::Gold));
}

void SubMode_DG_3::CreateShips(Handle<ShipMover_Leader> leader) {
    for (int made = 0; made < convoySize(); ++made) {
        huochuanList.push_back(Try2CreateBoss("G1-FS-HuoChuan", leader, convoyDistance()));
    }
}

void SubMode_DG_3::OnEvt(RvmMsg& msg) {
    if (!Enable || msg.name != Evts::MsgStr_Dead) return;
    const Handle<GunShipCtrl> dead = UnitRegiterMgr::unitOf(msg.data);
    if (!dead || dead->force != Force::ForceComputer || dead->shipType != ShipType::B) return;
    if (std::ranges::all_of(huochuanList,
                            [](const Handle<GunShipCtrl>& ship) { return !ship || ship->IsDead(); })) {
        EndGameAndPayGold(0);
    }
}

}  // namespace starwake
