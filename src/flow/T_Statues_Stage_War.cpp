// The mission state while its war runs: messages, the stage's events, win, loss and rebirth.

#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "flow/StateSteps.h"
#include "flow/T_Statues_Stage.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "framework/util/Utils.h"
#include "stage/AnalysisMgr.h"
#include "stage/GameStageMgr.h"
#include "stage/WarShips.h"
#include "stage/drops/DropInfo.h"
#include "stage/submodes/ISubMode.h"
#include "stage/timers/MissionTimers.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

namespace {

// ExitStage reports this amount instead of the counted gold when isDebug is set.
constexpr int debugGold = 99999;
// Measured on the war clock; until it has passed, the win panel's exit button does nothing.
constexpr float winExitLockSeconds = 2;
constexpr float rebirthOfferDelay = 1;  // seconds
// A hull at exactly this share already counts as low: with 500 life, 50 is low and 51 is not.
constexpr float lowLifeShare = 0.1f;

const MssionCfg& settings() {
    return MainCfg::instance->mssionCfg;
}

}  // namespace

// The state acts on a message first and only then hands it to the sub mode and the analysis, so
// both see the stage as this switch left it. Messages without a case here still reach them.
void T_Statues_Stage::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_Dead:
            // Returns instead of breaking, so a death without an object, or one that comes when
            // there is no flagship, does not reach the two managers below.
            if (!msg.data || !playerLeaderShip) return;
            onShipDead(msg.data);
            break;
        case Evts::MsgStr_Player_Reborn: Reborn(); break;
        case Evts::MsgStr_Game_GoOn: Time::setScale(1); break;
        case Evts::MsgStr_Game_Pause: Time::setScale(0); break;
        case Evts::MsgStr_DropObj_Catch: onDropCaught(msg.dataObj.as<DropInfo>()); break;
        case Evts::MsgStr_DropObjsCome:
            onMagnetSwitched(msg.dataObj.as<bool>(), msg.dataObj_0.as<bool>());
            break;
        case Evts::MsgStr_EggSkillGeted:
            skillDomainP->GetNewSkill(msg.dataObj.as<SkillInfoPtr>()->Id, true);
            break;
        case Evts::MsgStr_EggFinish:
            transferFleetTo(playerLeaderShip->node().position() + settings().postionParams.eggExitPos);
            KillAllEmenySShip();
            Try2ShowNextSelector();
            break;
        case Evts::Show_R_AD_OnRewardVerify: countAdvert(); break;
        case Evts::MsgStr_Skill_AllShipReborn:
            // ShipType::None makes RebornSlaves ignore both type and count, so every dead escort
            // comes back.
            RebornSlaves(playerLeaderShip, ShipType::None, everyEscort);
            break;
        case Evts::MsgStr_Levelup: OnLevelup(); break;
        case Evts::MSgStr_HaveNewSkill2Select:
            OnHaveNewSkill2Select(msg, msg.dataObj_0.tryAs<SkillInfoPtr>().value_or(nullptr));
            break;
        // The stored setting decides here; the forced variant below takes the mode from the
        // message and leaves the setting as it is.
        case Evts::MsgStr_ReflushCtrlMode: SetCtrlMode4Scroll(PlayerData::curr->ctrlMode == 0); break;
        case Evts::MsgStr_ReflushCtrlMode_Force: SetCtrlMode4Scroll(msg.intP1 == 0); break;
        case Evts::MsgStr_StageForceWin: OnPlayerWin(); break;
        default: break;
    }
    if (subModeMgr) subModeMgr->OnEvt(msg);
    if (analysisMgr) analysisMgr->OnEvt(msg);
}

