#pragma once

#include "flow/WarState.h"

namespace starwake {

struct BattleShipWeaponInfo;
class DropBoxMgr_Battle;
struct DropInfo;
class FreeCameraCtrl;
class UICtrl_BattleWarUI;
class UICtrl_SkillSelector;

/// Runs one battle: two fleets fight by themselves under a countdown, while the player's big ships take turns
/// in command. Killing the enemy's boss wins it; losing every big ship or running out of time loses it. The
/// war panel ends the state.
///
/// Beside "stageType", "stageId" and "uiLoading" it reads "selectedShips" (a vector of
/// `BattleShipWeaponInfo`), "seconds" and "mShipCount".
class T_Statues_Battle : public WarState {
public:
    using WarState::WarState;

    Handle<DropBoxMgr_Battle> mDropObjMgr;
    Handle<FreeCameraCtrl> mFreeCameraCtrl;
    Handle<UICtrl_SkillSelector> uICtrl_SkillSelector;
    Handle<UICtrl_BattleWarUI> uICtrl_BattleWarUI;
    std::vector<std::string> bShipSX;              // the chosen big ships' names, in the order chosen
    std::vector<Handle<GunShipCtrl>> bShipSXObjs;  // and their units
    std::vector<Handle<GunShipCtrl>> bShipSCObjs;  // those that have been on the field
    int currShipSX = 0;                            // the index of the one in command

    FollowUp OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) override;
    void OnEvt(RvmMsg& msg) override;

private:
    enum class Outcome { Fighting, Won, Lost };

    /// Ship counts by template name. Also notes the big ships' names.
    OrderedMap<std::string, int> GetPlayerFleetData(const std::vector<BattleShipWeaponInfo>& selectedShips);
    std::vector<ShipCfg> CreatePlayerFleet(FleetFormationType formation) const;

    Routine StartLoad();
    Routine LoadStage();
    void addManagers();
    Routine LoadUI();
    Routine InitEvts();
    Routine StartStage();
    Routine AddTimers();
    Routine AtLast();
    void setUpFleet(const std::vector<Handle<GunShipCtrl>>& ships);
    void grantStartingSkills() const;

    void NextPlayerShipFS(Handle<GunShipCtrl> ship);
    /// Throws for a ship that has died on the field; the one in command then stays there.
    void Try2LetShipAwaken(int index);
    void LetShipAwaken(Handle<GunShipCtrl> ship) const;
    /// -1 when all are dead.
    static int GetFirstNoDead(const std::vector<Handle<GunShipCtrl>>& ships);
    void DropObjCatch(const DropInfo& drop) const;

    void Try2Win(Handle<GunShipCtrl> ship) const;
    void onStageWon();
    void onStageLost();
    void onRevived();
    bool hasJustRevived() const;

    Outcome outcome_ = Outcome::Fighting;
    std::optional<float> revivedAt_;  // war time
};

}  // namespace starwake
