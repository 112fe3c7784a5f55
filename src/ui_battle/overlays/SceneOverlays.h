#pragma once

#include "framework/Enums.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class Button;
class GunShipCtrl;
class MeshRenderer;

/// One cell of the grid of forces, in the colour of the side that has more ships in it.
class ForceBlock : public Component {
public:
    Handle<MeshRenderer> r;
    int playerCount = 0;
    int emenyCount = 0;

    static void describe(Schema<ForceBlock>& s);

    void AddData(Force side) { ++(side == Force::ForcePlayer ? playerCount : emenyCount); }
    void ClearData() { playerCount = emenyCount = 0; }
    /// A cell that neither side holds is hidden.
    void DrawColor();
};

/// A grid over the battlefield that shows which side holds each cell, counted afresh in every fixed step.
class CubeMatrix : public UIIniter {
public:
    Handle<ForceBlock> cubePrefab;
    int rows = 3;
    int columns = 3;
    Vec3 offset;
    std::vector<std::vector<Handle<ForceBlock>>> mForceBlock;  // by row, then column
    bool isInit = false;

    static void describe(Schema<CubeMatrix>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;

private:
    void count(const GunShipCtrl& ship);

    Vec3 cellSize_;
};

/// A marker that pops up at a ship and follows it over the ground plane.
class Ani_Follow : public Component {
public:
    Handle<Node> targetBox;

    void Show(Handle<Node> target);
    /// The marker stays where it is.
    void Stop() { targetBox = nullptr; }
    void Hide() { node().setActive(false); }

    void lateUpdate() override;
};

/// Keeps a button disabled for some seconds of war time after it first appears.
class UICtrl_LockByWarTimePass : public Component {
public:
    Handle<Button> lockBtn;
    float lockTimeLen = 5;

    static void describe(Schema<UICtrl_LockByWarTimePass>& s);

    void SetLockTime(float now, float seconds);

    void start() override;
    void update() override;

private:
    std::optional<float> lockedUntil_;  // war time
};

}  // namespace starwake