// Sorts a death by what it means for the war. The flagship is tested first and ends it as a loss,
// a boss ends it as a win, and other computer ships go back to the pool. A dead escort of the
// player matches no branch and stays in the fleet, where Reborn and RebornSlaves can revive it.
void T_Statues_Stage::onShipDead(Handle<Node> object) {
    const Handle<GunShipCtrl> ship = unitRegiterMgr->Try2GetByObj(object);
    if (!ship || ship->shipType == ShipType::SS || ship->shipType == ShipType::Shield) return;
    if (object == &playerLeaderShip->node()) {
        OnPlayerFail();
    } else if (ship->shipType == ShipType::Boss) {
        OnPlayerWin();
    } else if (ship->force == Force::ForceComputer) {
        mPoolMgr->ReturnObj(ship);
    }
}

// The drop is taken by value because its count may be raised here, and the UI message at the end
// must show the raised count.
void T_Statues_Stage::onDropCaught(DropInfo drop) {
    switch (drop.type) {
        case DropType::Exp:
        case DropType::SkillSelector:
            // The bonus is a share on top of the drop, and the fraction is cut off: a count of 5
            // with a bonus of 0.5 gives 7.5 and adds 7.
            drop.count = truncateToInt((1 + plusProperty4PlayerExp) * static_cast<float>(drop.count));
            stage->AddExp(drop.count);
            break;
        case DropType::HpFull:
            // An escort can catch a repair after the flagship has died; that must not undo the loss.
            if (playerShip->IsDead()) return;
            playerShip->ResetCtrlWithPos();
            addRefitShield();
            break;
        // Whatever item was caught is counted as gold, while the player is shown the item's own
        // id.
        case DropType::Item: addSpoils(ItemID::Gold, drop.itemId, drop.count); break;
        case DropType::Skill: break;
    }
    broadcast(
        {.name = Evts::MsgStr_DropObj_Catch_UI, .dataObj_0 = &playerLeaderShip->node(), .dataObj_1 = drop});
}

void T_Statues_Stage::addSpoils(ItemID stored, ItemID shown, int count) const {
    stage->AddItem(stored, count);
    broadcast({.name = Evts::MsgStr_ItemGetInStageTemp, .dataObj_0 = shown, .dataObj_1 = count});
}

// A lasting switch-on is remembered in the player's data, and a temporary switch-off falls back to
// that memory. With the magnet bought, a temporary on and off therefore leaves it on. A lasting
// switch-off changes nothing.
void T_Statues_Stage::onMagnetSwitched(bool on, bool lasting) const {
    bool& bought = PlayerData::curr->wartemp_DropCome;
    if (on) {
        mFsmStatusTimer_DropObjsCome->coming = true;
        bought = bought || lasting;
    } else if (!lasting) {
        mFsmStatusTimer_DropObjsCome->coming = bought;
    }
}

void T_Statues_Stage::OnPlayerHpLow(int hp, int maxHp) {
    // Both values are cast first, since an integer division would give 0 for every hull below full
    // life.
    const bool healthy = static_cast<float>(hp) / static_cast<float>(maxHp) > lowLifeShare;
    const Evts status = healthy ? Evts::MsgStr_PlayerHpNotLow : Evts::MsgStr_PlayerHpLow;
    // The exchange stores the new status and yields the old one, so listeners hear only of a
    // change and not of each hit.
    if (std::exchange(lastHpStatus, status) != status) broadcast({.name = status});
}

// The stage's events

void T_Statues_Stage::onStageStarted() {
    SetSkills();
    const PlayerData& player = *PlayerData::curr;
    // A resumed war gets its saved life back, capped at the present maximum: 900 saved with a
    // maximum of 800 gives 800. A new war instead receives the skills the player already has for
    // this ship.
    if (player.hadNofinishWar) {
        playerShip->Killable_->life = std::min(player.wartemp_Hp, playerShip->Killable_->initLife);
    } else {
        skillDomainP->RemoveBaseIdFromPool(stage->GetInevitableSkill());
        for (const std::string& skillId : player.GetSkillHad(ShipInfo::GetShipId(player.mFleetType))) {
            skillDomainP->GetNewSkill(skillId, true);
        }
    }
    // ExitStage reports this clock as the length of the war, so it restarts once the skills are
    // set.
    WarTimer::instance->Reset();
    subModeMgr->OnStarted(stage, playerLeaderShip);
}

