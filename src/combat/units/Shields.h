#pragma once

#include <map>

#include "combat/units/GunShipCtrl.h"

namespace starwake {

class AniEvent;
class ClipPlayer;

/// The hit points of a shield panel, which fades as it loses them.
class ShieldKillable : public Killable {
public:
    /// Reports no shot id.
    bool OnHit(int damage, int buffId, Handle<GunShipCtrl> srcObj, Handle<GunShipCtrl> hitObj,
               int fingerId) override;
    void OnDead(int fingerId, bool ani = true) override;
    /// The panel's present colour.
    Color GetColor() const;

protected:
    void OnReset() override { setAlpha(1); }

private:
    void setAlpha(float alpha);
};

/// One panel of a shield wall: a unit without weapons or mover.
class ShieldCtrl : public GunShipCtrl {
public:
    void Init(bool isRoot = true) override;
    void ResetAni() override {}
};

/// A section of a shield wall. It unfolds with `startAni`, whose event hands over to `liveAni`.
class ShieldArea : public Component {
public:
    std::vector<Handle<ShieldCtrl>> shields;
    Handle<ClipPlayer> startAni;
    Handle<ClipPlayer> liveAni;
    Handle<AniEvent> startAniEvent;

    static void describe(Schema<ShieldArea>& s);

    /// Registers the panels, which start dead.
    void Init(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry);
    /// Unfolds, with every panel restored at once.
    void ForceRefreshShieldArea();
    void ForceRestShields();
    /// Revives the dead panels: at once while some are alive, else after unfolding.
    void TryRefreshShieldArea();
    void RestShields();

private:
    void unfold(std::function<void()> onUnfolded);
};

/// One ship's shield wall.
class ShieldGroup : public Component {
public:
    std::vector<Handle<ShieldArea>> shieldAreas;

    void Init(Handle<ContainerZD> bullets, Handle<UnitRegiterMgr> registry);
    void ForceRestShields();
    void RestShields();
};

/// Keeps the shield wall of each ship that has raised one in this war.
class ShieldGroupMgr : public Component, public Initable {
public:
    static inline Handle<ShieldGroupMgr> instance;

    Handle<Node> parentG1;  // of the walls of every side but the player's
    Handle<Node> parentG2;

    static void describe(Schema<ShieldGroupMgr>& s);
    static Handle<ShieldGroupMgr> GetInstance() { return instance; }

    void Init() override { instance = this; }
    /// Puts the ship's wall, made from `wall` the first time, `dir` units ahead of it with all panels
    /// restored.
    void RestShield(Force force, Handle<GunShipCtrl> ship, float dir, Handle<Node> wall);
    Handle<ShieldGroup> CreatShield(Force force, Handle<GunShipCtrl> ship, Handle<Node> wall);
    void Clear();

private:
    std::map<std::pair<Force, int>, Handle<ShieldGroup>> sgs;  // by side and ship id
};

}  // namespace starwake
