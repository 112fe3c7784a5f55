#pragma once

#include "engine/ui/Ui.h"
#include "framework/Initable.h"
#include "framework/events/EventBus.h"
#include "stage/StagePanels.h"

namespace starwake {

class Ani_Follow;
class GunShipCtrl;
class ShipMover_Leader;

/// The notices over the battlefield: where a wave warps in, a tip on a kind of enemy that the player has
/// never met, and a warning around the flagship before the enemy fires at it. It also has the camera shaken
/// when a capital ship dies. Times are war time unless a wait is meant.
class TipesMgr : public Component, public IEvtHandle, public Initable, public IStageTips {
public:
    using WaveShips = OrderedMap<int, Handle<GunShipCtrl>>;

    static inline Handle<TipesMgr> instacnce;

    Handle<Canvas> canvas;

    Handle<Rect> newEnemySrc;  // has a button
    Handle<GunShipCtrl> Tipes2targetShip;
    Handle<Node> enemyInfo;                    // the tip
    float enemyTipesST = 0;                    // when it expires
    OrderedMap<std::string, bool> showedList;  // the kinds ever tipped; kept in the settings store

    bool shoutWarningTiepsEnable = true;
    bool shoutWarningTiepsEnableTmp = true;
    Handle<ShipMover_Leader> playerLeader;
    Handle<Ani_Follow> warnningObjSrc;
    Handle<Ani_Follow> warnningObj;
    std::string tipeStr;          // the skill that the warning is about
    float CD_Tipes_Warnning = 0;  // seconds from one warning to the next
    float etTipes_Warnning = 0;   // when the next may start

    Handle<Node> YueQianSrc;  // the warp-in marker
    Handle<Node> YueQian;

    static void describe(Schema<TipesMgr>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    void OnMgrDestroy() override;
    void allowShoutWarnings(bool allowed) override { shoutWarningTiepsEnableTmp = allowed; }

    void Tipes_YueQian(Vec3 position, float ttl);

    /// Tips the first ship of a new kind, if there is one, for `ttl` seconds.
    void Tipes_NewEnemyInfo(const WaveShips& ships, float ttl);
    /// The tip goes in the next frame.
    void StopNewTipes();
    bool IsShowed(const std::string& id) const { return showedList.contains(id); }
    /// Answers whether the kind is new.
    bool RecordShowed(const std::string& id);

    void Tipes_Warnning(float ttl);
    /// Leaves the marker where it is once the skill that it warns of is fired.
    void StopShoutWarning(const std::string& skillId);

    void lateUpdate() override;

private:
    void noteDeath(const RvmMsg& msg);
    void showTip(Handle<GunShipCtrl> ship, float ttl);
    void removeTip();

    CallId warningEnd_;
};

}  // namespace starwake
