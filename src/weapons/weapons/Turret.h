#pragma once

#include "engine/Core.h"

namespace starwake {

/// Something that turns a weapon's model towards a target.
class IRotate {
public:
    virtual ~IRotate() = default;
    /// Returns at once; `endAction`, if there is one, runs when the turn is done.
    virtual void ModelRotate(Handle<Node> target, std::function<void()> endAction) = 0;
};

/// `Horizontal` turns about the part's up axis, `Vertical` about its right axis.
NAMED_ENUM(TurnAxis, Horizontal = 0, Vertical = 1);

/// One turning part of a turret. It spreads a turn over `time` seconds.
class WeaponRotate : public Component {
public:
    using Axis = TurnAxis;

    Axis axis = Axis::Horizontal;
    float time = 1;
    bool isTurn = false;
    float currTime = 0;
    float targetAngle = 0;
    Vec3 rotate_axis{0, 1, 0};  // in the world

    static void describe(Schema<WeaponRotate>& s);

    /// The projection of a vector on the plane with that unit normal.
    static Vec3 Cast(Vec3 vector, Vec3 PlaneNorm) { return vector - PlaneNorm * dot(vector, PlaneNorm); }
    /// Starts a turn. One that is running keeps its clock, so the new angle gets only the time that is left.
    void SetTarget(const Node& target);

    void onCreate() override { isTurn = true; }
    void update() override;
};

/// Turns a turret's horizontal parts, then its vertical ones.
class RotateStrategy1 : public Component, public IRotate {
public:
    Handle<Node> weaponModel;
    std::vector<Handle<WeaponRotate>> h_List;
    std::vector<Handle<WeaponRotate>> v_List;
    float h_time = 0;  // seconds; each is the time of its list's first part
    float v_time = 0.02f;

    static void describe(Schema<RotateStrategy1>& s);

    void ModelRotate(Handle<Node> target, std::function<void()> endAction) override;
    void onCreate() override;

private:
    Routine turn(Handle<Node> target, std::function<void()> endAction);
};

}  // namespace starwake
