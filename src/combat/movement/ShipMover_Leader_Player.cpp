/*
 * Turns the bus's stick and target messages into state that the frame calls act on. A drag sets
 * the marker's heading and a flag; `update` then moves the leader after the marker, turns it to
 * its look target and, if it has moved, records the pose. The clone ships are placed from those
 * recorded poses, so they retrace the leader's path with a delay. Aiming runs beside this: the
 * stick's offset is kept, and `lateUpdate` redraws the line from it until the aim is released or
 * cancelled.
 */
#include "combat/movement/ShipMover_Leader_Player.h"

#include "combat/movement/SpecialMovers.h"
#include "combat/units/GunShipCtrl.h"
#include "data/player/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "framework/events/EventBus.h"

namespace starwake {

namespace {

// Compared with squared lengths, so it stands for a distance of 0.00001.
constexpr float negligibleSquared = 1e-10f;
constexpr float turnToTargetRate = 15;  // share of the turn per second
// Counted in recorded moves, not in frames or seconds. With 600 entries, 14 pods get poses of
// their own (14 * 40 = 560); a delay of 600 wraps round to the newest pose.
constexpr int movesBetweenPods = 40;

bool prefersAutomaticFire() {
    return PlayerData::curr->ctrlMode == 0;
}

Vec3 flattened(Vec3 direction) {
    return {direction.x, 0, direction.z};
}

void announceAutoFire(bool allowed) {
    broadcast({.name = Evts::MsgStr_AutoFire, .dataObj = allowed, .dataObj_0 = allowed});
}

}  // namespace

// `currentIndex` is the slot to write next, so once the buffer is full it holds the oldest pose,
// which the next call overwrites.
void PositionHistory::UpdatePosition(Vec3 position, Quat rotation) {
    positions[currentIndex] = position;
    quaternions[currentIndex] = rotation;
    currentIndex = (currentIndex + 1) % static_cast<int>(positions.size());
}

int PositionHistory::indexOf(int delayFrame) const {
    const int size = static_cast<int>(positions.size());
    // The extra 1 steps back from the next free slot to the newest entry. The remainder keeps the
    // sign of a negative number: with 600 entries, `currentIndex` 10 and a delay of 40 it is -31,
    // which becomes 569.
    const int index = (currentIndex - delayFrame - 1) % size;
    return index < 0 ? index + size : index;
}

Mat4 CoordinateMath::CreateNewCoordinateSystem(const Node& target, const Node& camera) {
    constexpr float levelShareSquared = 1e-6f;  // below this, the camera looks straight down
    // When the camera looks straight down, its forward has no level part to normalise; its up
    // vector then lies level and gives the direction instead.
    const bool looksDown = lengthSquared(flattened(camera.forward())) < levelShareSquared;
    const Vec3 ahead = normalized(flattened(looksDown ? camera.up() : camera.forward()));
    return {Vec4(camera.right(), 0), Vec4(looksDown ? axis::forward : axis::up, 0), Vec4(ahead, 0),
            Vec4(target.position(), 1)};
}

Vec3 CoordinateMath::ConvertPointToOldCoordinateSystem(Vec3 point, const Mat4& frame) {
    // The w of 1 adds the frame's origin, so the result is a place in the world, not a direction.
    return Vec3(frame * Vec4(point, 1));
}

void ShipMover_Leader_Player::describe(Schema<ShipMover_Leader_Player>& s) {
    s.base<ShipMover_Leader>();
    s.field("SkillPositioningPoint", &ShipMover_Leader_Player::SkillPositioningPoint);
}
REGISTER_COMPONENT(ShipMover_Leader_Player);

void ShipMover_Leader_Player::Init(const std::vector<Handle<GunShipCtrl>>& ships) {
    ShipMover_Leader::Init(ships);
    AutoFireMode = prefersAutomaticFire();
    positionHistory = PositionHistory(historyLength);
}

void ShipMover_Leader_Player::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_ShipJoinOption: options.push_back(msg.dataObj.as<Handle<ShipMoverOption>>()); break;
        case Evts::MsgStr_SetPlayerTarget:
            // Stored even in manual mode or during a drag, when `OnPlayerTarget` does nothing, so
            // that `OnEndDrag` can take it up later.
            currLockTarget = msg.dataObj.as<Handle<GunShipCtrl>>();
            OnPlayerTarget(currLockTarget);
            break;
        case Evts::MsgStr_ReflushCtrlMode:
            currLookAtTarget = nullptr;
            AutoFireMode = prefersAutomaticFire();
            break;
        case Evts::MsgStr_Rocker_BeginDrag: OnBeginDrag(); break;
        case Evts::MsgStr_Rocker_Drag:
            moveDir = msg.dataObj_1.as<Vec3>();
            OnDrag();
            break;
        case Evts::MsgStr_Rocker_EndDrag: OnEndDrag(); break;
        case Evts::MsgStr_Rocker_ZP_Drag: aim(msg.dataObj_1.as<Vec3>()); break;
        case Evts::MsgStr_Rocker_ZP_HandUp: releaseAim(); break;
        case Evts::MsgStr_Rocker_CancelSkill: cancelAim(); break;
        default: break;
    }
}

