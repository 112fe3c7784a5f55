#pragma once

#include "engine/ui/Ui.h"
#include "ui_battle/PanelSupport.h"

namespace starwake {

class SoundSrcArray;
class UICtrl_SkillInfo;

/// A row of reels that settle from left to right. A reel's children are its cards, of which one is shown. It
/// counts frames, so it spins during a pause.
class SlotMachine : public Component {
public:
    using Reels = std::vector<Handle<Node>>;
    using SlotMachineStop = std::function<void(const Reels&)>;

    static constexpr int stepsPerReel = 70;

    Reels reels;
    bool running = false;
    SlotMachineStop EvtOnStop;

    static void describe(Schema<SlotMachine>& s);

    void Init(SlotMachineStop onStop);
    /// Does nothing while it is spinning.
    void StartSpin();

private:
    Routine SpinReels(int steps);
};

/// What the hidden egg holds: a few spins of a slot machine, on which matching reels win their skill.
class UICtrl_EggBox : public WarDialog {
public:
    Handle<SlotMachine> slotMachine;
    Handle<Text> requestTxt;
    Handle<Text> timesTxt;
    Handle<Button> startBth;
    Handle<UICtrl_SkillInfo> itemSrc;
    int times = 3;   // spins for each opening
    int mTimes = 3;  // spins left
    Handle<SoundSrcArray> sound;

    static void describe(Schema<UICtrl_EggBox>& s);

    using WarDialog::Init;
    /// Puts a card of each skill on every reel.
    void Init(const std::vector<std::shared_ptr<SkillInfo>>& eggSkillList);
    /// A catch while a skill offer is open waits for the offer to close: one dialog at a time.
    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;
    void update() override;

    void OnBtnStart();
    void OnBtnClose();

private:
    void judgeSpin(const SlotMachine::Reels& reels);
    void showSpinsLeft();

    bool waitsForOffer_ = false;
};

}  // namespace starwake
