/*
 * Adapts the mission state to an endless war by overriding its loading steps, skills and ending.
 * OnEvt lets the base class act first and then adds the survival rules. Level-ups raise
 * skillCanGet, a wave change opens the picker, and each pick is given through skillDomainP. Hits
 * on the flagship feed power, which is broadcast on every change. Calling a boss hides its button
 * and starts a wait measured on the war clock; the button returns with the first death after that
 * wait.
 */
#include "flow/T_Statues_SurviveStage.h"

#include "combat/buffs/SkillArea.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "driver/T_FsmMgr.h"
#include "flow/StateSteps.h"
#include "framework/events/EvtPayloads.h"
#include "framework/fsm/WarTimer.h"
#include "stage/AnalysisMgr.h"
#include "stage/WarShips.h"
#include "stage/drops/DropObjMgr.h"
#include "stage/timers/SurvivalTimers.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/controls/UICtrl_Skill.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "ui_battle/survival/BondPanels.h"
#include "ui_battle/survival/SurvivalPickers.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillActions.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {

namespace {

// Constructing this object ties the class to its status value, so it must exist although nothing
// here refers to it again.
const StateBinding<T_Statues_SurviveStage> binding(FsmEnumStatus::SurviveStage);

constexpr int torpedoButton = 2;  // the last button is the fleet power's
// The first wave opens no picker.
constexpr int firstWaveWithPicker = 2;
constexpr int spareOffers = 2;  // beyond the skill points
// Replaces the configured wait between bosses when running in the editor.
constexpr float editorBossSeconds = 1;

// The skill each fleet starts with as its power. InitSkill gives none to a fleet type that has no
// entry.
const OrderedMap<FleetType, std::string> fleetPowers{
    {FleetType::A, SkillIDTemplate::Timestop}, {FleetType::B, SkillIDTemplate::Kysj},
    {FleetType::C, SkillIDTemplate::Boom},     {FleetType::D, SkillIDTemplate::Nizhuan},
    {FleetType::E, SkillIDTemplate::Wdlc},     {FleetType::F, SkillIDTemplate::Swlh}};

/// The bond that summons a phantom flagship. The others give skills.
constexpr std::string_view phantomBond = "jingong.jb.1";
// Keys are the ids that reach EvtActionKizuna. A new bond needs an entry here, because an id that
// is neither here nor phantomBond makes that method fail.
const OrderedMap<std::string, std::vector<std::string>> bondGifts{
    {"ly.jb.0", {SkillIDTemplate::Speed, "G2.speed.1", "G2.speed.2"}},
    {"ly.jb.1", {SkillIDTemplate::YunShi}},
    {"jingong.jb.0", {"G2.qijianzhupao.9"}},
    {"zhanjian.jb.0", {SkillIDTemplate::ShuiDi}},
    {"zhanjian.jb.1", {SkillIDTemplate::Reborn}}};

const SurviveCfg& settings() {
    return MainCfg::instance->surviveCfg;
}

}  // namespace

GameState::FollowUp T_Statues_SurviveStage::OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params,
                                                    Machine& fsm) {
    // Cleared before the base class enters, because onStageStarted would otherwise take the path
    // of a resumed war and restore an old hull value.
    PlayerData::curr->hadNofinishWar = false;
    PlayerData::curr->Save();
    // Zero lets the boss button appear at the first death of the war.
    nextSelectBoss = 0;
    return T_Statues_Stage::OnEnter(from, evt, std::move(params), fsm);
}

void T_Statues_SurviveStage::OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) {
    T_Statues_Stage::OnQuit(to, evt, std::move(params), fsm);
    // Areas still lying in the scene would otherwise outlast the war. The base class has finished
    // quitting by this point.
    for (const Handle<SkillArea>& area : Scene::findAll<SkillArea>()) area->node().destroy();
    timeAdd = 0;
}

// Loading

void T_Statues_SurviveStage::SendStatusMsg_Start() {
    reportStatus(Evts::MsgStr_Status_SurviveStage);
}

void T_Statues_SurviveStage::SendStatusMsg_Success() {
    reportStatus(Evts::MsgStr_Status_SurviveStage_Success);
}

std::shared_ptr<InStageSkillDomain> T_Statues_SurviveStage::CreateInStageSkillDomainP() {
    return createSkillDomain(GameConfig::curr->SkillProperties_Survive_Player, Force::ForcePlayer);
}

std::shared_ptr<InStageSkillDomain> T_Statues_SurviveStage::CreateInStageSkillDomainE() {
    return createSkillDomain(GameConfig::curr->SkillProperties_Survive_Emeny, Force::ForceComputer);
}