// Steering

void ShipMover_Leader_Player::OnBeginDrag() {
    // Frees the ship's heading for the length of the drag. `currLockTarget` stays, because
    // `OnDrag` and `OnEndDrag` still need it.
    currLookAtTarget = nullptr;
    isDrag = true;
    if (AutoFireMode) announceAutoFire(false);
}

void ShipMover_Leader_Player::OnDrag() {
    // A stick at rest has no heading, so the marker keeps its last one. Otherwise x 1, z 0 gives
    // 90 degrees and x 0, z 1 gives 0.
    if (lengthSquared(moveDir) >= negligibleSquared) {
        targetBox->setEuler({0, std::atan2(moveDir.x, moveDir.z) * radiansToDegrees, 0});
    }
    // `OnBeginDrag` has switched automatic fire off; this allows it again while the chosen target
    // is on screen.
    if (AutoFireMode) TryFire(currLockTarget);
}

void ShipMover_Leader_Player::OnEndDrag() {
    // Must come first: `OnPlayerTarget` returns at once while `isDrag` is set.
    isDrag = false;
    OnPlayerTarget(currLockTarget);
}

void ShipMover_Leader_Player::OnPlayerTarget(Handle<GunShipCtrl> target) {
    if (!AutoFireMode || isDrag) return;
    TryLockAt(target);
    TryFire(target);
}

void ShipMover_Leader_Player::TryLockAt(Handle<GunShipCtrl> target) {
    // An empty or off-screen target leaves the present look target as it was.
    if (target && target->IsInScreen()) currLookAtTarget = target;
}

void ShipMover_Leader_Player::TryFire(Handle<GunShipCtrl> target) {
    if (target && target->IsInScreen()) announceAutoFire(true);
}

void ShipMover_Leader_Player::update() {
    if (isDrag) followStick();
    Ani2Target(currLookAtTarget, turnToTargetRate);
    const Vec3 position = node().position();
    // A leader that stands still, even if it turns, adds no pose, so the pods keep their distance
    // instead of closing up on it.
    if (lengthSquared(position - lastPos) >= negligibleSquared) {
        positionHistory.UpdatePosition(position, node().rotation());
        UpdateOptions();
    }
    lastPos = position;
}

void ShipMover_Leader_Player::followStick() {
    // Uses up the destination of a teleport: the first dragged frame afterwards puts the leader
    // there again and takes no step.
    if (const auto destination = std::exchange(lastTransferToPos, std::nullopt)) {
        node().setPosition(*destination);
        return;
    }
    // The offset is normalised, so pushing the stick further does not make the marker faster.
    targetBox->translate(normalized(moveDir) * MoveSpeed * Time::delta(), Space::World);
    MoveTo(targetBox->position(), MoveSpeed);
}

