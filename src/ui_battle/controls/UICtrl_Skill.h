#pragma once

#include <array>
#include <span>

#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"
#include "stage/StagePanels.h"

namespace starwake {

class Collider;
class GunShipCtrl;
class InStageSkillDomain;
class MainCameraCtrl;
class ScrollCircle;
class ShipMover_Leader;
struct SkillInfo;
class SkillTiggerMgr;
class UICtrl_CtrlSelectDig;
class UICtrl_MagnetDig;
class UICtrl_PauseDig;
class UICtrl_SkillBtns;
class UICtrl_WinOrLose;

/// The player's side of a mission. It keeps an enemy locked, asks for the hand skills to be fired at it, from
/// the buttons or in a loop, lets the player aim the main gun, and opens the dialogs. It fires nothing
/// itself: every shot is a request on the bus, which the player's skill trigger may refuse.
class UICtrl_Skill : public UIIniter, public IStageControlPanel {
public:
    static constexpr int slotCount = 4;
    static constexpr int mainGunSlot = 1;
    static constexpr int searchLimit = 100;  // colliders

    Handle<MainCameraCtrl> mainCameraCtrl;
    Handle<SkillTiggerMgr> shoter;
    Handle<Node> Btn_CtrlMode;
    Handle<Node> Btn_CtrlCamera;
    Handle<Node> Btn_SubModeInfo;  // optional
    Handle<UICtrl_MagnetDig> MagnetDig;
    Handle<Button> MagnetBtn;
    Handle<UICtrl_PauseDig> PauseDig;
    Handle<UICtrl_CtrlSelectDig> mCtrlSelectDig;
    Handle<UICtrl_WinOrLose> mUICtrl_WinOrLose;
    Handle<Button> DebugWin;
    Handle<Button> DebugLose;
    Handle<Button> DebugExp;
    std::shared_ptr<InStageSkillDomain> skillDomain_Computer;
    std::shared_ptr<InStageSkillDomain> skillDomain_Player;
    std::shared_ptr<GameStageDAO> currStage;
    float scrollMoveDis = 0;        // screen pixels that the main gun's stick has been dragged
    float checkDis = 50;            // from here on the press is an aim, not a tap
    Handle<Node> ZPDirectionPoint;  // the target of an aimed shot
    std::array<Handle<Collider>, searchLimit> hitColliders;
    std::array<std::shared_ptr<SkillInfo>, slotCount> handSkills;
    std::array<Handle<UICtrl_SkillBtns>, slotCount> skillBtn;
    Handle<ScrollCircle> zp_Scroll;
    Handle<Rect> CancelScroll;
    bool loopAtk = false;   // slot 0 is fired in every fixed step
    bool loop4All = false;  // and the others with it
    Handle<ShipMover_Leader> leader;
    Handle<GunShipCtrl> targetShip;

    static void describe(Schema<UICtrl_Skill>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    /// Shows the start panel, and after it the choice of controls if the player has never made one.
    void SetCurrStage(std::shared_ptr<GameStageDAO> stage, std::function<void()> onStartPanelHide) override;
    /// Switches the magnet on for the rest of the war.
    virtual void GetDropBoxCome();

    // Firing. Each answers whether it sent a request.

    /// At the locked target.
    bool ActionSkill(const std::shared_ptr<SkillInfo>& s);
    bool ActionZP(const std::shared_ptr<SkillInfo>& s, Vec3 point);

    // The lock

    /// Sets the two to the player's leader and its best target, and answers whether there is one.
    bool LockTarget(Handle<ShipMover_Leader>& foundLeader, Handle<GunShipCtrl>& foundTarget);
    void LockNew() { LockTarget(leader, targetShip); }
    /// Alive and on the screen.
    static bool IsTargetCanUse(Handle<GunShipCtrl> ship);
    /// Whether a ship straight ahead is worth more than the nearest one.
    virtual bool IsTargetCanShout(Handle<ShipMover_Leader> from, Handle<GunShipCtrl> ship) const;
    virtual Handle<GunShipCtrl> GetNeedestOne(std::span<const Handle<Collider>> colliders,
                                              Handle<ShipMover_Leader> from) const;

    // Buttons

    void OnClick_SkillPos(int idx) { ActionSkill(handSkills.at(idx)); }
    void OnAtk0PointDown() { loopAtk = true; }
    void OnAtk0PointUp() { loopAtk = false; }
    void OnClickPause();
    void OnClickCtrlMode();
    void OnMagnetBtn();
    void OnClick_Menu_Camera();
    void OnClick_EmenyInfo();
    void OnClick_SubMode();
    void OnClickExp_Debug();
    void OnClickWin_Debug();
    void OnClickLose_Debug();

    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;
    /// Going to the background opens the pause dialog, which the player finds on coming back.
    void onPause(bool paused) override;

protected:
    /// The first capital ship nearer than `capitalRange`, or else the nearest ship.
    static Handle<GunShipCtrl> chooseTarget(std::span<const Handle<Collider>> colliders, Vec3 from,
                                            float capitalRange);

private:
    void connectDialogs();
    void leaveStage();
    void Try2ShowHandSkill();
    void showButtonsFor(int controlMode);
    void showMagnetButton(const RvmMsg& msg);

    bool isReady(const std::shared_ptr<SkillInfo>& skill) const;
    void requestShot(const SkillInfo& skill, Handle<Node> target, Handle<GunShipCtrl> ship) const;
    void fireLoop();
    void keepLock();
    bool showsReticle() const;

    void connectMainGun();
    void zp_ClickDown();
    void zp_DragEvent(const PointerEvent& event, Vec3 offset);
    void zp_ClickUp(const PointerEvent& event, Vec3 offset);
    void dropAim();
    /// The win or the lose panel is up, and the sticks and buttons under it no longer fight.
    bool isDecided() const;
};

/// The control panel of survival, with the button that calls a boss.
class UICtrl_Skill_Survive : public UICtrl_Skill {
public:
    Handle<Node> Bth_Boss;

    static void describe(Schema<UICtrl_Skill_Survive>& s);

    void OnEvt(RvmMsg& msg) override;
    /// Also takes the magnet skill out of the offers.
    void GetDropBoxCome() override;
    /// A distant capital ship does not draw the fire away from the ships close by.
    Handle<GunShipCtrl> GetNeedestOne(std::span<const Handle<Collider>> colliders,
                                      Handle<ShipMover_Leader> from) const override;

    void ShowBossBtn(bool isShow) { Bth_Boss->setActive(isShow); }
    void OnClickOpenBoss() { broadcast({Evts::UI_OpenBossSelector}); }
};

}  // namespace starwake
