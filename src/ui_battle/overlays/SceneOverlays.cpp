/*
 * Holds independent overlays for the battle scene: a grid coloured by the leading side, a marker
 * that follows a target, and a timed lock on a button. The grid is driven by a message that brings
 * the table of live ships, from which it counts, draws and clears its cells in one pass. The
 * marker and the lock work from their own frame updates.
 */
#include "ui_battle/overlays/SceneOverlays.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

void ForceBlock::describe(Schema<ForceBlock>& s) {
    s.field("r", &ForceBlock::r);
}
REGISTER_COMPONENT(ForceBlock);

void ForceBlock::DrawColor() {
    // Equal counts hide the cell, whether it is empty or tied at 2 against 2.
    node().setActive(playerCount != emenyCount);
    r->material.color = playerCount > emenyCount ? colors::blue : colors::red;
}

void CubeMatrix::describe(Schema<CubeMatrix>& s) {
    s.base<UIIniter>();
    s.field("cubePrefab", &CubeMatrix::cubePrefab);
    s.field("rows", &CubeMatrix::rows);
    s.field("columns", &CubeMatrix::columns);
    s.field("offset", &CubeMatrix::offset);
}
REGISTER_COMPONENT(CubeMatrix);

void CubeMatrix::Init() {
    UIIniter::Init();
    for (const auto& row : mForceBlock) {
        for (const auto& cell : row) cell->node().destroy();
    }
    // The size is flattened to the ground plane and must be known before the node moves, as the
    // cells are placed from the node. The grid is centred on `offset`: 3 columns of width 10 start
    // 15 to its left.
    cellSize_ = cubePrefab->r->bounds().size * Vec3(1, 0, 1);
    node().setPosition(offset - 0.5f * cellSize_ * Vec3(columns, 0, rows));

    mForceBlock.assign(rows, {});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 place = node().position() + cellSize_ * Vec3(column, 0, row);
            const Handle<Node> cell = cubePrefab->node().clone(place, Quat(), node());
            cell->setActive(true);
            mForceBlock[row].push_back(cell->get<ForceBlock>());
        }
    }
    isInit = true;
}

void CubeMatrix::OnEvt(RvmMsg& msg) {
    // Before `Init` there are no cells to count into and no cell size to divide by.
    if (!isInit || msg.name != Evts::MsgStr_UnitRegiterMgrFixedUpdate) return;
    const auto liveShips = msg.dataObj.as<Handle<LiveShipTable>>();
    if (!liveShips) return;
    for (const Force side : {Force::ForcePlayer, Force::ForceComputer}) {
        for (const auto& ship : (*liveShips)[side].GetList()) {
            if (ship) count(*ship);
        }
    }
    for (const auto& row : mForceBlock) {
        for (const auto& cell : row) {
            cell->DrawColor();
            // Without this the counts would add up from one message to the next.
            cell->ClearData();
        }
    }
}

void CubeMatrix::count(const GunShipCtrl& ship) {
    const Vec3 inGrid = ship.node().position() - node().position();
    // With cells 10 wide, a ship 25 from the node is in column 2; at 30 it gets column 3, which a
    // grid of 3 does not have, and is not counted.
    const int row = truncateToInt(inGrid.z / cellSize_.z);
    const int column = truncateToInt(inGrid.x / cellSize_.x);
    if (row >= 0 && row < rows && column >= 0 && column < columns)
        mForceBlock[row][column]->AddData(ship.force);
}

REGISTER_COMPONENT(Ani_Follow);

void Ani_Follow::Show(Handle<Node> target) {
    targetBox = target;
    node().setPosition(target->position());
    node().setLocalScale(0);
    node().setActive(true);
    Tween::scaleTo(node(), Vec3(1), {.seconds = 1});
}

void Ani_Follow::lateUpdate() {
    // The height is multiplied by 0, which keeps the marker on the ground plane however high its
    // target is.
    if (targetBox) node().setPosition(targetBox->position() * Vec3(1, 0, 1));
}

void UICtrl_LockByWarTimePass::describe(Schema<UICtrl_LockByWarTimePass>& s) {
    s.field("lockBtn", &UICtrl_LockByWarTimePass::lockBtn);
    s.field("lockTimeLen", &UICtrl_LockByWarTimePass::lockTimeLen);
}
REGISTER_COMPONENT(UICtrl_LockByWarTimePass);

void UICtrl_LockByWarTimePass::start() {
    SetLockTime(WarTimer::now(), lockTimeLen);
}

void UICtrl_LockByWarTimePass::SetLockTime(float now, float seconds) {
    lockBtn->interactable = false;
    // A second call replaces the end of the lock rather than adding to it: at war time 12, 5
    // seconds give 17.
    lockedUntil_ = now + seconds;
}

// Not a routine: that would end, with the button locked, when a picker hides the panel.
void UICtrl_LockByWarTimePass::update() {
    if (!lockedUntil_) return;
    lockBtn->interactable = WarTimer::now() >= *lockedUntil_;
    // Once the time is up the lock lets go, so that later frames do not overwrite what other code
    // does to the button.
    if (lockBtn->interactable) lockedUntil_.reset();
}

}  // namespace starwake
