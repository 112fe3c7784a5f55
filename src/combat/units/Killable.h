#pragma once

#include "combat/units/UnitInterfaces.h"
#include "engine/Core.h"
#include "framework/Initable.h"

namespace starwake {

class GunShipCtrl;

/// The shot id of damage that no touch or skill use caused.
inline constexpr int noFingerId = -1;

/// A unit's hit points. It takes hits, dies with a pooled explosion, and tells the bus of both.
///
/// `MsgStr_Dead`: `data` the node, `dataObj` this holder, `intP1` the shot id.
/// `MsgStr_UnitHit`: `dataObj_0` the damage, `_1` the source unit or none, `_2` the unit hit, `_3` and
/// `intP1` the shot id, `_4` the life after, `_5` the buff id, `_6` the life before.
class Killable : public Component, public IReset, public Initable {
public:
    int life = 2;
    int initLife = 0;
    int mass = 20;  // of the rigid body that a blast gives the unit
    Handle<Node> boomObj;
    std::string boomObjName;
    float boomTime = 2;  // seconds, of which the pool counts the whole ones
    bool isBoomed = false;
    std::function<void()> mEvtOnDead;
    bool hasDrop = false;
    ShipType shipType = ShipType::FS;
    Force force = Force::Neutral;
    Vec3 LastDeadPostion;
    std::vector<Handle<Killable>> killables;  // these die with this one

    static void describe(Schema<Killable>& s);

    /// Takes the present life as the full life.
    void Init() override;
    void ResetCtrl() override;
    void ResetHP(int value);

    /// Strict: a hit that leaves exactly no life kills, yet this answers false.
    bool WillKill(int damage) const { return life < damage; }
    /// Answers whether the unit is dead afterwards. A lethal hit announces the death before the hit.
    virtual bool OnHit(int damage, int buffId, Handle<GunShipCtrl> srcObj, Handle<GunShipCtrl> hitObj,
                       int fingerId);
    /// Announces the death again when the unit is already dead.
    virtual void OnDead(int fingerId, bool ani = true);
    void forceDead(bool boomAni = true) { OnDead(noFingerId, boomAni); }
    /// Dies without dependents, callbacks or a recorded position.
    bool Seckill();
    /// Shows the explosion, once in a life.
    virtual void Boom();

protected:
    virtual void OnReset() {}
    /// Switches the node off, explodes when `ani` is set, and broadcasts the death.
    void vanish(int fingerId, bool ani);
};

/// The holder of a carrier's fighter: its death runs `onDeadEvt` and nothing else.
class KillableWithEvt : public Killable {
public:
    std::function<void()> onDeadEvt;

    void OnDead(int fingerId, bool ani = true) override;
};

class Collider;

/// A holder whose death sets off a blast that hurts every side.
class KillableWithBoom : public Killable {
public:
    int boomAniTime = 3;  // seconds
    float range = 800;
    int damage = 500;
    int hitCount = 100;    // the most colliders that one blast reaches
    float damageWait = 1;  // seconds before a lethal hit lands
    int AddForceTo = 800;  // how far a lethal hit throws its victim
    Handle<Node> BoomSrc;

    static void describe(Schema<KillableWithBoom>& s);

    void Init() override;
    void HurtNeed(Handle<Node> boomFromObj);

private:
    std::vector<Handle<Collider>> colliders_;
};

}  // namespace starwake
