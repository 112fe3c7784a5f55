#pragma once

#include <array>
#include <map>

#include "stage/submodes/ISubMode.h"
#include "stage/submodes/SubModePanel.h"

// The rules that the player picks before some missions.
namespace starwake {

class Collider;
class LineRenderer;

/// The computer's B ships explode when they die, and its wounded big ships show how far a blast would reach.
class SubMode_CQ_BZ : public ISubMode {
public:
    float range = 800;
    int damage = 500;
    int AddForceTo = 0;
    float damageWait = 0;
    std::map<int, Handle<LineRenderer>> mLineRendererCache;  // by ship id

    SubMode_CQ_BZ() : ISubMode("SubMode_CQ_BZ") {}

    void OnEvt(RvmMsg& msg) override;
    void onDestroy() override { mLineRendererCache.clear(); }

private:
    void showCircle(GunShipCtrl& ship);
    void explode(GunShipCtrl& ship);

    std::array<Handle<Collider>, 100> colliders_;
};

/// A hit on one of the computer's big ships may send a small one dashing at the player.
class SubMode_CQ_KB : public ISubMode {
public:
    Handle<GunShipCtrl> lastKB;  // dashed last, and sits the next dash out

    SubMode_CQ_KB() : ISubMode("SubMode_CQ_KB") {}

    void OnEvt(RvmMsg& msg) override;
    void onDestroy() override { lastKB = {}; }
};

/// The choice that changes nothing.
class SubMode_CQ_LN : public ISubMode {
public:
    SubMode_CQ_LN() : ISubMode("SubMode_CQ_LN") {}
};

/// The enemy fires without warning.
class SubMode_CQ_YN : public ISubMode {
public:
    SubMode_CQ_YN() : ISubMode("SubMode_CQ_YN") {}

    void OnEvt(RvmMsg& msg) override;

private:
    Handle<IStageTips> tips_;
};

NAMED_ENUM(Sub_ModeGroup_CQ_Type, bz = 0, kb = 1, ln = 2, yn = 3);

/// Offers the four modifiers when the war starts. All are off until the player confirms a choice.
class Sub_ModeGroup_CQ : public ISub_ModeGroup {
public:
    Sub_ModeGroup_CQ() : ISub_ModeGroup("Sub_ModeGroup_CQ") {}

    static std::shared_ptr<ISubMode> GetSubModeByType(Sub_ModeGroup_CQ_Type type);

    std::vector<Handle<Node>> LoadUI() override;
    void OnStarted(StagePtr stage, Handle<ShipMover_Leader> leader) override;
    void OnStartPanelHide() override { subModeSelectUI.show(true); }

private:
    void InitSubModeGroup() override;
    void confirmChoice();

    SubModePanel subModeSelectUI;
};

}  // namespace starwake
