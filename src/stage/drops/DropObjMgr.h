#pragma once

#include <deque>
#include <map>

#include "framework/events/EventBus.h"
#include "stage/drops/DropObj.h"

namespace starwake {

class GunShipCtrl;
class SoundSrcArray;

/// Makes a war's pick-ups when ships die, pulls them in for the magnet and sweeps up the dead ones. A catch
/// is broadcast as `MsgStr_DropObj_Catch` with the `DropInfo` in `dataObj`.
class DropObjMgr : public Component, public IEvtHandle {
public:
    static inline Handle<DropObjMgr> instance;

    std::map<Force, std::vector<Handle<DropObj>>> drops;  // oldest first
    DropTable dropInfoPool;
    float time = 0;  // war time of the next sweep
    Handle<DropObj> src;
    Handle<SoundSrcArray> mSoundSrcArray;  // item, experience, skill pick
    int count = 100;                       // the most live pick-ups of a side
    float BoxColliderSize = 150;
    bool Enable_AllDrop = true;
    bool Enable_DeadDrop = true;

    static void describe(Schema<DropObjMgr>& s);

    void Init(DropTable table, float catchSize);
    /// None when the side has its fill or the pool has no pick-up left.
    Handle<DropObj> CreatDropObj(Force force, DropInfo row, Vec3 position);
    /// The pick-up then glides to `target`.
    Handle<DropObj> CreatDropObj(Force force, DropInfo row, Vec3 position, Vec3 target);
    /// Sends the side's pick-ups to the target one after another; the second form does so faster.
    void AllDropsMoveToByLoopCall(Handle<Node> target, Force force, float speed);
    void AllDropsMoveTo(Handle<Node> target, Force force, float speed);
    void SetColliderSize(float size);
    void Remove(Force force, Handle<DropObj> drop);
    void OnCatched(DropObj& drop);

    virtual void Try2CreateBoxByHit(Handle<GunShipCtrl> ship, int damage) {}
    /// What a dead ship leaves.
    virtual void Try2CreateBox(Handle<GunShipCtrl> ship);
    /// Throws for any type but `Item` and `Exp`.
    virtual void Try2CreateBox(Handle<GunShipCtrl> ship, DropType type, ItemID item, float scatter);

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return true; }
    void update() override;

protected:
    void OnHit(const RvmMsg& msg);
    void OnDead(const RvmMsg& msg);

private:
    DropInfo drawRow(ShipType type) const;
    void scatterStartDrops(Vec3 center);
    Routine pull(Handle<Node> target, Force force, float speed, Wait pause);
};

/// The pick-ups of battle mode: hits on flagships and bosses knock diamonds loose, and deaths leave nothing.
class DropBoxMgr_Battle : public DropObjMgr {
public:
    /// One of these runs in each fixed step, so that a burst of hits is spread over time.
    std::deque<std::function<void()>> actQueue;

    void OnEvt(RvmMsg& msg) override;
    void Try2CreateBoxByHit(Handle<GunShipCtrl> ship, int damage) override;
    using DropObjMgr::Try2CreateBox;
    void Try2CreateBox(Handle<GunShipCtrl> ship) override;
    void fixedUpdate() override;
};

}  // namespace starwake