void T_Statues_Stage::onWaveStarted(const WaveDAO& wave) {
    if (wave.skillGet != SkillType::None) {
        const std::string gift = SkillIDTemplate::FromSkillType(wave.skillGet);
        if (!skillDomainP->hadSkill(gift)) skillDomainP->GetNewSkill(gift, true);
    }
    // The first boss found is kept. While it is set, later waves announce a boss and are not
    // saved, so the last stored state is from before the boss.
    if (!bossShip) bossShip = wave.GetBoss();
    if (bossShip) {
        broadcast({.name = Evts::MsgStr_BossCome});
    } else {
        SaveStageData();
    }
}

// Win and loss

void T_Statues_Stage::OnPlayerWin() {
    logInfo("OnPlayerWin gold={0}", stage->CountTotalItem(ItemID::Gold));
    stage->Success();
    LeaveWar(static_cast<float>(settings().leaveWarCD_Win), StageResult::Win, false);
}

void T_Statues_Stage::onStageWon() {
    mFsmStatusTimer_DropObjsCome->FroceComeOnce();
    subModeMgr->OnWin(stage);
    playerLeaderShip->CloseCollision();

    PlayerData& player = *PlayerData::curr;
    // A mission won again must not be listed twice.
    if (std::ranges::count(player.finishedMission, stage->id) == 0)
        player.finishedMission.push_back(stage->id);
    if (stage->type == StageType::Mission)
        player.currStageNo = std::max(player.currStageNo, stage->stageNo + 1);
    player.Save();
    GameStageMgr::curr->ReflushMissionFinished(player.finishedMission, player.currStageNo);

    // The unlock time is fixed when the war is won and copied into the callback. After a win at
    // second 120, clicks up to and including second 122 are ignored.
    uICtrl_WinOrLose->OnBtnWinExitEvt = [this, unlockTime = WarTimer::now() + winExitLockSeconds] {
        if (playerLeaderShip && WarTimer::now() > unlockTime) ExitStage(StageResult::Win, false);
    };
    uICtrl_WinOrLose->SetWin();
    uICtrl_WinOrLose->Show(true);

    ClearTimer();
    killComputerShips([](ShipType type) { return type != ShipType::FS && type != ShipType::Boss; });
    const RvmMsg report{.name = Evts::MsgStr_StageWin, .dataStr = stage->id};
    broadcast(report);
    broadcastGlobal(report);
}

// The delayed exit and the panel's countdown use the same configured time, so they run out
// together unless Reborn stops the exit.
void T_Statues_Stage::OnPlayerFail() {
    stage->Fail();
    LeaveWar(static_cast<float>(settings().leaveWarCD_Lose), StageResult::Lose, false);
    ShowLosePanel();
}

void T_Statues_Stage::onStageLost() {
    uICtrl_WinOrLose->SetLose(ReBorned > 0);
    uICtrl_WinOrLose->Show(true);
    subModeMgr->OnLose(stage);
    broadcastGlobal({.name = Evts::MsgStr_StageLose, .dataStr = stage->id});
}

void T_Statues_Stage::ShowLosePanel() {
    uICtrl_WinOrLose->StartLosePanelCD(static_cast<float>(settings().leaveWarCD_Lose), ReBorned,
                                       settings().maxReBorned);
}

// The routine is kept in pendingExit_ because a rebirth must be able to cancel the exit before the
// delay ends.
void T_Statues_Stage::LeaveWar(float len, StageResult result, bool isDebug) {
    pendingExit_ = T_FsmMgr::instance->run(
        Utils::DelayToInvokeDo([this, result, isDebug] { ExitStage(result, isDebug); }, len));
}

