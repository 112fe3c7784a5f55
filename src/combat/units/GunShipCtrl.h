#pragma once

#include "combat/buffs/BuffList.h"
#include "combat/units/Killable.h"
#include "combat/units/UnitInterfaces.h"
#include "engine/Core.h"
#include "framework/pool/IPoolable.h"

namespace starwake {

class BoxCollider;
class Camera;
class CommonStrategy;
class ContainerZD;
class FastMoveFrom;
class FigtherAutoCtrl;
class RigidBody;
class ShipMover_Leader;
class ShipMover_Slave;
class TrailRenderer;
class UnitRegiterMgr;
class WeaponControl;
class ZdCtrl;

/// Makes a node a combat unit: a ship, a fighter or a shield panel. It ties together the unit's hit points,
/// buffs, weapons and movers, and is where all damage enters. Units are pooled and revived by `ResetCtrl`; to
/// spawn one, call `SetMgrs`, `Init`, `ResetID` and `ResetCtrl` in that order.
class GunShipCtrl : public IPoolable, public IUnit, public IReset, public IHasId {
public:
    ShipType shipType = ShipType::S;
    Force force = Force::ForceComputer;
    std::string shipName;  // for display; may be a language key
    Handle<ContainerZD> containerZD;
    Handle<UnitRegiterMgr> buildingKill;
    bool penetratable = true;  // a piercing bullet flies on through it
    bool bounce = false;       // bullets bounce off it
    Handle<Killable> Killable_;
    std::vector<Handle<TrailRenderer>> trails;  // switched off while the unit is thrown
    Handle<BoxCollider> boxCollider;
    bool outOfControl = false;  // held by a black hole or a blast
    Quat srcQuaternion;         // the local pose at `Init`, which a reset restores
    Vec3 srcDirect;
    bool haveRigidbodyByStart = false;
    Handle<CommonStrategy> strategy;  // on the unit's node or below it
    Handle<ShipMover_Slave> slaveCtrl;
    Handle<ShipMover_Leader> leaderCtrl;  // its own mover for a leader
    Handle<RigidBody> mRigidbody;
    Handle<FigtherAutoCtrl> figtherAuto;
    std::vector<Handle<Component>> idxList;  // the registry indexes the unit by these classes
    std::vector<Handle<WeaponControl>>
        weaponControls;                    // when a template lists none, all those below the unit
    std::vector<Handle<GunShipCtrl>> son;  // sub-units; the unit itself is skipped
    float plusPropertyATK = 0;             // bonus share of ram damage
    float plusPropertyHP = 0;              // bonus share of hit points
    BuffList Buffs;
    bool IsCanAddForce = false;
    bool Aning = false;  // being thrown
    Handle<FastMoveFrom> moveFrom;
    Handle<Node> flyToPoint;  // marks where the unit is flying in
    std::vector<Handle<Node>> models;
    int ModelCurrIdx = 0;
    std::vector<ShipType> TargetTypeSortList{ShipType::FS, ShipType::Boss, ShipType::B, ShipType::M,
                                             ShipType::S};

    static void describe(Schema<GunShipCtrl>& s);

    /// The layer of a side's ships, and of its bullets. Both throw for a side that has none.
    static int GetShipLayerIdByForce(Force side);
    static int GetZDLayerIdByForce(Force side);
    static Force GetEmenyForceByTargetForce(Force side);

    // Set-up and revival

    /// Keeps the managers it already has, and registers the unit.
    void SetMgrs(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry);
    /// Finds the unit's parts, records its pose and starts its weapon mounts.
    virtual void Init(bool isRoot = true);
    /// A step of spawning with nothing to do: a unit's id is that of its node.
    void ResetID() {}
    /// Revives the unit in the pose recorded by `Init`.
    void ResetCtrl() override;
    /// Revives the unit at `pos`.
    void ResetCtrl(Vec3 pos);
    /// Revives the unit where it is, and broadcasts `MsgStr_ShipReset`: `dataObj_0` the unit, `dataObj_1` its
    /// `son` list, `intP1` its full life.
    void ResetCtrlWithPos();
    /// Revives the unit if it is switched off or has exactly no life.
    void TryResetCtrl();
    virtual void ResetAni();
    virtual void ResetRig();
    void ResetPoolObj() override;
    void Ready2ReturnObj() override;

    // Queries

    bool IsDead() const override;
    Force GetForce() const override { return force; }
    int GetId() const override { return node().instanceId(); }
    int InstanceID() const { return GetId(); }
    /// The kind of ship, as the enemy handbook names it.
    virtual std::string GetShipTypeID() const { return objName; }
    bool IsFlying() const;
    /// Strictly inside that part of the main camera's viewport.
    virtual bool IsInScreen(float minX = 0, float minY = 0, float maxX = 1, float maxY = 1) const;
    bool IsVisableInCamera(const Camera& camera) const;

    // Damage and buffs

    /// Applies the damage as given, and answers whether the unit died.
    bool tryKill(int damage, int buffId, Handle<ZdCtrl> zd = {});
    /// Starts a delayed `tryKill` on this unit, which never lands if the unit is switched off first.
    void killIt(float damageWait, int damage, int buffId, Handle<ZdCtrl> src = {});
    void AddHp(int hp);
    /// A unit that is off screen or flying in takes no buff.
    void AddBuff(BuffPtr buff, float ttl, float now);
    bool HasBuff(int id) const { return Buffs.HasBuff(id); }
    void RemoveAllBuff() { Buffs.RemoveAllBuff(); }
    void ClearBuff() { RemoveAllBuff(); }
    bool BuffOnHit(int& damage, int& buffId, const ZdCtrl& zd) { return Buffs.OnHit(damage, buffId, zd); }

    // Movement and looks

    /// Throws the unit `explosionForce` units away from `from` in `deadWait` seconds, tumbling by up to
    /// `rotationSpeed` turns about each axis in twice that time.
    virtual void ForceFrom(Vec3 from, float rotationSpeed, float explosionForce, float deadWait);
    void OnAniStart() { Aning = true; }
    void OnAniEnd();
    void RePosTo(Vec3 pos) { node().setPosition(pos); }
    void Try2Fly();
    void ShowPoint();
    void HidePoint();
    Handle<Node> TryGetCurrModel() const;
    void Change2Model(int idx);

    void onEnable() override;
    void onDisable() override;

protected:
    /// Finds the rigid body and the hit points, unless the template names them.
    void findBody();
    void recordPose();
    void initSubUnits();
    /// Stills the unit's own rigid body, or removes one that was added since `Init`.
    void resetRigidBody();

private:
    void findComponents();
    Routine hitLater(float seconds, int damage, int buffId, Handle<ZdCtrl> bullet);
    void MoveTo(Vec3 point, float ttl);
    void RotateBy(Vec3 turns, float ttl);
    void enableTrails(bool enable);

    bool initComponents = false;
    CallId flyInCall_;
};

/// A unit that keeps its pose when it is revived: a turret under its ship, or a fighter placed by its hangar.
class GunSonShipCtrl : public GunShipCtrl {
public:
    void ResetRig() override { resetRigidBody(); }
};

/// Marks a boss's template, of which the pool makes a single copy.
class IBoss : public Component {};

}  // namespace starwake
