/*
 * Turns the parts of a turret towards a target over time. `RotateStrategy1` sorts the parts by
 * axis, starts the horizontal ones, waits, then starts the vertical ones. Each `WeaponRotate`
 * works out its angle once in `SetTarget` and spreads it over the following updates.
 */
#include "weapons/weapons/Turret.h"

namespace starwake {

namespace {

/// A cross product shorter than this does not tell left from right.
constexpr float shortestCross = 1e-5f;

void aim(const std::vector<Handle<WeaponRotate>>& parts, Handle<Node> target) {
    // Tested for each list, because `turn` waits between the two.
    if (!target) return;
    for (const Handle<WeaponRotate>& part : parts) part->SetTarget(*target);
}

}  // namespace

void WeaponRotate::describe(Schema<WeaponRotate>& s) {
    s.field("axis", &WeaponRotate::axis);
    s.field("time", &WeaponRotate::time);
}
REGISTER_COMPONENT(WeaponRotate);

void WeaponRotate::SetTarget(const Node& target) {
    isTurn = true;
    rotate_axis = axis == Axis::Horizontal ? node().up() : node().right();
    // Only the part of the way that lies across the axis counts, as turning about the axis cannot
    // change the rest.
    const Vec3 way = Cast(target.position() - node().position(), rotate_axis);
    const Vec3 side = cross(node().forward(), way);
    targetAngle = angleBetween(node().forward(), way);
    // `angleBetween` has no sign, so the cross product supplies it: pointing against the axis
    // means a negative turn. Straight ahead or behind, the angle stays as it is.
    if (length(side) > shortestCross && dot(rotate_axis, side) < 0) targetAngle = -targetAngle;
}

void WeaponRotate::update() {
    if (!isTurn) return;
    currTime += Time::delta();
    // Each frame turns its share: 90 over 2 seconds gives 22.5 in a frame of 0.5. A `time` of 0
    // turns the whole angle in one frame.
    node().rotateAround(node().position(), rotate_axis,
                        time > 0 ? targetAngle * Time::delta() / time : targetAngle);
    if (currTime >= time) {
        currTime = 0;
        isTurn = false;
    }
}

void RotateStrategy1::describe(Schema<RotateStrategy1>& s) {
    s.field("weaponModel", &RotateStrategy1::weaponModel);
}
REGISTER_COMPONENT(RotateStrategy1);

void RotateStrategy1::onCreate() {
    if (!weaponModel) return;
    for (const Handle<WeaponRotate>& part : weaponModel->getAllInChildren<WeaponRotate>()) {
        (part->axis == TurnAxis::Horizontal ? h_List : v_List).push_back(part);
    }
    if (!h_List.empty()) h_time = h_List.front()->time;
    if (!v_List.empty()) v_time = v_List.front()->time;
}

void RotateStrategy1::ModelRotate(Handle<Node> target, std::function<void()> endAction) {
    run(turn(target, std::move(endAction)));
}

// Without a target there are no waits and only `endAction` runs.
Routine RotateStrategy1::turn(Handle<Node> target, std::function<void()> endAction) {
    if (target) {
        aim(h_List, target);
        co_await waitSeconds(h_time);
        aim(v_List, target);
        co_await waitSeconds(v_time);
    }
    if (endAction) endAction();
}

}  // namespace starwake
