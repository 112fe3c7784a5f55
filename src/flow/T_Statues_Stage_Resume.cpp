// The snapshot of an unfinished mission, and the loading steps that rebuild a war from it.

#include "combat/movement/ShipMover_Leader.h"
#include "combat/units/GunShipCtrl.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "driver/T_FsmMgr.h"
#include "flow/StateSteps.h"
#include "flow/T_Statues_Stage.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

// Stores an unfinished mission in the player's data and rebuilds a war from it in steps.
// `Try2SetOldData` brings back the fleet before loading, `Try2RestartOldWar` the wave before the
// stage starts, and `Try2RestartOldWar_OnStarted` the skills, escorts and progress once the
// flagship exists. Each of them restores only while `hadNofinishWar` is set. `resumeOrGiveUp`
// wraps the loading steps; a failure while resuming drops the snapshot and ends the mission.
void T_Statues_Stage::SaveStageData() {
    // Even an ordinary mission has a sub-mode object, the empty one, so at present no war is stored.
    if (subModeMgr) return;

    PlayerData& player = *PlayerData::curr;
    player.hadNofinishWar = true;
    player.wartemp_stageNo = stage->stageNo;
    // One below the current index: at index 5 a 4 is stored, and `Try2RestartOldWar` sets 4 again.
    player.wartemp_currWaveIdx = stage->tempData.CurrWaveIdx - 1;
    player.wartemp_lv = stage->tempDataPlayer.CurrLv;
    // Capped at the bound for saved amounts, as is the life below; anything larger is stored as
    // the bound itself.
    player.wartemp_exp = std::min(stage->tempDataPlayer.CurrExp, SaveBounds::mostOfAnItem);
    if (!player.wartemp_hadSkillId) player.wartemp_hadSkillId.emplace();
    std::ranges::copy(skillDomainP->GetHadIdsList(), std::back_inserter(*player.wartemp_hadSkillId));
    player.wartemp_MShipCount = playerLeaderShip->GetLiveShipCount(ShipType::M);
    player.wartemp_BShipCount = playerLeaderShip->GetLiveShipCount(ShipType::B);
    player.wartemp_SpoilsByWar = stage->tempDataPlayer.mSpoilsByWar;
    player.wartemp_FleetType = player.mFleetType;
    player.wartemp_FleetFormationType = player.mFleetFormationType;
    player.wartemp_Hp = std::min(playerShip->Killable_->life, SaveBounds::mostOfAnItem);
    player.Save();
    logInfo("保存战斗:{0}", player.wartemp_currWaveIdx);
}

void T_Statues_Stage::Try2SetOldData() {
    PlayerData& player = *PlayerData::curr;
    if (!player.hadNofinishWar) return;
    player.mFleetType = player.wartemp_FleetType;
    player.mFleetFormationType = player.wartemp_FleetFormationType;
}

Routine T_Statues_Stage::Try2RestartOldWar() {
    PlayerData& player = *PlayerData::curr;
    // The wave table is read only now, so a wave beyond its end is found only now; the war then starts over.
    if (player.hadNofinishWar && player.wartemp_currWaveIdx >= std::ssize(stage->mWaves)) {
        // Indexes start at 0, so with 10 waves a stored 9 still resumes and a 10 does not.
        logWarning("The unfinished war in the save cannot be resumed: its wave is {0} of {1}",
                   player.wartemp_currWaveIdx, stage->mWaves.size());
        player.ClearWarTemp();
        player.Save();
    }
    // Tested again, because the snapshot may just have been cleared.
    if (player.hadNofinishWar) stage->tempData.SetCurrWaveIdx(player.wartemp_currWaveIdx);
    co_await nextFrame();
}