Routine T_Statues_SurviveStage::LoadMgrObjs() {
    // The base managers come first, and the frame breaks between the steps spread the loading out.
    co_await T_Statues_Stage::LoadMgrObjs();
    addWarCtrl(WarAssets::skillAreaManager);
    co_await nextFrame();
    kizunaSys = addWarCtrl(WarAssets::bondManager)->get<KizunaSys>();
    kizunaSys->SetSkillClassTypeData(MainCfg::instance->mSkillClassTypeData);
    // The callback holds a plain pointer to this state, so the bond system must not call it after
    // the state is gone.
    kizunaSys->mEvtActionKizuna = std::bind_front(&T_Statues_SurviveStage::EvtActionKizuna, this);
    co_await nextFrame();
}

void T_Statues_SurviveStage::InitStageLv() {
    stage->InitCfg(PlayerData::curr, GameConfig::curr->LvInStageSurvive, "Cfg/LvInStageSurvive.csv");
}

Routine T_Statues_SurviveStage::LoadUI() {
    restartWaitingOverlay();
    uiObjects = {Utils::LoadResAndInstantiate(named<"UI/HUD_Survive">(), "HUD")};
    co_await nextFrame();
    loadControlPanel(named<"UI/UI_SurviveMainBtns">());
    co_await nextFrame();
    mSkillSelectorSurvive = UIIniter::Load<UICtrl_SkillSelectorSurvive>(named<"UI/UI_SkillSelectorSurvive">(),
                                                                        "UI_SkillSelector");
    stage->RegStageUI(mSkillSelectorSurvive);
    co_await nextFrame();
    // Must be set before InitBossData, which fills this selector straight away.
    mUICtrl_SurBossSelector =
        UIIniter::Load<UICtrl_SurBossSelector>(named<"UI/UI_Panel_Boss">(), "UI_Panel_Boss");
    stage->RegStageUI(mUICtrl_SurBossSelector);
    InitBossData();
    co_await nextFrame();
    loadStageHud(named<"UI/UI_SurviveMission">());
    co_await nextFrame();

    co_await loadOverlays();
    stage->RegStageUI(UIIniter::Load<UICtrl_JB_FullPanel>(named<"UI/UI_PanelJB_Full">(), "UI_PanelJB_Full"));
    finishLoadingUI();
    co_await nextFrame();
}

void T_Statues_SurviveStage::InitDropObjMgr() {
    Scene::find<DropObjMgr>()->Init(inStageDropObjDomain->GetWeightList(), settings().warPlayer.dropGetSize);
}

// There are no stored drops to bring back, but the magnet timer still has to be created in this
// step.
Routine T_Statues_SurviveStage::Try2RestartOldWar_DropObjs() {
    createMagnetTimer();
    co_await nextFrame();
}

Routine T_Statues_SurviveStage::AddTimers() {
    AddTimer(mFsmStatusTimer_DropObjsCome);
    AddTimer(std::make_shared<FsmStatusTimer_Sur_WaveStart>("Timer_Wave", "控制波进入的定时器", 5.0f, stage,
                                                            playerLeaderShip));
    AddTimer(std::make_shared<FsmStatusTimer_Sur_StagePerSecond>(
        "Timer_StagePerSecond", "每秒执行的关卡定时任务", 1.0f, stage, playerLeaderShip));
    AddTimer(std::make_shared<FsmStatusTimer_Sur_Emeny>("Timer_EmenyAI", "敌人AI", 0.1f,
                                                        firingSide(Force::ForceComputer)));
    AddTimer(std::make_shared<FsmStatusTimer_Sur_Player>("Timer_PlayerAI", "我方AI", 0.1f,
                                                         firingSide(Force::ForcePlayer)));
    AddTimer(std::make_shared<FsmStatusTimer_Sur_Loop>("Timer_Loop", "无限循环控制", 1.0f, stage,
                                                       playerLeaderShip));
    co_await nextFrame();
}

// The war

void T_Statues_SurviveStage::OnEvt(RvmMsg& msg) {
    T_Statues_Stage::OnEvt(msg);
    switch (msg.name) {
        case Evts::MsgStr_Dead:
            // The lookup may find no ship. OnDead is called all the same, since its check of the
            // boss button needs none.
            if (playerLeaderShip) OnDead(unitRegiterMgr->Try2GetByObj(msg.data));
            break;
        case Evts::MsgStr_UnitHit: onUnitHit(msg); break;
        case Evts::MsgStr_SkillCDChange:
            playerSkillMgr->ChangeCD(msg.dataObj.text(), msg.dataObj_1.as<float>(),
                                     msg.dataObj_2.as<float>());
            break;
        case Evts::Msg_WaveChange:
            if (msg.intP1 >= firstWaveWithPicker) ShowSkillSelector();
            break;
        case Evts::MsgStr_Sur_ClearPower: power = 0; break;
        // The message's value is divided by 100, so 250 adds 2.5. The damage is 0 because no hit
        // caused this gain.
        case Evts::MsgStr_Sur_PowerAddByOtherSeason: Add2Power(0, msg.floatP1 / 100); break;
        default: break;
    }
}

