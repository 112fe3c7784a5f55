/*
 * Runs the player's battle panel outside of aiming and firing. Init finds the camera and the
 * player's skill trigger, installs the dialog callbacks and fills the skill buttons, after which
 * OnEvt turns bus messages into changes of buttons, aim and loop flags. The slot number ties
 * handSkills to skillBtn, and the firing code reads the same arrays and flags. skillDomain_Player
 * has to be set before Init, which reads the hand skills from it, and SetCurrStage has to come
 * before the handlers that use currStage, such as leaving the stage or the debug buttons.
 */
#include "ui_battle/controls/UICtrl_Skill.h"

#include "combat/camera/MainCameraCtrl.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/util/Utils.h"
#include "stage/AnalysisMgr.h"
#include "stage/GameStageDAO.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/controls/UICtrl_Scroll.h"
#include "ui_battle/dialogs/UICtrl_EmenyInfoPanel.h"
#include "ui_battle/dialogs/UICtrl_WinOrLose.h"
#include "ui_battle/dialogs/WarDialogs.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake {
namespace {

constexpr int debugExperience = 500;

// Bypasses leaveStage and asks the war state itself to leave, so the state machine's current
// status has to be an IWarState when this runs.
void leaveWarForDebugging(int delay, StageResult result) {
    T_FsmMgr::instance->GetCurrStatusObj().as<IWarState>()->LeaveWar(static_cast<float>(delay), result, true);
}

}  // namespace

void UICtrl_Skill::describe(Schema<UICtrl_Skill>& s) {
    s.base<UIIniter>();
    s.field("Btn_CtrlMode", &UICtrl_Skill::Btn_CtrlMode);
    s.field("Btn_CtrlCamera", &UICtrl_Skill::Btn_CtrlCamera);
    s.field("Btn_SubModeInfo", &UICtrl_Skill::Btn_SubModeInfo);
    s.field("MagnetDig", &UICtrl_Skill::MagnetDig);
    s.field("MagnetBtn", &UICtrl_Skill::MagnetBtn);
    s.field("PauseDig", &UICtrl_Skill::PauseDig);
    s.field("mCtrlSelectDig", &UICtrl_Skill::mCtrlSelectDig);
    s.field("mUICtrl_WinOrLose", &UICtrl_Skill::mUICtrl_WinOrLose);
    s.field("DebugWin", &UICtrl_Skill::DebugWin);
    s.field("DebugLose", &UICtrl_Skill::DebugLose);
    s.field("DebugExp", &UICtrl_Skill::DebugExp);
    s.field("checkDis", &UICtrl_Skill::checkDis);
    s.field("skillBtn", &UICtrl_Skill::skillBtn);
    s.field("zp_Scroll", &UICtrl_Skill::zp_Scroll);
    s.field("CancelScroll", &UICtrl_Skill::CancelScroll);
    s.method("LockNew", &UICtrl_Skill::LockNew);
    s.method("OnClick_SkillPos", &UICtrl_Skill::OnClick_SkillPos);
    s.method("OnAtk0PointDown", &UICtrl_Skill::OnAtk0PointDown);
    s.method("OnAtk0PointUp", &UICtrl_Skill::OnAtk0PointUp);
    s.method("OnClickPause", &UICtrl_Skill::OnClickPause);
    s.method("OnClickCtrlMode", &UICtrl_Skill::OnClickCtrlMode);
    s.method("OnMagnetBtn", &UICtrl_Skill::OnMagnetBtn);
    s.method("OnClick_Menu_Camera", &UICtrl_Skill::OnClick_Menu_Camera);
    s.method("OnClick_EmenyInfo", &UICtrl_Skill::OnClick_EmenyInfo);
    s.method("OnClick_SubMode", &UICtrl_Skill::OnClick_SubMode);
    s.method("OnClickExp_Debug", &UICtrl_Skill::OnClickExp_Debug);
    s.method("OnClickWin_Debug", &UICtrl_Skill::OnClickWin_Debug);
    s.method("OnClickLose_Debug", &UICtrl_Skill::OnClickLose_Debug);
}
REGISTER_COMPONENT(UICtrl_Skill);

