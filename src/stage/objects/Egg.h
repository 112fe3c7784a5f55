#pragma once

#include "engine/Core.h"
#include "framework/events/EventBus.h"

namespace starwake {

/// The base of the hidden eggs.
class EggCtrl : public Component {
public:
    float GetDistance(Vec3 point) const { return distance(point, node().position()); }
};

/// The egg that opens the slot machine when a ship first touches it.
class EggCtrl_BlindBox : public EggCtrl {
public:
    Handle<Node> model;
    Handle<Node> indicator;
    bool isCatched = false;

    static void describe(Schema<EggCtrl_BlindBox>& s);

    void EggFinish() { node().setActive(false); }
    void start() override { indicator->setActive(true); }
    void onOverlapBegin(Collider& other) override;
};

/// Keeps a stage's egg hidden until its wave starts, then shows it ahead of the player and broadcasts
/// `MsgStr_EggTigger` with the `EggCtrl` in `dataObj`.
class EggMgr : public Component, public IEvtHandle {
public:
    int TiggerInWaveIdx = 5;
    int EggIdxInStage = 0;
    Vec3 Pos;
    std::vector<Handle<EggCtrl>> EggSrcs;
    Handle<EggCtrl> ActEgg;

    static void describe(Schema<EggMgr>& s);

    /// Answers the objects that it made, for the stage to own.
    std::vector<Handle<Node>> OnStageStart(int waveNumber, int eggIndex, Vec3 position);
    void ShowEgg(Vec3 near);
    void FinishEgg() { ActEgg->node().setActive(false); }

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return node().activeInTree(); }
};

}  // namespace starwake
