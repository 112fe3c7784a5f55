#pragma once

#include <optional>

#include "combat/movement/ShipMover_Leader.h"

namespace starwake {

class ShipMoverOption;

/// A ring buffer of past poses. An entry that was never written is the origin, unturned.
class PositionHistory {
public:
    explicit PositionHistory(int historySize) : positions(historySize), quaternions(historySize) {}

    void UpdatePosition(Vec3 position, Quat rotation);
    /// A delay of 0 is the newest entry; delays wrap round the buffer.
    Vec3 GetHistoricalPosition(int delayFrame) const { return positions[indexOf(delayFrame)]; }
    Quat GetQuaternion(int delayFrame) const { return quaternions[indexOf(delayFrame)]; }

private:
    int indexOf(int delayFrame) const;

    std::vector<Vec3> positions;
    std::vector<Quat> quaternions;
    int currentIndex = 0;
};

/// The frame in which a drag on the screen is a direction on the war plane.
namespace CoordinateMath {
/// Its origin is the target, its x the camera's right and its z what the camera shows as upwards.
Mat4 CreateNewCoordinateSystem(const Node& target, const Node& camera);
Vec3 ConvertPointToOldCoordinateSystem(Vec3 point, const Mat4& frame);
}  // namespace CoordinateMath

/// The leader of the player's fleet. It follows the stick, turns to the chosen target, tells the interface
/// when automatic fire may run, draws the main gun's aiming line and drags its clone ships along its path.
/// All of its input arrives over the bus.
class ShipMover_Leader_Player : public ShipMover_Leader {
public:
    bool AutoFireMode = false;
    Handle<GunShipCtrl> currLockTarget;    // chosen by the interface
    Handle<GunShipCtrl> currLookAtTarget;  // what the leader turns to
    Handle<Node> SkillPositioningPoint;    // kept at the far end of the aiming line
    bool isDrag = false;
    Vec3 moveDir;  // the stick's offset, in screen units on x and z
    Vec3 zpDir;    // the main-gun stick's
    std::optional<Vec3> lastTransferToPos;
    std::vector<Handle<ShipMoverOption>> options;

    static void describe(Schema<ShipMover_Leader_Player>& s);

    void Init(const std::vector<Handle<GunShipCtrl>>& ships) override;
    /// Teleports the whole fleet.
    void TransferTo(Vec3 position);
    const std::array<Vec3, 2>& UpdateZuPaoLine();

    void OnEvt(RvmMsg& msg) override;
    virtual void OnPlayerTarget(Handle<GunShipCtrl> target);
    virtual void OnBeginDrag();
    virtual void OnDrag();
    virtual void OnEndDrag();

    void update() override;
    void lateUpdate() override;

private:
    static constexpr int historyLength = 600;

    void followStick();
    void Ani2Target(Handle<GunShipCtrl> target, float speed);
    void TryLockAt(Handle<GunShipCtrl> target);
    void TryFire(Handle<GunShipCtrl> target);
    void UpdateOptions();
    void aim(Vec3 direction);
    void releaseAim();
    void cancelAim();

    PositionHistory positionHistory{historyLength};
    Vec3 lastPos;
};

/// A player leader that also drops the interface's skill target when a drag begins.
class ShipMover_Leader_Player_MoveFire : public ShipMover_Leader_Player {
public:
    void OnBeginDrag() override;
};

/// The spinning marker of the point that the leader is heading for.
class TargetBox : public Component {
public:
    float speed = 10;  // degrees per second

    static void describe(Schema<TargetBox>& s);

    void Show(bool isShow);

    void update() override;
};

}  // namespace starwake