Routine T_Statues_Stage::Try2RestartOldWar_OnStarted() {
    const std::shared_ptr<PlayerData> player = PlayerData::curr;
    if (player->hadNofinishWar) {
        if (player->wartemp_hadSkillId) {
            for (const std::string& skillId : *player->wartemp_hadSkillId)
                skillDomainP->GetNewSkill(skillId, true);
        }
        // The escorts start out dead, so the stored numbers of live ships are exactly how many to
        // bring back.
        RebornSlaves(playerLeaderShip, ShipType::M, player->wartemp_MShipCount);
        RebornSlaves(playerLeaderShip, ShipType::B, player->wartemp_BShipCount);
        co_await nextFrame();
        restoreProgress(*player);
    }
    co_await nextFrame();
}

void T_Statues_Stage::restoreProgress(const PlayerData& player) const {
    Killable& hull = *playerShip->Killable_;
    // The stored life cannot exceed the hull's full life: 900 against a hull of 800 restores 800.
    hull.life = std::min(player.wartemp_Hp, hull.initLife);
    broadcast(RvmMsg::ofInts(Evts::MsgStr_SetHP, hull.life, hull.initLife));

    stage->tempDataPlayer.CurrLv = player.wartemp_lv;
    stage->tempDataPlayer.CurrExp = player.wartemp_exp;
    // Sent directly and not through `onStageLevelup`, so no skill offer is queued for levels that
    // were already gained.
    broadcast({.name = Evts::MsgStr_Levelup, .dataObj = playerShip, .intP1 = player.wartemp_lv});
    // `at` throws for a level outside the table; `resumeOrGiveUp` then gives the war up.
    reportExperience(stage->lvExp.at(player.wartemp_lv), player.wartemp_exp);

    if (!player.wartemp_SpoilsByWar) return;
    for (const auto& [item, count] : *player.wartemp_SpoilsByWar) addSpoils(item, item, count);
}

Routine T_Statues_Stage::resumeOrGiveUp(Routine step) {
    std::optional<std::string> failure;
    try {
        co_await step;
    } catch (const std::exception& error) {
        // A fresh war's failure goes on to the caller, and so does one that comes after the war
        // was given up.
        if (!resuming_) throw;
        // The text is copied because the error ends with this handler; giving up then happens
        // outside it.
        failure = error.what();
    }
    if (failure) giveUpUnfinishedWar(*failure);
}

void T_Statues_Stage::giveUpUnfinishedWar(const std::string& why) {
    // Left as it is, the war would hold the loading screen for good, and be offered again at every start.
    logWarning("The unfinished war in the save cannot be resumed: {0}", why);
    // Cleared first, so that a loading step failing later cannot give the war up a second time.
    resuming_ = false;
    PlayerData& player = *PlayerData::curr;
    // The next war is built from the player's own choice, not from the snapshot's.
    std::tie(player.mFleetType, player.mFleetFormationType) = chosenFleet_;
    player.ClearWarTemp();
    player.Save();
    closeLoadingScreen();
    const EvtParamPtr results = T_FsmMgr::instance->GetCurrStatusParam();
    results->Put("StageResult", StageResult::ExitByPlayer);
    // The counts are all zero, so this exit reports no kills and no spoils, whatever the snapshot
    // held.
    results->Put("killCount", std::int64_t{0});
    results->Put("maxKillsOnShot", 0);
    results->Put("spoilsItems_Gold", 0);
    results->Put("spoilsItems_Diamond", 0);
    results->Put(unfinishedWarDroppedKey, true);
    T_FsmMgr::instance->SendEvt({FsmEvt::StageFinish, results});
}

Routine T_Statues_Stage::Try2RestartOldWar_DropObjs() {
    // Made in a fresh war too, since `AddTimers` registers it either way, and before the message
    // that may switch the magnet on.
    createMagnetTimer();
    if (PlayerData::curr->hadNofinishWar && PlayerData::curr->wartemp_DropCome) {
        broadcast({.name = Evts::MsgStr_DropObjsCome, .dataObj = true, .dataObj_0 = true});
    }
    co_await nextFrame();
}

}  // namespace starwake
