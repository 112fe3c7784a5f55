#pragma once

#include <optional>

#include "combat/units/GunShipCtrl.h"

namespace starwake {

class Renderer;

/// JiaSu speeds nearby small ships up; SanBi heals them and lets them dodge.
NAMED_ENUM(MissionMShipType, Normal = 0, JiaSu = 1, SanBi = 2, PaoTai = 3);

/// Guard, charger, sniper and jammer.
NAMED_ENUM(BattleMShipType, Huwei = 0, Chongji = 1, Juji = 2, Ganrao = 3);

/// An enemy middle ship that can carry an aura for the small ships around it. Every reset takes the aura
/// away.
class GunShipCtrl_MissionMShip : public GunShipCtrl {
public:
    MissionMShipType missionMShipType = MissionMShipType::Normal;
    std::vector<Handle<Node>> model4Type;  // plain, JiaSu, SanBi
    Handle<Renderer> mLineRenderer;        // the aura's ring

    static void describe(Schema<GunShipCtrl_MissionMShip>& s);

    /// Does nothing for a ship without models.
    void ChangeTo(MissionMShipType type);
    void HideAllMod();

    using GunShipCtrl::ResetCtrl;
    void ResetCtrl() override;
    std::string GetShipTypeID() const override;
    void ForceFrom(Vec3 from, float rotationSpeed, float explosionForce, float deadWait) override;

    void fixedUpdate() override;

private:
    /// The small ships within the aura that lack that buff; none while this ship is off screen.
    std::vector<Handle<GunShipCtrl>> GetNeedShip(int buffId) const;
    void AddBuffJiaSu();
    void AddBuffSanBi();
};

/// Sends a mother-ship straight ahead as a decoy, with a fixed life and a doubled hit box.
class ChongjiMover : public Component {
public:
    float speed = 10;  // units per second
    Handle<ShipMover_Slave> slaveCtrl;
    Handle<GunShipCtrl> mShip;
    float distance = 0;  // travelled in this charge

    void Action(float chargeSpeed, int hp);
    /// Ends the charge and gives the ship back its life and hit box.
    void Reset4Init();

    void update() override;

private:
    struct Backup {
        int life;
        Vec3 boxSize;
    };

    std::optional<Backup> bakByInit;
};

/// Stops a mother-ship and turns it towards a target.
class JujiCtrl : public Component {
public:
    Handle<ShipMover_Slave> slaveCtrl;
    Handle<GunShipCtrl> mShip;
    Handle<GunShipCtrl> target;

    /// Keeps its present target for as long as that lives.
    void Action(Handle<GunShipCtrl> candidate);
    void Reset4Init();
};

/// Marks a jammer, which does nothing but draw fire.
class GanraoCtrl : public Component {};

class GunShipCtrl_BattleMShip;

/// One role of a battle mother-ship.
struct BattleMShipInfo {
    using Handler = std::function<void(GunShipCtrl_BattleMShip&)>;

    BattleMShipType type = BattleMShipType::Huwei;
    Handle<Node> obj;  // the role's model
    Handler OnResetCtrEvt;

    static void describe(Schema<BattleMShipInfo>& s);
};

/// A mother-ship of battle mode. It keeps its role across resets, and takes it up anew after each.
class GunShipCtrl_BattleMShip : public GunShipCtrl {
public:
    std::vector<BattleMShipInfo> mBattleMShipInfo;  // in the order of the roles' values
    BattleMShipType battleMShipType = BattleMShipType::Huwei;
    BattleMShipInfo::Handler OnResetCtrEvt;  // takes up the present role
    Handle<ChongjiMover> chongjiMover;
    Handle<JujiCtrl> jujiCtrl;
    Handle<GanraoCtrl> ganraoCtrl;

    static void describe(Schema<GunShipCtrl_BattleMShip>& s);

    void SetBattleMShipType(BattleMShipType type);
    /// Undoes a charge and an aim.
    void ResetOthers();

    void Init(bool isRoot = true) override;
    using GunShipCtrl::ResetCtrl;
    void ResetCtrl() override;

private:
    BattleMShipInfo& infoOf(BattleMShipType type);

    // Each gives one role its handler.
    void InitResetEvt_HW();
    void InitResetEvt_CJ();
    void InitResetEvt_JJ();
    void InitResetEvt_GR();

    void takeAimingRole();
    void takeChargingRole();
    void takeJammingRole();
};

}  // namespace starwake