void UICtrl_Skill::Init() {
    UIIniter::Init();
    mainCameraCtrl = Scene::find<MainCameraCtrl>();
    // Of all triggers in the scene only one of the player's force is kept, because isReady asks it
    // about cooldowns. If several matched, the last one found would stay.
    for (const auto& trigger : Scene::findAll<SkillTiggerMgr>()) {
        if (trigger->force == Force::ForcePlayer) shoter = trigger;
    }
    connectDialogs();
    connectMainGun();

    const bool debugging = Utils::isEditor() || PlatformFuncs::IsDebugFromP();
    for (const auto& button : {DebugWin, DebugLose, DebugExp}) showIfPresent(button, debugging);

    // Has to follow the search for the trigger, since every button is handed shoter here.
    Try2ShowHandSkill();
    showButtonsFor(PlayerData::curr->ctrlMode);
    // A shot request names a node as its target, not a point, so an aimed shot needs a node of its
    // own. ActionZP moves it before each request, and onDestroy removes it.
    if (!ZPDirectionPoint) ZPDirectionPoint = Node::create("ZPDirectionPoint");
}

void UICtrl_Skill::onDestroy() {
    if (ZPDirectionPoint) ZPDirectionPoint->destroy();
}

void UICtrl_Skill::connectDialogs() {
    // The magnet is granted either by the advert's callback or, below, once payTimeGemPrice has
    // answered true. Both call the virtual GetDropBoxCome, so the survival panel's extra step runs
    // in either case.
    MagnetDig->mEvtOnOK = [this] { requestAdvert(*this, "AD:磁铁", [this] { GetDropBoxCome(); }); };
    MagnetDig->mEvtOnOK_TimeD = [this] {
        if (payTimeGemPrice()) GetDropBoxCome();
    };
    MagnetDig->mEvtOnCannel = [] {};
    PauseDig->mEvtOnGoOn = [this] { PauseDig->Show(false); };
    PauseDig->mEvtOnExit = [this] { leaveStage(); };
}

void UICtrl_Skill::leaveStage() {
    const EvtParamPtr result = T_FsmMgr::instance->GetCurrStatusParam();
    result->Put("StageResult", StageResult::ExitByPlayer);
    result->Put("killCount", AnalysisMgr::curr->killCount);
    result->Put("maxKillsOnShot", AnalysisMgr::curr->GetTopKillOnShot());
    // Leaving by choice reports no gold and no diamonds, while the kills are passed on as counted.
    result->Put("spoilsItems_Gold", 0);
    result->Put("spoilsItems_Diamond", 0);
    // Copied before StageFinish is sent, so that the exit message does not depend on currStage
    // still being there once that event has been handled.
    const std::string stageId = currStage->id;
    T_FsmMgr::instance->SendEvt({FsmEvt::StageFinish, result});
    broadcastGlobal({.name = Evts::MsgStr_StageExit, .dataStr = stageId});
}

namespace {

/// The waves that the war's counter counts, and so the objective names: those before the enemy flagship's, or
/// all of them in a stage that has none.
int wavesBeforeFlagship(const GameStageDAO& stage) {
    // The index serves directly as a count: a flagship at index 3 has waves 0, 1 and 2 before it.
    // A stage without a flagship makes the lookup throw, which is an ordinary case here and not a
    // failure.
    try {
        return stage.GetBossWaveIdx();
    } catch (const std::runtime_error&) {
        return static_cast<int>(stage.mWaves.size());
    }
}

}  // namespace

