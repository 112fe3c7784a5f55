#pragma once

#include "framework/events/EventBus.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {

/// Switches a power's objects on for `bulletAtk` seconds whenever the power is asked for, whether or not the
/// trigger then accepts the request. Until its numbers have been announced, a request shows nothing.
class PowerVisual : public Component, public IEvtHandle {
public:
    std::optional<SkillProperty> skillProperty;

    void OnEvt(RvmMsg& msg) override;
    void start() override;
    /// A ship that died with its power on comes back without it.
    void onEnable() override { show(false); }

protected:
    explicit PowerVisual(std::string skillId) : skillId_(std::move(skillId)) {}
    virtual void show(bool on) = 0;

    std::string skillId_;

private:
    Routine StartLC(float ttl);
};

/// The Death Lotus.
class Action_Swlh : public PowerVisual {
public:
    Handle<Node> weaponObj;

    Action_Swlh() : PowerVisual(SkillIDTemplate::Swlh) {}
    static void describe(Schema<Action_Swlh>& s);

private:
    void show(bool on) override { weaponObj->setActive(on); }
};

/// The Invincible Field.
class Action_Wdlc : public PowerVisual {
public:
    Handle<Node> hundun_tb;        // the usual look
    Handle<Node> hundun_quanshen;  // the field

    Action_Wdlc() : PowerVisual(SkillIDTemplate::Wdlc) {}
    static void describe(Schema<Action_Wdlc>& s);

private:
    void show(bool on) override;
};

/// A glow on the flagship for a power that has no object of its own. The template names the skill.
class PowerGlow : public PowerVisual {
public:
    Handle<Node> flames;

    PowerGlow() : PowerVisual("") {}
    static void describe(Schema<PowerGlow>& s);

private:
    void show(bool on) override { flames->setActive(on); }
};

/// Hurts the enemy's ships within `radius` of its node at short intervals. It is what makes a power's objects
/// and the black hole's disc dangerous.
class HurtZone : public Component {
public:
    Force victims = Force::ForceComputer;
    float radius = 0;
    int damage = 0;
    float interval = 0.2f;  // seconds

    static void describe(Schema<HurtZone>& s);

    void onEnable() override { run(grind()); }
    void onDisable() override { stopAllRoutines(); }

private:
    Routine grind();
};

}  // namespace starwake
