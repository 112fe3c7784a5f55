#pragma once

#include "framework/Enums.h"
#include "framework/Initable.h"
#include "framework/events/EventBus.h"

namespace starwake {

struct DropInfo;
class FloatingNumbers;
class GunShipCtrl;
class SoundSrcArray;

/// What the damage numbers of all three kinds of play share. Each style is one `FloatingNumbers`; where the
/// template has none, nothing shows.
class DamageNumbers : public Component, public IEvtHandle, public Initable {
public:
    using Style = Handle<FloatingNumbers>;

    bool isPlayerShow = true;
    bool isEmenyShow = true;
    Style damageDN;
    Style damageDN_M;
    Style damageDN_Boss;
    Style crystalDropDN;
    Style damagePlayerDN;
    Style expDN;
    Style goldDN;
    Style fullHpDN;
    std::vector<ShipType> damageHud_ship_type;  // hits on other ships show nothing

    static void describe(Schema<DamageNumbers>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;

    /// Called only for the ships whose hits are shown.
    virtual void OnHit(const GunShipCtrl& ship, int damage, int buffId) = 0;
    virtual void OnDropObjCatchUI(const Node& leader, const DropInfo& drop);

protected:
    Style enemyStyle(ShipType type) const;

private:
    bool showsHitsOn(const GunShipCtrl& ship) const;
};

/// The numbers of a mission, with styles for critical hits, misses and speed-ups.
class HUD_DN : public DamageNumbers {
public:
    Style damageDN_Miss;
    Style damageDN_Buff;
    Style damageDN_BJ;

    static void describe(Schema<HUD_DN>& s);

    void OnEvt(RvmMsg& msg) override;
    void OnHit(const GunShipCtrl& ship, int damage, int buffId) override;
};

/// The numbers of survival, which keep small hits and gold quiet and announce the skill point of a level.
class HUD_DN_Survive : public HUD_DN {
public:
    Style lvUpDN;
    Handle<SoundSrcArray> mSoundSrcArray;

    static void describe(Schema<HUD_DN_Survive>& s);

    void OnEvt(RvmMsg& msg) override;
    void OnHit(const GunShipCtrl& ship, int damage, int buffId) override;
    void OnDropObjCatchUI(const Node& leader, const DropInfo& drop) override;
};

/// The numbers of a battle, which knows no buffs.
class HUD_DN_Battle : public DamageNumbers {
public:
    void OnHit(const GunShipCtrl& ship, int damage, int buffId) override;
};

}  // namespace starwake
