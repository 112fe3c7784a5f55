/*
 * Gives the kinds of buff their effects through the hooks that `BuffList` calls. Some act once
 * when added, `Buff_SH` acts about once a second, and the damage factors and the dodge answer
 * hits, where true ends the search through the other buffs.
 */
#include "combat/buffs/Buffs.h"

#include "combat/movement/ShipMover_Slave.h"
#include "combat/units/GunShipCtrl.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/weapons/WeaponControl.h"

namespace starwake {

bool DamageFactorBuff::OnHited(int& damage, int& buffId, const ZdCtrl& bullet) {
    // Starts from the bullet's own damage: 15 with a `k` of 1.5 gives 22.
    damage = truncateToInt(k * static_cast<float>(bullet.damage));
    buffId = id;
    return true;
}

void Buff_HK::OnAddBuff(GunShipCtrl& unit) {
    for (const Handle<WeaponControl>& mount : unit.weaponControls) {
        // Mounts skipped here stay out of `silenced_`, so removal leaves them as they are.
        if (!mount || !mount->node().activeInTree()) continue;
        mount->setEnabled(false);
        silenced_.push_back(mount);
    }
}

// Also when the ship is dead by now: it would never fire again after its revival.
void Buff_HK::OnRemoveBuff() {
    for (const Handle<WeaponControl>& mount : silenced_) {
        if (mount) mount->setEnabled(true);
    }
}

void Buff_SB::OnAddBuff(GunShipCtrl& unit) {
    unit.Killable_->life = truncateToInt(initHpPercent * static_cast<float>(unit.Killable_->initLife));
}

bool Buff_SB::OnHited(int& damage, int& buffId, const ZdCtrl& bullet) {
    if (bullet.damage > maxDamage || Random::range(0, 100) >= missRanValue) return false;
    damage = 0;
    buffId = id;
    return true;
}

void Buff_JS::OnAddBuff(GunShipCtrl& unit) {
    if (const auto chaser = unit.slaveCtrl.as<ShipMover_Slave_TargetLock_SF>())
        chaser->SetMaxSpeedTemp(newSpeed, ttl);
}

void Buff_SH::OnUpdatePerSecond(float) {
    ship->tryKill(d, id);
}

}  // namespace starwake
