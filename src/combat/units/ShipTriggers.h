#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"
#include "framework/events/EventBus.h"

namespace starwake {

class GunShipCtrl;

/// A listener on a unit's node that watches that unit. While the unit is dead its messages wait.
class IShipTrigger : public Component, public IEvtHandle {
public:
    Handle<GunShipCtrl> mCtrl;

    void SetShip(Handle<GunShipCtrl> unit) { mCtrl = unit; }

    void start() override;
};

/// A trigger that is told of its unit's hits and death.
class TriggerOnHit : public IShipTrigger {
public:
    void OnEvt(RvmMsg& msg) override;

protected:
    virtual void OnDead() = 0;
    virtual void OnHit(int damage, Handle<GunShipCtrl> source, Handle<GunShipCtrl> hitUnit, int buffId) = 0;
};

/// Sheds one pick-up for each share of damage that its unit takes.
class Trigger_HitDrogRes : public TriggerOnHit {
public:
    int damagePool = 0;  // taken, and not yet shed
    int damagePreDrop = 50;
    DropType dropType = DropType::Exp;
    ItemID dropItemID = ItemID::Gold;
    float ranDistance = 400;  // how far the pick-ups scatter

    static void describe(Schema<Trigger_HitDrogRes>& s);

    /// Sheds all the whole shares in the pool.
    void Try2Drog();

    void fixedUpdate() override;

private:
    void OnDead() override { Try2Drog(); }
    void OnHit(int damage, Handle<GunShipCtrl>, Handle<GunShipCtrl>, int) override { damagePool += damage; }
    void DropRes(int count) const;
};

}  // namespace starwake
