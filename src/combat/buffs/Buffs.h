#pragma once

#include "combat/buffs/BuffList.h"

namespace starwake {

class WeaponControl;

/// Multiplies the damage of the bullets that hit the unit.
class DamageFactorBuff : public IBuff {
public:
    float k;

    bool OnHited(int& damage, int& buffId, const ZdCtrl& bullet) override;

protected:
    DamageFactorBuff(int buffId, float factor) : IBuff(buffId), k(factor) {}
};

/// A critical hit.
class Buff_BJ : public DamageFactorBuff {
public:
    explicit Buff_BJ(float factor) : DamageFactorBuff(BuffId::BJ, factor) {}
};

/// A weakness.
class Buff_XR : public DamageFactorBuff {
public:
    explicit Buff_XR(float factor) : DamageFactorBuff(BuffId::XR, factor) {}
};

/// Switches the unit's weapons off.
class Buff_HK : public IBuff {
public:
    Buff_HK() : IBuff(BuffId::HK) {}

    void OnAddBuff(GunShipCtrl& unit) override;
    void OnRemoveBuff() override;

private:
    std::vector<Handle<WeaponControl>> silenced_;
};

/// Sets the unit's life to a share of its full life, then dodges most hits of up to `maxDamage`.
class Buff_SB : public IBuff {
public:
    float initHpPercent;  // 1 is the full life
    int maxDamage;
    int missRanValue;  // the chance to dodge, in percent

    Buff_SB(float lifeShare, int greatestDamage, int dodgePercent = 99)
        : IBuff(BuffId::SB),
          initHpPercent(lifeShare),
          maxDamage(greatestDamage),
          missRanValue(dodgePercent) {}

    void OnAddBuff(GunShipCtrl& unit) override;
    bool OnHited(int& damage, int& buffId, const ZdCtrl& bullet) override;
};

/// Changes the top speed of a chasing escort.
class Buff_JS : public IBuff {
public:
    float newSpeed;
    bool IsAddSpeed;  // shown over the unit as a gain

    explicit Buff_JS(float topSpeed, bool isGain = true)
        : IBuff(BuffId::JS), newSpeed(topSpeed), IsAddSpeed(isGain) {}

    void OnAddBuff(GunShipCtrl& unit) override;
};

/// Hurts the unit once a second.
class Buff_SH : public IBuff {
public:
    int d;

    explicit Buff_SH(int damagePerSecond) : IBuff(BuffId::SH), d(damagePerSecond) {}

    void OnUpdatePerSecond(float now) override;
};

}  // namespace starwake
