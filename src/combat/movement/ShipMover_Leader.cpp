/*
 * Moves a lead ship and keeps the list of its escorts. Each escort gets two marker nodes as
 * children of the leader, one for its place and one for its heading, so the formation travels and
 * turns with the leader. In each frame the leader closes in on `Locked` if that is set, and
 * otherwise follows `targetBox`, which itself glides towards `targetPoint`. `Init` must run first,
 * since it registers the first escorts and prepares the box. The aiming line is separate, and is
 * kept up by a routine.
 */
#include "combat/movement/ShipMover_Leader.h"

#include "combat/units/GunShipCtrl.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

namespace {

constexpr float facingDistance = 200;
constexpr float waypointSeconds = 10;
constexpr float aimingLineLength = 3000;
constexpr float aimingLineWidth = 300;

Handle<Node> createMarker(std::string name, Handle<Node> parent, Vec3 position) {
    const Handle<Node> marker = Node::create(std::move(name), parent);
    marker->setPosition(position);
    return marker;
}

}  // namespace

void ShipMover_Leader::describe(Schema<ShipMover_Leader>& s) {
    s.field("targetBox", &ShipMover_Leader::targetBox);
    s.field("LoockAtSpeed", &ShipMover_Leader::LoockAtSpeed);
    s.field("MoveSpeed", &ShipMover_Leader::MoveSpeed);
    s.field("hitRang", &ShipMover_Leader::hitRang);
    s.field("ZhuPaoLine", &ShipMover_Leader::ZhuPaoLine);
}
REGISTER_COMPONENT(ShipMover_Leader);

void ShipMover_Leader::Init(const std::vector<Handle<GunShipCtrl>>& ships) {
    listenOn(EventBus::DefaultTopic, this);
    LeaderFObj = createMarker("LeaderFObj", node(), node().position() + axis::forward * facingDistance);
    for (const Handle<GunShipCtrl>& ship : ships) RegSlave(ship);

    targetPoint = node().position() + axis::forward;
    if (!targetBox) targetBox = Node::create("TargetBox");
    // A marker that came with the leader's template must not move with the leader that follows it. The tag
    // lets the stage find and destroy it.
    if (targetBox->isInside(node())) targetBox->setParent({});
    targetBox->setTag("TargetBox");
    targetBox->setPosition(targetPoint);
    cycleLine = node().get<LineRenderer>();
}

// Escorts

bool ShipMover_Leader::Try2RegSlave(Handle<GunShipCtrl> ship) {
    // Refuses an empty handle and an escort that this leader already has. One that follows another
    // leader is accepted, and `RegSlave` takes it over.
    if (!ship || slaves.Contains(ship->slaveCtrl)) return false;
    RegSlave(ship);
    return true;
}

void ShipMover_Leader::RegSlave(Handle<GunShipCtrl> ship) {
    ShipMover_Slave& escort = *ship->slaveCtrl;
    // An escort has one leader at a time. The old one must let go before the links are
    // overwritten, because `UnRegSlave` clears them. This also covers registering twice with the
    // same leader: the escort is removed and added again, with new markers.
    if (escort.leader) escort.leader->UnRegSlave(ship);
    ship->leaderCtrl = escort.leader = this;
    slaves.Add(escort);
    CreatNewPos(escort);

    // Sent last, so that listeners find the links, the list entry and the markers in place.
    broadcast({.name = Evts::MsgStr_SlaveReg, .dataObj = ship, .dataObj_0 = this});
}

void ShipMover_Leader::UnRegSlave(Handle<GunShipCtrl> ship) {
    const Handle<ShipMover_Slave> escort = ship->slaveCtrl;
    // Without this test, a leader that no longer has the escort would clear links that belong to
    // its new leader.
    if (!slaves.Contains(escort)) return;
    slaves.Remove(escort);
    escort->ClearInitTargetTo();
    ship->leaderCtrl = escort->leader = nullptr;
}

// The escort's place in the formation is wherever it stands at this moment. The second marker lies
// 200 ahead of that place along the leader's heading, not the escort's own, so that both point the
// same way.
void ShipMover_Leader::CreatNewPos(ShipMover_Slave& escort) {
    const Vec3 place = escort.node().position();
    const Handle<Node> slotMarker = createMarker("ShipPos", node(), place);
    escort.SetInitTargetTo(slotMarker,
                           createMarker("ShipPosForward", node(), place + node().forward() * facingDistance));
}

void ShipMover_Leader::fixedUpdate() {
    for (const Handle<ShipMover_Slave>& escort : slaves) {
        // Entries whose handle has become empty stay in the list, so each walk over it has to skip
        // them. An escort that reports its markers missing gets new ones at its present position,
        // not at its former place.
        if (!escort || !escort->IsNullPosCtrl()) continue;
        escort->ClearInitTargetTo();
        CreatNewPos(*escort);
    }
}