// A dead target has gone back to the pool, or to another wave: where it is now means nothing.
void ShipMover_Leader_Player::Ani2Target(Handle<GunShipCtrl> target, float speed) {
    if (!target || target->IsDead()) return;
    // Without the height difference the ship turns level and does not pitch.
    const Quat facing = lookRotation(flattened(target->node().position() - node().position()));
    // At 60 frames a second, a rate of 15 closes a quarter of the remaining angle in a frame.
    node().setRotation(slerpClamped(node().rotation(), facing, Time::delta() * speed));
}

void ShipMover_Leader_Player::UpdateOptions() {
    int delay = 0;
    for (const Handle<ShipMoverOption>& pod : options) {
        // Added before the check, so an empty handle still uses up its delay and the pods behind
        // it keep theirs.
        delay += movesBetweenPods;
        if (pod)
            pod->MoveToPosition(positionHistory.GetHistoricalPosition(delay),
                                positionHistory.GetQuaternion(delay));
    }
}

void ShipMover_Leader_Player::TransferTo(Vec3 position) {
    SetPos(position);
    SetTargetPoint(position);
    // Left behind, the marker would pull the leader back towards the old place on the next drag.
    targetBox->setPosition(position);
    lastTransferToPos = position;
    // A wake would be drawn across the whole jump.
    for (const Handle<TrailRenderer>& wake : node().getAllInChildren<TrailRenderer>()) wake->clear();
}

// Aiming the main gun

void ShipMover_Leader_Player::aim(Vec3 direction) {
    // Later messages only store the offset; `lateUpdate` redraws the line from it.
    zpDir = direction;
    if (CanUpdateZuPaoLine) return;
    CanUpdateZuPaoLine = true;
    ZhuPaoLine->node().setActive(true);
    UpdateZuPaoLine();
}

void ShipMover_Leader_Player::releaseAim() {
    if (!ZhuPaoLine) return;
    // The line is worked out afresh, so the skill gets the far end as seen from where the leader
    // is now.
    broadcast({.name = Evts::MsgStr_Rocker_UseSkill, .dataObj = UpdateZuPaoLine().back()});
    CanUpdateZuPaoLine = false;
}

void ShipMover_Leader_Player::cancelAim() {
    CanUpdateZuPaoLine = false;
    ZhuPaoLine->node().setActive(false);
}

void ShipMover_Leader_Player::lateUpdate() {
    if (CanUpdateZuPaoLine) UpdateZuPaoLine();
}

const std::array<Vec3, 2>& ShipMover_Leader_Player::UpdateZuPaoLine() {
    if (!ZhuPaoLine) return zDrawLine;
    const Mat4 frame = CoordinateMath::CreateNewCoordinateSystem(node(), Camera::main()->node());
    // The offset is read as a point around the leader, so a push to the right aims to the right on
    // screen however the camera is turned.
    DrawLine(CoordinateMath::ConvertPointToOldCoordinateSystem(zpDir, frame));
    if (SkillPositioningPoint) SkillPositioningPoint->setPosition(zDrawLine.back());
    return zDrawLine;
}

REGISTER_COMPONENT(ShipMover_Leader_Player_MoveFire);

void ShipMover_Leader_Player_MoveFire::OnBeginDrag() {
    broadcast({.name = Evts::ClearSkillUITarget});
    ShipMover_Leader_Player::OnBeginDrag();
}

void TargetBox::describe(Schema<TargetBox>& s) {
    s.field("speed", &TargetBox::speed);
}
REGISTER_COMPONENT(TargetBox);

void TargetBox::Show(bool isShow) {
    // Only the drawing is switched; the node stays active and keeps turning.
    node().get<Renderer>()->setEnabled(isShow);
}

void TargetBox::update() {
    node().rotate(axis::up * speed * Time::delta());
}

}  // namespace starwake
