#pragma once

#include "engine/Core.h"
#include "framework/Initable.h"
#include "framework/events/EventBus.h"
#include "framework/pool/IPoolable.h"

namespace starwake {

class GunShipCtrl;
class InScreenChk;
class LineRenderer;

/// The closed line that marks the reach of a blast, on the war plane round the origin.
std::vector<Vec3> circlePoints(float radius);

/// The base of the hazards. One goes back to the pool when it has been off screen for a while.
class IRanObjs : public IPoolable {
public:
    float et = 0;    // war time at which an unseen hazard goes
    float ttl = 15;  // seconds that it may stay unseen
    bool chkDead = false;
    Handle<InScreenChk> mInScreenChk;

    static void describe(Schema<IRanObjs>& s);

    void ResetPoolObj() override { chkDead = false; }
    void Ready2ReturnObj() override;
    void start() override;
    void update() override;
    void onOverlapBegin(Collider& other) override;

protected:
    /// A live ship on screen, which has finished flying in, touched the hazard.
    virtual void onTouched(GunShipCtrl& ship) = 0;

private:
    void startCountdown();
};

/// A mine that any ship can arm, and whose blast hurts both sides.
class RanObj_BigBomb : public IRanObjs {
public:
    Handle<Node> BoomSrc;
    int boomAniTime = 2;  // seconds
    float range = 800;
    int damage = 500;
    Handle<LineRenderer> mLineRenderer;  // shows the blast's reach once armed
    bool boomed = false;                 // armed
    int AddForceTo = 800;                // how far a lethal hit throws its victim
    float damageWait = 1;                // seconds before a lethal hit lands
    int hitCount = 100;                  // the most ships that the blast reaches

    static void describe(Schema<RanObj_BigBomb>& s);

    void InitedByPool() override;
    void Ready2ReturnObj() override;

private:
    void onTouched(GunShipCtrl& ship) override;
    void goOff();

    std::vector<Handle<Collider>> colliders_;
    CallId fuse_;
};

/// A black hole, which throws enemy ships and the player's whole fleet far away.
class RanObj_HeiDong : public IRanObjs {
public:
    static Vec2 RandomCirclePoint(float radius);

private:
    void onTouched(GunShipCtrl& ship) override;
};

/// Makes the hazards that the stage's timers and the minelayers ask for.
class RanObjsMgr : public Component, public IEvtHandle, public Initable {
public:
    std::vector<Handle<IRanObjs>> objSrc;  // a request's kind is an index into this

    static void describe(Schema<RanObjsMgr>& s);

    void Init() override { listenOn(EventBus::DefaultTopic, this); }
    void CreateRanObj(int highestKind, Vec3 position);
    void CreateObj(int kind, Vec3 position);

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return node().activeInTree(); }
};

}  // namespace starwake