std::vector<Handle<GunShipCtrl>> ShipMover_Leader::escorts() const {
    std::vector<Handle<GunShipCtrl>> units;
    for (const Handle<ShipMover_Slave>& escort : slaves) {
        if (escort) units.push_back(escort->node().get<GunShipCtrl>());
    }
    return units;
}

int ShipMover_Leader::GetLiveShipCount(ShipType type) const {
    return static_cast<int>(std::ranges::count_if(escorts(), [type](const Handle<GunShipCtrl>& unit) {
        return unit->shipType == type && !unit->IsDead();
    }));
}

// Moving

void ShipMover_Leader::update() {
    // A lock takes precedence, and the box stands still meanwhile. `MoveSpeed` means two things
    // here: a share of the remaining way per second in the chase, but units per second in
    // `MoveTo`. At 2, a frame of 0.02 seconds closes 4% of the gap to a locked unit, but moves the
    // leader only 0.04 units towards the box.
    if (Locked) {
        const Vec3 goal = Locked->node().position();
        node().lookAt(goal);
        node().setPosition(lerpClamped(node().position(), goal, MoveSpeed * Time::delta()));
    } else if (targetBox) {
        // The leader looks at the gliding box and not at `targetPoint`, so a new target turns it
        // gradually.
        targetBox->setPosition(
            lerpClamped(targetBox->position(), targetPoint, LoockAtSpeed * Time::smoothDelta()));
        if (cycleLine) cycleLine->points = {node().position(), targetPoint};
        MoveTo(targetBox->position(), MoveSpeed);
    }
}

void ShipMover_Leader::MoveTo(Vec3 goal, float speed) {
    const float step = Time::delta() * speed;
    const Vec3 way = goal - node().position();
    // Stopping within one step of the goal keeps the ship from overshooting and swinging back and
    // forth. It also means that a zero way is never normalized below.
    Running = length(way) > step;
    if (!Running) return;
    node().lookAt(goal);
    node().translate(normalized(way) * step, Space::World);
}

void ShipMover_Leader::SetTargetPoint(Vec3 point, float standOff) {
    const Vec3 position = node().position();
    // The leader's own height is kept, so it travels in its plane however high or low the point
    // lies.
    targetPoint = {point.x, position.y, point.z};
    if (standOff == 0) return;
    const Vec3 way = targetPoint - position;
    // Stops short of the point by `standOff`: 1000 away with a stand-off of 300, the target is 700
    // ahead. When the point is already nearer than that, the target is one unit ahead, so the
    // leader turns towards it but hardly moves.
    targetPoint = position + normalized(way) * (standOff < length(way) ? length(way) - standOff : 1);
}

Vec3 ShipMover_Leader::SetPos(Vec3 position) {
    const Vec3 offset = position - node().position();
    node().setPosition(position);
    // The place markers come along as children of the leader. The escorts are shifted by the same
    // offset, so they keep their places instead of having to fly after it.
    for (const Handle<ShipMover_Slave>& escort : slaves) {
        if (escort) escort->node().translate(offset, Space::World);
    }
    return position;
}

void ShipMover_Leader::CloseCollision() {
    for (const Handle<Collider>& collider : node().getAll<Collider>()) collider->setEnabled(false);
}

// Pointers and lines

void ShipMover_Leader::InitWayPoint(std::string_view resPath) {
    // The marker is later hidden and not destroyed, so it exists from the first call on, and
    // further calls return here.
    if (mWaypoint) return;
    mWaypoint = spawn(resPath, node());
    mWaypoint->setLocalPosition(Vec3(0));
    callAfter(waypointSeconds, [this] { HideWaypoint(); });
}

void ShipMover_Leader::HideWaypoint() {
    if (mWaypoint) mWaypoint->setActive(false);
}

void ShipMover_Leader::DrawLine(Vec3 through) {
    if (!node().active() || !ZhuPaoLine) return;
    const Vec3 position = node().position();
    // `through` gives only the direction: the line is 3000 long, however near or far that point
    // is.
    zDrawLine = {position, position + normalized(through - position) * aimingLineLength};
    ZhuPaoLine->points.assign(zDrawLine.begin(), zDrawLine.end());
    ZhuPaoLine->setWidth(aimingLineWidth);
}

void ShipMover_Leader::DrawZhuPaoLine(Handle<Node> target, float ttl, bool isShow) {
    if (!ZhuPaoLine) return;
    ZhuPaoLine->setEnabled(isShow);
    run(holdLineOn(target, ttl));
}

Routine ShipMover_Leader::holdLineOn(Handle<Node> target, float ttl) {
    const float end = WarTimer::now() + ttl;
    while (WarTimer::now() < end) {
        // Redrawn in each frame because ship and target can both move. If the target disappears,
        // the line stays where it was last drawn until `ttl` seconds have passed on the battle
        // clock.
        if (target) DrawLine(target->position());
        co_await nextFrame();
    }
    ZhuPaoLine->setEnabled(false);
}

}  // namespace starwake
