#pragma once

#include "combat/registry/UnitColl.h"
#include "engine/Core.h"
#include "framework/Initable.h"
#include "framework/events/EventBus.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {

class GunShipCtrl;
class LineRenderer;
class SphereCollider;

/// A circular field that knows which units are inside it.
class SkillArea : public Component, public IEvtHandle {
public:
    UnitColl<GunShipCtrl> ships;
    Handle<Node> model;
    Handle<SphereCollider> mSphereCollider;
    Handle<LineRenderer> mLineRenderer;
    Color lineColor;
    float lineW = 30;
    float et = 0;  // battle-clock time at which it ends
    std::function<void(GunShipCtrl&)> mEvtOnShipEnter;
    std::function<void(const UnitColl<GunShipCtrl>&)> mEvtOnFixedUpdate;
    std::function<void(GunShipCtrl&)> mEvtOnShipExit;
    Vec3 targetScale{1};

    static void describe(Schema<SkillArea>& s);

    void SetR(float radius);
    void DrawCycle(float radius, LineRenderer& line) const;

    void OnEvt(RvmMsg& msg) override;

    void start() override;
    void fixedUpdate() override;
    void onOverlapBegin(Collider& other) override;
    void onOverlapEnd(Collider& other) override;

private:
    void release(Handle<GunShipCtrl> unit);
};

/// Runs the player's four area skills. A death on screen may open a field, one at a time, that silences,
/// slows and burns the enemies inside it and charges the flagship's power.
class SkillAreaMgr : public Component, public Initable, public IEvtHandle {
public:
    Handle<SkillArea> src;
    float areaTtl = 10;  // seconds, of a field and of its buffs
    float areaR = 1000;
    float percent = 4;  // the chance that a death opens a field, for each skill owned
    OrderedMap<std::string, SkillProperty> skillP;  // the owned area skills by base id
    Handle<SkillArea> currArea;

    static void describe(Schema<SkillAreaMgr>& s);
    static bool IsLySkill(std::string_view baseId);

    void Init() override;
    void OnDead(const GunShipCtrl& unit);
    void OnFixedUpdate(const UnitColl<GunShipCtrl>& inside) const;
    static void OnShipExit(GunShipCtrl& unit);

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return node().activeInTree(); }

    void update() override;
    void onDestroy() override;

private:
    /// Nothing when the skill is not owned, or its row gives no strength.
    std::optional<float> strengthOf(const std::string& baseId) const;
    float GetAreaTypeCount() const;
    Handle<SkillArea> Try2RanAreaType() const;
    void hinder(GunShipCtrl& enemy) const;
};

}  // namespace starwake