void UICtrl_Skill::SetCurrStage(std::shared_ptr<GameStageDAO> stage, std::function<void()> onStartPanelHide) {
    currStage = std::move(stage);
    // The caller's callback may be empty. It runs before the choice of controls opens, so whatever
    // it starts is already under way behind that dialog.
    const auto afterStartPanel = [this, onStartPanelHide] {
        if (onStartPanelHide) onStartPanelHide();
        if (!PlayerData::curr->ctrlModeSelected) mCtrlSelectDig->Show(true);
    };
    // A mutation replaces the title and brings its own target message; without one the stage's
    // name is shown and the message is empty.
    const std::optional<ByDataVo>& mutation = currStage->mBYData;
    mUICtrl_WinOrLose->SetOnStart(wavesBeforeFlagship(*currStage),
                                  mutation ? mutation->name : currStage->name,
                                  mutation ? mutation->byNewTargetMsg : "", afterStartPanel);
    if (Btn_SubModeInfo) Btn_SubModeInfo->setActive(!currStage->subMode.empty());
}

void UICtrl_Skill::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_Game_Pause: dropAim(); break;
        case Evts::MsgStr_DropObjsCome: showMagnetButton(msg); break;
        // The flag is inverted: true hides this panel and false brings it back.
        case Evts::MsgStr_UI_OnlyMe: node().setActive(!msg.dataObj.as<bool>()); break;
        case Evts::MsgStr_UI_HideCtrlBtns:
            Btn_CtrlCamera->setActive(false);
            Btn_CtrlMode->setActive(false);
            break;
        case Evts::MSgStr_HaveNewSkill2Select:
            if (!playerSkillsOf(msg).empty()) Try2ShowHandSkill();
            break;
        // loop4All has no effect alone, because fixedUpdate enters the fire loop only when loopAtk
        // is set.
        case Evts::MsgStr_AutoFire:
            loopAtk = msg.dataObj.as<bool>();
            loop4All = msg.dataObj_0.as<bool>();
            break;
        // The plain message takes the mode from the player's data, the forced one carries it in
        // intP1. Both stop the fire loops, so a sender that wants automatic fire in the new mode
        // has to send MsgStr_AutoFire after this message, not before it.
        case Evts::MsgStr_ReflushCtrlMode:
        case Evts::MsgStr_ReflushCtrlMode_Force:
            showButtonsFor(msg.name == Evts::MsgStr_ReflushCtrlMode ? PlayerData::curr->ctrlMode : msg.intP1);
            loopAtk = loop4All = false;
            break;
        // The message carries the point to hit. The aim is dropped even if ActionZP refuses, so
        // the cancel area does not stay on the screen.
        case Evts::MsgStr_Rocker_UseSkill:
            ActionZP(handSkills[mainGunSlot], msg.dataObj.as<Vec3>());
            dropAim();
            break;
        default: break;
    }
}

// Pulling hides the button. With dataObj false, a false dataObj_0 shows it again unless
// wartemp_DropCome is set, and a true dataObj_0 leaves it as it is.
void UICtrl_Skill::showMagnetButton(const RvmMsg& msg) {
    const bool pulling = msg.dataObj.as<bool>();
    if (pulling) {
        MagnetBtn->node().setActive(false);
    } else if (const bool lasting = msg.dataObj_0.as<bool>(); !lasting) {
        MagnetBtn->node().setActive(!PlayerData::curr->wartemp_DropCome);
    }
}

void UICtrl_Skill::GetDropBoxCome() {
    broadcast({.name = Evts::MsgStr_DropObjsCome, .dataObj = true, .dataObj_0 = true});
}

void UICtrl_Skill::Try2ShowHandSkill() {
    for (const SkillInfoPtr& skill : skillDomain_Player->GetHadHandSkills()) {
        // Each hand skill must have a handTiggerPos. The fraction is cut off, so 1.0 selects slot
        // 1, the main gun's. The checked at() throws for a slot outside 0 to 3 before skillBtn is
        // indexed with the same number.
        const int slot = truncateToInt(*skill->handTiggerPos);
        handSkills.at(slot) = skill;
        skillBtn[slot]->SetData(skill);
    }
    // Slots without a skill are visited too, so that their buttons are hidden. Nothing here
    // empties a slot: a button stays shown until another skill takes its place.
    for (int slot = 0; slot < slotCount; ++slot) {
        skillBtn[slot]->SetShoter(shoter);
        skillBtn[slot]->Show(handSkills[slot] != nullptr);
    }
}