// Only hits on the flagship charge the power; hits on escorts are ignored.
void T_Statues_SurviveStage::onUnitHit(const RvmMsg& msg) {
    if (!playerShip || UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>() != playerShip) return;
    const auto damage = static_cast<float>(UnitHitPayload::damage(msg).as<int>());
    // The gain follows the share of the full hull that was lost: 50 damage on a hull of 1000 with
    // a factor of 200 gives 10.
    Add2Power(damage, damage / static_cast<float>(playerShip->Killable_->initLife) *
                          settings().warPlayer.damage2powerK);
}

void T_Statues_SurviveStage::Add2Power(float damage, float gain) {
    power += gain;
    // Clamping does not remove a NaN, which 0 damage on a hull of 0 would produce, and once stored
    // it would spoil every later sum. It is turned into 0 instead.
    power = std::isnan(power) ? 0 : std::clamp(power, 0.0f, UICtrl_SkillBtns_PowerSkill::fullPower);
    // The gain is sent as it was asked for, before clamping: at 95 a gain of 10 reports a power of
    // 100 and a gain of 10.
    broadcast({.name = Evts::MsgStr_Sur_PowerChange,
               .dataObj = playerLeaderShip,
               .dataObj_0 = power,
               .dataObj_1 = gain,
               .dataObj_2 = damage});
}

void T_Statues_SurviveStage::OnPlayerFail() {
    // The flag and the records are settled before the base class marks the stage as failed and
    // schedules the exit.
    PlayerData::curr->hadNofinishWar = false;
    saveSurvivalRecords();
    T_Statues_Stage::OnPlayerFail();
}

void T_Statues_SurviveStage::ShowLosePanel() {
    // Replaces the base countdown: no seconds to wait and no rebirths to show.
    uICtrl_WinOrLose->StartLosePanelCD(0, 0, 0);
}

// Stands in for the base version without calling it. The common results are the same, but the
// length comes from the player's survival time and not from the war clock.
void T_Statues_SurviveStage::ExitStage(StageResult result, bool isDebug) {
    const auto shareOfDamage = [this](ShipType attacker) {
        const auto total = static_cast<float>(analysisMgr->damage2Player);
        // The shares are fractions: 30 of 120 damage gives 0.25. A war without damage reports 0
        // and avoids dividing by zero.
        return total > 0 ? static_cast<float>(analysisMgr->GetDamage2P(attacker)) / total : 0.0f;
    };
    const EvtParamPtr results = putCommonResults(result, isDebug);
    results->Put("sPercent", shareOfDamage(ShipType::S));
    results->Put("mPercent", shareOfDamage(ShipType::M));
    results->Put("bPercent", shareOfDamage(ShipType::B));
    results->Put("otherPercent", shareOfDamage(ShipType::SS));
    results->Put("gamelen", truncateToInt(PlayerData::curr->Sur_TimePassMax));
    T_FsmMgr::instance->SendEvt({FsmEvt::StageFinish, results});
}

// Skills

void T_Statues_SurviveStage::SetSkills() {
    moveTorpedoesToButton(torpedoButton);
    InitSkill();
}

void T_Statues_SurviveStage::InitSkill() {
    giveFirstWeapons();
    // The lookup yields null for a fleet type without a power.
    if (const std::string* skillId = fleetPowers.find(PlayerData::curr->mFleetType)) {
        skillDomainP->GetNewSkill(*skillId, true);
    }
}

// Runs on a wave change and after a rebirth. Without skill points the picker still opens, with an
// empty list, and the clearing of small ships and the collecting of experience still take place.
void T_Statues_SurviveStage::ShowSkillSelector() {
    SkillList offers;
    if (skillCanGet > 0) {
        // Asks for more offers than can be picked, so there is a choice: 3 points ask for 5
        // skills.
        offers = skillDomainP->GetRanSkillNotHasFromPool(skillCanGet + spareOffers, {},
                                                         stage->tempDataPlayer.CurrLv);
    }
    std::ranges::sort(offers, {}, &SkillInfo::Id);

    UICtrl_SkillSelectorSurvive& picker = *mSkillSelectorSurvive;
    picker.SetData(offers,
                   [this](Handle<Node>, const std::string&, const SkillInfoPtr& skill) { pickOffer(skill); });
    picker.mEvtGetAll = std::bind_front(&T_Statues_SurviveStage::takeAllOffers, this);
    // Points not spent when the picker closes are lost.
    picker.OnExitUI = [this] { skillCanGet = 0; };
    picker.Show(true);
    picker.SetCanGetCount(0, skillCanGet);

    KillAllShip(ShipType::S);
    GetAllExp();
}