void T_Statues_Stage::ExitStage(StageResult result, bool isDebug) {
    subModeMgr->OnExitStage(stage);
    const EvtParamPtr results = putCommonResults(result, isDebug);
    // Must follow putCommonResults, which has just stored the counted gold under the same key.
    if (isDebug) results->Put("spoilsItems_Gold", debugGold);
    logInfo("ExitStage gold={0}", results->Get<int>("spoilsItems_Gold"));
    results->Put("hpMax", playerShip->Killable_->initLife);
    results->Put("gamelen", truncateToInt(WarTimer::now()));
    T_FsmMgr::instance->SendEvt({FsmEvt::StageFinish, results});
}

// Writes into the current status parameter and returns that same object, so callers can add to or
// replace entries before sending it. The survival state shares this part.
EvtParamPtr T_Statues_Stage::putCommonResults(StageResult result, bool isDebug) const {
    const Killable& hull = *playerShip->Killable_;
    int life = isDebug ? Random::range(1, hull.initLife) : hull.life;
    // This refit reports a full hull whatever life is left, and it also overrides the random debug
    // value.
    if (PlayerData::curr->hasRefit(GzType::Ship_SB)) life = hull.initLife;

    const EvtParamPtr results = T_FsmMgr::instance->GetCurrStatusParam();
    results->Put("stageId", stage->id);
    results->Put("stageType", stage->type);
    results->Put("itemID", stage->item);
    results->Put("stageNo", stage->stageNo);
    results->Put("StageResult", result);
    results->Put("killCount", analysisMgr->killCount);
    results->Put("maxKillsOnShot", analysisMgr->GetTopKillOnShot());
    results->Put("spoilsItems_Gold", stage->CountTotalItem(ItemID::Gold));
    results->Put("spoilsItems_Diamond", stage->CountTotalItem(ItemID::Diamond));
    results->Put("hp", life);
    results->Put("aliveships", stage->GetDeadPlayerShipCount(false));
    results->Put("aliveshipsMax", stage->GetPlayerShipCount());
    return results;
}

// Rebirth

void T_Statues_Stage::Reborn() {
    const Handle<T_FsmMgr> driver = T_FsmMgr::instance;
    if (!driver || !playerLeaderShip) return;
    // Without this the exit scheduled by the loss would still fire and end the revived war.
    driver->stopRoutine(std::exchange(pendingExit_, {}));
    stage->GoOn();

    playerShip->ResetCtrl();
    for (const Handle<GunShipCtrl>& escort : playerLeaderShip->escorts()) escort->ResetCtrl();
    // The fleet returns at an offset from where the flagship last died, not from where its node
    // stands now.
    const Vec3 wreck = playerShip->Killable_->LastDeadPostion;
    const Vec3 place = wreck + settings().postionParams.rebornOffset;
    logInfo("复活位置:死亡位置{0},复活位置{1}", wreck, place);
    transferFleetTo(place);
    --ReBorned;
    addRefitShield();
    driver->run(Utils::DelayToInvokeDo([this] { ShowSkillSelector(); }, rebirthOfferDelay));
    KillAllEmenySShip();
}

void T_Statues_Stage::transferFleetTo(Vec3 position) const {
    playerLeaderShip.as<ShipMover_Leader_Player>()->TransferTo(position);
}

void T_Statues_Stage::RebornSlaves(Handle<ShipMover_Leader> leader, ShipType type, int count) {
    for (const Handle<GunShipCtrl>& escort : leader->escorts()) {
        if (!escort->IsDead()) continue;
        // The count falls only for a dead ship of the right type, as the test stops early
        // otherwise. With type M and a count of 2, dead ships M, S, M, M bring back the first two
        // M.
        if (type == ShipType::None || (escort->shipType == type && count-- > 0)) escort->ResetCtrl();
    }
}

}  // namespace starwake