// A button with awayOn keeps its content in every mode, the others only in stick mode. The fire
// loop skips awayOn slots above 0, so those wait for the player.
void UICtrl_Skill::showButtonsFor(int controlMode) {
    for (const auto& button : skillBtn)
        button->ShowAllContent(button->awayOn || controlMode == ControlMode::stick);
}

void UICtrl_Skill::update() {
    UIIniter::update();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (handSkills[slot]) skillBtn[slot]->ReflushCD();
    }
    // The aim that a finger still holds ends when the war does, and its cancel area leaves the banner.
    if (CancelScroll->node().active() && isDecided()) dropAim();
    // A shortcut for the editor. ActionSkill refuses a null skill, so the key does nothing while
    // slot 0 is empty.
    if (Utils::isEditor() && Input::keyPressed(Key('f'))) OnClick_SkillPos(0);
}

void UICtrl_Skill::OnClickPause() {
    PauseDig->Show(true);
}

// Coming back to the foreground is ignored. connectDialogs sets mEvtOnGoOn, so testing it keeps
// the dialog shut until it has a way to be closed again.
void UICtrl_Skill::onPause(bool paused) {
    // Another dialog may already hold the war, and once it is won or lost there is nothing to hold.
    if (!paused || Time::scale() == 0 || !PauseDig || !PauseDig->mEvtOnGoOn) return;
    if (mUICtrl_WinOrLose && (mUICtrl_WinOrLose->win->active() || mUICtrl_WinOrLose->lose->active())) return;
    OnClickPause();
}

void UICtrl_Skill::OnClickCtrlMode() {
    mCtrlSelectDig->Show(true);
}

void UICtrl_Skill::OnMagnetBtn() {
    MagnetDig->Show(true);
}

void UICtrl_Skill::OnClick_Menu_Camera() {
    mainCameraCtrl->NextPos();
}

void UICtrl_Skill::OnClick_EmenyInfo() {
    UICtrl_EmenyInfoPanel::openInWar();
}

void UICtrl_Skill::OnClick_SubMode() {
    broadcast({Evts::UI_ShowSubInfo});
}

void UICtrl_Skill::OnClickExp_Debug() {
    currStage->AddExp(debugExperience);
}

void UICtrl_Skill::OnClickWin_Debug() {
    currStage->Success();
    leaveWarForDebugging(MainCfg::instance->mssionCfg.leaveWarCD_Win, StageResult::Win);
}

void UICtrl_Skill::OnClickLose_Debug() {
    const MssionCfg& settings = MainCfg::instance->mssionCfg;
    currStage->Fail();
    // The panel's countdown and the departure below are given the same leaveWarCD_Lose; change
    // them together, or one will end before the other.
    mUICtrl_WinOrLose->StartLosePanelCD(static_cast<float>(settings.leaveWarCD_Lose), 1,
                                        settings.maxReBorned);
    leaveWarForDebugging(settings.leaveWarCD_Lose, StageResult::Lose);
}

void UICtrl_Skill_Survive::describe(Schema<UICtrl_Skill_Survive>& s) {
    s.base<UICtrl_Skill>();
    s.field("Bth_Boss", &UICtrl_Skill_Survive::Bth_Boss);
    s.method("OnClickOpenBoss", &UICtrl_Skill_Survive::OnClickOpenBoss);
}
REGISTER_COMPONENT(UICtrl_Skill_Survive);

void UICtrl_Skill_Survive::OnEvt(RvmMsg& msg) {
    // The lock is cleared without MsgStr_UnLockUnit, since keepLock sends that only while it still
    // holds a ship. The next fixed step then searches for a new target.
    if (msg.name == Evts::ClearSkillUITarget) targetShip = nullptr;
    UICtrl_Skill::OnEvt(msg);
}

void UICtrl_Skill_Survive::GetDropBoxCome() {
    UICtrl_Skill::GetDropBoxCome();
    skillDomain_Player->RemoveAllSkillFromPoolByType(SkillType::G2_gl);
}

}  // namespace starwake