void T_Statues_SurviveStage::pickOffer(const SkillInfoPtr& skill) {
    logInfo("选择了技能：{0}", skill->Id);
    skillDomainP->GetNewSkill(skill->Id, true);
    broadcastGlobal({.name = Evts::MsgStr_HaveNewSkillByUI, .dataStr = skill->Id});

    UICtrl_SkillSelectorSurvive& picker = *mSkillSelectorSurvive;
    // Works on a copy, and the picker changes only through Reflush. The erase compares pointers,
    // so it removes exactly the picked offer.
    SkillList rest = picker.data;
    std::erase(rest, skill);
    picker.Reflush(rest);
    // The points themselves stay untouched while the picker is open; only the count of picks
    // rises, as from 1 of 3 to 2 of 3.
    picker.SetCanGetCount(picker.getedCount + 1, skillCanGet);
}

// Gives every offer left in the list, including the spare ones beyond the skill points, for one
// fixed price in TimeD. An empty list costs nothing.
void T_Statues_SurviveStage::takeAllOffers(const SkillList& offers) {
    if (offers.empty()) return;
    for (const SkillInfoPtr& skill : offers) skillDomainP->GetNewSkill(skill->Id, true);
    broadcastGlobal({.name = Evts::MsgStr_HaveNewSkillByUI, .dataObj = offers});
    PlayerData::curr->AddItem(ItemID::TimeD, -settings().warPlayer.timeD4All);
    PlayerData::curr->Save();
}

void T_Statues_SurviveStage::KillAllShip(ShipType shipType) {
    killComputerShips([shipType](ShipType type) { return type == shipType; });
}

void T_Statues_SurviveStage::GetAllExp() const {
    // The flagship can be lost in the frame in which the wave starts.
    if (playerLeaderShip->node().activeInTree()) playerLeaderShip->run(Skill_Timestop::ExpAutoGetIE());
}

void T_Statues_SurviveStage::EvtActionKizuna(const std::string& kizunaActId) const {
    logInfo("EvtActionKizuna:{0}", kizunaActId);
    // Tested before the table, which does not hold this bond. It asks for a skill to be triggered,
    // whereas the other bonds add skills to the player's set.
    if (kizunaActId == phantomBond) {
        broadcast(SkillTiggerMgr::request(SkillIDTemplate::Boom, Force::ForcePlayer, {}, playerLeaderShip));
        return;
    }
    const std::vector<std::string>* gifts = bondGifts.find(kizunaActId);
    if (!gifts) fail("没有找到羁绊动作{0}", kizunaActId);
    for (const std::string& skillId : *gifts) skillDomainP->GetNewSkill(skillId, true);
}

// Bosses

void T_Statues_SurviveStage::InitBossData() {
    mUICtrl_SurBossSelector->SetData(
        settings().bossInfos, [this](Handle<Node>, const std::string&, const BossVo& boss) {
            broadcast({.name = Evts::MsgStr_Sur_BossCreate, .dataObj = boss});
            mUICtrl_SurBossSelector->Show(false);
            showBossButton(false);
            // With a wait of 60, a boss called at second 100 sets this to 160.
            nextSelectBoss = WarTimer::now() + (Utils::isEditor() ? editorBossSeconds : settings().BossCD);
        });
}

void T_Statues_SurviveStage::showBossButton(bool shown) const {
    ui_skill.as<UICtrl_Skill_Survive>()->ShowBossBtn(shown);
}

void T_Statues_SurviveStage::OnDead(Handle<GunShipCtrl> ship) {
    // Comes before the check for a ship, so any reported death can bring the button back. Nothing
    // else shows it, so it may return somewhat later than the wait itself.
    if (nextSelectBoss < WarTimer::now()) showBossButton(true);
    if (!ship || ship->shipType != ShipType::FS) return;

    // A boss is recognised by its id inside the node's name, and the first match wins. An id such
    // as b1 would also match a ship named b10, so ids must not contain one another.
    const auto boss = std::ranges::find_if(settings().bossInfos, [&](const BossVo& entry) {
        return containsText(ship->node().name(), entry.id);
    });
    if (boss == settings().bossInfos.end()) return;
    timeAdd += boss->jiangli;
    // Sends the new total first and this boss's share second: 30 seconds after an earlier 20 are
    // sent as 50 and 30.
    broadcast({.name = Evts::MsgStr_Sur_BossTimeAdded, .floatP1 = timeAdd, .floatP2 = boss->jiangli});
}

}  // namespace starwake
