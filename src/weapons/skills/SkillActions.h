#pragma once

#include "weapons/skills/ISkillAct.h"
#include "weapons/weapons/Strategy.h"

// The actions of all skills. G1 is the computer's side, G2 the player's.
namespace starwake {

/// A skill that uses the general action with that strategy key.
template <const std::string& key>
class WeaponSkill : public ISkillAct {
public:
    using ISkillAct::ISkillAct;
    std::string GetStrategyID() const override { return key; }
};

using Skill_G2_JiGuangJuJi = WeaponSkill<StrategyID::Strategy12>;
using Skill_G1_JiGuangJuJi = Skill_G2_JiGuangJuJi;
using Skill_G2_Daodan = WeaponSkill<StrategyID::Strategy21>;
using Skill_G1_Daodan = Skill_G2_Daodan;
using Skill_G2_Chuanciyu = WeaponSkill<StrategyID::Strategy22>;
using Skill_G1_Chuanciyu = Skill_G2_Chuanciyu;
using Skill_G2_HeDan = WeaponSkill<StrategyID::Strategy24>;
using Skill_G1_HeDan = Skill_G2_HeDan;
using Skill_YunShi = WeaponSkill<StrategyID::Strategy31>;
using Skill_HeiDong = WeaponSkill<StrategyID::Strategy32>;
using Skill_ShuiDi = WeaponSkill<StrategyID::Strategy33>;

/// The field skills, which `SkillAreaMgr` carries out. No ship has their empty key, so they never go off.
class Skill_G2_LySkill : public ISkillAct {
public:
    using ISkillAct::ISkillAct;
    std::string GetStrategyID() const override { return {}; }
};

/// Goes off and does nothing.
class Skill_No : public ISkillAct {
public:
    using ISkillAct::ISkillAct;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override { return true; }
};
using Skill_QGGR = Skill_No;

/// The player's broadside: a random choice of ships, every big ship and the flagship fire at once.
class Skill_G2_QiShe : public WeaponSkill<StrategyID::Strategy10> {
public:
    using WeaponSkill::WeaponSkill;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override;

protected:
    /// A middle ship fires only while it is in a leader's formation.
    static bool isInAction(const GunShipCtrl& ship);

private:
    void ShoutIt(Handle<Node> target, Force force, int fingerId, Handle<GunShipCtrl> ship);
};

/// The computer's broadside: a random choice of ships fires at once.
class Skill_G1_QiShe : public Skill_G2_QiShe {
public:
    using Skill_G2_QiShe::Skill_G2_QiShe;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override;
};

/// Has random carriers of the player launch drones.
class Skill_G2_WuRenJi : public ISkillAct {
public:
    using ISkillAct::ISkillAct;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override;

protected:
    /// `carriers` may hold dead ships; a pick of one is lost.
    bool ShoutFigtherAuto(const Ships& carriers, Handle<Node> target, Force force, ShotQueue& queue,
                          int fingerId);
};

/// Has random carriers of the computer launch drones at the leader named in the request.
class Skill_G1_WuRenJi : public Skill_G2_WuRenJi {
public:
    using Skill_G2_WuRenJi::Skill_G2_WuRenJi;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override;
};

/// Fires up to ten main guns. The target may be any node, such as the player's aim point.
class Skill_G2_QijianZhuPao : public ISkillAct {
public:
    static constexpr int maxShots = 10;

    using ISkillAct::ISkillAct;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override {
        return ShoutShipMainLeser(target, force, queue, fingerId);
    }

protected:
    virtual void ShoutIt(Handle<Node> target, Force force, ShotQueue& queue, int fingerId,
                         Handle<GunShipCtrl> shooter);

private:
    bool ShoutShipMainLeser(Handle<Node> target, Force force, ShotQueue& queue, int fingerId);
};

/// The computer's main guns aim at the leader named in the request.
class Skill_G1_QijianZhuPao : public Skill_G2_QijianZhuPao {
public:
    using Skill_G2_QijianZhuPao::Skill_G2_QijianZhuPao;

protected:
    void ShoutIt(Handle<Node> target, Force force, ShotQueue& queue, int fingerId,
                 Handle<GunShipCtrl> shooter) override;
};

/// Has every ship that carries a shield raise it.
class Skill_HuDun : public ISkillAct {
public:
    using ISkillAct::ISkillAct;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override;
};

/// Widens the pick-up range by `bulletAtk`.
class Skill_GL : public ISkillAct {
public:
    using ISkillAct::ISkillAct;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) override;
};

/// A fleet's survival power, which empties the power gauge.
class PowerSkill : public ISkillAct {
public:
    using ISkillAct::ISkillAct;
    bool Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) final;

protected:
    /// By default it only logs its numbers.
    virtual void unleash();
};

/// These two show through `Action_Wdlc` and `Action_Swlh` on the flagship.
using Skill_Wdlc = PowerSkill;
using Skill_Swlh = PowerSkill;

/// The ring blast: it kills the enemy's tiny ships, grinds down its small ones and draws the pick-ups in.
class Skill_Timestop : public PowerSkill {
public:
    /// Draws every pick-up to the flagship for five seconds.
    static Routine ExpAutoGetIE();

    using PowerSkill::PowerSkill;

protected:
    void unleash() override { DamageEmenyByCycle(); }

private:
    void DamageEmenyByCycle();
    static Routine DamageEmenyByCycleIE(Vec3 center, Handle<UnitRegiterMgr> registry, Handle<Node> parent);
    void KillAllEmenySS() const;
};

/// Adds a copy of the flagship to the leader's option pods.
class Skill_FenShen : public PowerSkill {
public:
    Handle<Node> shipSrc;

    using PowerSkill::PowerSkill;

protected:
    void unleash() override;
};

/// Shortens the main gun's cooldown by `skillshootShipCount` percent for `bulletAtk` seconds.
class Skill_Kysj : public PowerSkill {
public:
    using PowerSkill::PowerSkill;

protected:
    void unleash() override;
};

/// Brings the lost escorts back.
class Skill_Nizhuan : public PowerSkill {
public:
    using PowerSkill::PowerSkill;

protected:
    void unleash() override;
};

}  // namespace starwake
